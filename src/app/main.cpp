// Orvanta: the camera set-up wizard. Takes nothing on its command line.
#include <QApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "app/AppLanguage.h"
#include "app/OrvantaApp.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Text from cameras and template files is in the locale's code page.
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setQuitOnLastWindowClosed(false);
    orv::StartUiLanguage();
    orv::COrvantaApp program;
    const int rc = program.InitInstance();
    // The run is over: the host, its engine and the search worker are gone
    // and the window is closed. Under Wayland the toolkit's own teardown can
    // hang for ever (its display connection waits for its reading thread,
    // which waits for a read the main thread prepared), leaving a process
    // with no window behind. Nothing is left to do that needs it (the
    // program writes no file, and a Wayland clipboard dies with the process
    // anyway), so the process ends here. Other platforms keep the teardown:
    // on X11 it hands the clipboard to the desktop's clipboard keeper.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(rc);
    }
    return rc;
}
