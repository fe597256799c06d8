#pragma once
// The control table of the wizard's pages (rows in PageControls.def): which
// controls each page has, their kinds, ids and first state. Read by the pages
// when they create their controls, by the skin renderer and, through the
// .def file, by scripts/check_skin.py.
#include "skin/core/ControlDesc.h"

#include <span>
#include <string>
#include <string_view>

namespace orv {

struct PageControl {
    std::string_view Page; // the page's section, e.g. "DlgIdPwd"
    std::string_view Name; // the control's name; its section is page.name
    CtrlType Type = CtrlType::PicText;
    int Id = 0;
    bool Shown = true;                  // false: a text created hidden
    std::u16string_view DefaultCaption; // radio button without a caption
};

// Every row, page by page.
std::span<const PageControl> AllPageControls();

// The rows of one page (its section name, compared without regard to case),
// in creation order; empty for a page the table does not know.
std::span<const PageControl> PageControlsOf(std::u16string_view page);

// The row of control `name` on `page` (both without regard to case), or null.
const PageControl* FindPageControl(std::u16string_view page, std::u16string_view name);

// "page.name", the control's settings-file section.
std::u16string ControlSection(const PageControl& row);

} // namespace orv
