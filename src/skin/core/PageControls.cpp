/*
 * Exposes the static page-control table built from PageControls.def, with lookups over it. Rows
 * keep narrow names; Wide widens them unit by unit so they can be compared, without regard to
 * case, with the wide names callers pass.
 */
#include "skin/core/PageControls.h"

#include "skin/core/ProfileFile.h"

#include <algorithm>

namespace orv {

namespace {

#define ORV_CONTROL(page, control, kind, id, shown, caption) \
    {#page, #control, CtrlType::kind, id, Visibility::shown == Visibility::Shown, u"" caption},

enum class Visibility { Shown, Hidden };

constexpr PageControl kRows[] = {
#include "skin/core/PageControls.def"
};

#undef ORV_CONTROL

std::u16string Wide(std::string_view ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

} // namespace

std::span<const PageControl> AllPageControls()
{
    return kRows;
}

std::span<const PageControl> PageControlsOf(std::u16string_view page)
{
    const auto same = [page](const PageControl& row) { return ProfileNameEqual(Wide(row.Page), page); };
    const auto* first = std::find_if(std::begin(kRows), std::end(kRows), same);
    // Only the first consecutive run of the page's rows is returned, so each page's rows must sit
    // together in the .def; with no match, first is the end and the span is empty.
    const auto* last = std::find_if_not(first, std::end(kRows), same);
    return {first, last};
}

const PageControl* FindPageControl(std::u16string_view page, std::u16string_view name)
{
    for (const PageControl& row : PageControlsOf(page))
        if (ProfileNameEqual(Wide(row.Name), name))
            return &row;
    return nullptr;
}

std::u16string ControlSection(const PageControl& row)
{
    return Wide(row.Page) + u'.' + Wide(row.Name);
}

} // namespace orv
