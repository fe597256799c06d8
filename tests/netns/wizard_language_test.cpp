// A whole wizard run in German, as a user whose desktop says LANGUAGE=de
// meets it: through the real pages against a simulated camera in the pc
// namespace, the list page's title, columns and buttons, the refusals of
// the network page and the summary (its values too) speak German, while what the camera
// holds (its name) stays as it is and the settings still reach it.
#include "ui/support/UiTestMain.h"
#include "pages/DlgNetWork.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "app/AppLanguage.h"
#include "app/OrvantaDlg.h"
#include "pages/DlgListCam.h"
#include "platform/core/WideText.h"
#include "dialog/ListCtrl.h"
#include "dialog/Shell.h"
#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"
#include "skin/core/LayoutReader.h"
#include "skin/core/TextOverlay.h"
#include "skin/core/UiLanguage.h"
#include "wizard/AddressRules.h"
#include "support/WizardLabTest.h"

using namespace orv;
using orvtest::ReadState;
using orvtest::ScopedNetns;
using orvtest::WizardDriver;

namespace {

constexpr int kShowPasswords = 1403;
constexpr const char* kPorch = "02.00.00.00.24.01";

class WizardLanguage : public orvtest::WizardLabTest {
protected:
    void SetUp() override
    {
        WizardLabTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        porch = AddCamera("198.18.1.50", "mac=02:00:00:00:24:01,name=Porch,ip=198.18.1.50,mask=255.255.255.0,"
                                         "gw=198.18.1.254,wifi=0,id=admin,pwd=secret", "porch");
        ASSERT_LAB_READY();
        // A desktop in a container: C.UTF-8 with German first in LANGUAGE.
        setenv("LANGUAGE", "de", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        ASSERT_EQ(StartUiLanguage(), "de");
        german = LoadProfile(SettingsFileIn(LanguageFolder(ProgramFolder(), "de")), kMaxTranslatedValue);
        english = LoadProfile(SettingsFileIn(ProgramFolder()));
    }
    void TearDown() override
    {
        unsetenv("LANGUAGE");
        SetUiLanguage("");
        WizardLabTest::TearDown();
    }

    // A text of the German translation file itself, read apart from the
    // wizard: what the user must see.
    std::string German(const char16_t* section, const char16_t* key) const
    {
        return Utf8(german->GetString(section, key, u""));
    }
    std::string GermanMessage(int number) const
    {
        const std::string text = Utf8(MessageText(*german, number));
        EXPECT_NE(text, Utf8(MessageText(*english, number))) << "message " << number << " is not translated";
        return text;
    }

    std::string porch;
    std::shared_ptr<const CProfileFile> german, english;
};

TEST_F(WizardLanguage, WholeRunSpeaksGermanCameraTextStaysAsItIs)
{
    ScopedNetns inside(lab->PcNamespace());
    ASSERT_TRUE(inside.Entered());
    COrvantaDlg host;
    WizardDriver w(host);
    w.Run([&] {
        ASSERT_TRUE(w.WaitForPage(kPageListCam));
        ASSERT_TRUE(w.WaitSearchDone());
        EXPECT_EQ(w.Page()->accessibleName().toStdString(), German(u"DlgListCam", u"title"));
        auto* next = w.Ctrl(IDC_NEXT);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->accessibleName().toStdString(), German(u"ControlName", u"Any.Next"));
        EXPECT_EQ(next->accessibleDescription().toStdString(), German(u"DlgListCam.Next", u"tip"));

        // German column titles; the columns still show what their English
        // titles named, and the camera's own name as it holds it.
        auto* list = dynamic_cast<CListCtrl*>(w.Ctrl(CDlgListCam::kIdList));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->rowCount(), 1);
        const std::pair<const char16_t*, QString> columns[] = {
            {u"0.column", QStringLiteral("Q")}, {u"1.column", QStringLiteral("Porch")},
            {u"2.column", QStringLiteral("198.18.1.50")}, {u"3.column", QString::fromLatin1(kPorch)}};
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(list->model()->headerData(c, Qt::Horizontal).toString().toStdString(),
                      German(u"DlgListCam.ListCtrl", columns[c].first));
            if (c == 0)
                EXPECT_FALSE(list->GetItemText(0, c).isEmpty());
            else
                EXPECT_EQ(list->GetItemText(0, c), columns[c].second) << c;
        }
        LogInToNetworkPage(w, kPorch);
        EXPECT_EQ(w.Page()->accessibleName().toStdString(), German(u"DlgNetWork", u"title"));

        // An address from the DHCP server: the summary says so in German.
        ASSERT_TRUE(w.SetCheck(CDlgNetWork::kIdDhcpOn, true));
        ASSERT_TRUE(w.Click(IDC_NEXT));
        ASSERT_TRUE(w.WaitForPage(kPageNetWorkFinish)) << w.BoxTexts();
        EXPECT_EQ(w.Text(CDlgNetWork::kIdIpAddr).toStdString(), German(u"Wizard", u"Auto"));
        EXPECT_EQ(w.Text(CDlgNetWork::kIdGateway).toStdString(), German(u"Wizard", u"Auto"));
        ASSERT_TRUE(w.Click(IDC_BACK));
        ASSERT_TRUE(w.WaitForPage(kPageNetWork)) << w.BoxTexts();

        // Refused addresses: the German messages, the English rules.
        ASSERT_TRUE(w.SetCheck(CDlgNetWork::kIdDhcpOff, true));
        ASSERT_TRUE(w.SetText(CDlgNetWork::kIdSubMask, "255.255.255.0"));
        ASSERT_TRUE(w.SetText(CDlgNetWork::kIdGateway, "198.18.1.254"));
        const std::pair<const char*, int> refused[] = {{"198.18.1.255", kMsgAddressIsBroadcast},
                                                       {"198.18.1.1", kMsgAddressOfThisPc},
                                                       {"300.1.1.1", kMsgBadAddress}};
        for (const auto& [ip, message] : refused) {
            w.Boxes().Clear();
            ASSERT_TRUE(w.SetText(CDlgNetWork::kIdIpAddr, ip));
            ASSERT_TRUE(w.Click(IDC_NEXT));
            ASSERT_FALSE(w.WaitForPage(kPageNetWorkFinish, 300)) << ip;
            ASSERT_EQ(w.Boxes().Calls().size(), 1u) << ip << w.BoxTexts();
            EXPECT_EQ(Utf8(w.Boxes().Calls()[0].Text), GermanMessage(message)) << ip;
        }
        ASSERT_TRUE(w.SetText(CDlgNetWork::kIdIpAddr, "198.18.1.60"));
        ASSERT_TRUE(w.Click(IDC_NEXT));
        ASSERT_TRUE(w.WaitForPage(kPageNetWorkFinish)) << w.BoxTexts();
        EXPECT_EQ(w.Page()->accessibleName().toStdString(), German(u"DlgNetWorkFinish", u"title"));
        auto* show = dynamic_cast<QAbstractButton*>(w.Ctrl(kShowPasswords));
        ASSERT_NE(show, nullptr);
        EXPECT_EQ(show->text().toStdString(), German(u"DlgNetWorkFinish.SHOWPWD", u"caption"));
        ASSERT_TRUE(w.Click(IDC_NEXT));
        ASSERT_TRUE(w.WaitForPage(kPageListCam, 30000)) << w.BoxTexts();
        w.Page()->SendCommand(IDC_EXIT);
    });
    EXPECT_EQ(ReadState(porch)["ip"], "198.18.1.60");
}

} // namespace
