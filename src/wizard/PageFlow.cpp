/*
 * Maps a navigation code and the current page to a FlowDecision. NextPage and BackPage pick the
 * target from the settings. Show turns a code into ShowPage only when kPages has an entry for it,
 * so kNone or an unknown code ends as Ignore. DecideNavigation then adds the WPS result writes the
 * host makes around page creation.
 */
#include "wizard/PageFlow.h"

#include "wizard/ModelQuirks.h"

namespace orv {

namespace {

constexpr PageInfo kPages[] = {
#define ORV_PAGE(code, dialogId, pageClass, givesEngine, givesSettings, directMode) \
    {code, dialogId, #pageClass, givesEngine, givesSettings, directMode},
#include "wizard/Pages.def"
#undef ORV_PAGE
};

// kNone matches no row of kPages, so Show turns it into Ignore.
constexpr int32_t kNone = -1;

bool SupportsWps(const WizardSettings& s)
{
    return HasCapability(s, kCapWps) || HasCapability(s, kCapWpsAlt);
}

int32_t NextPage(int32_t current, const WizardSettings& s)
{
    switch (current) {
    case kPageListCam:
        return kPageIdPwd;
    case kPageIdPwd:
        return kPageNetWork;
    case kPageNetWork:
        // Without the wireless read-back the wireless pages have nothing
        // to show: such a camera is set up as one without Wi-Fi.
        if (s.WlanEnabled == 0 || !HasCapability(s, kCapWireless))
            return kPageNetWorkFinish;
        // Example: Wi-Fi on and readable, WPS supported, WpsShow 0 and OnlyWirelessNew 0 lead to
        // kPageWireless; without WPS support the new wireless page is next.
        if (SupportsWps(s)) {
            if (s.WpsShow == 1)
                return kPageWirelessSelect;
            return s.OnlyWirelessNew == 0 ? kPageWireless : kPageWirelessNew;
        }
        return kPageWirelessNew;
    case kPageWireless:
        return kPageWirelessKey;
    case kPageWirelessKey:
    case kPageWpsFollow:
        return kPageWirelessFinish;
    case kPageWirelessSelect:
        if (s.WpsChosen == 1)
            return kPageWpsFollow;
        return s.OnlyWirelessNew == 0 ? kPageWireless : kPageWirelessNew;
    case kPageWirelessNew:
        return kPageWirelessFinishNew;
    case kPageNetWorkFinish:
    case kPageWirelessFinish:
    case kPageAbout:
    case kPageWpsDirect:
    case kPageWirelessFinishNew:
        return kPageListCam;
    default:
        return kNone;
    }
}

int32_t BackPage(int32_t current, const WizardSettings& s)
{
    switch (current) {
    case kPageIdPwd:
    case kPageWpsDirect:
        return kPageListCam;
    case kPageNetWork:
        return kPageIdPwd;
    case kPageNetWorkFinish:
    case kPageWirelessSelect:
        return kPageNetWork;
    case kPageWireless:
    case kPageWirelessNew:
        return SupportsWps(s) && s.WpsShow == 1 ? kPageWirelessSelect : kPageNetWork;
    case kPageWirelessKey:
        return kPageWireless;
    case kPageWirelessFinish:
        // The wireless finish page goes back along the route that led to it, as WpsChosen records.
        return s.WpsChosen == 0 ? kPageWirelessKey : kPageWpsFollow;
    case kPageWpsFollow:
        return kPageWirelessSelect;
    case kPageWirelessFinishNew:
        return kPageWirelessNew;
    default: // the list and about pages have no way back
        return kNone;
    }
}

FlowDecision Show(int32_t page)
{
    FlowDecision d;
    d.Info = FindPageInfo(page);
    if (d.Info) {
        d.Action = FlowAction::ShowPage;
        d.Page = page;
    }
    return d;
}

} // namespace

const PageInfo* FindPageInfo(int32_t code)
{
    for (const PageInfo& p : kPages) {
        if (p.Code == code)
            return &p;
    }
    return nullptr;
}

FlowDecision DecideNavigation(int32_t current, int32_t code, const WizardSettings& settings,
                              const FlowHost& host)
{
    switch (code) {
    case kNavExit: {
        FlowDecision d;
        d.Action = FlowAction::Exit;
        return d;
    }
    // About and the WPS page opened from the list are shown whatever page is current.
    case kNavAbout:
        return Show(kPageAbout);
    case kNavWps:
        return Show(kPageWpsDirect);
    case kNavNext: {
        FlowDecision d = Show(NextPage(current, settings));
        if (d.Action != FlowAction::ShowPage)
            return d;
        // Leaving the list page for a model with a WPS button resets the host's WPS result to -1
        // once the new page exists, and sets WpsChosen when WpsShow is 1.
        if (current == kPageListCam && HasWpsButton(ModelOf(settings))) {
            d.AfterCreate.HostWpsResult = -1;
            if (settings.WpsShow == 1)
                d.AfterCreate.WpsChosen = 1;
        }
        if (current == kPageWpsFollow)
            d.Before.HostWpsResult = host.PageWpsResult;
        return d;
    }
    case kNavBack: {
        FlowDecision d = Show(BackPage(current, settings));
        if (d.Action == FlowAction::ShowPage && current == kPageWirelessFinish
            && d.Page == kPageWpsFollow) {
            // Going back to the WPS page hands it the result the host kept from it.
            d.PresetPageWpsResult = true;
            d.PageWpsResult = host.WpsResult;
        }
        return d;
    }
    default: // 1527 (list page control 1007) and every other code
        return FlowDecision{};
    }
}

} // namespace orv
