#pragma once
// Every wizard page made through the real page factory with one of two
// skins: the default skin beside the test programs, and the plain skin in
// tests/data (the settings file's plain original format: no tips, headings
// and labels painted into its backgrounds, pages of another size). No page
// is handed an engine, so nothing reaches a network.
#include "app/PageFactory.h"
#include "pages/WizardPage.h"
#include "dialog/Shell.h"
#include "wizard/Navigation.h"
#include "wizard/WizardSettings.h"

#include <memory>
#include <string>
#include <vector>

namespace orv::test {

struct SkinCase {
    const char* Name;
    std::string Folder; // program folder holding Orvanta.ini and Image/
};

inline std::vector<SkinCase> BothSkins()
{
    return {{"default", ORVANTA_BIN_DIR "/"}, {"plain", ORVANTA_SOURCE_DIR "/tests/data/plain-skin/"}};
}

// Points the pages at a skin for the holder's lifetime.
class UseSkin {
public:
    explicit UseSkin(const SkinCase& skin) { OverrideProgramFolder(skin.Folder); }
    ~UseSkin() { OverrideProgramFolder(""); }
    UseSkin(const UseSkin&) = delete;
    UseSkin& operator=(const UseSkin&) = delete;
};

struct PageCase {
    int32_t Code;
    const char* Section; // the page's settings-file section
};

inline const std::vector<PageCase>& AllPages()
{
    static const std::vector<PageCase> pages = {
        {kPageListCam, "DlgListCam"}, {kPageIdPwd, "DlgIdPwd"}, {kPageNetWork, "DlgNetWork"},
        {kPageWirelessSelect, "DlgWirelessSele"}, {kPageWireless, "DlgWireless"},
        {kPageWirelessKey, "DlgWirelessKey"}, {kPageWirelessNew, "DlgWirelessNEW"}, {kPageWpsFollow, "DlgWPSSET"},
        {kPageNetWorkFinish, "DlgNetWorkFinish"}, {kPageWirelessFinish, "DlgWirelessFinish"},
        {kPageWirelessFinishNew, "DlgWirelessFinishNEW"}, {kPageAbout, "DlgAbout"}};
    return pages;
}

// What a user has filled in by the time each page opens: a camera with
// Wi-Fi, DHCP on, WPA with a pass phrase.
inline void FillSettings(WizardSettings& s)
{
    WCopy(s.MacText, u"02.00.00.00.00.01");
    WCopy(s.Model, u"IPC-100");
    WCopy(s.AdminPwd, u"secret");
    WCopy(s.CameraIP, u"198.18.0.20");
    WCopy(s.SubnetMask, u"255.255.255.0");
    WCopy(s.Gateway, u"198.18.0.1");
    WCopy(s.ESSID, u"home");
    WCopy(s.PassKey, u"a long pass phrase");
    WCopy(s.WirelessEnableText, u"1");
    s.DhcpEnabled = 1;
    s.WlanEnabled = 1;
    s.Channel = 6;
    s.AuthType = 3;
    s.EncryptionType = 3;
    s.Capabilities[0] = kCapWireless;
}

// A page as the host makes it: created, handed the settings, not shown.
inline std::unique_ptr<CWizardPage> MakePage(int32_t code, QWidget* host, WizardSettings& settings)
{
    std::unique_ptr<CWizardPage> page(NewPage(code, host));
    if (!page || !page->Create())
        return nullptr;
    if (code != kPageListCam && code != kPageAbout)
        page->InitFromSettings(&settings);
    return page;
}

} // namespace orv::test
