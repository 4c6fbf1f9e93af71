#include "jobs/JobsForms.h"

#include "jobs/frmStatus.h"
#include "platform/ui/FormFactory.h"

void RegisterJobsForms() {
    ui::SetFormFactory(QStringLiteral("frmStatus"), [] { return new frmStatus; });
}
