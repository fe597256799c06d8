/*
 * Supplies screen-reader words and radio groupings from constant tables expanded out of the .def
 * files. Lookups walk those rows linearly, matching names without regard to case. ControlName and
 * ReadPageTexts put the skin's profile over the built-in rows. RadioGroupOf maps a radio id to the
 * fixed id list that contains it. Nothing is cached or changed, so the calls can come in any
 * order.
 */
#include "skin/core/AccessibleTexts.h"

#include "skin/core/TextOverlay.h"

#include <algorithm>
#include <array>

namespace orv {

namespace {

struct ControlNameRow {
    std::u16string_view Page; // u"Any": every page
    std::u16string_view Control;
    std::u16string_view Name;
};

// Each row turns page and control into u-prefixed literals and pastes the name onto u"", so the
// .def writes plain identifiers and narrow strings yet every field is a char16_t view into static
// storage.
#define ORV_CONTROL_NAME(page, control, name) {u## #page, u## #control, u"" name},
constexpr ControlNameRow kControlNames[] = {
#include "skin/core/ControlNames.def"
};
#undef ORV_CONTROL_NAME

struct PageTextRow {
    std::u16string_view Page;
    std::u16string_view Title;
    std::u16string_view Instruction;
};

#define ORV_PAGE_TEXT(page, title, instruction) {u## #page, u"" title, u"" instruction},
constexpr PageTextRow kPageTexts[] = {
#include "skin/core/PageTexts.def"
};
#undef ORV_PAGE_TEXT

// Each choice's radio buttons by id. The ids mean the same radio on every
// page that has it (1219 and 1220 are drop-down lists elsewhere, never
// radios).
constexpr std::array kDhcp{1203, 1204};
constexpr std::array kWirelessMethod{1219, 1220};
constexpr std::array kWirelessOnOff{1207, 1208};
constexpr std::array kNetworkType{1209, 1210};
constexpr std::array kWepAuthentication{1211, 1212, 1213};
constexpr std::array kWpsMethod{1322, 1323};
constexpr std::span<const int> kRadioGroups[] = {kDhcp, kWirelessMethod, kWirelessOnOff, kNetworkType,
    kWepAuthentication, kWpsMethod};

} // namespace

std::u16string_view BuiltinControlName(std::u16string_view page, std::u16string_view control)
{
    std::u16string_view shared;
    // The first row naming the control on this very page returns at once; otherwise the first row
    // written exactly "Any" is kept, so a page's own row wins wherever it sits in the table.
    for (const ControlNameRow& row : kControlNames) {
        if (!ProfileNameEqual(row.Control, control))
            continue;
        if (ProfileNameEqual(row.Page, page))
            return row.Name;
        if (row.Page == u"Any" && shared.empty())
            shared = row.Name;
    }
    return shared;
}

std::u16string ControlName(const CProfileFile& profile, std::u16string_view page, std::u16string_view control)
{
    std::u16string name;
    const std::u16string key = u"." + std::u16string(control);
    if (profile.Read(kControlNameSection, std::u16string(page) + key, name))
        return name;
    // A page's own built-in row wins over a shared name from the file: the
    // shared one may not fit that page ("Next" where the page applies).
    const std::u16string_view builtin = BuiltinControlName(page, control);
    // When the page has no own row, builtin equals the shared name and this test fails, so the
    // file's Any key still gets its chance; it also fails when the page's row has the same text as
    // the shared one.
    if (builtin != BuiltinControlName(u"Any", control))
        return std::u16string(builtin);
    if (profile.Read(kControlNameSection, u"Any" + key, name))
        return name;
    return std::u16string(builtin);
}

PageTexts BuiltinPageTexts(std::u16string_view page)
{
    for (const PageTextRow& row : kPageTexts)
        if (ProfileNameEqual(row.Page, page))
            return {std::u16string(row.Title), std::u16string(row.Instruction)};
    return {};
}

PageTexts ReadPageTexts(const CProfileFile& profile, std::u16string_view page)
{
    PageTexts texts = BuiltinPageTexts(page);
    std::u16string value;
    // Read fails on an empty value as well as a missing one, so an empty title or instruction
    // keeps the built-in text.
    if (profile.Read(page, u"title", value))
        texts.Title = value;
    if (profile.Read(page, u"instruction", value))
        texts.Instruction = value;
    return texts;
}

// The span points into a static array, so it stays valid for the program's life; the first group
// holding the id is returned.
std::span<const int> RadioGroupOf(int id)
{
    for (std::span<const int> group : kRadioGroups)
        if (std::find(group.begin(), group.end(), id) != group.end())
            return group;
    return {};
}

} // namespace orv
