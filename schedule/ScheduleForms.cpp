#include "schedule/ScheduleForms.h"

#include "platform/ui/FormFactory.h"
#include "schedule/FrmDataEntry2.h"

#include <QTimer>

void RegisterScheduleForms() {
    ui::SetFormFactory(QStringLiteral("FrmDataEntry2"), [] {
        auto* planner = new FrmDataEntry2;
        // A planner that cannot run (no staff, no schedule file) closes as soon as it shows.
        if (!planner->Form_Load())
            QTimer::singleShot(0, planner, [planner] { planner->reject(); });
        return planner;
    });
}
