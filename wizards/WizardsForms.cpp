#include "wizards/WizardsForms.h"

#include "platform/ui/FormFactory.h"
#include "wizards/FrmConvert.h"

void RegisterWizardsForms() {
    ui::SetFormFactory(QStringLiteral("FrmConvert"), [] { return new FrmConvert; });
}
