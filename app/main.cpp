// Veltora Orvil: the application object, then the start-up and the main window.
#include "core/Main.h"
#include "app/startup/Startup.h"
#include "platform/print/Fonts.h"
#include "platform/runtime/AppInfo.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/EndProgram.h"
#include "platform/runtime/OwnerOnly.h"
#include "platform/ui/DesktopKeys.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    // Whatever the program makes (a lock file, a printout to a file) holds the company's
    // business: its owner's alone, beside the modes the file writers set themselves.
    rt::KeepNewFilesOwnerOnly();
    QApplication app(argc, argv);
    QApplication::setApplicationName(rt::AppTitle());
    QApplication::setApplicationVersion(rt::AppVersion());
    // Beside the program, installed, or in the source tree it was built from.
    const QString resources =
        rt::FindResourcesDir(QApplication::applicationDirPath(), QStringLiteral(VELTORA_INSTALLED_DATA),
                             QStringLiteral(VELTORA_RESOURCES_DIR));
    // The program's own picture on every window, and the desktop entry that names it.
    QApplication::setWindowIcon(QIcon(resources + QStringLiteral("/veltora-orvil.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("veltora-orvil"));
    ui::InstallDesktopKeys();
    // Printouts name Windows fonts; map them to the installed metric-compatible ones.
    print::InstallFontSubstitutions();

    int code = 1;
    {
        const std::unique_ptr<Main> main = StartProgram(QApplication::arguments(), resources);
        if (main)
            code = app.exec();
    }
    // The windows are gone; the database files are closed whole, as at every other end.
    rt::RunEndSteps();
    return code;
}
