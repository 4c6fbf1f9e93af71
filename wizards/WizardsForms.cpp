#include "wizards/WizardsForms.h"

#include "platform/ui/FormFactory.h"
#include "wizards/FrmConvert.h"
#include "wizards/MainWizard.h"
#include "wizards/frmDiary.h"

void RegisterWizardsForms() {
    ui::SetFormFactory(QStringLiteral("FrmConvert"), [] { return new FrmConvert; });
    ui::SetFormFactory(QStringLiteral("MainWizard"), [] { return new MainWizard; });
    ui::SetFormFactory(QStringLiteral("frmDiary"), [] { return new frmDiary; });
}
