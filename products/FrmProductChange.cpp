/*
 * A product mass-change window built on TickListWindow: it lists tbl_AR_Products rows with ticks,
 * and Combo2 picks a change option whose frame of input boxes is then shown. ApplyTicked checks
 * the option, the ticks and the typed inputs, asks for confirmation, and runs ApplyProductChange
 * over the page rows through ApplyUnlessChangedMeanwhile. It then reports the result by its status
 * and refreshes the list. The category and book pickers are refilled from the database on
 * activation, on choosing those options, and when a picked name has gone. Enter in Text3 filters
 * the list on SName.
 */
#include "products/FrmProductChange.h"
#include "core/data/frmSearch.h"
#include "products/ListedProducts.h"

#include "core/data/EditorSave.h"
#include "core/data/SearchDialog.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/UserRights.h"
#include "core/data/modFunction.h"
#include "core/model/CurrentUser.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/NameCompare.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/VbInput.h"
#include "platform/ui/WaitCursor.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <functional>

namespace {

// The list's fields in order, with their widths in twips (0: hidden, read by the options).
const QList<ListColumn> kColumns = {
    {QStringLiteral("PK"), 1200},
    {QStringLiteral("SName"), 1800},
    {QStringLiteral("AccountNumber"), 2500},
    {QStringLiteral("ProductNameCode"), 1800},
    {QStringLiteral("ProductReference"), 0},
    {QStringLiteral("SellingPrice"), 1200},
    {QStringLiteral("SuppliersDiscountRate"), 1200},
    {QStringLiteral("SuppliersPrice"), 1200},
    {QStringLiteral("Profit"), 1200},
    {QStringLiteral("Category"), 1500},
    {QStringLiteral("BookName"), 0},
    {QStringLiteral("InStoreOnline"), 0},
    {QStringLiteral("DiscountPercentage"), 0},
    {QStringLiteral("OnlinePrice"), 0},
    {QStringLiteral("StoreImage"), 0},
    {QStringLiteral("StoreImagePath"), 0},
    {QStringLiteral("StoreSingleMultiple"), 0},
    {QStringLiteral("StoreHtmlDescription"), 0},
    {QStringLiteral("StoreLineDescription"), 0},
    {QStringLiteral("StoreAvailable"), 0},
    {QStringLiteral("StoreDateAvailable"), 0},
    {QStringLiteral("StoreDetailsPage"), 0},
    {QStringLiteral("RandomNumberID"), 0},
    {QStringLiteral("StoreTxtPriceDes"), 0},
    {QStringLiteral("CompletedLine"), 3000},
    {QStringLiteral("StoreMultiple"), 0},
    {QStringLiteral("FullPhotoPath"), 2000},
    {QStringLiteral("YourCode"), 1000},
};

// The field list is the kColumns captions joined in order, as in "PK, SName, AccountNumber, ...".
// The same kColumns is used by ListedRows, so the fields and the row reading stay in step. The
// page size of 500 is also the first entry of Combo1.
ListConfig changerList() {
    ListConfig config;
    config.name = QStringLiteral("FrmProductChange");
    config.title = QStringLiteral("Products Change");
    QStringList fields;
    for (const ListColumn& c : kColumns)
        fields << c.caption;
    config.fields = fields.join(QStringLiteral(", "));
    config.tables = QStringLiteral("tbl_AR_Products");
    config.sortOrder = QStringLiteral("PK ASC");
    config.pageSize = 500;
    config.columns = kColumns;
    config.table = QStringLiteral("tbl_AR_Products");
    return config;
}

QLineEdit* box(QWidget* parent, const char* name, const QString& text = QString()) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QComboBox* combo(QWidget* parent, const char* name, const QStringList& items, bool editable = false) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(editable);
    c->addItems(items);
    return c;
}

// A frame of label/control pairs side by side.
QFrame* frame(QWidget* parent, const QList<std::pair<QString, QWidget*>>& parts) {
    // An empty label adds no QLabel and a null control adds no widget, so a note-only frame holds
    // just its text. Every frame starts hidden, and Combo2_Click shows the one for the chosen
    // option.
    auto* f = new QFrame(parent);
    auto* row = new QHBoxLayout(f);
    row->setContentsMargins(0, 0, 0, 0);
    for (const auto& [label, control] : parts) {
        if (!label.isEmpty())
            row->addWidget(new QLabel(label, f));
        if (control)
            row->addWidget(control);
    }
    row->addStretch();
    f->setVisible(false);
    return f;
}

} // namespace

FrmProductChange::FrmProductChange(QWidget* parent)
    : TickListWindow(changerList(),
                     {QStringLiteral("Apply Change"), QStringLiteral("Apply Chenge to All Checked Records")},
                     parent) {
    QStringList pageSizes;
    // 500 to 20000 in steps of 500 gives 40 entries.
    for (int rows = 500; rows <= 20000; rows += 500)
        pageSizes << QString::number(rows);
    Combo1 = combo(this, "Combo1", pageSizes);
    Combo2 = combo(this, "Combo2", ChangeOptionTexts());
    Combo3 = combo(this, "Combo3", {QStringLiteral("YES"), QStringLiteral("NO")});
    Combo4 = combo(this, "Combo4",
                   {QStringLiteral("Per Metre"), QStringLiteral("Per Roll"), QStringLiteral("Each")}, true);
    Text1 = box(this, "Text1");
    Text2 = box(this, "Text2");
    Text3 = box(this, "Text3");
    Text4 = box(this, "Text4");
    // Text5 and TxtSDiscount both start at 50.
    Text5 = box(this, "Text5", QStringLiteral("50"));
    TxtSellingPrice = box(this, "TxtSellingPrice");
    TxtSDiscount = box(this, "TxtSDiscount", QStringLiteral("50"));
    TxtSupPrice = box(this, "TxtSupPrice");
    TxtProfit = box(this, "TxtProfit");
    TxtAddPencentage = box(this, "TxtAddPencentage");
    TxtBookName = box(this, "TxtBookName");
    TxtUpdateAccountNumber = box(this, "TxtUpdateAccountNumber");
    txtAddPercentage = box(this, "txtAddPercentage");
    DataCombo2 = combo(this, "DataCombo2", {});
    nsdBook = combo(this, "nsdBook", {});
    Command1 = new QPushButton(QStringLiteral("&Go"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);

    // The pickers are filled first, then the book picker is left with nothing chosen.
    // nsdBook_Change therefore fills TxtBookName only after the user picks a book.
    fillPickers();
    nsdBook->setCurrentIndex(-1);

    using O = ChangeOption;
    // Keyed by option. An option without an entry here shows no frame in Combo2_Click.
    m_frames[O::AddToPrice] = frame(this, {{QStringLiteral("Add to Suppliers Price"), Text1},
                                           {QStringLiteral("Add to Selling Price"), Text2}});
    m_frames[O::AddYourCode] = frame(
        this,
        {{QStringLiteral("This option will add 'Your Code' to all the products selected, this is a unique "
                         "code that let's your replace  the suppliers code in your books."),
          nullptr}});
    m_frames[O::SupplierDiscountRate] = frame(
        this, {{QStringLiteral("Change Suppliers Discount Rate"), Text5},
               {QStringLiteral("% This Percentage will be taken off the RRP and the Suppliers price to you "
                               "updated."),
                nullptr}});
    m_frames[O::CompletePrices] = frame(this, {{QStringLiteral("Selling Price RRP"), TxtSellingPrice},
                                               {QStringLiteral("Sups Discount %"), TxtSDiscount},
                                               {QStringLiteral("S/Price Trade"), TxtSupPrice},
                                               {QStringLiteral("Profit"), TxtProfit}});
    m_frames[O::PercentagePrice] =
        frame(this, {{QStringLiteral("Enter Percentage Value:"), TxtAddPencentage},
                     {QStringLiteral("%   to add to the RRP - You can -10% Also"), nullptr}});
    m_frames[O::Category] = frame(this, {{QStringLiteral("Select Category"), DataCombo2}});
    m_frames[O::SName] = frame(this, {{QStringLiteral("Mass Change Suppliers Name (SName)"), Text4}});
    m_frames[O::BookName] = frame(this, {{QString(), TxtBookName}, {QStringLiteral("Select Book"), nsdBook}});
    m_frames[O::AccountRef] =
        frame(this, {{QStringLiteral("Enter Account number of Ref"), TxtUpdateAccountNumber}});
    m_frames[O::OnlineDiscount] = frame(
        this, {{QStringLiteral("Select Records and Enter Percentage Then Click Apply"), txtAddPercentage}});
    m_frames[O::InStore] =
        frame(this, {{QStringLiteral("Select Records to Change and change to YES/NO"), Combo3}});
    m_frames[O::QtyDescription] =
        frame(this, {{QStringLiteral("Select Description or write one in"), Combo4}});

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Search Sup/Name"), this));
    bar->addWidget(Text3);
    bar->addWidget(new QLabel(QStringLiteral("Records on View"), this));
    bar->addWidget(Combo1);
    bar->addWidget(Command1);
    bar->addWidget(Combo2);
    bar->addWidget(ProgressBar1);
    bar->addStretch();
    TopArea()->addLayout(bar);
    // The frames are stacked under the bar in the container's iteration order, and all of them are
    // hidden until chosen.
    for (QFrame* f : m_frames)
        TopArea()->addWidget(f);

    // activated fires only on the user's choice. Text3_KeyPress's setCurrentIndex therefore does
    // not run Combo2_Click, which is why it hides the frames itself.
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    connect(Command1, &QPushButton::clicked, this, &FrmProductChange::Command1_Click);
    // textEdited fires only on typing, so the setText calls in CalChangePrices do not start it
    // again. The selling price recalculates only when its editing finishes.
    connect(TxtSDiscount, &QLineEdit::textEdited, this, &FrmProductChange::CalChangePrices);
    connect(TxtSellingPrice, &QLineEdit::editingFinished, this, &FrmProductChange::CalChangePrices);
    connect(nsdBook, &QComboBox::activated, this, [this] { nsdBook_Change(); });
    Text3->installEventFilter(this);
    // Runs last, once every box, frame and connection exists.
    Form_Load();
}

// Return and keypad Enter in Text3 are both handed on as vbKeyReturn and consumed, so the box
// never sees them. Every other event goes to the base filter.
bool FrmProductChange::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text3 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Text3_KeyPress(vb::vbKeyReturn);
            return true;
        }
    }
    return TickListWindow::eventFilter(watched, event);
}

QList<PageRow> FrmProductChange::PageRows() const {
    return ListedRows(*lvList, kColumns);
}

// The values are passed in the member order of ChangeInputs, so a new box must be added at its
// matching position.
ChangeInputs FrmProductChange::Inputs() const {
    // A category or book chosen from its list is checked to name one still when applied.
    QList<PickedName> picked;
    const ChangeOption option = ChangeOptionFromText(Combo2->currentText());
    // A category counts as picked only when an item is current.
    if (option == ChangeOption::Category && DataCombo2->currentIndex() >= 0)
        picked.append(PickedName::Category(DataCombo2->currentText()));
    // A book counts as picked only while the box still holds the picked book's name by
    // db::SameName. A name typed or edited afterwards is passed on without a PickedName.
    if (option == ChangeOption::BookName && !m_pickedBook.isEmpty() &&
        db::SameName(TxtBookName->text(), m_pickedBook))
        picked.append(PickedName::PatternBook(TxtBookName->text()));
    return {Text1->text(),
            Text2->text(),
            Text5->text(),
            TxtSellingPrice->text(),
            TxtSDiscount->text(),
            TxtSupPrice->text(),
            TxtProfit->text(),
            TxtAddPencentage->text(),
            DataCombo2->currentText(),
            Text4->text(),
            TxtBookName->text(),
            TxtUpdateAccountNumber->text(),
            txtAddPercentage->text(),
            Combo3->currentText(),
            Combo4->currentText(),
            picked};
}

// The categories and books as stored now: a record renamed since (here or by another copy)
// shows its new name, and the record that was chosen stays chosen.
void FrmProductChange::fillPickers() {
    // Each item shows the text from `shown`, holds column 0 as its data and holds the record's PK
    // under UserRole + 1. The current choice is remembered by PK, so a renamed record stays chosen
    // under its new name.
    const auto refill = [](QComboBox& picker, const QString& sql,
                           const std::function<QString(const db::Recordset&)>& shown) {
        const QVariant chosen = picker.currentData(Qt::UserRole + 1);
        // True when the picker had items but none was chosen; it then stays unchosen after the
        // refill. On the first fill both this and `chosen` are unset, and the current index is
        // left as the new items leave it.
        const bool none = picker.currentIndex() < 0 && picker.count() > 0;
        // No signal of the picker is emitted while it is cleared and refilled.
        const QSignalBlocker hold(picker);
        picker.clear();
        try {
            db::Recordset rs;
            rs.Open(sql, CN);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                picker.addItem(shown(rs), rs.Fields(0).Value().ToString());
                picker.setItemData(picker.count() - 1, rs.Fields(QStringLiteral("PK")).Value().ToLong(),
                                   Qt::UserRole + 1);
            }
        } catch (const db::DbError&) {
            // A catalogue without categories or books leaves the pickers empty.
        }
        // When the chosen PK is gone, findData returns -1 and nothing is chosen.
        if (chosen.isValid() || none)
            picker.setCurrentIndex(none ? -1 : picker.findData(chosen, Qt::UserRole + 1));
    };
    // Categories show their name. Books show book then supplier, as in "Catalogue - Supplier", but
    // are sorted by supplier.
    refill(*DataCombo2,
           QStringLiteral("SELECT IFNULL(CategoryName, ''), PK FROM tbl_IC_Category ORDER BY CategoryName"),
           [](const db::Recordset& rs) { return rs.Fields(0).Value().ToString(); });
    refill(
        *nsdBook,
        QStringLiteral("SELECT IFNULL(BookName, ''), IFNULL(SuppliersName, ''), PK FROM tbl_IC_Book ORDER BY "
                       "SuppliersName ASC"),
        [](const db::Recordset& rs) {
            return rs.Fields(0).Value().ToString() + QStringLiteral(" - ") + rs.Fields(1).Value().ToString();
        });
}

void FrmProductChange::Form_Activate() {
    TickListWindow::Form_Activate();
    // Picks up categories and books changed while the window was inactive.
    fillPickers();
}

void FrmProductChange::hideFrames() {
    for (QFrame* f : m_frames)
        f->setVisible(false);
}

void FrmProductChange::Combo2_Click() {
    hideFrames();
    const ChangeOption option = ChangeOptionFromText(Combo2->currentText());
    // The pickers are refreshed just before their frame is shown, so the lists match the database
    // at the moment of choosing.
    if (option == ChangeOption::Category || option == ChangeOption::BookName)
        fillPickers();
    if (QFrame* f = m_frames.value(option))
        f->setVisible(true);
    if (option == ChangeOption::CompileStore)
        prepareCompile();
}

// Lists the products in the store and ticks them all, ready for "Apply Change".
void FrmProductChange::prepareCompile() {
    {
        // The hourglass covers the search and the ticking, and its scope ends before the message,
        // so the message box appears with the normal pointer.
        const ui::WaitCursor hourglass;
        // The user confirms the preset search; closing it by its close box leaves the list whole.
        frmSearch search(this);
        PrepareSearch(search);
        search.Preset({QStringLiteral("InStoreOnline"), QStringLiteral("YES"), true});
        ui::ShowModal(search);
        // Everything listed is ticked, however the search was closed.
        TickAll(true);
    }
    MsgBox(
        QStringLiteral("Now Click 'Apply Change' to compile your Online Store File\r\nThen upload it to your "
                       "web site."),
        vb::vbInformation, QStringLiteral("Compile Online Store"));
}

void FrmProductChange::Command1_Click() {
    // Combo1 holds only the numbers built in the constructor, so toInt always yields one of them.
    SetPageSize(Combo1->currentText().toInt());
    RefreshRecords();
}

void FrmProductChange::Text3_KeyPress(int keyAscii) {
    if (keyAscii != vb::vbKeyReturn)
        return;
    Combo2->setCurrentIndex(0);
    hideFrames();
    // A NUL is dropped here as the search dialogs drop it, so that one alone is no value.
    const QString text = Text3->text().remove(QChar(0)).trimmed();
    // An empty search opens QuickSearch on SName, so that a value can be entered there.
    if (text.isEmpty())
        QuickSearch(QStringLiteral("SName"), text, 0); // stays open for a value, fixed on SName
    else
        FilterRecord(SearchCondition(QStringLiteral("SName"), kOpContains, text, QString(), QString()));
}

// The three boxes are computed together from the discount and written back. setText emits neither
// textEdited nor editingFinished, so writing them back causes no recalculation.
void FrmProductChange::CalChangePrices() {
    CompletePriceBoxes boxes{TxtSellingPrice->text(), TxtSupPrice->text(), TxtProfit->text()};
    ::CalChangePrices(boxes, TxtSDiscount->text());
    TxtSellingPrice->setText(boxes.sellingPrice);
    TxtSupPrice->setText(boxes.supPrice);
    TxtProfit->setText(boxes.profit);
}

void FrmProductChange::nsdBook_Change() {
    if (nsdBook->currentIndex() >= 0) {
        // The item data is the book name from column 0, remembered so that Inputs can tell a
        // picked book from a typed one.
        m_pickedBook = nsdBook->currentData().toString();
        TxtBookName->setText(m_pickedBook);
    }
}

// Maps an input member to the box that holds it, so a refusal can point at that box. Any member
// without a row here, such as one held by a combo or the book and account boxes, yields nullptr.
QWidget* FrmProductChange::boxOf(QString ChangeInputs::*input) const {
    const std::pair<QString ChangeInputs::*, QWidget*> boxes[] = {
        {&ChangeInputs::addSuppliersPrice, Text1},
        {&ChangeInputs::addSellingPrice, Text2},
        {&ChangeInputs::discountRate, Text5},
        {&ChangeInputs::sellingPrice, TxtSellingPrice},
        {&ChangeInputs::sDiscount, TxtSDiscount},
        {&ChangeInputs::supPrice, TxtSupPrice},
        {&ChangeInputs::profit, TxtProfit},
        {&ChangeInputs::percentage, TxtAddPencentage},
        {&ChangeInputs::onlineDiscount, txtAddPercentage},
    };
    for (const auto& [in, box] : boxes)
        if (in == input)
            return box;
    return nullptr;
}

void FrmProductChange::ApplyTicked() {
    const ChangeOption option = ChangeOptionFromText(Combo2->currentText());
    // The checks run from cheapest to costliest: option, ticks, typed inputs, then the questions.
    // Each failure ends the method before anything is written.
    if (option == ChangeOption::None) {
        MsgBox(QStringLiteral("No Option has been selected!"), vb::vbExclamation);
        return;
    }
    if (TickedKeys().isEmpty()) {
        MsgBox(QStringLiteral("Nothing to do! Have you ticked a product?"), vb::vbExclamation);
        return;
    }
    // A box is refused as typed, by its caption, before anything is asked or written.
    if (const std::optional<InputRefusal> refused = RefusedInput(option, Inputs())) {
        FigureCheckPassed({refused->refusal, boxOf(refused->input)});
        return;
    }
    // vbDefaultButton2 makes No the default answer, as it is for the delete question below.
    if (MsgBox(
            QStringLiteral("NOTE: This action will only update the items checked in these records onscreen "
                           "now.\r\n\r\nAre you sure you want to continue?"),
            vb::vbQuestion | vb::vbYesNo | vb::vbDefaultButton2) != vb::vbYes)
        return;
    // Only a mass delete is asked a second time.
    if (option == ChangeOption::MassDelete &&
        MsgBox(QStringLiteral("Are you sure you want to delete all the selected record?\r\n\r\nWARNING: You "
                              "cannot undo this operation."),
               vb::vbCritical | vb::vbYesNo | vb::vbDefaultButton2,
               QStringLiteral("Confirm Mass Records Delete....")) != vb::vbYes)
        return;

    // An empty result means nothing was applied, and the method ends without a message. The
    // progress bar's range is the page's row count, and the callback moves it row by row.
    const std::optional<ChangeResult> applied = ApplyUnlessChangedMeanwhile(
        *this, PageRows(), option == ChangeOption::MassDelete, [&](const QList<PageRow>& rows) {
            const ui::WaitCursor hourglass;
            ProgressBar1->setRange(0, int(rows.size()));
            ProgressBar1->setValue(0);
            ProgressBar1->setVisible(true);
            const ChangeResult done =
                ApplyProductChange(option, Inputs(), rows, StoreFilePath(rt::AppPath()), CurrentUser.PK,
                                   [this](int row) { ProgressBar1->setValue(row); });
            ProgressBar1->setVisible(false);
            return done;
        });
    if (!applied)
        return;
    const ChangeResult& result = *applied;
    switch (result.status) {
    case ChangeStatus::DatabaseFailed:
        // When this returns true the method ends here, without the database error box.
        if (RefusedForLostRights(result.error, AdminCheck::Level))
            return;
        // Only a delete the database refuses for the rows that use the product gets the
        // refused-delete box; a busy database (another copy saving) is said to be busy.
        if (option == ChangeOption::MassDelete && db::IsInUse(result.error))
            ReportRefusedDelete(result.error.description);
        else
            ReportDatabaseError(result.error, QStringLiteral("FrmProductChange"),
                                QStringLiteral("ApplyTicked"));
        return;
    case ChangeStatus::StoreFileFailed:
        MsgBox(QStringLiteral("The store file could not be written; nothing was changed.\r\n\r\n") +
                   result.error.description,
               vb::vbExclamation);
        return;
    case ChangeStatus::Refused:
        // The ticks stay, so that the product named can be put right or left out.
        MsgBox(result.error.description + QStringLiteral("\r\n\r\nNothing has been changed."),
               vb::vbExclamation);
        // A picked name gone: the lists show the records as they are now.
        if (result.error.number == kPickedNameGone)
            fillPickers();
        return;
    // Done and Changed both refresh the list and report success.
    case ChangeStatus::Done:
    case ChangeStatus::Changed:
        break;
    }
    RefreshRecords();
    // The host's information line is updated only when an MDI host exists.
    if (ui::IMdiHost* host = ui::MdiHost())
        host->UpdateInfoMsg();
    if (option == ChangeOption::CompileStore)
        MsgBox(QStringLiteral("Store Record has been successfully Compiled. Please upload to your server."),
               vb::vbInformation, QStringLiteral("Compiled"));
    else if (result.written == 0)
        MsgBox(QStringLiteral("No record has been changed."), vb::vbInformation, QStringLiteral("Confirm"));
    else
        MsgBox(QStringLiteral("Record has been successfully updated"), vb::vbInformation,
               QStringLiteral("Confirm"));
}
