#pragma once
// The wizard's page flow: which page follows which. The decision is a pure
// function so the whole table can be checked without any window; the host
// (COrvantaDlg) only carries out what the decision says.
//
// What the host does with a FlowDecision, on navigation message 1124:
//
//   FlowAction::Ignore    nothing at all; the current page stays.
//   FlowAction::Exit      destroy the current page's window, delete the page,
//                         post itself WM_COMMAND with the OK id (1); its modal
//                         loop ends and the program ends.
//   FlowAction::ShowPage  in this order:
//     1. apply `Before` (host m_nWpsResult / WpsChosen writes);
//     2. construct the page class of `Page` and create its window from
//        `DialogId` with the host as parent; when that fails, stop here: the
//        current page and m_nPageState stay as they were;
//     3. apply `AfterCreate`;
//     4. hand over by `Info` (FindPageInfo): `DirectMode` >= 0 first goes to
//        SetDirectMode, then the engine when `GivesEngine`, then the settings
//        block with InitFromSettings when `GivesSettings`; the list page gets
//        StartListPage(&m_Settings) instead (new search, settings reset);
//     5. when `PresetPageWpsResult` is set, the new WPS page's m_nWpsResult
//        := `PageWpsResult`;
//     6. ShowPage: move the new window to the old page's top-left corner, on
//        top, size unchanged, shown; destroy and delete the old page;
//        m_pCurPage := new page; m_nPageState := `Page`.
//
// The host reads `FlowHost::PageWpsResult` from the current page before
// deciding when that page is a WPS page (codes 13 and 14); otherwise any
// value will do, it is not looked at.
#include <cstdint>
#include <optional>

#include "wizard/Navigation.h"
#include "wizard/WizardSettings.h"

namespace orv {

// What the host hands a freshly created page, per page code.
struct PageInfo {
    int32_t Code;
    int32_t DialogId;      // empty frame the page window is created from
    const char* ClassName; // for diagnostics and tests
    bool GivesEngine;      // page gets the host's engine
    bool GivesSettings;    // page gets &m_Settings, then InitFromSettings
    int32_t DirectMode;    // SetDirectMode argument, -1 = not a WPS page
};

// The entry for a page code, or nullptr for codes no page has.
const PageInfo* FindPageInfo(int32_t code);

enum class FlowAction { Ignore, Exit, ShowPage };

// Writes the host makes on the way; each is done only when present.
struct FlowWrites {
    std::optional<int32_t> HostWpsResult; // host's m_nWpsResult :=
    std::optional<int32_t> WpsChosen;     // m_Settings.WpsChosen :=
};

// Host state the decision looks at besides the settings block.
struct FlowHost {
    int32_t WpsResult = -1;     // host's m_nWpsResult
    int32_t PageWpsResult = -1; // current WPS page's m_nWpsResult
};

struct FlowDecision {
    FlowAction Action = FlowAction::Ignore;
    int32_t Page = -1;                // new page code (ShowPage only)
    const PageInfo* Info = nullptr;   // FindPageInfo(page)
    FlowWrites Before;                // applied before the page is created
    FlowWrites AfterCreate;           // applied once its window exists
    bool PresetPageWpsResult = false; // new WPS page's m_nWpsResult :=
    int32_t PageWpsResult = -1;       //   this value
};

// The transition for navigation `code` posted while page `current` is shown.
FlowDecision DecideNavigation(int32_t current, int32_t code, const WizardSettings& settings,
                              const FlowHost& host);

} // namespace orv
