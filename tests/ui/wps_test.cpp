// The WPS page with the camera replaced by scripted results and the tick
// clock by a number the test moves: modes, the PIN, the start of a pairing,
// the 120-second windows, the end messages and the confirmations.
#include "ui/support/UiTestMain.h"

#include "wizard/Navigation.h"
#include "pages/DlgWPSSetting.h"
#include "wizard/WpsLogic.h"
#include "platform/core/WideText.h"
#include "dialog/MessageBox.h"
#include "dialog/Shell.h"
#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"
#include "ui/support/HostRecorder.h"

#include <QTest>

#include <deque>
#include <memory>
#include <string>
#include <vector>

using namespace orv;
using namespace orv::test;

namespace {

using Page = CDlgWPSSetting;

// Stands in for the camera: every operation answers from its queue (polls
// answer "still running" when their queue is empty) and is recorded.
class ScriptedWpsPage : public CDlgWPSSetting {
public:
    using CDlgWPSSetting::CDlgWPSSetting;

    // Drives the page's timer handler with the WPS timer id; tests move `now` first, so the page
    // sees that much time pass between ticks.
    void Tick() { OnTimer(kWpsTimerId); }
    // Fires a timer id other than kWpsTimerId, which lets TicksOfOtherTimersOrWhileIdleDoNothing
    // check that such ticks make no camera calls.
    void OtherTimer() { OnTimer(1); }

    // Answer RunQueryWps gives; tests cast raw numbers into it, including 7, which has no named
    // value.
    PageResult queryResult = PageResult::Accepted;
    // Message code returned with queryResult; only with result 30 does it change the expected
    // message (1501, 1500 and 2 give 2001, 2000 and 502).
    int queryMsgCode = 0;
    PageResult initResult = PageResult::Accepted;
    // Scripted answers, consumed front first, one per call of the matching poll or send.
    std::deque<PageResult> pollInfo, send, pollStatus;
    // Names of every camera step in call order, including polls answered by the empty-queue
    // default, so tests compare whole sequences.
    std::vector<std::string> calls;
    // Copies of what the page held when it called the camera, taken at call time so edits typed
    // into the fields before Start are what gets checked.
    std::string pinSent;
    QString idSent, pwdSent;

protected:
    // Records the step and captures the admin ID and password members the page holds at this
    // moment, then returns the scripted result and message code.
    PageOutcome RunQueryWps() override
    {
        calls.push_back("QueryWPS");
        idSent = m_strAdmId;
        pwdSent = m_strAdmPwd;
        return {queryResult, queryMsgCode};
    }
    // Captures m_szPin as the page holds it when InitWPS runs;
    // StartSendsTheCurrentPinAndTheTypedCredentials compares it with the PIN edit box.
    PageOutcome RunInitWps() override
    {
        calls.push_back("InitWPS");
        pinSent = m_szPin;
        return {initResult, 0};
    }
    // An empty queue answers PollAgain, so a pairing left unscripted keeps running until its
    // 120-second window closes.
    PageOutcome PollWpsInfo() override { return Next("PollWPSInf", pollInfo, PageResult::PollAgain); }
    // Unlike the polls, an empty send queue answers Accepted, so a run gets past SendWPS without
    // scripting it.
    PageOutcome RunSendWps() override { return Next("SendWPS", send, PageResult::Accepted); }
    PageOutcome PollWpsStatus() override { return Next("PollWPSStatus", pollStatus, PageResult::PollAgain); }
    // These three only record their name and return a default outcome; tests use the names to
    // check which set-up steps ran before QueryWPS.
    PageOutcome EnableWireless() override { calls.push_back("EnableWireless"); return {}; }
    PageOutcome ResetCamera() override { calls.push_back("Reset"); return {}; }
    PageOutcome ReadBackWireless() override { calls.push_back("GetWLan"); return {}; }

public:
    // Where the page's own conversations would go.
    const CameraLink& Link() { return Session().Link(); }

private:
    // Records `name` before looking at the queue, so default answers also appear in `calls`.
    PageOutcome Next(const char* name, std::deque<PageResult>& queue, PageResult whenEmpty)
    {
        calls.push_back(name);
        if (queue.empty())
            return {whenEmpty, 0};
        const PageResult r = queue.front();
        queue.pop_front();
        return {r, 0};
    }
};

class WpsPageTest : public ::testing::Test {
protected:
    // Defaults for every page made by Make. WirelessEnableText "1" is the case where no
    // EnableWireless step precedes QueryWPS, and the admin pair is what the ID fields show.
    void SetUp() override
    {
        WCopy(settings.AdminID, u"admin");
        WCopy(settings.AdminPwd, u"secret");
        WCopy(settings.WirelessEnableText, u"1");
        WCopy(settings.Model, u"FW-100");
    }

    // Creates the page as the host does for code 13 (direct 1) or 14.
    ScriptedWpsPage& Make(int direct)
    {
        // Replaces any earlier page, so each Make starts with an empty `calls` and fresh scripts;
        // HostRecorder and the hooks are not reset here.
        page = std::make_unique<ScriptedWpsPage>(&host);
        // The tick clock reads the fixture's `now` on every call, so changing `now` is all a test
        // needs to do to let time pass.
        page->SetTickClock([this] { return now; });
        // Each PIN clock read returns one second more than the last, so successive reads never
        // repeat.
        page->SetPinClock([this] { return pinSeconds++; });
        EXPECT_TRUE(page->Create());
        // Direct mode 1 shows the admin ID and password fields and hides Next; mode 0 does the
        // reverse, as ModesShowTheirOwnControls checks.
        page->SetDirectMode(direct);
        page->SetEngine(&engine);
        page->InitFromSettings(&settings);
        return *page;
    }

    QWidget* Ctrl(int id) const { return page->FindCtrl(id); }
    // False when the control does not exist as well as when it is hidden.
    bool Shown(int id) const { return Ctrl(id) && !Ctrl(id)->isHidden(); }
    bool Checked(int id) const { return page->FindCtrlAs<CRadioButton>(id)->GetCheck() != 0; }
    // The edit box's text, which can differ from page->Pin(): in push-button mode the PIN exists
    // but the box keeps its last shown text.
    QString PinText() const { return page->FindCtrlAs<CEdit>(Page::kIdEditPin)->text(); }
    CProgressCtrl* Bar() const { return page->FindCtrlAs<CProgressCtrl>(Page::kIdProgress); }

    // The text ShowMessage gives for `number` with this skin.
    std::u16string Message(int number) const
    {
        // Looks up key "Message<number>" in the skin's "Message" section, with "0" as the fallback
        // when the key is absent.
        std::u16string text = page->Profile().GetString(u"Message", U16("Message" + std::to_string(number)), u"0");
        // Each two-backslash pair in the skin text becomes a CR LF line break, so "A\\B" becomes
        // "A", CR LF, "B".
        for (std::size_t at; (at = text.find(u"\\\\")) != std::u16string::npos;)
            text.replace(at, 2, u"\r\n");
        // The fallback "0" means the skin has no such message, so the generic text with the number
        // is expected instead.
        if (text == u"0")
            return U16("Some error occurred, error number is " + std::to_string(number) + ".");
        return text;
    }
    // Returns the WParam of each message the page posted to the host, then clears them, so each
    // call sees only navigation since the previous call.
    std::vector<intptr_t> Navigation()
    {
        std::vector<intptr_t> codes;
        for (const RecordedMessage& m : host.Drain())
            codes.push_back(m.WParam);
        host.messages.clear();
        return codes;
    }
    // Starts a pairing with the push button; the camera accepts both steps.
    void StartRunning()
    {
        // With queries defaulting to Accepted, this runs QueryWPS and InitWPS and leaves the page
        // running, with nothing ticked yet.
        page->SendCommand(Page::kIdButPbcPush);
        ASSERT_TRUE(page->Running());
    }

    CCamEngine engine;
    WizardSettings settings;
    HostRecorder host;
    MessageBoxHook boxes;
    ShellHook shell;
    // Milliseconds on the page's tick clock; tests only ever add to it.
    uint32_t now = 5000;
    int64_t pinSeconds = 1700000000;
    std::unique_ptr<ScriptedWpsPage> page;
};

// True for eight digits whose last digit equals WpsPinChecksum of the first seven: for "12345670",
// value / 10 is 1234567 and value % 10 is 0.
bool ValidPin(const QString& pin)
{
    if (pin.size() != 8)
        return false;
    for (QChar c : pin)
        if (!c.isDigit())
            return false;
    // A leading zero is harmless here: "01234567" parses to 1234567 and still splits into 123456
    // and 7.
    const uint32_t value = pin.toUInt();
    return WpsPinChecksum(value / 10) == static_cast<int32_t>(value % 10);
}

} // namespace

TEST_F(WpsPageTest, ModesShowTheirOwnControls)
{
    struct Case {
        int Direct;
        bool IdFields, Next;
    } cases[] = {{1, true, false}, {0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Direct);
        // A new page for each mode, so controls from the other mode's page cannot leak into the
        // check.
        Make(c.Direct);
        for (int id : {Page::kIdAdmId, Page::kIdAdmPwd, Page::kIdLabAdmId, Page::kIdLabAdmPwd})
            EXPECT_EQ(Shown(id), c.IdFields) << id;
        EXPECT_EQ(Shown(IDC_NEXT), c.Next);
        // Push-button mode to start with; the PIN is made but not shown.
        EXPECT_TRUE(Checked(Page::kIdOptPbc));
        EXPECT_FALSE(Checked(Page::kIdOptPin));
        EXPECT_TRUE(Shown(Page::kIdButPbcPush));
        for (int id : {Page::kIdEditPin, Page::kIdButPinStart, Page::kIdButPinRefresh, Page::kIdButPinCopy,
                 Page::kIdProgress, Page::kIdLabPbcNote6, Page::kIdLabPinNote1})
            EXPECT_FALSE(Shown(id)) << id;
        EXPECT_TRUE(Shown(Page::kIdLabPbcNote1));
        EXPECT_TRUE(PinText().isEmpty());
        EXPECT_TRUE(ValidPin(QString::fromLatin1(page->Pin())));
        EXPECT_TRUE(page->FindCtrlAs<CEdit>(Page::kIdEditPin)->isReadOnly());
        EXPECT_EQ(page->FindCtrlAs<CEdit>(Page::kIdAdmId)->text(), QStringLiteral("admin"));
        EXPECT_EQ(page->FindCtrlAs<CEdit>(Page::kIdAdmPwd)->text(), QStringLiteral("secret"));
        // WpsMode 1 is push-button, 2 is PIN; the page writes it into the shared settings.
        EXPECT_EQ(settings.WpsMode, 1);
        // -1 means no pairing has been tried on this page; 0 is tried and failed, 1 is paired.
        EXPECT_EQ(page->WpsResult(), -1);
    }
}

TEST_F(WpsPageTest, PinModeShowsANewPinWithItsChecksum)
{
    Make(1);
    const std::string first = page->Pin();
    page->SendCommand(Page::kIdOptPin);
    const QString shown = PinText();
    EXPECT_TRUE(ValidPin(shown)) << shown.toStdString();
    // Choosing PIN mode makes a new PIN rather than showing the one created with the page.
    EXPECT_NE(shown.toStdString(), first);
    EXPECT_EQ(shown.toStdString(), std::string(page->Pin()));
    EXPECT_EQ(settings.WpsMode, 2);
    EXPECT_TRUE(Checked(Page::kIdOptPin));
    EXPECT_FALSE(Checked(Page::kIdOptPbc));
    for (int id : {Page::kIdEditPin, Page::kIdButPinStart, Page::kIdButPinRefresh, Page::kIdButPinCopy,
             Page::kIdLabPinNote1, Page::kIdLabPinNote1 + 4})
        EXPECT_TRUE(Shown(id)) << id;
    EXPECT_FALSE(Shown(Page::kIdButPbcPush));
    EXPECT_FALSE(Shown(Page::kIdLabPbcNote1));

    page->SendCommand(Page::kIdButPinRefresh);
    EXPECT_NE(PinText(), shown);
    EXPECT_TRUE(ValidPin(PinText()));

    // Back to the push button: a new PIN, not shown.
    const QString beforeSwitch = PinText();
    page->SendCommand(Page::kIdOptPbc);
    // Switching back regenerates the PIN but leaves the hidden edit box with the old text.
    EXPECT_NE(std::string(page->Pin()), beforeSwitch.toStdString());
    EXPECT_EQ(PinText(), beforeSwitch);
    EXPECT_EQ(settings.WpsMode, 1);
}

TEST_F(WpsPageTest, CopyPutsThePinOnTheClipboard)
{
    Make(0);
    page->SendCommand(Page::kIdOptPin);
    // Preloading other text proves Copy wrote the clipboard rather than it already holding the
    // PIN.
    SetClipboardText(u"something else");
    page->SendCommand(Page::kIdButPinCopy);
    EXPECT_EQ(ClipboardText(), U16(page->Pin()));
    EXPECT_EQ(QString::fromStdU16String(ClipboardText()), PinText());
}

TEST_F(WpsPageTest, StartSendsTheCurrentPinAndTheTypedCredentials)
{
    WCopy(settings.ListedIP, u"198.18.4.9");
    // Differs from ListedIP so the link check below shows which address the page aims at.
    WCopy(settings.CameraIP, u"198.18.4.200"); // typed on the network page, not applied yet
    settings.AdapterIndex = 2;
    Make(1);
    page->SendCommand(Page::kIdOptPin);
    // Refreshing just before Start makes pinSent's match meaningful: it must be the newest PIN,
    // not the first one shown.
    page->SendCommand(Page::kIdButPinRefresh);
    page->FindCtrlAs<CEdit>(Page::kIdAdmId)->setText(QStringLiteral("root"));
    page->FindCtrlAs<CEdit>(Page::kIdAdmPwd)->setText(QStringLiteral("pa55"));
    page->SendCommand(Page::kIdButPinStart);

    // Only two calls: wireless is already "1" and no tick has come yet, so no polling has started.
    EXPECT_EQ(page->calls, (std::vector<std::string>{"QueryWPS", "InitWPS"}));
    EXPECT_EQ(page->pinSent, PinText().toStdString());
    EXPECT_EQ(page->idSent, QStringLiteral("root"));
    EXPECT_EQ(page->pwdSent, QStringLiteral("pa55"));
    // Aimed at the camera as listed, through the adapter it was found on.
    EXPECT_EQ(Utf8(page->Link().CameraAddress()), "198.18.4.9");
    EXPECT_EQ(page->Link().AdapterChoice(), 2);
    EXPECT_TRUE(page->Running());
    EXPECT_TRUE(page->HasTimer(kWpsTimerId));
    EXPECT_EQ(page->WpsResult(), 0);
    // Running: the choice and the ID fields are locked, Copy stays usable.
    EXPECT_FALSE(Ctrl(Page::kIdOptPbc)->isEnabled());
    EXPECT_FALSE(Ctrl(Page::kIdOptPin)->isEnabled());
    EXPECT_FALSE(Shown(Page::kIdButPinStart));
    EXPECT_FALSE(Ctrl(Page::kIdButPinRefresh)->isEnabled());
    EXPECT_TRUE(Ctrl(Page::kIdButPinCopy)->isEnabled());
    EXPECT_FALSE(Ctrl(Page::kIdAdmId)->isEnabled());
    EXPECT_FALSE(Ctrl(Page::kIdAdmPwd)->isEnabled());
    EXPECT_TRUE(Shown(Page::kIdProgress));
    // The bar counts whole seconds of a 120-second window.
    EXPECT_EQ(Bar()->maximum(), 120);
    EXPECT_EQ(Bar()->GetPos(), 0);
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(WpsPageTest, SuccessToldReadBackInFollowOnModeAndNextPosted)
{
    struct Case {
        int Direct;
        bool ReadBack;
    } cases[] = {{0, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Direct);
        Make(c.Direct);
        host.messages.clear();
        boxes.Clear();
        // One camera step per tick: PollWPSInf, PollWPSInf (accepted), SendWPS, PollWPSStatus,
        // then PollWPSStatus (accepted) on the fifth tick, which ends the pairing.
        page->pollInfo = {PageResult::PollAgain, PageResult::Accepted};
        page->send = {PageResult::Accepted};
        page->pollStatus = {PageResult::PollAgain, PageResult::Accepted};
        StartRunning();
        for (int i = 0; i < 5; ++i) {
            now += 1000;
            page->Tick();
        }
        EXPECT_FALSE(page->Running());
        EXPECT_FALSE(page->HasTimer(kWpsTimerId));
        // GetWLan follows success only in direct mode 0.
        const std::vector<std::string> expected = c.ReadBack
            ? std::vector<std::string>{"QueryWPS", "InitWPS", "PollWPSInf", "PollWPSInf", "SendWPS",
                  "PollWPSStatus", "PollWPSStatus", "GetWLan"}
            : std::vector<std::string>{"QueryWPS", "InitWPS", "PollWPSInf", "PollWPSInf", "SendWPS",
                  "PollWPSStatus", "PollWPSStatus"};
        EXPECT_EQ(page->calls, expected);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].Text, Message(2003));
        EXPECT_EQ(boxes.Calls()[0].Type & MB_ICONMASK, MB_ICONINFORMATION);
        EXPECT_EQ(page->WpsResult(), 1);
        EXPECT_EQ(Bar()->GetPos(), 120);
        EXPECT_EQ(Navigation(), std::vector<intptr_t>{kNavNext});
        // A late tick changes nothing.
        page->Tick();
        EXPECT_EQ(boxes.Calls().size(), 1u);
        // Drops the page before the next case; the recorder and box hook are cleared at the top of
        // the loop instead.
        page.reset();
    }
}

TEST_F(WpsPageTest, FirstWindowEndsAtTheHundredAndTwentiethSecond)
{
    Make(0);
    StartRunning(); // the camera keeps answering "still running"
    // 119.999 s into the window the bar shows 119, so the position is whole seconds rounded down
    // and the window is still open.
    now += 119999;
    page->Tick();
    EXPECT_TRUE(page->Running());
    EXPECT_EQ(Bar()->GetPos(), 119);
    EXPECT_TRUE(boxes.Calls().empty());

    // Exactly 120000 ms closes the window: the page stops, fills the bar, warns with 2002 and
    // sleeps 2000 ms through the shell hook.
    now += 1;
    page->Tick();
    EXPECT_FALSE(page->Running());
    EXPECT_FALSE(page->HasTimer(kWpsTimerId));
    EXPECT_EQ(Bar()->GetPos(), 120);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].Text, Message(2002));
    EXPECT_EQ(boxes.Calls()[0].Type & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_EQ(shell.sleeps, std::vector<int>{2000});
    EXPECT_EQ(page->WpsResult(), 0);
    // Back to Idle: the choice and the start button again.
    EXPECT_TRUE(Ctrl(Page::kIdOptPbc)->isEnabled());
    EXPECT_TRUE(Shown(Page::kIdButPbcPush));
    EXPECT_FALSE(Shown(Page::kIdProgress));
    EXPECT_TRUE(Navigation().empty());
}

TEST_F(WpsPageTest, SendWpsStartsAFreshWindowForTheLastStep)
{
    Make(0);
    page->pollInfo = {PageResult::Accepted};
    StartRunning();
    now += 100000;
    // Trace: PollWPSInf is accepted at 100 s, SendWPS runs at 110 s and restarts the window, so at
    // 229 s the bar reads 119 and at 230 s the window ends. Measured from the start, it would
    // already have ended at 120 s.
    page->Tick(); // PollWPSInf done at 100 s
    now += 10000;
    page->Tick(); // SendWPS at 110 s: a new window from here
    EXPECT_EQ(page->calls.back(), "SendWPS");
    now += 119000;
    page->Tick(); // 229 s after the start, 119 s into the new window
    EXPECT_TRUE(page->Running());
    EXPECT_EQ(Bar()->GetPos(), 119);
    EXPECT_EQ(page->calls.back(), "PollWPSStatus");
    now += 1000;
    page->Tick();
    EXPECT_FALSE(page->Running());
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].Text, Message(2002));
}

TEST_F(WpsPageTest, AFailingStepEndsThePairingWith2002)
{
    struct Case {
        const char* Name;
        std::deque<PageResult> PollInfo, Send, PollStatus;
    } cases[] = {
        {"PollWPSInf error status", {PageResult::Failed}, {}, {}},
        {"SendWPS no reply", {PageResult::Accepted}, {PageResult::NoReply}, {}},
        {"PollWPSStatus socket failure", {PageResult::Accepted}, {PageResult::Accepted},
            {PageResult::PollAgain, PageResult::SendFailed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Make(0);
        boxes.Clear();
        shell.sleeps.clear();
        page->pollInfo = c.PollInfo;
        page->send = c.Send;
        page->pollStatus = c.PollStatus;
        StartRunning();
        // At most six ticks, stopping as soon as the failure ends the run, so each case needs only
        // the steps leading to its failing answer.
        for (int i = 0; i < 6 && page->Running(); ++i) {
            now += 1000;
            page->Tick();
        }
        EXPECT_FALSE(page->Running());
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].Text, Message(2002));
        EXPECT_EQ(shell.sleeps, std::vector<int>{2000});
        EXPECT_EQ(page->WpsResult(), 0);
        EXPECT_TRUE(Navigation().empty());
        page.reset();
    }
}

TEST_F(WpsPageTest, QueryWpsFailureShowsItsMessageAndStaysIdle)
{
    struct Case {
        int Result, MsgCode, Message; // message 0: the generic text
    } cases[] = {{1, 0, 62}, {18, 0, 4}, {29, 0, 22}, {30, 1501, 2001}, {30, 1500, 2000}, {30, 2, 502}, {7, 0, 0}};
    for (const Case& c : cases) {
        // Packs result and message code into one trace number, e.g. 30 and 1501 give 301501.
        SCOPED_TRACE(c.Result * 10000 + c.MsgCode);
        Make(1);
        boxes.Clear();
        page->queryResult = static_cast<PageResult>(c.Result); // 7 is no named result
        page->queryMsgCode = c.MsgCode;
        page->SendCommand(Page::kIdButPbcPush);
        EXPECT_EQ(page->calls, std::vector<std::string>{"QueryWPS"});
        EXPECT_FALSE(page->Running());
        // A refused query does not count as an attempt: the result stays -1, not 0.
        EXPECT_EQ(page->WpsResult(), -1);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        // Message 0 expects a generic text that differs from the one Message() builds for a
        // missing skin entry.
        const std::u16string expected = c.Message ? Message(c.Message)
            : U16("Some error occured, error number is " + std::to_string(c.Result)
                  + "\r\nPlease try it again or contact your vendor.");
        EXPECT_EQ(boxes.Calls()[0].Text, expected);
        EXPECT_TRUE(Ctrl(Page::kIdOptPbc)->isEnabled());
        EXPECT_TRUE(Shown(Page::kIdButPbcPush));
        EXPECT_FALSE(Shown(Page::kIdProgress));
        page.reset();
    }
}

TEST_F(WpsPageTest, InitWpsFailureReturnsToIdleSilently)
{
    Make(0);
    page->SendCommand(Page::kIdOptPin);
    // Set after the page is made, so it only affects InitWPS, which runs after QueryWPS succeeds.
    page->initResult = PageResult::Failed;
    page->SendCommand(Page::kIdButPinStart);
    EXPECT_FALSE(page->Running());
    EXPECT_FALSE(page->HasTimer(kWpsTimerId));
    EXPECT_TRUE(boxes.Calls().empty());
    // InitWPS failing leaves the result at -1 and shows no box, unlike a failed query.
    EXPECT_EQ(page->WpsResult(), -1);
    EXPECT_TRUE(Checked(Page::kIdOptPin));
    EXPECT_TRUE(Shown(Page::kIdButPinStart));
    EXPECT_TRUE(Ctrl(Page::kIdButPinRefresh)->isEnabled());
}

TEST_F(WpsPageTest, WirelessSwitchedOnFirstUnlessAlreadyOn)
{
    struct Case {
        const char16_t* Enable;
        const char16_t* Model;
        std::vector<std::string> Calls;
    } cases[] = {
        {u"1", u"Q47-cam", {"QueryWPS", "InitWPS"}},
        {u"0", u"FW-100", {"EnableWireless", "QueryWPS", "InitWPS"}},
        {u"", u"FW-Q47", {"EnableWireless", "Reset", "QueryWPS", "InitWPS"}},
        {u"1 ", u"FW-100", {"EnableWireless", "QueryWPS", "InitWPS"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.Enable) + "/" + Utf8(c.Model));
        WCopy(settings.WirelessEnableText, c.Enable);
        WCopy(settings.Model, c.Model);
        Make(0);
        page->SendCommand(Page::kIdButPbcPush);
        EXPECT_EQ(page->calls, c.Calls);
        // The wait note is gone again and the instructions are back.
        EXPECT_FALSE(Shown(Page::kIdLabPbcNote6));
        EXPECT_TRUE(Shown(Page::kIdLabPbcNote1));
        page.reset();
    }
}

TEST_F(WpsPageTest, SwitchingWirelessOnInPinModeKeepsThePinInstructions)
{
    WCopy(settings.WirelessEnableText, u"0");
    Make(0);
    page->SendCommand(Page::kIdOptPin);
    page->SendCommand(Page::kIdButPinStart);
    EXPECT_EQ(page->calls.front(), "EnableWireless");
    for (int i = 0; i < 5; ++i) {
        // Labels 1 to 5 of each mode are consecutive ids, so this checks all five pairs at once.
        EXPECT_FALSE(Shown(Page::kIdLabPbcNote1 + i)) << i;
        EXPECT_TRUE(Shown(Page::kIdLabPinNote1 + i)) << i;
    }
    EXPECT_FALSE(Shown(Page::kIdLabPbcNote6));
}

TEST_F(WpsPageTest, LeavingWhileRunningAsks2005)
{
    struct Case {
        int Id;
        int Answer;
        std::vector<intptr_t> Posted;
    } cases[] = {
        {IDC_EXIT, IDNO, {}},   {IDC_EXIT, IDYES, {kNavExit}}, {IDC_BACK, IDNO, {}},
        {IDC_BACK, IDYES, {kNavBack}}, {IDC_NEXT, IDNO, {}},  {IDC_NEXT, IDYES, {kNavNext}},
    };
    for (const Case& c : cases) {
        // Packs control id and answer into one trace number.
        SCOPED_TRACE(c.Id * 10 + c.Answer);
        Make(0);
        StartRunning();
        host.messages.clear();
        boxes.Clear();
        boxes.Answer(c.Answer);
        page->SendCommand(c.Id);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].Text, Message(2005));
        EXPECT_EQ(boxes.Calls()[0].Type & MB_TYPEMASK, MB_YESNO);
        EXPECT_EQ(Navigation(), c.Posted);
        // Yes stops the pairing and posts the matching navigation; No keeps it running and posts
        // nothing.
        EXPECT_EQ(page->Running(), c.Answer == IDNO);
        page.reset();
    }
}

TEST_F(WpsPageTest, LeavingWhileIdleAsksNothing)
{
    Make(0);
    // Idle leaving posts at once without a box, in the order the commands came.
    page->SendCommand(IDC_EXIT);
    page->SendCommand(IDC_BACK);
    EXPECT_EQ(Navigation(), (std::vector<intptr_t>{kNavExit, kNavBack}));
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(WpsPageTest, NextDependsOnHowThePairingWent)
{
    // Nothing started yet: Next starts the pairing.
    Make(0);
    // Next on a page with no attempt acts like the start button.
    page->SendCommand(IDC_NEXT);
    EXPECT_TRUE(page->Running());
    EXPECT_TRUE(Navigation().empty());

    // Paired before (the host hands the result back): Next goes on at once.
    Make(0);
    // A result of 1 from the host makes Next post kNavNext without any camera call or question.
    page->SetWpsResult(1);
    page->SendCommand(IDC_NEXT);
    EXPECT_TRUE(page->calls.empty());
    EXPECT_EQ(Navigation(), std::vector<intptr_t>{kNavNext});
    EXPECT_TRUE(boxes.Calls().empty());

    // Started and failed: Retry starts again, Cancel leaves without pairing.
    struct Case {
        int Answer;
        bool Restarted;
    } cases[] = {{IDRETRY, true}, {IDCANCEL, false}};
    for (const Case& c : cases) {
        Make(0);
        // A result of 0 makes Next ask 2004: Retry starts a new pairing and posts nothing, Cancel
        // posts kNavNext.
        page->SetWpsResult(0);
        boxes.Clear();
        boxes.Answer(c.Answer);
        page->SendCommand(IDC_NEXT);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].Text, Message(2004));
        EXPECT_EQ(boxes.Calls()[0].Type & MB_TYPEMASK, MB_RETRYCANCEL);
        EXPECT_EQ(page->Running(), c.Restarted);
        EXPECT_EQ(Navigation(), c.Restarted ? std::vector<intptr_t>{} : std::vector<intptr_t>{kNavNext});
    }
}

TEST_F(WpsPageTest, TicksOfOtherTimersOrWhileIdleDoNothing)
{
    Make(0);
    // Ticking before any start must make no camera call.
    page->Tick();
    EXPECT_TRUE(page->calls.empty());
    StartRunning();
    page->OtherTimer();
    // Still only QueryWPS and InitWPS: the other timer's tick did not poll.
    EXPECT_EQ(page->calls.size(), 2u);
}

TEST_F(WpsPageTest, EnterAndEscapeNeverHideThePage)
{
    Make(0);
    page->show();
    // The page must be shown and exposed before key clicks reach its widgets.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    StartRunning();
    // Keys go to the page itself, a button and an edit box, since each could pass Enter or Escape
    // on differently.
    for (QWidget* target : {static_cast<QWidget*>(page.get()), Ctrl(Page::kIdButPinCopy), Ctrl(Page::kIdAdmId)}) {
        QTest::keyClick(target, Qt::Key_Return);
        QTest::keyClick(target, Qt::Key_Enter);
        QTest::keyClick(target, Qt::Key_Escape);
    }
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(page->Running());
    EXPECT_TRUE(Navigation().empty());
    EXPECT_TRUE(boxes.Calls().empty());
}
