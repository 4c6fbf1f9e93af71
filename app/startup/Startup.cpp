#include "app/startup/Startup.h"

#include "core/Main.h"
#include "core/data/ShowAndLogError.h"
#include "core/model/DatabaseFiles.h"
#include "jobs/JobsForms.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/Prompts.h"
#include "products/ProductsForms.h"
#include "sales/SalesForms.h"
#include "schedule/ScheduleForms.h"
#include "suppliers/SuppliersForms.h"
#include "wizards/WizardsForms.h"

std::unique_ptr<Main> StartProgram(const QStringList& arguments, const QString& resources) {
    const QString home = rt::ChooseProgramFolder(arguments);
    if (!rt::SeedProgramFolder(home, resources)) {
        MsgBox(QStringLiteral("The program folder %1 cannot be created or filled.").arg(home),
               vb::vbCritical);
        return nullptr;
    }
    rt::SetAppPath(home);
    InstallPlatformErrorReport();
    // No database file ships: the first start creates each one with its tables. A file the
    // start-up opens that a newer version made, or that cannot be created, ends the start
    // here, before anything has opened it; one that cannot be opened otherwise gets the
    // Retry box when the start-up comes to open it.
    rt::ErrorInfo error;
    bool cannotStart = false;
    if (!CreateMissingDatabases(&error, &cannotStart)) {
        MsgBox(QStringLiteral("A database file cannot be used:\r\n") + error.description +
                   (cannotStart ? QStringLiteral("\r\nThe program cannot start without it and will now end.")
                                : QString()),
               vb::vbCritical);
        if (cannotStart)
            return nullptr;
    }

    RegisterJobsForms();
    RegisterProductsForms();
    RegisterWizardsForms();
    RegisterSalesForms();
    RegisterScheduleForms();
    RegisterSuppliersForms();
    auto main = std::make_unique<Main>();
    main->Form_Load();
    return main;
}
