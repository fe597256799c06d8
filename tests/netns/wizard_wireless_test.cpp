// Wireless settings through the whole wizard inside the pc namespace, read
// back from what the simulated camera stored: once through the older pages
// (the choice page, the settings page and the key page), twice through the
// newer one-page form, and once for a camera that offers two channels only.
#include "ui/support/UiTestMain.h"

#include <unistd.h>

#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <fstream>
#include <map>
#include <memory>

#include "app/OrvantaDlg.h"
#include "pages/DlgIdPwd.h"
#include "pages/DlgWireless.h"
#include "pages/DlgWirelessKey.h"
#include "pages/DlgWirelessNew.h"
#include "pages/DlgWirelessSelect.h"
#include "dialog/Shell.h"
#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"
#include "support/WizardLabTest.h"

using namespace orv;

using orvtest::ReadState;
using orvtest::ScopedNetns;
using orvtest::WizardDriver;

namespace {

// The entries of a list on the current page, in order.
QStringList Entries(WizardDriver& w, int id)
{
    // Returns an empty list when the control is not a combo box, so a comparison with an expected
    // list fails instead of crashing.
    QStringList out;
    if (auto* c = dynamic_cast<QComboBox*>(w.Ctrl(id)))
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
    return out;
}

// Gives the text of the selected entry, or an empty QString when the control is not a combo box.
QString Current(WizardDriver& w, int id)
{
    auto* c = dynamic_cast<QComboBox*>(w.Ctrl(id));
    return c ? c->currentText() : QString();
}

// Builds the numbers first..last inclusive as text: Channels(1, 11) gives "1" to "11", eleven
// entries, and Channels(1, 11).indexOf("9") is 8. When first is above last the list is empty.
QStringList Channels(int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << QString::number(n);
    return out;
}

// These MACs are in the dotted form the camera list shows; they are the colon forms given to
// AddCamera in SetUp.
constexpr const char* kOlderMac = "02.00.00.00.0c.01";
constexpr const char* kNewerMac = "02.00.00.00.0c.02";
constexpr const char* kTwoChannelMac = "02.00.00.00.0c.03";

// The installed program folder with one switch of its settings file
// changed: the older wireless pages instead of the newer form.
class OlderPagesFolder {
public:
    // Ok() stays false, and the program folder is left as it was, if any step fails. The steps are
    // reading the installed settings file, finding the switch at 0 after the replacement, writing
    // every byte, and linking both sub-entries. OverrideProgramFolder is called only after all of
    // them succeed.
    OlderPagesFolder()
    {
        const QString bin = QStringLiteral(ORVANTA_BIN_DIR);
        QFile in(bin + QStringLiteral("/Orvanta.ini"));
        if (!in.open(QIODevice::ReadOnly))
            return;
        QByteArray ini = in.readAll();
        // The replacement leaves the text unchanged if the file spells the switch differently; the
        // contains check on the next line then keeps m_ok false.
        ini.replace("ONLY_WIRELLESSNEW=1", "ONLY_WIRELLESSNEW=0");
        QFile out(m_dir.path() + QStringLiteral("/Orvanta.ini"));
        m_ok = ini.contains("ONLY_WIRELLESSNEW=0") && out.open(QIODevice::WriteOnly) && out.write(ini) == ini.size();
        out.close();
        // The rest of the installed folder is reached through links in the temporary folder rather
        // than copied; only the settings file differs.
        for (const char* sub : {"Image", "tOrvanta"})
            m_ok = m_ok && QFile::link(bin + "/" + sub, m_dir.path() + "/" + sub);
        if (m_ok)
            OverrideProgramFolder(m_dir.path().toStdString());
    }
    // The destructor body runs before m_dir is destroyed, so the override is cleared before the
    // temporary folder is removed. An empty path is passed even when no override was made.
    ~OlderPagesFolder() { OverrideProgramFolder(""); }
    // Copying is removed so that only one object clears the override.
    OlderPagesFolder(const OlderPagesFolder&) = delete;
    OlderPagesFolder& operator=(const OlderPagesFolder&) = delete;
    bool Ok() const { return m_ok; }

private:
    // The temporary folder and its links are deleted when this member is destroyed.
    QTemporaryDir m_dir;
    bool m_ok = false;
};

// Each of the three cameras has its own state file, which a test reads back after the wizard has
// applied.
class WizardWireless : public orvtest::WizardLabTest {
protected:
    void SetUp() override
    {
        WizardLabTest::SetUp();
        // When the base setup skipped or failed, no cameras are added.
        if (IsSkipped() || HasFatalFailure())
            return;
        // This camera has no caps list and its wireless is off (wlan=0); the test drives it
        // through the older pages.
        olderState = AddCamera("198.18.1.61", "mac=02:00:00:00:0c:01,model=FW-200,name=Porch,ip=198.18.1.61,wifi=1,"
                                              "wlan=0,essid=old,id=admin,pwd=secret", "older");
        // No WPS among its capabilities: straight to the newer form.
        newerState = AddCamera("198.18.1.62", "mac=02:00:00:00:0c:02,model=FW-210,name=Attic,ip=198.18.1.62,wifi=1,"
                                              "wlan=1,essid=old,id=admin,pwd=secret,caps=162:163:164:165:168:169:170",
            "newer");
        // A camera that offers channels 1 and 2 only.
        twoChannelState = AddCamera("198.18.1.63", "mac=02:00:00:00:0c:03,model=FW-210,name=Shed,ip=198.18.1.63,"
                                                   "wifi=1,wlan=1,essid=old,id=admin,pwd=secret,"
                                                   "caps=162:163:164:165:168:169:170,channels=1:2", "two");
        ASSERT_LAB_READY();
    }

    // List page -> ID and password -> network page (DHCP as it is) -> Next.
    static void ThroughNetworkPage(WizardDriver& w, const char* mac)
    {
        // An ASSERT inside LogInToNetworkPage returns only from that helper, so HasFatalFailure is
        // checked here before clicking Next.
        LogInToNetworkPage(w, mac);
        if (HasFatalFailure())
            return;
        // Next keeps the camera's DHCP as it is. Which wireless page follows depends on the
        // settings file and on the camera's capabilities.
        ASSERT_TRUE(w.Click(IDC_NEXT));
    }
    // A summary page's Next applies; a new list page follows.
    static void ApplyFromSummary(WizardDriver& w, int summaryCode)
    {
        // summaryCode is kPageWirelessFinish after the older pages and kPageWirelessFinishNew
        // after the newer form.
        ASSERT_TRUE(w.WaitForPage(summaryCode)) << w.BoxTexts();
        ASSERT_TRUE(w.Click(IDC_NEXT));
        // The long wait covers the apply run, which talks to the camera before the list page
        // returns.
        ASSERT_TRUE(w.WaitForPage(kPageListCam, 30000)) << w.BoxTexts();
        // Leaving through IDC_EXIT ends the wizard, so w.Run returns and host.Ended() can be
        // checked.
        w.Page()->SendCommand(IDC_EXIT);
    }

    // These are the state-file paths that AddCamera returns; ReadState reads them after each run.
    std::string olderState, newerState, twoChannelState;
};

} // namespace

TEST_F(WizardWireless, OlderPagesSwitchWirelessOnWithANewName)
{
    // The folder is set up before the host is built, so the program starts with the older-pages
    // switch.
    OlderPagesFolder folder;
    ASSERT_TRUE(folder.Ok());
    ScopedNetns inside(lab->PcNamespace());
    ASSERT_TRUE(inside.Entered());
    {
        COrvantaDlg host;
        WizardDriver w(host);
        w.Run([&] {
            ThroughNetworkPage(w, kOlderMac);
            ASSERT_TRUE(w.WaitForPage(kPageWirelessSelect)) << w.BoxTexts();
            ASSERT_TRUE(w.SetCheck(CDlgWirelessSelect::IDC_STANDARD, true));
            EXPECT_EQ(host.m_Settings.WpsChosen, 0);
            ASSERT_TRUE(w.Click(IDC_NEXT));

            ASSERT_TRUE(w.WaitForPage(kPageWireless)) << w.BoxTexts();
            // The check is expected to be already set because the camera reported wlan=0; SSID
            // stays disabled while wireless is off.
            EXPECT_TRUE(w.SetCheck(CDlgWireless::IDC_WLANOFF, true)); // the camera's wireless is off
            EXPECT_FALSE(w.IsEnabled(CDlgWireless::IDC_SSID));
            ASSERT_TRUE(w.Click(CDlgWireless::IDC_WLANON));
            // Turning wireless on fills the SSID with the camera's stored essid.
            EXPECT_EQ(w.Text(CDlgWireless::IDC_SSID), "old");
            // What the camera offers: channels 1-11 (its own, 6, shown) and
            // every kind of security.
            EXPECT_EQ(Entries(w, CDlgWireless::IDC_CHANNEL), Channels(1, 11));
            EXPECT_EQ(Current(w, CDlgWireless::IDC_CHANNEL), "6");
            EXPECT_EQ(Entries(w, CDlgWireless::IDC_SECURITY), QStringList({"None", "WEP", "WPA/WPA2"}));
            // Wireless on with an accented name is refused and the page stays.
            // (pasted: a key click cannot carry it)
            dynamic_cast<CEdit*>(w.Ctrl(CDlgWireless::IDC_SSID))->setText(QStringLiteral("Jard\u00edn"));
            // The refusal shows exactly one message box and stays on the page; Clear below makes
            // the final empty-box check cover only later steps.
            ASSERT_TRUE(w.Click(IDC_NEXT));
            ASSERT_EQ(w.Boxes().Calls().size(), 1u);
            EXPECT_EQ(w.PageCode(), kPageWireless);
            w.Boxes().Clear();
            ASSERT_TRUE(w.SetText(CDlgWireless::IDC_SSID, "Garden"));
            // Ad-hoc: the channel is the user's, and WPA is not offered.
            ASSERT_TRUE(w.Click(CDlgWireless::IDC_ADHOC));
            EXPECT_TRUE(w.IsEnabled(CDlgWireless::IDC_CHANNEL));
            EXPECT_EQ(Entries(w, CDlgWireless::IDC_SECURITY), QStringList({"None", "WEP"}));
            // Index 8 in the list "1".."11" selects channel 9.
            ASSERT_TRUE(w.SelectCombo(CDlgWireless::IDC_CHANNEL, Channels(1, 11).indexOf("9")));
            // Index 1 in the ad-hoc list {"None", "WEP"} selects WEP.
            ASSERT_TRUE(w.SelectCombo(CDlgWireless::IDC_SECURITY, 1));
            ASSERT_TRUE(w.Click(IDC_NEXT));

            ASSERT_TRUE(w.WaitForPage(kPageWirelessKey)) << w.BoxTexts();
            EXPECT_EQ(Entries(w, CDlgWirelessKey::IDC_KEYLEN), QStringList({"64bits", "128bits"}));
            EXPECT_EQ(Entries(w, CDlgWirelessKey::IDC_KEYFORMAT), QStringList({"ASCII", "HEX"}));
            EXPECT_EQ(Entries(w, CDlgWirelessKey::IDC_DEFKEY),
                QStringList({"WEP Key1", "WEP Key2", "WEP Key3", "WEP Key4"}));
            // Five ASCII characters make a 40-bit key, which is 64-bit WEP and matches the default
            // key length.
            ASSERT_TRUE(w.SetText(CDlgWirelessKey::IDC_KEY1, "abcde")); // 64 bits, ASCII
            ASSERT_TRUE(w.Click(IDC_NEXT));
            ApplyFromSummary(w, kPageWirelessFinish);
        });
        EXPECT_TRUE(host.Ended());
        EXPECT_TRUE(w.Boxes().Calls().empty()) << w.BoxTexts();
    }
    // The host has been destroyed by now, so the state file holds only what the camera stored
    // during the run.
    auto st = ReadState(olderState);
    EXPECT_EQ(st["essid"], "Garden");
    EXPECT_EQ(st["wlan"], "1");
    EXPECT_EQ(st["channel"], "9");
    // Here (1 << 4) | 1 is 17: the upper part gives WEP and the low bit gives ad-hoc.
    EXPECT_EQ(st["encmode"], std::to_string((1 << 4) | 1)); // WEP, ad-hoc
    EXPECT_EQ(st["keylenauth"], "0");                        // 64 bits, open
    EXPECT_EQ(st["dkeyformat"], "0");                        // key 1, ASCII
    EXPECT_EQ(st["wepkey1"], "abcde");
    EXPECT_EQ(st["passkey"], "");
}

TEST_F(WizardWireless, NewerFormStoresAWpa2PassPhrase)
{
    ScopedNetns inside(lab->PcNamespace());
    ASSERT_TRUE(inside.Entered());
    // The 21-character pass phrase is long enough, while "short" (5 characters) falls below the 8
    // that WPA-PSK requires.
    const std::string pass = "correct horse battery";
    {
        COrvantaDlg host;
        WizardDriver w(host);
        w.Run([&] {
            ThroughNetworkPage(w, kNewerMac);
            ASSERT_TRUE(w.WaitForPage(kPageWirelessNew)) << w.BoxTexts();
            EXPECT_TRUE(w.SetCheck(CDlgWirelessNew::IDC_WLANON, true));
            EXPECT_EQ(w.Text(CDlgWirelessNew::IDC_SSID), "old");
            ASSERT_TRUE(w.SetText(CDlgWirelessNew::IDC_SSID, "Attic net"));
            // Infrastructure: the access point's channel, and every
            // authentication the camera offers.
            EXPECT_EQ(Entries(w, CDlgWirelessNew::IDC_CHANNEL), QStringList({"Auto"}));
            // Entries are looked up by name, so the selection does not depend on their order.
            const QStringList auths = Entries(w, CDlgWirelessNew::IDC_AUTH);
            EXPECT_EQ(auths, QStringList({"Open", "Shared", "Both", "WPA-PSK", "WPA2-PSK", "WPA/WPA2"}));
            ASSERT_TRUE(w.SelectCombo(CDlgWirelessNew::IDC_AUTH, auths.indexOf("WPA2-PSK")));
            const QStringList encs = Entries(w, CDlgWirelessNew::IDC_ENC);
            EXPECT_EQ(encs, QStringList({"TKIP", "AES", "TKIP&AES"}));
            ASSERT_TRUE(w.SelectCombo(CDlgWirelessNew::IDC_ENC, encs.indexOf("AES")));
            // Too short first: message 33 and the page stays.
            ASSERT_TRUE(w.SetText(CDlgWirelessNew::IDC_KEY, "short"));
            ASSERT_TRUE(w.Click(IDC_NEXT));
            ASSERT_EQ(w.Boxes().Calls().size(), 1u);
            EXPECT_EQ(w.PageCode(), kPageWirelessNew);
            w.Boxes().Clear();
            ASSERT_TRUE(w.SetText(CDlgWirelessNew::IDC_KEY, QString::fromStdString(pass)));
            ASSERT_TRUE(w.Click(IDC_NEXT));
            ApplyFromSummary(w, kPageWirelessFinishNew);
        });
        EXPECT_TRUE(host.Ended());
        EXPECT_TRUE(w.Boxes().Calls().empty()) << w.BoxTexts();
    }
    auto st = ReadState(newerState);
    EXPECT_EQ(st["essid"], "Attic net");
    EXPECT_EQ(st["wlan"], "1");
    EXPECT_EQ(st["passkey"], pass);
    // Here 3 << 4 is 48: AES in the upper part and infrastructure in the low bits (0).
    EXPECT_EQ(st["encmode"], std::to_string(3 << 4)); // AES, infrastructure
    // Only the low nibble is checked; 4 stands for WPA2-PSK, and the bits above it are ignored.
    EXPECT_EQ(std::stoi(st["keylenauth"]) & 0x0F, 4);  // WPA2-PSK
}

TEST_F(WizardWireless, NewerFormStoresA128BitWepKeyInTheDefaultSlot)
{
    ScopedNetns inside(lab->PcNamespace());
    ASSERT_TRUE(inside.Entered());
    {
        COrvantaDlg host;
        WizardDriver w(host);
        w.Run([&] {
            ThroughNetworkPage(w, kNewerMac);
            ASSERT_TRUE(w.WaitForPage(kPageWirelessNew)) << w.BoxTexts();
            ASSERT_TRUE(w.SelectCombo(CDlgWirelessNew::IDC_AUTH,
                Entries(w, CDlgWirelessNew::IDC_AUTH).indexOf("Shared")));
            // Choosing Shared leaves WEP as the only encryption, and it is already selected.
            EXPECT_EQ(Entries(w, CDlgWirelessNew::IDC_ENC), QStringList({"WEP"}));
            ASSERT_EQ(Current(w, CDlgWirelessNew::IDC_ENC), "WEP");
            // A 13-character ASCII key is 104 bits, that is 128-bit WEP, so the page picks the
            // longer key length.
            ASSERT_TRUE(w.SetText(CDlgWirelessNew::IDC_KEY, "thirteen-char"));
            ASSERT_TRUE(w.Click(IDC_NEXT));
            ApplyFromSummary(w, kPageWirelessFinishNew);
        });
        EXPECT_TRUE(w.Boxes().Calls().empty()) << w.BoxTexts();
    }
    auto st = ReadState(newerState);
    // The SSID was not touched, so the camera keeps the essid it had.
    EXPECT_EQ(st["essid"], "old");
    EXPECT_EQ(st["wepkey1"], "thirteen-char"); // the camera's default key is the first
    EXPECT_EQ(st["encmode"], std::to_string(1 << 4));         // WEP, infrastructure
    // Here (1 << 4) | 1 is 17: 128 bits in the upper part and shared authentication in the low
    // part.
    EXPECT_EQ(st["keylenauth"], std::to_string((1 << 4) | 1)); // 128 bits, shared
    EXPECT_EQ(st["dkeyformat"], "0");                          // key 1, ASCII
}

TEST_F(WizardWireless, OnlyTheChannelsTheCameraOffersAreShown)
{
    ScopedNetns inside(lab->PcNamespace());
    ASSERT_TRUE(inside.Entered());
    {
        COrvantaDlg host;
        WizardDriver w(host);
        w.Run([&] {
            ThroughNetworkPage(w, kTwoChannelMac);
            ASSERT_TRUE(w.WaitForPage(kPageWirelessNew)) << w.BoxTexts();
            ASSERT_TRUE(w.Click(CDlgWirelessNew::IDC_ADHOC));
            // Ad-hoc lists only the camera's channels=1:2, whereas infrastructure offered only
            // "Auto".
            EXPECT_EQ(Entries(w, CDlgWirelessNew::IDC_CHANNEL), QStringList({"1", "2"}));
            EXPECT_EQ(Entries(w, CDlgWirelessNew::IDC_AUTH), QStringList({"Open", "Shared"}));
            EXPECT_EQ(Entries(w, CDlgWirelessNew::IDC_ENC), QStringList({"Disabled", "WEP"}));
            // Index 1 is channel 2, which the stored state confirms below.
            ASSERT_TRUE(w.SelectCombo(CDlgWirelessNew::IDC_CHANNEL, 1));
            ASSERT_TRUE(w.Click(IDC_NEXT));
            ApplyFromSummary(w, kPageWirelessFinishNew);
        });
        EXPECT_TRUE(w.Boxes().Calls().empty()) << w.BoxTexts();
    }
    auto st = ReadState(twoChannelState);
    EXPECT_EQ(st["channel"], "2");
    // With "1", no encryption leaves the upper part 0 and the low bit marks ad-hoc.
    EXPECT_EQ(st["encmode"], "1"); // no encryption, ad-hoc
}
