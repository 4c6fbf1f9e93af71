// The job editor's record: reading the row into the boxes, the status options, the
// posted (view-only) mode, the save and the closing.
#include "jobs/FrmCurtainsAE.h"

#include "jobs/JobDetailsView.h"
#include "jobs/JobInvoiceView.h"
#include "jobs/JobItemsView.h"
#include "jobs/JobLetterViews.h"
#include "jobs/JobNotesView.h"
#include "jobs/JobProductsView.h"
#include "jobs/JobTotalsView.h"

#include "core/data/EditorSave.h"
#include "core/data/NewRecordClose.h"
#include "core/data/ShowAndLogError.h"
#include "core/model/CurrentUser.h"
#include "jobs/FrmCurtains.h"
#include "jobs/JobPaymentsView.h"
#include "jobs/JobProductEntryView.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <tuple>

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

// The text columns of the job (kJobColumns) typed or shown in a box of their own, and that
// box: the one place the editor maps its boxes to the record. The document's columns are
// in documentBoxes.
QList<FrmCurtainsAE::ColumnBox> FrmCurtainsAE::columnBoxes() const {
    return {
        {&JobRecord::title, Details->TxtTitle},
        {&JobRecord::houseNo, Details->HouseNo},
        {&JobRecord::address1, Details->Address1},
        {&JobRecord::address2, Details->Address2},
        {&JobRecord::address3, Details->Address3},
        {&JobRecord::postCode, Details->PostCode},
        {&JobRecord::delHouseNo, Details->DelHouseNo},
        {&JobRecord::delAddress1, Details->DelAddress1},
        {&JobRecord::delAddress2, Details->DelAddress2},
        {&JobRecord::delAddress3, Details->DelAddress3},
        {&JobRecord::delPostCode, Details->DelPostCode},
        {&JobRecord::contactPerson, txtCusCP},
        {&JobRecord::telephone, Details->TxtCusTN},
        {&JobRecord::mobile, Details->Text9},
        {&JobRecord::marketing, Details->TxtSource},
        {&JobRecord::footNote, Invoice->TxtFootNote},
        {&JobRecord::quickPayment4, Payments->TxtQuickPay[3]},
        {&JobRecord::quickPayment5, Payments->TxtQuickPay[4]},
        {&JobRecord::paymentDate4, Payments->TxtPaymentDate[3]},
        {&JobRecord::paymentDate5, Payments->TxtPaymentDate[4]},
        {&JobRecord::checkList, TextCheckList},
        {&JobRecord::email, Details->Text15},
        {&JobRecord::paymentDate1, Payments->TxtPaymentDate[0]},
        {&JobRecord::paymentDate2, Payments->TxtPaymentDate[1]},
        {&JobRecord::paymentDate3, Payments->TxtPaymentDate[2]},
        {&JobRecord::moreNotes, txtEntry10},
        {&JobRecord::customerKey, txtNCus},
        {&JobRecord::name, Details->txtEntry[1]},
        {&JobRecord::room, Items->txtEntry[2]},
        {&JobRecord::style, Items->txtEntry[3]},
        {&JobRecord::heading, Items->txtEntry[4]},
        {&JobRecord::trackSize, Items->txtEntry[5]},
        {&JobRecord::drop, Items->txtEntry[6]},
        {&JobRecord::notes, Notes->txtEntry7},
        {&JobRecord::estimatePages, TxtListEstPages},
        {&JobRecord::fullAddress, txtCusAdd},
        {&JobRecord::customerCode, Details->CusID},
        {&JobRecord::description, Details->TxtDes},
        {&JobRecord::fittingDate, Details->TxtFittingDate},
        {&JobRecord::completionDate, Details->TxtCompletionDate},
        {&JobRecord::status, Details->TextStatus},
        {&JobRecord::posted, TxtPosted},
        {&JobRecord::createdVatRate, TxtMoreInfoMemo8},
    };
}

// The columns the document keeps, its lines and money, and the box that shows each: the
// document writes them when saving and they are shown from it, never read from a box.
QList<FrmCurtainsAE::ColumnBox> FrmCurtainsAE::documentBoxes() const {
    return {
        {&JobRecord::productLines, TxtList},
        {&JobRecord::itemLines, TxtList2},
    };
}

// The money and rate columns typed into a box of their own, and that box with its caption.
// The document's totals (TotalPrice, Payments, Balance) are worked out, never read from a box.
QList<FrmCurtainsAE::FigureColumnBox> FrmCurtainsAE::figureBoxes() const {
    const std::tuple<JobRecord::Figure JobRecord::*, QLineEdit*, QString> boxes[] = {
        {&JobRecord::vatRate, Totals->TxtFixedVatRate, QStringLiteral("VAT")},
        {&JobRecord::budget, txtBudget, QStringLiteral("Customers Budget for this Estimate")},
        {&JobRecord::paymentAmount1, Payments->TxtPaymentsAmount[0], QStringLiteral("Amount 1")},
        {&JobRecord::paymentAmount2, Payments->TxtPaymentsAmount[1], QStringLiteral("Amount 2")},
        {&JobRecord::paymentAmount3, Payments->TxtPaymentsAmount[2], QStringLiteral("Amount 3")},
        {&JobRecord::paymentAmount4, Payments->TxtPaymentsAmount[3], QStringLiteral("Amount 4")},
        {&JobRecord::paymentAmount5, Payments->TxtPaymentsAmount[4], QStringLiteral("Amount 5")},
    };
    QList<FigureColumnBox> out;
    for (const auto& [member, box, caption] : boxes)
        out.append({member, {box, caption, JobStore::KindOf(member), m_document.Record().*member}});
    return out;
}

QWidget* FrmCurtainsAE::BoxFor(JobRecord::Text JobRecord::*member) const {
    for (const QList<ColumnBox>& boxes : {columnBoxes(), documentBoxes()})
        for (const ColumnBox& b : boxes)
            if (b.member == member)
                return b.box;
    return nullptr;
}

QWidget* FrmCurtainsAE::BoxFor(JobRecord::Figure JobRecord::*member) const {
    for (const FigureColumnBox& b : figureBoxes())
        if (b.member == member)
            return b.box.box;
    const std::pair<JobRecord::Figure JobRecord::*, QWidget*> totals[] = {
        {&JobRecord::totalPrice, Totals->TxtGrandTotal},
        {&JobRecord::paidToDate, Totals->TxtPaidToDate},
        {&JobRecord::balance, Totals->TxtBalanceOS},
    };
    for (const auto& [shown, box] : totals)
        if (shown == member)
            return box;
    return nullptr;
}

bool FrmCurtainsAE::NewOrderID() {
    const std::optional<int> number = TakeNumber(m_store, objectName(), QStringLiteral("NewOrderID"));
    if (!number)
        return false;
    PK = *number;
    Details->txtEntry[0]->setText(JobStore::OrderID(PK));
    // Before anything is written under the number, so that no other copy takes it for a
    // job left behind while this editor has it open.
    m_store.ClaimNew(Details->txtEntry[0]->text());
    return true;
}

void FrmCurtainsAE::ShowRecord() {
    const std::optional<JobRecord> r = m_store.Read();
    if (!r)
        return;
    m_document.Load(*r);
    Details->txtEntry[0]->setText(r->orderID);
    // A Null column leaves its box as it was; the status text follows the options so
    // that it replaces what their clicks wrote. The document shows its own columns.
    for (const ColumnBox& b : columnBoxes()) {
        const JobRecord::Text& text = (*r).*b.member;
        if (b.member != &JobRecord::status && text)
            setBoxText(b.box, *text);
    }
    // A figure column that holds no figure is shown as it is stored, for the save to refuse
    // where the user can put it right, and to keep where the box is out of reach.
    for (const FigureColumnBox& b : figureBoxes())
        if (!b.box.loaded.Empty())
            setBoxText(b.box.box, ShownFigure(b.box.loaded, FigureForm::Value));
    Details->ShowStatus(*r);
    if (r->description)
        Details->DataCombo2->SetText(*r->description);
    ReadCheckList();
    // A job posted to a sales document is looked at only.
    if (r->posted == QLatin1String("Y"))
        showViewOnly();
}

void FrmCurtainsAE::showViewOnly() {
    MsgBox(kPostedMessage, vb::vbExclamation);
    m_mode = OpenMode::ViewOnly;
    for (QWidget* w :
         std::initializer_list<QWidget*>{Products->CmdRooms[1], Products->CmdRooms[2], Products->picPurchase,
                                         Command1, cmdReset, Combo1, CmdGo, Details->Labels6})
        w->setVisible(false);
    Details->TxtDes->setEnabled(false);
    Details->DataCombo2->setEnabled(false);
    Items->ShowViewOnly();
    setWindowTitle(QStringLiteral("Viewing Only"));
}

// A short check list, or one with other characters, leaves the odd boxes unticked.
void FrmCurtainsAE::ReadCheckList() {
    Details->ShowTicks(TextCheckList->text());
}

void FrmCurtainsAE::WrightChecklist() {
    TextCheckList->setText(Details->Ticks());
}

// The seven frames (and, from an option click, the VAT rate) are usable only while the
// job is not closed: completed, completed and paid, or lost.
void FrmCurtainsAE::applyStatusLock(bool includingVatRate) {
    const bool closed = Details->JobClosed();
    Details->ShowLock(closed);
    for (QWidget* frame :
         std::initializer_list<QWidget*>{Items, Products, Payments, Invoice, EstimateLetter, TermsLetter})
        frame->setEnabled(!closed);
    if (includingVatRate)
        Totals->TxtFixedVatRate->setEnabled(!closed);
}

// The job as the boxes hold it.
JobRecord FrmCurtainsAE::typedRecord() const {
    JobRecord r;
    r.pk = PK;
    r.orderID = Details->txtEntry[0]->text();
    r.created = rt::FormatDate(QDate::currentDate(), QStringLiteral("dd-MMM-yyyy"));
    for (const ColumnBox& b : columnBoxes())
        r.*b.member = boxText(b.box);
    // A date is stored as every date is shown, whichever form it was typed in.
    for (JobRecord::Text JobRecord::*date : {&JobRecord::completionDate, &JobRecord::fittingDate})
        if (r.*date)
            r.*date = DateText(*(r.*date));
    // An empty box is 0; one keeping a stored text that is no figure leaves its column as it is.
    for (const FigureColumnBox& b : figureBoxes())
        r.*b.member = BoxFigureOrZero(b.box);
    r = m_document.Saved(r);
    r.completed = Details->Option1[0]->isChecked();
    r.lost = Details->Option1[1]->isChecked();
    r.live = Details->Option1[2]->isChecked();
    return r;
}

void FrmCurtainsAE::cmdSave_Click() {
    // A product line typed but not added yet is the user's to keep or drop.
    if (Products->Entry->HasTypedLine()) {
        const int answer =
            MsgBox(QStringLiteral("The product line \"") + Products->Entry->TxtProDes->text() +
                       QStringLiteral("\" has not been added to this job.\nAdd it before saving?"),
                   vb::vbYesNoCancel | vb::vbQuestion, QStringLiteral("Save Information..."));
        if (answer == vb::vbCancel)
            return;
        if (answer == vb::vbYes) {
            Products->Entry->btnSold_Click();
            if (Products->Entry->HasTypedLine())
                return; // refused: the line stays typed, to be put right
        }
    }
    if (!TotalFiguresUsable(true) || !DatesUsable(Details->DateBoxes()))
        return;
    WrightChecklist();
    SaveCheckList();
    // What was typed stays in the boxes after a failure, for another try; after another copy's
    // change of the job the user keeps both, re-loads the job as stored now or goes back to it.
    const std::optional<SaveResult> result =
        SaveOverOtherCopies(m_store, typedRecord(), State == 0, CurrentUser.PK, [this] { reloadJob(); });
    if (!result || !ReportSave(*result, objectName()))
        return;
    m_saved = true;
    if (srcList)
        srcList->TakeLastOrder(Details->txtEntry[0]->text());
    if (Details->Option1[0]->isChecked())
        JobStore::RemoveMarker(Details->txtEntry[0]->text());
    else
        JobStore::WriteMarker(Details->txtEntry[0]->text(), QStringLiteral("0"));
    accept();
}

void FrmCurtainsAE::reloadJob() {
    ReloadEditor(*this, m_store, PK, [this] {
        // The lines typed here are lost, and with them the orders raised from them.
        discardHeldOrders();
        ShowRecord();
        showDocument();
        // The job as re-loaded is what a change is told from.
        m_changed = false;
        m_shown.reset();
        Form_Activate();
        m_reloaded = true;
    });
}

void FrmCurtainsAE::discardHeldOrders() {
    if (rt::ErrorInfo error; !m_store.DiscardHeldOrders(&error))
        ReportDatabaseError(error, objectName(), QStringLiteral("Form_Unload"));
}

bool FrmCurtainsAE::TotalFiguresUsable(bool saving) {
    const QList<UnreadFigure> unread = m_document.UnreadFigures();
    if (!unread.isEmpty() && !(saving && m_document.MoneyAsLoaded())) {
        MsgBox(unread.first().Refusal(), vb::vbExclamation);
        return false;
    }
    if (!Totals->TotalsUsable())
        return false;
    QList<RecordFigureBox> figures;
    for (const FigureColumnBox& b : figureBoxes())
        figures.append(b.box);
    return FiguresUsable(FiguresToCheck(figures));
}

bool FrmCurtainsAE::PrintableFigures() {
    return TotalFiguresUsable(false) && FiguresUsable({EstimateLetter->DepositFigure()});
}

QHash<QString, QString> FrmCurtainsAE::shownJob() const {
    const JobRecord r = typedRecord();
    QHash<QString, QString> job;
    // The ticks reach their column only when saving.
    for (const JobColumn& c : kJobColumns)
        job.insert(QString::fromLatin1(c.name), (r.*c.member).value_or(QString()));
    for (const FigureColumnBox& b : figureBoxes())
        job.insert(JobStore::ColumnOf(b.member), FigureBoxText(b.box.box));
    for (const auto& [column, member] : kJobFigures)
        if (!job.contains(QString::fromLatin1(column)))
            job.insert(QString::fromLatin1(column), ShownFigure(r.*member, FigureForm::Value));
    job.insert(QStringLiteral("Ext7"), Details->Ticks());
    for (int i = 0; i < 4; ++i)
        job.insert(QStringLiteral("Option%1").arg(i),
                   Details->Option1[size_t(i)]->isChecked() ? QStringLiteral("1") : QString());
    return job;
}

bool FrmCurtainsAE::HasUnsavedChanges() const {
    // A product line typed but not added is work the save would ask about too, and so are the
    // payments and purchase orders a new job would take with it, and the orders of lines not
    // stored yet.
    return m_changed || Products->Entry->HasTypedLine() || (m_shown && shownJob() != *m_shown) ||
           HoldsRows(m_store) || m_store.HoldsOrders();
}

FrmCurtainsAE::CloseAnswer FrmCurtainsAE::askToSave() {
    if (!HasUnsavedChanges())
        return CloseAnswer::Close;
    // A new job's payments and purchase orders are named, and so are the orders of lines not
    // stored yet: No removes them with the job or with the changes.
    int answer = AskAboutHeldRows(m_store);
    if (!answer) {
        if (const QString orders = m_store.HeldOrdersQuestion(); !orders.isEmpty())
            answer = MsgBox(orders, vb::vbYesNoCancel | vb::vbDefaultButton3 | vb::vbExclamation);
    }
    if (!answer)
        answer = MsgBox(QStringLiteral("Information has changed. Do you want to save this estimate?"),
                        vb::vbYesNoCancel | vb::vbDefaultButton2 | vb::vbExclamation,
                        QStringLiteral("Save Information..."));
    switch (answer) {
    case vb::vbYes:
        cmdSave_Click();
        return m_saved ? CloseAnswer::Saved : CloseAnswer::Stay;
    case vb::vbNo:
        return CloseAnswer::Close;
    default:
        return CloseAnswer::Stay;
    }
}

void FrmCurtainsAE::cmdCancel_Click() {
    if (askToSave() != CloseAnswer::Close)
        return; // kept open, or closed by the save
    leave();
}

void FrmCurtainsAE::leave() {
    if (srcList)
        srcList->TakeLastOrder(Details->txtEntry[0]->text());
    reject();
}

// Esc is the Cancel button once the guard has asked about a changed job (a job with
// nothing to lose closes at once); an item a wizard added is such a change. Once a priced
// document has been printed the filter keeps Esc away.
void FrmCurtainsAE::keyPressEvent(QKeyEvent* event) {
    if (isPlainEscape(*event)) {
        event->accept();
        leave();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool FrmCurtainsAE::isPlainEscape(const QKeyEvent& event) {
    return event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier;
}

void FrmCurtainsAE::done(int result) {
    Form_Unload();
    QDialog::done(result);
}

void FrmCurtainsAE::Form_Unload() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    // A new job left unsaved takes along what was written for it: payments, purchase orders;
    // a job closed unsaved, the orders of its lines never stored.
    EndNewRecord(*this, m_store);
    if (!m_saved)
        discardHeldOrders();
    if (m_saved && srcList)
        srcList->RefreshRecords();
}
