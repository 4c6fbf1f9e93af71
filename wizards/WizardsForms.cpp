/*
 * Registers a factory for each of the ten wizard windows under its class name. When a window is
 * asked for by that name, its lambda creates a new one with no parent. For example, frmDiaryAE's
 * Converter button asks the host for "FrmConvert" and gets the window registered here.
 */
#include "wizards/WizardsForms.h"

#include "platform/ui/FormFactory.h"
#include "wizards/FrmConvert.h"
#include "wizards/FrmTieBacksWizard.h"
#include "wizards/MainWizard.h"
#include "wizards/WizardCushions.h"
#include "wizards/WizardForBlinds.h"
#include "wizards/WizardLabour.h"
#include "wizards/WizardNewBlinds.h"
#include "wizards/WizardPelmet.h"
#include "wizards/WizardTemp.h"
#include "wizards/frmDiary.h"

void RegisterWizardsForms() {
    ui::SetFormFactory(QStringLiteral("FrmConvert"), [] { return new FrmConvert; });
    ui::SetFormFactory(QStringLiteral("MainWizard"), [] { return new MainWizard; });
    ui::SetFormFactory(QStringLiteral("WizardForBlinds"), [] { return new WizardForBlinds; });
    ui::SetFormFactory(QStringLiteral("WizardNewBlinds"), [] { return new WizardNewBlinds; });
    ui::SetFormFactory(QStringLiteral("WizardCushions"), [] { return new WizardCushions; });
    ui::SetFormFactory(QStringLiteral("WizardPelmet"), [] { return new WizardPelmet; });
    ui::SetFormFactory(QStringLiteral("FrmTieBacksWizard"), [] { return new FrmTieBacksWizard; });
    ui::SetFormFactory(QStringLiteral("WizardTemp"), [] { return new WizardTemp; });
    ui::SetFormFactory(QStringLiteral("WizardLabour"), [] { return new WizardLabour; });
    ui::SetFormFactory(QStringLiteral("frmDiary"), [] { return new frmDiary; });
}
