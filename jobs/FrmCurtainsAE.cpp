// The job editor's record: reading the row into the boxes, the status options, the
// posted (view-only) mode, the save and the closing.
#include "jobs/FrmCurtainsAE.h"

#include "core/CurrentUser.h"
#include "core/data/EditorSave.h"
#include "jobs/FrmCurtains.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kPostedMessage =
    QStringLiteral("This estimate has been posted to the customers invoice\r\n"
                   "and this is dialog box is used for viewing the record only.\r\n"
                   "\r\n"
                   "You can only perform these actions in this form. \r\n"
                   "1. Change the Status.\r\n"
                   "2. Add remarks.\r\n"
                   "3. Print out Estimating Pages.\r\n"
                   "\r\n"
                   "Note: If you have made a mistake in this record and \r\n"
                   "the invoice it is in as not been posted to the customers account, \r\n"
                   "just delete it from the invioce to gain full access.");

const char* const kStatusTexts[] = {"JOB COMPLETED", "JOB LOST", "JOB LIVE", "JOB COMPLETED AND PAID"};

QString boxText(const QWidget* box) {
    if (const auto* e = qobject_cast<const QLineEdit*>(box))
        return e->text();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(box))
        // The box keeps lines apart with LF; the program's texts end lines with CR LF.
        return p->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return QString();
}

void setBoxText(QWidget* box, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(box))
        e->setText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(box))
        p->setPlainText(QString(text).remove(QLatin1Char('\r')));
}

} // namespace

// Every text column of the job and the box that shows it.
QList<FrmCurtainsAE::ColumnBox> FrmCurtainsAE::columnBoxes() const {
    return {
        {"Title", TxtTitle},
        {"HouseNo", HouseNo},
        {"Address1", Address1},
        {"Address2", Address2},
        {"Address3", Address3},
        {"PostCode", PostCode},
        {"DelHouseNo", DelHouseNo},
        {"DelAddress1", DelAddress1},
        {"DelAddress2", DelAddress2},
        {"DelAddress3", DelAddress3},
        {"DelPostCode", DelPostCode},
        {"Ext4", txtCusCP},
        {"Ext5", TxtCusTN},
        {"Ext6", Text9},
        {"Payments", TxtPaidToDate},
        {"Balance", TxtBalanceOS},
        {"Marketing", TxtSource},
        {"FootNote", TxtFootNote},
        {"DesQuick4", TxtQuickPay[3]},
        {"DesQuick5", TxtQuickPay[4]},
        {"DateQuick4", TxtPaymentDate[3]},
        {"DateQuick5", TxtPaymentDate[4]},
        {"AmountQuick4", TxtPaymentsAmount[3]},
        {"AmountQuick5", TxtPaymentsAmount[4]},
        {"Ext7", TextCheckList},
        {"Ext8", Text15},
        {"Ext9", TxtPaymentDate[0]},
        {"Ext10", TxtPaymentDate[1]},
        {"Ext11", TxtPaymentDate[2]},
        {"Ext12", TxtPaymentsAmount[0]},
        {"Ext13", TxtPaymentsAmount[1]},
        {"Ext14", TxtPaymentsAmount[2]},
        {"Memo7", txtEntry10},
        {"Ext3", txtNCus},
        {"Name", txtEntry[1]},
        {"Room", txtEntry[2]},
        {"Style", txtEntry[3]},
        {"Heading", txtEntry[4]},
        {"TrackSize", txtEntry[5]},
        {"Drop", txtEntry[6]},
        {"Memo", txtEntry7},
        {"Memo1", TxtList},
        {"Memo2", TxtList2},
        {"Memo3", TxtListEstPages},
        {"TotalPrice", TxtGrandTotal},
        {"FullAddress", txtCusAdd},
        {"CusID", CusID},
        {"Description", TxtDes},
        {"Ext16", TxtFittingDate},
        {"Ext15", TxtCompletionDate},
        {"Ext20", TxtFixedVatRate},
        {"Status", TextStatus},
        {"Posted", TxtPosted},
        {"Lock", txtBudget},
        {"Memo8", TxtMoreInfoMemo8},
    };
}

bool FrmCurtainsAE::NewOrderID() {
    const std::optional<int> number = TakeNumber(m_store, objectName(), QStringLiteral("NewOrderID"));
    if (!number)
        return false;
    PK = *number;
    txtEntry[0]->setText(JobStore::OrderID(PK));
    return true;
}

void FrmCurtainsAE::ShowRecord() {
    const std::optional<JobRecord> r = m_store.Read();
    if (!r)
        return;
    txtEntry[0]->setText(r->orderID);
    // A Null column leaves its box as it was; the status text follows the options so
    // that it replaces what their clicks wrote.
    for (const ColumnBox& b : columnBoxes()) {
        const QString column = QString::fromLatin1(b.column);
        if (column != QLatin1String("Status") && r->text.contains(column))
            setBoxText(b.box, r->text.value(column));
    }
    const std::pair<const std::optional<bool>*, int> flags[] = {
        {&r->completed, 0}, {&r->lost, 1}, {&r->live, 2}};
    for (const auto& [flag, option] : flags)
        if (flag->value_or(false)) {
            Option1[size_t(option)]->setChecked(true);
            Option1_Click(option);
        }
    if (r->text.contains(QStringLiteral("Status")))
        TextStatus->setText(r->text.value(QStringLiteral("Status")));
    // The fourth option has no flag of its own: its status text is its only trace.
    const bool noFlag = !r->completed.value_or(false) && !r->lost.value_or(false) && !r->live.value_or(false);
    if (noFlag && TextStatus->text() == QLatin1String(kStatusTexts[3])) {
        Option1[3]->setChecked(true);
        Option1_Click(3);
    }
    if (r->text.contains(QStringLiteral("Description")))
        DataCombo2->SetText(r->text.value(QStringLiteral("Description")));
    ReadCheckList();
    if (TxtPosted->text() == QLatin1String("Y"))
        showViewOnly();
}

void FrmCurtainsAE::showViewOnly() {
    MsgBox(kPostedMessage, vb::vbExclamation);
    TxtStatus->setText(QStringLiteral("VIEW ONLY"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{Frame12, Command6, CmdRooms[1], CmdRooms[2], picPurchase, Command1,
                                         cmdReset, Combo1, CmdGo, Labels6})
        w->setVisible(false);
    TxtDes->setEnabled(false);
    DataCombo2->setEnabled(false);
    Command8->setText(QStringLiteral("View Only"));
    setWindowTitle(QStringLiteral("Viewing Only"));
}

// A short check list, or one with other characters, leaves the odd boxes unticked.
void FrmCurtainsAE::ReadCheckList() {
    const QString list = TextCheckList->text();
    for (int i = 0; i < 12; ++i)
        CheckList1[size_t(i)]->setChecked(i < list.size() && list.at(i) == QLatin1Char('1'));
}

void FrmCurtainsAE::WrightChecklist() {
    QString list;
    for (QCheckBox* box : CheckList1)
        list += box->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    TextCheckList->setText(list);
}

void FrmCurtainsAE::Option1_Click(int index) {
    applyStatusLock(true);
    TextStatus->setText(QString::fromLatin1(kStatusTexts[index]));
}

// The seven frames (and, from an option click, the VAT rate) are usable only while the
// job is not closed: completed, completed and paid, or lost.
void FrmCurtainsAE::applyStatusLock(bool includingVatRate) {
    const bool closed = Option1[0]->isChecked() || Option1[1]->isChecked() || Option1[3]->isChecked();
    for (QWidget* frame : {Frame4, Frame2, Frame10, Frame20, Frame6, Frame7, Frame8})
        frame->setEnabled(!closed);
    if (includingVatRate)
        TxtFixedVatRate->setEnabled(!closed);
    Label28->setVisible(closed);
}

// The job as the boxes hold it.
JobRecord FrmCurtainsAE::typedRecord() const {
    JobRecord r;
    r.pk = PK;
    r.orderID = txtEntry[0]->text();
    r.created = rt::FormatDate(QDate::currentDate(), QStringLiteral("dd-MMM-yyyy"));
    for (const ColumnBox& b : columnBoxes())
        r.text.insert(QString::fromLatin1(b.column), boxText(b.box));
    r.completed = Option1[0]->isChecked();
    r.lost = Option1[1]->isChecked();
    r.live = Option1[2]->isChecked();
    return r;
}

void FrmCurtainsAE::cmdSave_Click() {
    WrightChecklist();
    SaveCheckList();
    const SaveResult result = m_store.Save(typedRecord(), State == 0, CurrentUser.PK);
    if (!ReportSave(result, objectName())) {
        // What was typed stays in the boxes, so the user can copy it out or close.
        if (result.status == SaveStatus::Conflict && srcList)
            srcList->RefreshRecords();
        return;
    }
    m_saved = true;
    if (srcList)
        srcList->Text4->setText(txtEntry[0]->text());
    if (Option1[0]->isChecked())
        JobStore::RemoveMarker(txtEntry[0]->text());
    else
        JobStore::WriteMarker(txtEntry[0]->text(), QStringLiteral("0"));
    accept();
}

void FrmCurtainsAE::cmdCancel_Click() {
    if (m_changed && cmdCancel->text() != QLatin1String("&Close") &&
        MsgBox(QStringLiteral("Information has changed. Do you want to save this estimate?"),
               vb::vbYesNo | vb::vbDefaultButton2 | vb::vbExclamation,
               QStringLiteral("Save Information...")) == vb::vbYes) {
        cmdSave_Click();
        if (!m_saved)
            return;
    }
    if (srcList)
        srcList->Text4->setText(txtEntry[0]->text());
    reject();
}

void FrmCurtainsAE::done(int result) {
    Form_Unload();
    QDialog::done(result);
}

void FrmCurtainsAE::Form_Unload() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (m_saved && srcList)
        srcList->RefreshRecords();
}
