/*
 * Checks the platform layer the pages run on: page timers and posted messages delivered through
 * the Qt event queue, notifications from the standard controls, hooks that answer message boxes
 * and record URLs and sleeps, program folder, version, clipboard and wait cursor, and the browser
 * lookup that answers later through a callback. TimerPage records every timer tick, command and
 * other message it receives, so each test drives a page and then compares those lists with what it
 * expects. Posted messages arrive only when the queue runs, so tests call sendPostedEvents or
 * processEvents before reading the lists. The browser tests point PATH at a temporary folder of
 * scripts and put PATH and BROWSER back at the end.
 */
#include "ui/support/UiTestMain.h"

#include "dialog/MessageBox.h"
#include "dialog/PageWindow.h"
#include "dialog/Shell.h"
#include "dialog/StdControls.h"
#include "dialog/WebBrowser.h"
#include "dialog/WinDefs.h"
#include "ui/support/HostRecorder.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>
#include <optional>

using namespace orv;
using namespace orv::test;

namespace {

// Keeps every timer id, command pair and other message in arrival order; timer 7 stops itself on
// its first tick, which TimersRunByIdUntilKilled counts on.
class TimerPage : public CPageWindow {
public:
    using CPageWindow::CPageWindow;
    std::vector<int> ticks;
    std::vector<std::pair<int, int>> commands;
    std::vector<unsigned> others;

protected:
    void OnTimer(int id) override
    {
        ticks.push_back(id);
        if (id == 7)
            KillTimer(7); // one-shot, as pages stop their timers from the handler
    }
    void OnCommand(int id, int code) override { commands.emplace_back(id, code); }
    // Every message that is neither a timer nor a command lands here, such as the WM_USER_MSG + 5
    // posted in the next test.
    void OnMessage(unsigned msg, intptr_t, intptr_t) override { others.push_back(msg); }
};

} // namespace

TEST(Platform, TimersRunByIdUntilKilled)
{
    TimerPage page;
    page.SetTimer(1, 5);
    page.SetTimer(7, 1);
    page.SetTimer(1, 5); // setting again keeps one timer 1
    QTest::qWait(100);
    // A single KillTimer has to stop timer 1 completely; if setting it twice had made two timers,
    // one would still be ticking after this call.
    page.KillTimer(1);
    // Snapshot, then wait 30 ms, six periods of timer 1: any tick added now means a timer 1
    // survived the kill.
    const std::size_t count = page.ticks.size();
    QTest::qWait(30);
    EXPECT_EQ(page.ticks.size(), count);
    // Timer 7 at 1 ms would fire dozens of times in 100 ms; exactly one tick shows that the
    // KillTimer inside OnTimer takes effect at once.
    EXPECT_EQ(std::count(page.ticks.begin(), page.ticks.end(), 7), 1);
    EXPECT_GE(std::count(page.ticks.begin(), page.ticks.end(), 1), 2);
    EXPECT_FALSE(page.HasTimer(1));
    EXPECT_FALSE(page.HasTimer(7));
}

TEST(Platform, PostedMessagesArriveLaterAndNotAfterTheTargetIsGone)
{
    TimerPage page;
    PostCommand(&page, 1004, 0, nullptr);
    PostMessage(&page, WM_USER_MSG + 5, 1, 2);
    // Posting returns before delivery, so nothing has arrived until the queue is flushed.
    EXPECT_TRUE(page.commands.empty());
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(page.commands.size(), 1u);
    EXPECT_EQ(page.commands[0], std::make_pair(1004, 0));
    // The user message goes to OnMessage, not OnCommand; its two parameters are not checked.
    EXPECT_EQ(page.others, std::vector<unsigned>{WM_USER_MSG + 5});

    auto* doomed = new TimerPage;
    PostCommand(doomed, 1003, 0, nullptr);
    // The command is still queued when its target is deleted.
    delete doomed;
    QCoreApplication::sendPostedEvents(); // must not reach the deleted page
    // A null target refuses the post and returns false.
    EXPECT_FALSE(PostMessage(nullptr, WM_PAGE_NAV, kNavExit, 0));
}

TEST(Platform, PageWithoutHostPostsNowhereAndHostSeesNavigation)
{
    TimerPage orphan;
    // A page built without a parent has no host, so PostNavigation reports false instead of
    // posting.
    EXPECT_FALSE(orphan.PostNavigation(kNavNext));
    HostRecorder host;
    auto* page = new TimerPage(&host);
    EXPECT_TRUE(page->isWindow());
    EXPECT_TRUE(page->PostNavigation(kNavAbout));
    ASSERT_EQ(host.Drain().size(), 1u);
    EXPECT_EQ(host.messages[0].Msg, 1124u);
    EXPECT_EQ(host.messages[0].WParam, 1537);
    // LParam carries the sending page's address, so the host can tell which page asked.
    EXPECT_EQ(host.messages[0].LParam, reinterpret_cast<intptr_t>(page));
}

TEST(Platform, StandardControlsSendTheirNotifications)
{
    TimerPage page;
    auto* edit = new CEdit(&page, 1101);
    auto* radio = new CRadioButton(&page, 1203);
    auto* combo = new CComboBox(&page, 1114);
    auto* push = new CPushButton(&page, 1337);
    combo->AddString(QStringLiteral("1"));
    combo->AddString(QStringLiteral("2"));
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    edit->setText(QStringLiteral("admin")); // set by the page: still a change
    // Resized so that the click point (8,10) falls inside the radio.
    radio->resize(100, 20);
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, 10));
    // The second click on an already checked radio still sends BN_CLICKED, which is why the
    // expected list holds two.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_TRUE(radio->isChecked()); // clicking a checked radio keeps it
    combo->SetCurSel(1);             // by the page: no notification
    combo->setFocus();
    // Key Up from index 1 moves the selection to index 0; this is a user change, so CBN_SELCHANGE
    // is sent.
    QTest::keyClick(combo, Qt::Key_Up);
    push->resize(80, 24);
    QTest::mouseClick(push, Qt::LeftButton, {}, QPoint(40, 12));

    const std::vector<std::pair<int, int>> want = {
        {1101, EN_CHANGE}, {1203, BN_CLICKED}, {1203, BN_CLICKED}, {1114, CBN_SELCHANGE}, {1337, BN_CLICKED}};
    EXPECT_EQ(page.commands, want);
    EXPECT_EQ(combo->GetCurSel(), 0);
    // Index 2 lies past the two items: SetCurSel returns -1 and clears the selection, so GetCurSel
    // also gives -1.
    EXPECT_EQ(combo->SetCurSel(2), -1);
    EXPECT_EQ(combo->GetCurSel(), -1);
}

// A skin often gives a radio button or check box a box wider than its
// caption; a click anywhere in that box chooses it (and never reaches the
// page, where a press starts moving the window).
TEST(Platform, ChoiceControlsTakeClicksAnywhereInTheirBox)
{
    TimerPage page;
    auto* radio = new CRadioButton(&page, 1204);
    auto* check = new CCheckBox(&page, 1403);
    radio->setText(QStringLiteral("IP"));
    check->setText(QStringLiteral("IP"));
    radio->setGeometry(0, 0, 300, 22);
    check->setGeometry(0, 30, 300, 22);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // x=280 is far right of the two-letter caption but still inside the 300-pixel box.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(280, 11));
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(280, 11));
    EXPECT_TRUE(radio->isChecked());
    EXPECT_TRUE(check->isChecked());
    const std::vector<std::pair<int, int>> want = {{1204, BN_CLICKED}, {1403, BN_CLICKED}};
    EXPECT_EQ(page.commands, want);
}

TEST(Platform, MessageBoxHookAnswersAndRecords)
{
    MessageBoxHook outer;
    {
        // While the inner hook lives it takes every call; after it goes, calls reach outer, which
        // therefore sees only the one call made after the block.
        MessageBoxHook boxes;
        boxes.Answer(IDCANCEL);
        EXPECT_EQ(AfxMessageBox(u"Pairing failed.\r\nTry again?", MB_RETRYCANCEL | MB_ICONEXCLAMATION), IDCANCEL);
        // This call gets IDYES, the default for MB_YESNO, not the IDCANCEL set above.
        EXPECT_EQ(AfxMessageBox(u"Stop the pairing?", MB_YESNO), IDYES);
        ASSERT_EQ(boxes.Calls().size(), 2u);
        EXPECT_EQ(boxes.Calls()[0].Type, MB_RETRYCANCEL | MB_ICONEXCLAMATION);
        EXPECT_EQ(boxes.Calls()[1].Text, u"Stop the pairing?");
    }
    EXPECT_EQ(AfxMessageBox(u"after", MB_OK), IDOK);
    EXPECT_EQ(outer.Calls().size(), 1u);
    const struct {
        unsigned Type;
        int Answer;
    } defaults[] = {{MB_OK, IDOK},       {MB_OKCANCEL, IDOK}, {MB_YESNO, IDYES},
                    {MB_RETRYCANCEL, IDRETRY}, {MB_YESNOCANCEL, IDYES}, {MB_ABORTRETRYIGNORE, IDABORT}};
    // The icon bit is ORed in to show that it does not change the default; each default is the
    // first button the type names (OK, Yes, Retry, Abort).
    for (const auto& d : defaults)
        EXPECT_EQ(DefaultAnswer(d.Type | MB_ICONEXCLAMATION), d.Answer);
}

TEST(Platform, ShellHookKeepsUrlsAndSleepsInside)
{
    ShellHook shell;
    bool opened = false;
    QObject context;
    // With the hook in place the URL is only recorded, and the callback is told it was opened.
    OpenUrl(&context, u"http://198.18.0.20:80", [&opened](bool found) { opened = found; });
    EXPECT_TRUE(opened);
    QElapsedTimer clock;
    clock.start();
    // A 5000 ms sleep returns well under 4000 ms because the hook records it instead of sleeping.
    SleepMs(5000);
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_EQ(shell.urls, std::vector<std::u16string>{u"http://198.18.0.20:80"});
    EXPECT_EQ(shell.sleeps, std::vector<int>{5000});
}

TEST(Platform, ProgramFolderVersionClipboardAndCursor)
{
    const std::string real = ProgramFolder();
    ASSERT_FALSE(real.empty());
    // The folder always ends in a slash and equals Qt's application directory plus that slash.
    EXPECT_EQ(real.back(), '/');
    EXPECT_EQ(real, QCoreApplication::applicationDirPath().toStdString() + "/");

    char buf[260];
    ASSERT_TRUE(GetModuleDirA(buf, sizeof buf));
    // GetModuleDirA writes the same folder without the trailing slash.
    EXPECT_EQ(std::string(buf) + "/", real);
    OverrideProgramFolder("/opt/" + std::string(300, 'x'));
    // A folder longer than the 260-byte buffer makes GetModuleDirA fail; the buffer is filled with
    // 'z' first so the test can see that an empty string is still written.
    std::memset(buf, 'z', sizeof buf);
    EXPECT_FALSE(GetModuleDirA(buf, sizeof buf));
    EXPECT_EQ(buf[0], '\0');
    // An empty override returns ProgramFolder to the real folder.
    OverrideProgramFolder("");
    EXPECT_EQ(ProgramFolder(), real);

    const ProgramVersionInfo v = ProgramVersion();
    EXPECT_EQ(v.Major, 1);
    EXPECT_EQ(v.Minor, 0);
    EXPECT_EQ(v.Patch, 0);
    EXPECT_EQ(v.Build, 0);

    SetClipboardText(u"12345670");
    EXPECT_EQ(ClipboardText(), u"12345670");

    {
        CWaitCursor wait;
        // Calling ShowWaitCursor again inside the scope must not stack a second override: once
        // wait ends, no override cursor is left.
        ShowWaitCursor(true); // a timer tick showing it again
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// FindWebBrowser's answer, waited for as the event loop runs.
std::optional<bool> WebBrowserFound()
{
    // Waits up to 5 s, pumping events 20 ms at a time; an empty optional means no answer came in
    // that time.
    std::optional<bool> found;
    QObject context;
    FindWebBrowser(&context, [&found](bool f) { found = f; });
    QElapsedTimer clock;
    clock.start();
    while (!found && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return found;
}

// A PC without any browser: the opener alone does not count, $BROWSER or a
// browser on PATH does. PATH points at a folder the test fills.
TEST(Platform, WebBrowserInstalledAsTheOpenerWouldFindOne)
{
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QByteArray path = qgetenv("PATH"), browser = qgetenv("BROWSER");
    // Writes a shell script under the given name into the PATH folder and makes it executable by
    // its owner; the default script only exits 0.
    const auto put = [&](const char* name, const char* script = "#!/bin/sh\nexit 0\n") {
        QFile f(bin.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(script);
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    };
    // PATH becomes the test folder alone, so no real browser or xdg tool can be found.
    qputenv("PATH", bin.path().toLocal8Bit());
    qunsetenv("BROWSER");
    put("xdg-open"); // an opener with nothing to open with
    put("xdg-mime");  // ... and a desktop that names no handler
    // An xdg-open that exists next to an xdg-mime that prints nothing counts as no browser.
    EXPECT_EQ(WebBrowserFound(), false);
    put("xdg-mime", "#!/bin/sh\necho some-browser.desktop\n"); // a browser without a command on PATH
    EXPECT_EQ(WebBrowserFound(), true);
    put("xdg-mime");
    // With BROWSER set, a browser is found even though the desktop names no handler.
    qputenv("BROWSER", "my-browser");
    EXPECT_EQ(WebBrowserFound(), true);
    qunsetenv("BROWSER");
    // An x-www-browser on PATH counts as well.
    put("x-www-browser");
    EXPECT_EQ(WebBrowserFound(), true);
    qputenv("PATH", path);
    // BROWSER is restored only if it was set before; otherwise it stays unset.
    if (!browser.isNull())
        qputenv("BROWSER", browser);
}

// The desktop's answer may be slow: the user-interface thread never waits
// for it, and a page closed before it comes takes the answer with it. The
// desktop here answers only once the test lets it.
TEST(Platform, AskingTheDesktopForItsBrowserDoesNotHoldTheUserInterface)
{
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QByteArray path = qgetenv("PATH"), browser = qgetenv("BROWSER");
    const QString go = bin.filePath(QStringLiteral("go"));
    QFile f(bin.filePath(QStringLiteral("xdg-mime")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The fake xdg-mime polls every 20 ms until the file go exists and only then names a browser,
    // so the test decides when the desktop answers.
    f.write(("#!/bin/sh\nwhile [ ! -e '" + go.toLocal8Bit() + "' ]; do /bin/sleep 0.02; done\necho some-browser.desktop\n"));
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    qputenv("PATH", bin.path().toLocal8Bit());
    qunsetenv("BROWSER");

    std::optional<bool> found;
    auto closed = std::make_unique<QObject>();
    FindWebBrowser(closed.get(), [&found](bool f) { found = f; });
    closed.reset(); // the page goes while the desktop has not answered
    QObject context;
    FindWebBrowser(&context, [&found](bool f) { found = f; });
    // FindWebBrowser returns at once, before any answer has come.
    EXPECT_FALSE(found.has_value()) << "returned before the desktop answered";
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    // After 100 ms of event processing there is still no answer.
    EXPECT_FALSE(found.has_value());
    QFile(go).open(QIODevice::WriteOnly);
    QElapsedTimer clock;
    clock.start();
    while (!found && clock.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Once go exists, an answer arrives within 1.5 s.
    EXPECT_EQ(found, true);
    qputenv("PATH", path);
    if (!browser.isNull())
        qputenv("BROWSER", browser);
}
