#pragma once
// The words a screen reader hears for the wizard's pages and controls when
// the skin has none of its own (tables in ControlNames.def and
// PageTexts.def), and the radio buttons that form one choice. Read before
// any window exists.
#include "skin/core/ProfileFile.h"

#include <span>
#include <string>
#include <string_view>

namespace orv {

// The built-in name of control `control` on `page` (both compared without
// regard to case): the page's own row, else the row every page shares;
// empty when neither exists.
std::u16string_view BuiltinControlName(std::u16string_view page, std::u16string_view control);

// The name of control `control` on `page` for a screen reader when the
// skin gives it no other: the [ControlName] key "<page>.<control>", else
// "Any.<control>" (a translation's or the skin's), else the built-in name.
std::u16string ControlName(const CProfileFile& profile, std::u16string_view page, std::u16string_view control);

struct PageTexts {
    std::u16string Title;       // the page's accessible name
    std::u16string Instruction; // its accessible description
};

// The built-in title and instruction of `page`; empty for a page the table
// does not know.
PageTexts BuiltinPageTexts(std::u16string_view page);

// The page's `title` and `instruction` keys of its section, each falling
// back to the built-in text.
PageTexts ReadPageTexts(const CProfileFile& profile, std::u16string_view page);

// The ids of the radio buttons that make one choice with radio `id`, in
// their order on the page (arrow keys move along it); empty for an id that
// is in no group.
std::span<const int> RadioGroupOf(int id);

} // namespace orv
