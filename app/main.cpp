// Veltora Orvil: options, the program folder, and the main window.
#include "core/Main.h"
#include "core/data/ShowAndLogError.h"
#include "core/model/DatabaseFiles.h"
#include "jobs/JobsForms.h"
#include "platform/print/Fonts.h"
#include "platform/runtime/AppInfo.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/OwnerOnly.h"
#include "platform/ui/DesktopKeys.h"
#include "platform/ui/Prompts.h"
#include "products/ProductsForms.h"
#include "sales/SalesForms.h"
#include "schedule/ScheduleForms.h"
#include "suppliers/SuppliersForms.h"
#include "wizards/WizardsForms.h"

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

    const QString home = rt::ChooseProgramFolder(QApplication::arguments());
    if (!rt::SeedProgramFolder(home, resources)) {
        MsgBox(QStringLiteral("The program folder %1 cannot be created or filled.").arg(home),
               vb::vbCritical);
        return 1;
    }
    rt::SetAppPath(home);
    InstallPlatformErrorReport();
    // No database file ships: the first start creates each one with its tables.
    rt::ErrorInfo error;
    if (!CreateMissingDatabases(&error))
        MsgBox(QStringLiteral("A database file could not be created:\r\n") + error.description,
               vb::vbCritical);

    RegisterJobsForms();
    RegisterProductsForms();
    RegisterWizardsForms();
    RegisterSalesForms();
    RegisterScheduleForms();
    RegisterSuppliersForms();
    Main main;
    main.Form_Load();
    return app.exec();
}
