// The job editor's customer, date picker and focus rules.
#include "jobs/CustomerLists.h"
#include "jobs/FrmCurtainsAE.h"

#include "jobs/JobInvoiceView.h"

#include "jobs/JobDetailsView.h"
#include "jobs/JobTotalsView.h"

#include "jobs/JobLetterViews.h"

#include "core/FormPic.h"
#include "core/FrmDate.h"
#include "core/PickerTargets.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/WindowOpenings.h"
#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "jobs/ModificationHistory.h"
#include "jobs/frmCustomerAE.h"
#include "platform/runtime/VbFormat.h"
#include "platform/shell/Shell.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// The key goes into both the text and the tag of txtNCus. The address box copies Details'
// FullAddress only after Details has taken the customer, so it shows the new customer's address
// rather than the one before.
void FrmCurtainsAE::TakeNewCustomer(const CustomerRecord& customer) {
    txtNCus->setText(QString::number(customer.pk));
    ui::SetTag(txtNCus, QString::number(customer.pk));
    Details->TakeCustomer(customer);
    txtCusAdd->setText(Details->FullAddress());
    Details->HideCustomerPicker();
}

void FrmCurtainsAE::newCustomer() {
    // The customer editor opens as a new record for this job, with this editor passed as its last
    // opening field. Afterwards Reset is hidden and Form_Activate runs again, as after every modal
    // window the editor opens.
    frmCustomerAE editor(this);
    editor.OpenFor({2, 0, CustomerEditorMode::ForJob, nullptr, this});
    editor.ShowModal();
    cmdReset->setVisible(false);
    Form_Activate();
}

void FrmCurtainsAE::cmdReset_Click() {
    // No is the default button, and only an explicit Yes resets the customer picker; any other
    // answer leaves it as it is.
    if (MsgBox(QStringLiteral("Updating Customers Details  Are You Sure? "),
               vb::vbYesNo | vb::vbDefaultButton2 | vb::vbExclamation,
               QStringLiteral("Delete Item...")) != vb::vbYes)
        return;
    Details->ResetCustomerPicker();
}

// Shows another window modally through the main window (a placeholder until it is
// built), then activates the editor again as its return does.
int FrmCurtainsAE::showModalForm(const QString& name, const std::function<void(QWidget&)>& prepare) {
    // The result stays 0 when there is no main window to show the form, but Form_Activate still
    // runs in that case.
    int result = 0;
    if (ui::IMdiHost* host = ui::MdiHost())
        result = host->ShowModalForm(name, prepare);
    Form_Activate();
    return result;
}

// The picked date goes into the editor's box for it. A written date disables Cancel, the
// editor's sign of a changed job.
void FrmCurtainsAE::openDatePicker(DateFor which) {
    // Completion picks the completion date box and Fitting the fitting date box; any other choice
    // writes to the invoice page's date box.
    QLineEdit* box = which == DateFor::Completion ? Details->TxtCompletionDate
                     : which == DateFor::Fitting  ? Details->TxtFittingDate
                                                  : Invoice->txtDate;
    std::optional<QDate> picked;
    // The picker is told whether the box already holds a date. `picked` is set only when the
    // picker is accepted, so a cancelled picker returns below and leaves the box and Cancel as
    // they were.
    showModalForm(QStringLiteral("FrmDate"), [&picked, which, box](QWidget& picker) {
        if (auto* date = qobject_cast<FrmDate*>(&picker))
            date->OpenFor(which, !box->text().isEmpty());
        ReadWhenAccepted<FrmDate>(picker, [&picked](const FrmDate& date) { picked = date.Picked(); });
    });
    if (!picked)
        return;
    box->setText(rt::FormatDate(*picked, QStringLiteral("dd-MMM-yyyy")));
    cmdCancel->setEnabled(false);
}

void FrmCurtainsAE::Command32_Click() {
    // An empty first details entry means there is no customer to edit, so nothing is looked up.
    if (Details->txtEntry[0]->text().isEmpty()) {
        MsgBox(QStringLiteral("Nothing to edit!"));
        return;
    }
    bool whole = false;
    // A key that is not a whole number makes `exists` hold false instead of being looked up. That
    // case gets the "removed by other user" message, not an error report.
    const int key = TagKey(txtNCus->text()).toInt(&whole);
    rt::ErrorInfo error;
    const std::optional<bool> exists =
        whole ? RecordExists(QStringLiteral("tbl_AR_Customer"), QStringLiteral("PK"), QString::number(key), 0,
                             &error)
              : false;
    // An empty result means the lookup itself failed; its error is shown and logged instead.
    if (!exists) {
        ShowAndLogError(error, objectName(), QStringLiteral("Command32_Click"));
        return;
    }
    if (!*exists) {
        MsgBox(QStringLiteral("This record has been removed by other user.Click 'OK' button to close."),
               vb::vbExclamation);
        return;
    }
    frmCustomerAE editor(this);
    // Unlike newCustomer, this opens the stored customer by its key, as an existing record.
    editor.OpenFor({1, key, CustomerEditorMode::JobCustomer, nullptr, nullptr});
    editor.ShowModal();
    Form_Activate();
}

void FrmCurtainsAE::cmdUsrHistory_Click() {
    // The history shown is that of the row the store currently holds.
    ShowModificationHistory(m_store.Row());
}

void FrmCurtainsAE::Command17_Click() {
    showModalForm(QStringLiteral("FormPic"), [](QWidget& viewer) {
        if (auto* pictures = qobject_cast<FormPic*>(&viewer))
            pictures->OpenAsViewer();
    });
}

void FrmCurtainsAE::Command9_Click() {
    showModalForm(QStringLiteral("frmInvoiceDB"), [](QWidget& invoice) { invoice.setProperty("State", 0); });
}

void FrmCurtainsAE::CmdGo_Click() {
    // Each wizard chooser caption maps to the name of the wizard form it opens. Matching is exact,
    // so any other text in Combo1 opens nothing.
    static const std::pair<const char*, const char*> byChoice[] = {{"CURTAIN/VALANCE WIZARD", "MainWizard"},
                                                                   {"PELMET WIZARD", "WizardPelmet"},
                                                                   {"BLINDS WIZARD", "WizardForBlinds"},
                                                                   {"TIE BACK WIZARD", "FrmTieBacksWizard"},
                                                                   {"CUSHION WIZARD", "WizardCushions"}};
    for (const auto& [choice, wizard] : byChoice)
        if (Combo1->currentText() == QLatin1String(choice))
            openWizard(QString::fromLatin1(wizard));
}

void FrmCurtainsAE::txtBudget_GotFocus() {
    SelectAllText(txtBudget);
}

void FrmCurtainsAE::txtBudget_LostFocus() {
    // A refused figure stays as typed, for its refusal to quote.
    if (CheckFigure(txtBudget->text(), FigureKind::Amount) == FigureFault::None)
        txtBudget->setText(FormatMoney(txtBudget->text()));
}

// A swallowed Esc returns true and stops there. Focus changes on txtBudget run its select-all and
// money-format handlers, then still pass on to QDialog's own filter.
bool FrmCurtainsAE::eventFilter(QObject* watched, QEvent* event) {
    // Esc does nothing once a priced document has gone out on paper; this filter comes
    // before the guard's.
    if (watched == this && event->type() == QEvent::KeyPress &&
        isPlainEscape(*static_cast<QKeyEvent*>(event)) && m_document.PricedPrinted()) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool in = event->type() == QEvent::FocusIn;
        if (watched == txtBudget)
            in ? txtBudget_GotFocus() : txtBudget_LostFocus();
    }
    return QDialog::eventFilter(watched, event);
}
