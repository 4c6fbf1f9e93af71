// The job editor's customer, dates, e-mail and focus rules.
#include "jobs/CustomerLists.h"
#include "jobs/FrmCurtainsAE.h"

#include "jobs/JobInvoiceView.h"

#include "jobs/JobTotalsView.h"

#include "jobs/JobLetterViews.h"

#include "core/FormPic.h"
#include "core/FrmDate.h"
#include "core/PickerTargets.h"
#include "core/data/EditorControls.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "jobs/ModificationHistory.h"
#include "jobs/frmCustomerAE.h"
#include "platform/runtime/VbFormat.h"
#include "platform/shell/Shell.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/NSDataCombo.h"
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
#include <QTabWidget>

namespace {

// The job's one-line address: house number, address lines and post code, empty parts
// left out.
QString fullAddress(const QStringList& parts) {
    QStringList kept;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            kept << p.trimmed();
    return kept.join(QStringLiteral(", "));
}

} // namespace

void FrmCurtainsAE::hideCustomerPicker() {
    nsdCustomer->setVisible(false);
    Labels6->setVisible(false);
    cmdNew->setVisible(false);
}

void FrmCurtainsAE::nsdCustomer_Click() {
    if (!nsdCustomer->IsChosen())
        return;
    txtEntry[1]->setText(nsdCustomer->Text());
    QLineEdit* const byColumn[] = {CusID,       TxtTitle,    nullptr,     HouseNo,  Address1,   Address2,
                                   Address3,    PostCode,    txtCusCP,    TxtCusTN, DelHouseNo, DelAddress1,
                                   DelAddress2, DelAddress3, DelPostCode, Text9,    txtNCus};
    for (int c = 1; c <= 17; ++c)
        if (QLineEdit* box = byColumn[c - 1])
            box->setText(nsdCustomer->Column(c));
    txtCusAdd->setText(fullAddress(
        {HouseNo->text(), Address1->text(), Address2->text(), Address3->text(), PostCode->text()}));
    hideCustomerPicker();
    EstimateLetter->cbDisc_Click();
}

void FrmCurtainsAE::TakeNewCustomer(const CustomerRecord& customer) {
    txtNCus->setText(QString::number(customer.pk));
    CusID->setText(customer.customerID);
    TxtTitle->setText(customer.title);
    txtEntry[1]->setText(customer.name);
    const std::pair<QLineEdit*, QString> boxes[] = {
        {HouseNo, customer.houseNo},         {Address1, customer.address1},
        {Address2, customer.address2},       {Address3, customer.address3},
        {PostCode, customer.postCode},       {Text15, customer.email},
        {TxtCusTN, customer.contactNo},      {Text9, customer.mobileNumber},
        {DelHouseNo, customer.delHouseNo},   {DelAddress1, customer.delAddress1},
        {DelAddress2, customer.delAddress2}, {DelAddress3, customer.delAddress3},
        {DelPostCode, customer.delPostCode}};
    for (const auto& [box, value] : boxes)
        box->setText(value);
    txtCusAdd->setText(fullAddress(
        {customer.houseNo, customer.address1, customer.address2, customer.address3, customer.postCode}));
    hideCustomerPicker();
}

void FrmCurtainsAE::cmdNew_Click() {
    frmCustomerAE editor(this);
    editor.Txtinfo->setText(QStringLiteral("1"));
    editor.State = 2;
    editor.srcText = txtNCus;
    editor.srcTextAdd = txtCusAdd;
    editor.srcTextCP = txtCusCP;
    editor.srcTextDisc = CusID;
    editor.srcJob = this;
    editor.ShowModal();
    cmdNew->setVisible(false);
    cmdReset->setVisible(false);
    nsdCustomer->setVisible(false);
    Labels6->setVisible(false);
    Form_Activate();
}

void FrmCurtainsAE::cmdReset_Click() {
    if (MsgBox(QStringLiteral("Updating Customers Details  Are You Sure? "),
               vb::vbYesNo | vb::vbDefaultButton2 | vb::vbExclamation,
               QStringLiteral("Delete Item...")) != vb::vbYes)
        return;
    nsdCustomer->SetHold(true);
    nsdCustomer->Clear();
    nsdCustomer->SetHold(false);
    nsdCustomer->setVisible(true);
    Labels6->setVisible(true);
}

void FrmCurtainsAE::Command27_Click() {
    DelHouseNo->setText(HouseNo->text());
    DelAddress1->setText(Address1->text());
    DelAddress2->setText(Address2->text());
    DelAddress3->setText(Address3->text());
    DelPostCode->setText(PostCode->text());
    SSTab3->setCurrentIndex(1);
}

void FrmCurtainsAE::Command16_Click() {
    SendMailTo(Text15->text());
}

void FrmCurtainsAE::Combo5_Click() {
    TxtSource->setText(Combo5->currentText());
}

void FrmCurtainsAE::DataCombo2_Click() {
    TxtDes->setText(DataCombo2->Text());
}

// Shows another window modally through the main window (a placeholder until it is
// built), then activates the editor again as its return does.
int FrmCurtainsAE::showModalForm(const QString& name, const std::function<void(QWidget&)>& prepare) {
    int result = 0;
    if (ui::IMdiHost* host = ui::MdiHost())
        result = host->ShowModalForm(name, prepare);
    Form_Activate();
    return result;
}

// The date picker writes into the editor's box for its mode: "0" completion date,
// "1" fitting date, "2" document date.
void FrmCurtainsAE::openDatePicker(const QString& mode) {
    DateBoxes target(TxtCompletionDate, TxtFittingDate, Invoice->txtDate, cmdCancel);
    showModalForm(QStringLiteral("FrmDate"), [&target, mode](QWidget& picker) {
        if (auto* date = qobject_cast<FrmDate*>(&picker))
            date->OpenFor(&target, mode);
    });
}

void FrmCurtainsAE::Command20_Click() {
    openDatePicker(QStringLiteral("0"));
}

void FrmCurtainsAE::CmdFittingDate_Click() {
    openDatePicker(QStringLiteral("1"));
}

void FrmCurtainsAE::Command32_Click() {
    if (txtEntry[0]->text().isEmpty()) {
        MsgBox(QStringLiteral("Nothing to edit!"));
        return;
    }
    bool whole = false;
    const int key = TagKey(txtNCus->text()).toInt(&whole);
    rt::ErrorInfo error;
    const std::optional<bool> exists =
        whole ? RecordExists(QStringLiteral("tbl_AR_Customer"), QStringLiteral("PK"), QString::number(key), 0,
                             &error)
              : false;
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
    editor.State = 1;
    editor.PK = key;
    editor.Txtinfo->setText(QStringLiteral("2"));
    editor.ShowModal();
    Form_Activate();
}

void FrmCurtainsAE::cmdUsrHistory_Click() {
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
    txtBudget->setText(FormatMoney(txtBudget->text()));
}

void FrmCurtainsAE::txtEntry_GotFocus(int index) {
    SelectAllText(txtEntry[size_t(index)]);
}

bool FrmCurtainsAE::eventFilter(QObject* watched, QEvent* event) {
    // Esc does nothing while Cancel is disabled; this filter comes before the guard's.
    if (watched == this && event->type() == QEvent::KeyPress &&
        isPlainEscape(*static_cast<QKeyEvent*>(event)) && !cmdCancel->isEnabled()) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool in = event->type() == QEvent::FocusIn;
        if (watched == txtBudget) {
            in ? txtBudget_GotFocus() : txtBudget_LostFocus();
        } else if (const QVariant index = watched->property("Index"); index.isValid()) {
            if (in)
                txtEntry_GotFocus(index.toInt());
        }
    }
    return QDialog::eventFilter(watched, event);
}
