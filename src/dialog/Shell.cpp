/*
 * Routes each outside effect except the clipboard through the innermost ShellHook when one is in
 * scope, recording the request instead of acting on it; otherwise it calls Qt or the system. Each
 * hook remembers the one it replaced and puts it back on destruction, which undoes nested hooks
 * when they end in reverse order of creation. Overrides of the program folder, screen size and
 * screen area live in file-level state and take priority over the real values until they are
 * reset.
 */
#include "dialog/Shell.h"

#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstring>

#include "platform/core/DataFolder.h"
#include "dialog/WebBrowser.h"

namespace orv {

namespace {

ShellHook* g_shell = nullptr;
// Mirrors whether this file has set the override cursor, so repeated calls push it only once.
bool g_waitShown = false;
std::string g_folderOverride;
QSize g_screenOverride;
QRect g_areaOverride;

} // namespace

ShellHook::ShellHook() : m_previous(g_shell)
{
    g_shell = this;
}

ShellHook::~ShellHook()
{
    g_shell = m_previous;
}

void SetClipboardText(const std::u16string& text)
{
    if (QClipboard* cb = QGuiApplication::clipboard())
        cb->setText(QString::fromStdU16String(text));
}

std::u16string ClipboardText()
{
    QClipboard* cb = QGuiApplication::clipboard();
    return cb ? cb->text().toStdU16String() : std::u16string();
}

void OpenUrl(QObject* context, const std::u16string& url, std::function<void(bool opened)> done)
{
    if (g_shell != nullptr) {
        g_shell->urls.push_back(url);
        // A hook answers at once, with no search for a browser.
        done(!g_shell->noBrowser);
        return;
    }
    // Qt counts a started opener as success even when no browser is behind it.
    FindWebBrowser(context, [url, done = std::move(done)](bool found) {
        done(found && QDesktopServices::openUrl(QUrl(QString::fromStdU16String(url), QUrl::TolerantMode)));
    });
}

void SleepMs(int ms)
{
    if (g_shell != nullptr) {
        g_shell->sleeps.push_back(ms);
        return;
    }
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

void SleepMsUntil(int ms, const std::function<bool()>& stop)
{
    if (g_shell != nullptr) {
        g_shell->sleeps.push_back(ms);
        return;
    }
    constexpr int kSliceMs = 50;
    // Stop is checked before each slice: 120 ms sleeps 50, 50, then 20, fewer if stop holds
    // earlier; a null stop never ends the wait early.
    for (int left = ms; left > 0 && !(stop && stop()); left -= kSliceMs)
        QThread::msleep(static_cast<unsigned long>(std::min(left, kSliceMs)));
}

void WaitMs(int ms)
{
    if (g_shell != nullptr) {
        g_shell->sleeps.push_back(ms);
        return;
    }
    if (ms <= 0)
        return;
    // A local event loop lets windows repaint while waiting; the timer ends it after ms.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void ShowWaitCursor(bool on)
{
    // Pairs each setOverrideCursor with exactly one restore, since Qt stacks override cursors.
    if (on == g_waitShown)
        return;
    g_waitShown = on;
    if (on)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

bool WaitCursorShown()
{
    return g_waitShown;
}

std::string ProgramFolder()
{
    if (!g_folderOverride.empty())
        return g_folderOverride;
    return DataFolder();
}

void OverrideProgramFolder(const std::string& folder)
{
    g_folderOverride = folder;
    // Appends '/' so callers can join file names directly: '/x/skin' becomes '/x/skin/'.
    if (!g_folderOverride.empty() && g_folderOverride.back() != '/')
        g_folderOverride.push_back('/');
}

bool GetModuleDirA(char* buf, std::size_t cap)
{
    if (buf == nullptr || cap == 0)
        return false;
    std::string dir = ProgramFolder();
    // A lone '/' stays as it is, so the root folder never becomes empty.
    if (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    // Room is needed for the terminator too: a 9-character folder needs cap 10.
    if (dir.size() + 1 > cap) {
        buf[0] = '\0';
        return false;
    }
    std::memcpy(buf, dir.c_str(), dir.size() + 1);
    return true;
}

ProgramVersionInfo ProgramVersion()
{
    ProgramVersionInfo v;
    const QStringList parts = QStringLiteral(ORVANTA_VERSION_TEXT).split(QLatin1Char('.'));
    int* fields[] = {&v.Major, &v.Minor, &v.Patch, &v.Build};
    // Missing parts stay 0 and non-numeric ones give 0: '2.5' yields 2.5.0.0.
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        *fields[i] = parts[i].toInt();
    return v;
}

QSize ScreenSize()
{
    if (g_screenOverride.isValid())
        return g_screenOverride;
    if (QScreen* s = QGuiApplication::primaryScreen())
        return s->size();
    return QSize(1024, 768);
}

void OverrideScreenSize(QSize size)
{
    g_screenOverride = size;
}

QRect ScreenArea()
{
    if (g_areaOverride.isValid())
        return g_areaOverride;
    if (g_screenOverride.isValid())
        return QRect(QPoint(0, 0), g_screenOverride);
    QScreen* s = QGuiApplication::screenAt(QCursor::pos());
    if (s == nullptr)
        s = QGuiApplication::primaryScreen();
    return s != nullptr ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

void OverrideScreenArea(QRect area)
{
    g_areaOverride = area;
}

} // namespace orv
