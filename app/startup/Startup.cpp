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

namespace {

// The earlier forms of the shipped files whose present form a folder seeded before should get:
// the terms letter that printed no address, and the help that says which address a letter takes.
// A file changed since it was seeded matches none of them and stays as it is.
rt::EarlierShipped earlierShipped() {
    const QString tac = QStringLiteral("DefaultTAC.RTF");
    const QString orders = QStringLiteral("HELP/Estimating and Orders.RTF");
    rt::EarlierShipped earlier;
    earlier.insert(tac, "f8bcc7670b9ea599ba2082ade134c6676176243a7ffac6fe77058fc486881c05");
    for (const char* sha : {"1f275af64ae1c2f113a5a2819065eb03550d82b2f434c2b8789dbdcbf5ed740b",
                            "2b67b785a02eca80879baf86b28248707ed850fc647319dbf220ecd0bf26edc2",
                            "46cbffa2b88920fa5cc82adb095e2fa4e239981832c330b45e573921cfda5cd4",
                            "aa3faa07fc90742cd54db7035bf392d1ce3a093eecc56f9bb1da8dfa6ee812bb",
                            "ba5d626d905efe03119349f907b00e24d91b2ed7998bb14e1b820fc80b9c219a",
                            "ce9038bdd5405d2f8280850fff1d64ad450ba29142d0b72821c046654f8f70a0"})
        earlier.insert(orders, sha);
    return earlier;
}

} // namespace

std::unique_ptr<Main> StartProgram(const QStringList& arguments, const QString& resources) {
    const QString home = rt::ChooseProgramFolder(arguments);
    if (!rt::SeedProgramFolder(home, resources, earlierShipped())) {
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
