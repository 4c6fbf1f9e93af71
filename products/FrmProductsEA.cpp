/*
 * Edits one product in a three-page dialog: either a stored one read from m_store, or a new one
 * that gets a fresh number when it loads; after CreateFor, the new product's line is handed to a
 * target. textBoxes and figureBoxes pair each box with a ProductRecord member, so showRecord fills
 * the boxes from a record and typedRecord builds a record back from them. Leaving a box, choosing
 * a supplier or changing the online discount runs Cal, which reworks the retail, online, profit
 * and supplier prices in their boxes. Form_Load runs once, from ShowModal or the first show. save
 * then checks the figures and saves the product as new or over other copies, after which the
 * dialog closes, stays open or numbers the next product. Hidden boxes and the hidden store panel
 * carry members the page does not show, so saving writes them back with the rest.
 */
#include "products/FrmProductsEA.h"

#include "core/FormPic.h"
#include "core/data/EditorControls.h"
#include "core/data/EditorLoad.h"
#include "core/data/EditorSave.h"
#include "core/data/ProductLineTarget.h"
#include "core/data/RecordFigureBoxes.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/SupplierLookup.h"
#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "core/model/BusinessInfo.h"
#include "core/model/CurrentUser.h"
#include "core/model/EditorMessages.h"
#include "core/model/Session.h"
#include "platform/db/NameCompare.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/OwnerOnly.h"
#include "platform/runtime/TextFile.h"
#include "platform/shell/Shell.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextLimit.h"
#include "platform/ui/UnsavedWorkGuard.h"
#include "products/frmProduct.h"
#include "products/model/ProductPricing.h"
#include "products/model/ProductStoreLine.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Multi-line boxes keep lines apart with LF; the product's texts end their lines with CR LF.
QString storedText(const QPlainTextEdit* box) {
    return box->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void showText(QPlainTextEdit* box, const QString& stored) {
    // The reverse of storedText: only CR LF pairs turn back into LF, so a lone CR in a stored text
    // is shown as it stands.
    box->setPlainText(QString(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// The details page's file for a link below the program folder ("\store\details\7.htm").
QString detailsPagePath(const QString& link) {
    // Backslashes become slashes and mid(1) drops the leading one, so "\store\details\7.htm"
    // becomes "store/details/7.htm" joined to the program folder.
    return QDir(rt::AppPath()).filePath(QString(link).replace(QLatin1Char('\\'), QLatin1Char('/')).mid(1));
}

// A text the program puts into a box is shown whole: the box's limit stops typing only, so
// that saving never writes back a cut copy of what was stored.
void showWhole(QLineEdit* box, const QString& text) {
    // setText would cut a text longer than maxLength, so the limit is raised first: a 60-letter
    // account number in a box limited to 50 gets a limit of 60.
    if (text.size() > box->maxLength())
        box->setMaxLength(int(text.size()));
    box->setText(text);
}

} // namespace

// Only builds the controls; nothing is read until Form_Load, so PK and State can still be set
// between construction and showing.
FrmProductsEA::FrmProductsEA(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmProductsEA"));
    new ui::UnsavedWorkGuard(*this);
    setWindowTitle(QStringLiteral("Products"));
    buildControls();
}

FrmProductsEA::~FrmProductsEA() = default;

void FrmProductsEA::buildControls() {
    // The order matters: the later steps place widgets on the pages made by makeProductBoxes,
    // layOut arranges widgets from all of them, and connectHandlers needs every button and combo
    // to exist.
    makeProductBoxes();
    makeHiddenBoxes();
    makePhotoControls();
    makeStorePanel();
    layOut();
    connectHandlers();
}

// The three pages and the product boxes on them.
void FrmProductsEA::makeProductBoxes() {
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* info = new QWidget(SSTab1);
    auto* remarks = new QWidget(SSTab1);
    auto* photo = new QWidget(SSTab1);
    SSTab1->addTab(info, QStringLiteral("&Product Information"));
    SSTab1->addTab(remarks, QStringLiteral("Remarks"));
    SSTab1->addTab(photo, QStringLiteral("Product Photo"));

    nsdSuppliers = new ui::NSDataCombo(info);
    nsdSuppliers->setObjectName(QStringLiteral("nsdSuppliers"));
    // Each pair is a txtEntry index and its typing limit, for example index 1 (the name) takes 45
    // letters; index 11 is left out because the remarks box is the multi-line txtEntry11 below.
    const std::pair<int, int> entries[] = {{1, 45},   {3, 100}, {4, 100}, {5, 10},   {6, 10},
                                           {7, 20},   {8, 20},  {9, 20},  {10, 100}, {12, 10},
                                           {14, 100}, {15, 45}, {17, 50}};
    for (const auto& [i, limit] : entries) {
        txtEntry[size_t(i)] = NewTextBox(info, QStringLiteral("txtEntry"), i);
        txtEntry[size_t(i)]->setMaxLength(limit);
        // The filter sends focus changes of these boxes to txtEntry_GotFocus and
        // txtEntry_LostFocus through eventFilter, which finds the box by its object name and Index
        // property.
        txtEntry[size_t(i)]->installEventFilter(this);
    }
    ui::SetTag(txtEntry[1], QStringLiteral("Name"));
    // It shares the name "txtEntry" and gets Index 11, so eventFilter treats it as a txtEntry box;
    // txtEntry_GotFocus maps index 11 back to this box.
    txtEntry11 = new QPlainTextEdit(remarks);
    txtEntry11->setObjectName(QStringLiteral("txtEntry"));
    txtEntry11->setProperty("Index", 11);
    // Tab moves on instead of typing a tab, so the remarks box keeps to the tab order set in
    // layOut.
    txtEntry11->setTabChangesFocus(true);
    txtEntry11->installEventFilter(this);
    ui::LimitLength(txtEntry11, 255);
    TxtPK = NewTextBox(info, QStringLiteral("TxtPK"));
    TxtPK->setEnabled(false);
    TxtCategory = NewTextBox(info, QStringLiteral("TxtCategory"));
    Combo2 = new QComboBox(info);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    // These captions reach TxtCategory only when the user picks one (Combo2_Click); the box itself
    // can hold any category typed or loaded.
    Combo2->addItems({QStringLiteral("FABRIC"), QStringLiteral("WALLPAPER"), QStringLiteral("SERVICES")});
    TxtDescription = NewTextBox(info, QStringLiteral("TxtDescription"));
}

void FrmProductsEA::makeHiddenBoxes() {
    QWidget* photo = SSTab1->widget(2);
    // The boxes the editor loads, recalculates and writes back without showing them.
    TxtYourCode = NewTextBox(this, QStringLiteral("TxtYourCode"));
    TxtVatRate = NewTextBox(this, QStringLiteral("TxtVatRate"));
    TxtProfit = NewTextBox(this, QStringLiteral("TxtProfit"));
    Text1 = NewTextBox(this, QStringLiteral("Text1"));
    TxtCompostion = NewTextBox(this, QStringLiteral("TxtCompostion"));
    TxtRandomNumberID = NewTextBox(this, QStringLiteral("TxtRandomNumberID"));
    TxtPriceDes = NewTextBox(this, QStringLiteral("TxtPriceDes"));
    TxtFullPath = NewTextBox(this, QStringLiteral("TxtFullPath"));
    InStore = new QComboBox(this);
    InStore->setObjectName(QStringLiteral("InStore"));
    InStore->addItems({QStringLiteral("YES"), QStringLiteral("NO")});
    InStore->setCurrentText(QStringLiteral("NO"));
    // txtFields 5 and 6 (online discount and online price) stay hidden on the dialog; 7 and 13
    // (image file and folder) show read-only on the photo page, filled from the record, by
    // TakePicture or cleared by cmdClearImage_Click.
    for (int i : {5, 6})
        txtFields[size_t(i)] = NewTextBox(this, QStringLiteral("txtFields"), i);
    for (int i : {7, 13}) {
        txtFields[size_t(i)] = NewTextBox(photo, QStringLiteral("txtFields"), i);
        txtFields[size_t(i)]->setReadOnly(true);
    }
    for (int i : {5, 6, 7, 13})
        txtFields[size_t(i)]->installEventFilter(this);
    // The hidden txtEntry boxes are never added to the info page's layout either, so hiding them
    // leaves no gap on the page.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             TxtYourCode, TxtVatRate, TxtProfit, Text1, TxtCompostion, TxtRandomNumberID, TxtPriceDes,
             TxtFullPath, InStore, txtFields[5], txtFields[6], txtEntry[5], txtEntry[6], txtEntry[7],
             txtEntry[9], txtEntry[12], txtEntry[17]})
        hidden->setVisible(false);
}

// The product photo and its buttons.
void FrmProductsEA::makePhotoControls() {
    QWidget* photo = SSTab1->widget(2);
    Image1 = new QLabel(photo);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setMinimumSize(240, 200);
    Image1->setAlignment(Qt::AlignCenter);
    cmdGetImage = NewButton(photo, QStringLiteral("cmdGetImage"), QStringLiteral("Get Image"));
    cmdClearImage = NewButton(photo, QStringLiteral("cmdClearImage"), QStringLiteral("Clear Image"));
}

void FrmProductsEA::makeStorePanel() {
    // The online-store panel: kept hidden, its boxes travel with the record.
    fraStore = new QFrame(this);
    fraStore->setObjectName(QStringLiteral("fraStore"));
    fraStore->setVisible(false);
    // Combo1 decides whether the options box shows (Combo1_Click); its text is stored as
    // storeSingleMultiple.
    Combo1 = new QComboBox(fraStore);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({QStringLiteral("single"), QStringLiteral("multiple")});
    lblMultiple = new QLabel(QStringLiteral("Options (one a line)"), fraStore);
    TxtMultiple = new QPlainTextEdit(fraStore);
    TxtMultiple->setObjectName(QStringLiteral("TxtMultiple"));
    TxtHtmlDescription = new QPlainTextEdit(fraStore);
    TxtHtmlDescription->setObjectName(QStringLiteral("TxtHtmlDescription"));
    for (QPlainTextEdit* box : {TxtMultiple, TxtHtmlDescription})
        box->setTabChangesFocus(true);
    TxtLineDescription = NewTextBox(fraStore, QStringLiteral("TxtLineDescription"));
    TxtLineDescription->setMaxLength(200);
    TxtRRP = NewTextBox(fraStore, QStringLiteral("TxtRRP"));
    TxtAvailable = NewTextBox(fraStore, QStringLiteral("TxtAvailable"));
    Combo3 = new QComboBox(fraStore);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->addItems({QStringLiteral("In Stock"), QStringLiteral("Out of Stock"),
                      QStringLiteral("Advance Order"), QStringLiteral("Info Only")});
    // A new product's availability caption starts as Advance Order; TxtAvailable is reworked from
    // Combo3 only when the user picks in it or leaves a txtEntry box.
    Combo3->setCurrentText(QStringLiteral("Advance Order"));
    TxtDateAvailable = NewTextBox(fraStore, QStringLiteral("TxtDateAvailable"));
    TxtDetailsPage = NewTextBox(fraStore, QStringLiteral("TxtDetailsPage"));
    TxtCompletedLine = NewTextBox(fraStore, QStringLiteral("TxtCompletedLine"));
    // These three lose focus through eventFilter's non-txtEntry branch, which reruns Cal.
    for (QLineEdit* e : {TxtLineDescription, TxtRRP, TxtDateAvailable})
        e->installEventFilter(this);
    Command1 = NewButton(fraStore, QStringLiteral("Command1"), QStringLiteral("Process"));
    CmdRandomNum = NewButton(fraStore, QStringLiteral("CmdRandomNum"), QStringLiteral("ID"));
    CmdMadeHtmFile = NewButton(fraStore, QStringLiteral("CmdMadeHtmFile"), QStringLiteral("Make htm"));
    CmdEditPage = NewButton(fraStore, QStringLiteral("CmdEditPage"), QStringLiteral("View htm"));
    Command3 = NewButton(fraStore, QStringLiteral("Command3"), QStringLiteral("Delete Link"));
    CmdCopy = NewButton(fraStore, QStringLiteral("CmdCopy"), QStringLiteral("^^"));
    // Every store widget goes one to a row in a single column, in list order; the panel itself
    // stays hidden.
    auto* store = new QGridLayout(fraStore);
    int storeRow = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{
             Combo1, lblMultiple, TxtMultiple, TxtLineDescription, CmdCopy, TxtHtmlDescription, TxtRRP,
             TxtAvailable, Combo3, TxtDateAvailable, TxtDetailsPage, TxtCompletedLine, Command1, CmdRandomNum,
             CmdMadeHtmFile, CmdEditPage, Command3})
        store->addWidget(w, storeRow++, 0);
    // The options box starts hidden, and Combo1_Click shows it whenever Combo1 reads anything but
    // "single".
    lblMultiple->setVisible(false);
    TxtMultiple->setVisible(false);
}

// The save buttons, and the boxes in their places on the pages.
void FrmProductsEA::layOut() {
    QWidget* info = SSTab1->widget(0);
    QWidget* remarks = SSTab1->widget(1);
    QWidget* photo = SSTab1->widget(2);
    cmdSave = NewButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    // Enter saves from most boxes; txtEntry_GotFocus turns this off in the selling price and the
    // remarks and txtEntry_LostFocus turns it back on.
    cmdSave->setDefault(true);
    cmdCancel = NewButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));

    auto* form = new QGridLayout(info);
    int row = 0;
    // Tab goes down the page as the boxes stand, whatever order they were made in.
    QList<QWidget*> tabOrder;
    // add puts a caption in column 0 and the box in column 1, spanning columns 1 and 2 unless an
    // extra widget takes column 2, and records both in tabOrder in row order.
    auto add = [&](const QString& caption, QWidget* box, QWidget* extra = nullptr) {
        form->addWidget(new QLabel(caption, info), row, 0);
        form->addWidget(box, row, 1, 1, extra ? 1 : 2);
        tabOrder << box;
        if (extra) {
            form->addWidget(extra, row, 2);
            tabOrder << extra;
        }
        ++row;
    };
    add(QStringLiteral("Supplier:"), nsdSuppliers);
    add(QStringLiteral("Product Name Code:"), txtEntry[1]);
    add(QStringLiteral("Product Reference:"), txtEntry[15]);
    add(QStringLiteral("Description:"), TxtDescription);
    add(QStringLiteral("Book Name"), txtEntry[10]);
    add(QStringLiteral("Product Category"), TxtCategory, Combo2);
    add(QStringLiteral("Width (cm):"), txtEntry[3]);
    add(QStringLiteral("PRepeat (cm):"), txtEntry[4]);
    add(QStringLiteral("Repeat Info"), txtEntry[14]);
    add(QStringLiteral("Selling Price Vat will be added later."), txtEntry[8]);
    add(QStringLiteral("Rec No or PK Num:"), TxtPK);
    form->setRowStretch(row, 1);
    // Tab runs down the info page, then the remarks, the photo boxes and buttons, and the two save
    // buttons.
    ui::SetTabOrder(tabOrder + QList<QWidget*>{txtEntry11, txtFields[7], txtFields[13], cmdGetImage,
                                               cmdClearImage, cmdSave, cmdCancel});
    auto* remarksLayout = new QVBoxLayout(remarks);
    remarksLayout->addWidget(txtEntry11);
    auto* photoLayout = new QGridLayout(photo);
    photoLayout->addWidget(new QLabel(QStringLiteral("Image:"), photo), 0, 0);
    photoLayout->addWidget(txtFields[7], 0, 1);
    photoLayout->addWidget(new QLabel(QStringLiteral("Image Path"), photo), 1, 0);
    photoLayout->addWidget(txtFields[13], 1, 1);
    auto* photoButtons = new QHBoxLayout;
    photoButtons->addWidget(cmdGetImage);
    photoButtons->addWidget(cmdClearImage);
    photoButtons->addStretch(1);
    photoLayout->addLayout(photoButtons, 2, 0, 1, 2);
    photoLayout->addWidget(Image1, 3, 0, 1, 2);
    photoLayout->setRowStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto* top = new QVBoxLayout(this);
    top->addWidget(SSTab1);
    top->addLayout(buttons);
}

void FrmProductsEA::connectHandlers() {
    connect(cmdSave, &QPushButton::clicked, this, &FrmProductsEA::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmProductsEA::cmdCancel_Click);
    connect(cmdGetImage, &QPushButton::clicked, this, &FrmProductsEA::cmdGetImage_Click);
    connect(cmdClearImage, &QPushButton::clicked, this, &FrmProductsEA::cmdClearImage_Click);
    connect(nsdSuppliers, &ui::NSDataCombo::Chosen, this, &FrmProductsEA::nsdSuppliers_Chosen);
    // activated fires only on the user's choice, not on setCurrentText, so showRecord calls
    // Combo1_Click itself and loading a record never rewrites TxtAvailable or TxtCategory.
    connect(Combo1, &QComboBox::activated, this, &FrmProductsEA::Combo1_Click);
    connect(Combo3, &QComboBox::activated, this, &FrmProductsEA::Combo3_Click);
    connect(Combo2, &QComboBox::activated, this, &FrmProductsEA::Combo2_Click);
    // textChanged fires on setText as well as on typing; that is why loading and resetting hold
    // this box with a QSignalBlocker, while nsdSuppliers_Chosen relies on it to recalculate.
    connect(txtFields[5], &QLineEdit::textChanged, this, &FrmProductsEA::Cal);
    connect(Command1, &QPushButton::clicked, this, &FrmProductsEA::Command1_Click);
    connect(CmdRandomNum, &QPushButton::clicked, this, &FrmProductsEA::CmdRandomNum_Click);
    connect(CmdMadeHtmFile, &QPushButton::clicked, this, &FrmProductsEA::CmdMadeHtmFile_Click);
    connect(CmdEditPage, &QPushButton::clicked, this, &FrmProductsEA::CmdEditPage_Click);
    connect(Command3, &QPushButton::clicked, this, &FrmProductsEA::Command3_Click);
    connect(CmdCopy, &QPushButton::clicked, this, &FrmProductsEA::CmdCopy_Click);
}

// The single-line boxes and the members of the record they show.
QList<FrmProductsEA::BoxMember> FrmProductsEA::textBoxes() const {
    using R = ProductRecord;
    // showRecord reads this list one way and typedRecord the other, so a box left out here is
    // neither filled on loading nor saved.
    return {{txtEntry[1], &R::productNameCode},
            {TxtCategory, &R::category},
            {txtEntry[3], &R::width},
            {txtEntry[4], &R::pRepeat},
            {txtEntry[10], &R::bookName},
            {TxtYourCode, &R::yourCode},
            {TxtVatRate, &R::vatTaxCode},
            {txtEntry[14], &R::repeatInfo},
            {txtEntry[15], &R::productReference},
            {txtEntry[17], &R::accountNumber},
            {Text1, &R::hRepeat},
            {TxtCompostion, &R::compostion},
            {TxtRandomNumberID, &R::randomNumberID},
            {txtFields[7], &R::storeImage},
            {txtFields[13], &R::storeImagePath},
            {TxtLineDescription, &R::storeLineDescription},
            {TxtAvailable, &R::storeAvailable},
            {TxtDateAvailable, &R::storeDateAvailable},
            {TxtDetailsPage, &R::storeDetailsPage},
            {TxtCompletedLine, &R::completedLine},
            {TxtPriceDes, &R::storeTxtPriceDes},
            {TxtFullPath, &R::fullPhotoPath},
            {TxtDescription, &R::description}};
}

// The figure boxes, the members they show and the captions they are refused by; only the
// selling price is shown, the others are worked out or copied from the supplier.
QList<FrmProductsEA::FigureMember> FrmProductsEA::figureBoxes() const {
    using R = ProductRecord;
    // Keep this order: recordFigureBoxes builds its list by walking this one, and typedRecord
    // pairs the two lists by position.
    return {{txtEntry[5], &R::qtyInStock, QStringLiteral("Quantity in Stock")},
            {txtEntry[6], &R::qtyOnOrder, QStringLiteral("Quantity on Order")},
            {txtEntry[7], &R::suppliersPrice, QStringLiteral("Supplier Price")},
            {txtEntry[8], &R::sellingPrice, QStringLiteral("Selling Price")},
            {txtEntry[9], &R::stockAmount, QStringLiteral("Stock Amount")},
            {TxtProfit, &R::profit, QStringLiteral("Profit")},
            {txtEntry[12], &R::suppliersDiscountRate, QStringLiteral("Supplier Discount Rate")},
            {txtFields[5], &R::discountPercentage, QStringLiteral("Online Discount")},
            {txtFields[6], &R::onlinePrice, QStringLiteral("Online Price")}};
}

namespace {
// The product's figure column a record member holds.
const ProductFigure& figureOf(HeldFigure ProductRecord::*member) {
    const QList<ProductFigure>& figures = ProductStore::Figures();
    // The first column whose member matches gives the kind and the display form used by
    // recordFigureBoxes and showRecord.
    return *std::find_if(figures.cbegin(), figures.cend(),
                         [&](const ProductFigure& f) { return f.member == member; });
}
} // namespace

// The figure boxes with the product's figures as loaded.
QList<RecordFigureBox> FrmProductsEA::recordFigureBoxes() const {
    // Each box is paired with its figure as loaded into m_record, not as typed, together with its
    // caption and kind.
    QList<RecordFigureBox> boxes;
    for (const FigureMember& f : figureBoxes())
        boxes.append({f.box, f.caption, figureOf(f.member).kind, m_record.*f.member});
    return boxes;
}

// Form_Load runs before showing, so a product that could not be numbered is rejected without a
// window; the call in showEvent then just returns the stored result.
int FrmProductsEA::ShowModal() {
    if (!Form_Load())
        return QDialog::Rejected;
    return ui::ShowModal(*this);
}

bool FrmProductsEA::Form_Load() {
    // Runs once: later calls from ShowModal or showEvent return whether the first one produced a
    // numbered record.
    if (m_loaded)
        return m_numbered;
    m_loaded = true;
    SSTab1->setCurrentIndex(0);
    // Held for the whole load, so filling the online discount does not run Cal on half-filled
    // boxes; the new-product branch runs Cal itself at the end.
    const QSignalBlocker hold(txtFields[5]);
    // State 1 opens an existing product; any other State makes a new one with a fresh PK, the
    // business VAT rate, an empty supplier and its prices worked out. The lambda returns false
    // when no number can be taken.
    m_numbered = LoadEditor(
        *this, m_store, PK, State != 1,
        [this] {
            if (!NewProductPK())
                return false;
            m_record = ProductStore::NewRecord(PK, BusinessInfo.VatRateText());
            showRecord(m_record);
            nsdSuppliers->SetText(QString());
            Cal();
            return true;
        },
        [this] { LoadProduct(); }, OnOpenFailure::GoOn);
    if (!m_numbered)
        return false;
    // A record without a code, new or stored, gets the next one from the store.
    if (TxtYourCode->text().isEmpty())
        NewYourCode();
    SetUpSupplierPicker(*nsdSuppliers);
    return true;
}

bool FrmProductsEA::NewProductPK() {
    // When TakeNumber gives nothing, PK and TxtPK keep their values and false goes back to
    // Form_Load or resetForNext.
    const std::optional<int> number = TakeNumber(m_store, objectName(), QStringLiteral("NewProductPK"));
    if (!number)
        return false;
    PK = *number;
    TxtPK->setText(ProductRecordNumber(PK, true));
    return true;
}

void FrmProductsEA::NewYourCode() {
    NumberingFailure failure;
    // There are three outcomes: a code fills TxtYourCode; a busy database gets a short warning;
    // any other failure is shown and logged under this form and method name, and the box stays as
    // it was.
    if (const std::optional<QString> code = ProductStore::NextYourCode(&failure))
        TxtYourCode->setText(*code);
    else if (failure.busy)
        MsgBox(msg::kDatabaseBusy, vb::vbExclamation);
    else
        ShowAndLogError(failure.error, objectName(), QStringLiteral("NewYourCode"));
}

void FrmProductsEA::LoadProduct() {
    std::optional<ProductRecord> r = m_store.Read();
    // A failed read leaves the boxes and m_record as they were.
    if (!r)
        return;
    const QString number = ProductRecordNumber(r->pk, false);
    // The defaults are applied before the copy is kept in m_record, so the record that save hands
    // to KeepLoaded matches what the boxes show.
    ProductStore::ApplyLoadDefaults(*r, BusinessInfo.VatRateText(), number);
    m_record = *r;
    showRecord(*r);
    TxtPK->setText(number);
}

void FrmProductsEA::showRecord(const ProductRecord& r) {
    for (const BoxMember& b : textBoxes())
        showWhole(b.box, r.*b.member);
    // Each figure is turned into text by ShownFigure in the form its column declares, and shown
    // whole.
    for (const FigureMember& f : figureBoxes())
        showWhole(f.box, ShownFigure(r.*f.member, figureOf(f.member).form));
    nsdSuppliers->SetHold(true);
    nsdSuppliers->SetText(r.sName);
    nsdSuppliers->SetHold(false);
    showText(txtEntry11, r.data2);
    showText(TxtMultiple, r.storeMultiple);
    showText(TxtHtmlDescription, r.storeHtmlDescription);
    // An empty stored value keeps the box's current choice, which is "NO" on a fresh dialog.
    if (!r.inStoreOnline.isEmpty())
        InStore->setCurrentText(r.inStoreOnline);
    // An empty value falls back to "single"; Combo1_Click is then called by hand because
    // setCurrentText does not emit activated.
    Combo1->setCurrentText(r.storeSingleMultiple.isEmpty() ? QStringLiteral("single")
                                                           : r.storeSingleMultiple);
    Combo1_Click();
    // As with InStore, an empty stored caption keeps the current one, "Advance Order" on a fresh
    // dialog.
    if (!r.storeCombo3.isEmpty())
        Combo3->setCurrentText(r.storeCombo3);
    // TxtRRP is in neither box list: it is worked from the stored selling price here, and Cal
    // reworks it later from the typed one.
    TxtRRP->setText(RetailPrice(ShownFigure(r.sellingPrice, FigureForm::Money)));
}

// The product as the boxes hold it; the figures are checked on saving (FiguresToCheck).
ProductRecord FrmProductsEA::typedRecord() const {
    // Members that no box below covers stay at ProductRecord's defaults.
    ProductRecord r;
    r.pk = PK;
    for (const BoxMember& b : textBoxes())
        r.*b.member = b.box->text();
    const QList<FigureMember> members = figureBoxes();
    const QList<RecordFigureBox> boxes = recordFigureBoxes();
    // members[i] and boxes[i] describe the same box because recordFigureBoxes walks figureBoxes in
    // order; BoxFigure turns each typed text into its figure.
    for (qsizetype i = 0; i < boxes.size(); ++i)
        r.*members[i].member = BoxFigure(boxes[i]);
    r.sName = nsdSuppliers->Text();
    r.data2 = storedText(txtEntry11);
    r.storeMultiple = storedText(TxtMultiple);
    r.storeHtmlDescription = storedText(TxtHtmlDescription);
    r.inStoreOnline = InStore->currentText();
    r.storeSingleMultiple = Combo1->currentText();
    r.storeCombo3 = Combo3->currentText();
    return r;
}

void FrmProductsEA::Cal() {
    // Seven box texts go in, ::Cal reworks them, and four come back: RRP, online price, profit and
    // supplier price; the selling price, online discount and discount rate are only read.
    ProductPrices p{txtEntry[8]->text(),  txtFields[5]->text(), txtEntry[12]->text(), TxtRRP->text(),
                    txtFields[6]->text(), TxtProfit->text(),    txtEntry[7]->text()};
    ::Cal(p);
    TxtRRP->setText(p.rrp);
    txtFields[6]->setText(p.onlinePrice);
    TxtProfit->setText(p.profit);
    txtEntry[7]->setText(p.suppliersPrice);
}

void FrmProductsEA::Form_Activate() {
    // Folder and file name are joined as they stand, so folder "pics/" and file "rose.jpg" give
    // "pics/rose.jpg"; the folder has to carry its own trailing separator.
    const QString path = txtFields[13]->text() + txtFields[7]->text();
    TxtFullPath->setText(path);
    // A missing or unreadable picture leaves the area empty.
    Image1->setPixmap(txtFields[7]->text().isEmpty() ? QPixmap() : QPixmap(path));
}

// Stores the chosen file name and folder in the read-only photo boxes and redraws the picture from
// them at once.
void FrmProductsEA::TakePicture(const QString& fileName, const QString& folder) {
    txtFields[7]->setText(fileName);
    txtFields[13]->setText(folder);
    Form_Activate();
}

// State 2 marks a product made for a line: save then hands the line to target and closes, and done
// skips the refresh question.
void FrmProductsEA::CreateFor(IProductLineTarget* target) {
    State = 2;
    srcTarget = target;
}

void FrmProductsEA::cmdGetImage_Click() {
    // Without an MDI host nothing opens; either way the picture is redrawn from the boxes
    // afterwards.
    if (ui::IMdiHost* host = ui::MdiHost())
        host->ShowModalForm(QStringLiteral("FormPic"), [this](QWidget& f) {
            if (auto* pic = qobject_cast<FormPic*>(&f))
                pic->srcTarget = this;
        });
    Form_Activate();
}

// TxtFullPath is cleared too, so a later save stores no stale photo path.
void FrmProductsEA::cmdClearImage_Click() {
    txtFields[7]->clear();
    txtFields[13]->clear();
    TxtFullPath->clear();
    Image1->setPixmap(QPixmap());
}

void FrmProductsEA::nsdSuppliers_Chosen() {
    // The name is remembered only for a real choice from the list; save checks that the box still
    // shows it before telling the store a supplier was picked.
    if (nsdSuppliers->IsChosen())
        m_pickedSupplier = nsdSuppliers->Text();
    if (!nsdSuppliers->IsChosen())
        return;
    // Columns 3, 4 and 5 of the supplier's row give the online discount, the account number and
    // the supplier discount rate.
    txtFields[5]->setText(nsdSuppliers->Column(3)); // recalculates through textChanged
    showWhole(txtEntry[17], nsdSuppliers->Column(4));
    txtEntry[12]->setText(nsdSuppliers->Column(5));
    Cal();
}

void FrmProductsEA::Combo1_Click() {
    const bool multiple = Combo1->currentText() != QLatin1String("single");
    lblMultiple->setVisible(multiple);
    TxtMultiple->setVisible(multiple);
}

// Only the user's pick lands here (activated), so the stored code follows the caption chosen.
void FrmProductsEA::Combo3_Click() {
    TxtAvailable->setText(AvailabilityCode(Combo3->currentText()));
}

void FrmProductsEA::Combo2_Click() {
    TxtCategory->setText(Combo2->currentText());
}

// Rebuilds the store line from what the boxes hold now, not from m_record; save calls this first
// so the saved line is current.
void FrmProductsEA::Command1_Click() {
    ProductRecord r = typedRecord();
    ProductStore::RebuildStoreLine(r, TxtPK->text());
    TxtCompletedLine->setText(r.completedLine);
}

// The ID is derived from the number shown in TxtPK, so resetForNext makes it again once the next
// product is numbered.
void FrmProductsEA::CmdRandomNum_Click() {
    TxtRandomNumberID->setText(StoreIdentifier(TxtPK->text()));
}

void FrmProductsEA::CmdMadeHtmFile_Click() {
    // The page's link and file are built from this number, so a blank one stops before anything is
    // written.
    const QString number = TxtPK->text().trimmed();
    if (number.isEmpty()) {
        MsgBox(QStringLiteral("Cannot make Details web page as this time. Save Product First."),
               vb::vbInformation);
        return;
    }
    TxtDetailsPage->setText(DetailsPageLink(number));
    const QString path = detailsPagePath(TxtDetailsPage->text());
    QStringList old;
    // A file that exists and starts with a non-empty line is replaced only on Yes, with No as the
    // default; an empty or unreadable file is overwritten without asking.
    if (QFileInfo::exists(path) && rt::ReadTextLines(path, old) && !old.isEmpty() && !old.first().isEmpty() &&
        MsgBox(QStringLiteral("Do you want to replace this File?"), vb::vbYesNo | vb::vbDefaultButton2,
               QStringLiteral("Replace Htm File...")) != vb::vbYes)
        return;
    rt::ErrorInfo error;
    // The folder is made owner-only before the write; if either step fails, the message gives the
    // path and any error text, and the link stays in TxtDetailsPage.
    if (!rt::MakeOwnerOnlyPath(QFileInfo(path).absolutePath()) ||
        !rt::WriteUtf8Lines(path,
                            DetailsPageLines(number, txtFields[7]->text(), storedText(TxtHtmlDescription),
                                             shell::VendorHost()),
                            &error)) {
        MsgBox(QStringLiteral("The details page could not be written: ") + path + QStringLiteral("\r\n") +
                   error.description,
               vb::vbCritical);
        return;
    }
    MsgBox(path + QStringLiteral(" Has been updated"), vb::vbInformation);
}

void FrmProductsEA::CmdEditPage_Click() {
    if (TxtDetailsPage->text().isEmpty()) {
        MsgBox(QStringLiteral("Nothing to View!! Make a htm web page first."), vb::vbExclamation);
        return;
    }
    const QString path = detailsPagePath(TxtDetailsPage->text());
    // A file that is missing and one the shell cannot open get the same message.
    if (!QFileInfo::exists(path) || !shell::OpenDocument(path))
        MsgBox(QStringLiteral("File not found!"), vb::vbCritical);
}

void FrmProductsEA::Command3_Click() {
    if (TxtDetailsPage->text().isEmpty()) {
        MsgBox(QStringLiteral("Nothing to do!"), vb::vbInformation);
        return;
    }
    if (MsgBox(
            QStringLiteral("The option will delete the link to your details page in your store web site?\r\n"
                           "but will not delete the htm web file from your computer. Continue yes/no? "),
            vb::vbYesNo | vb::vbDefaultButton2, QStringLiteral("No Link Option...")) != vb::vbYes)
        return;
    // Only the link box is cleared; nothing is stored until the product is saved.
    TxtDetailsPage->clear();
    MsgBox(QStringLiteral("Save product infomation and recompile store and upload to your server."),
           vb::vbInformation);
}

void FrmProductsEA::CmdCopy_Click() {
    if (TxtLineDescription->text().isEmpty()) {
        MsgBox(QStringLiteral("Nothing to copy!"), vb::vbExclamation);
        return;
    }
    // An empty Htm description is replaced without asking; a filled one only on Yes, with No as
    // the default.
    if (!TxtHtmlDescription->toPlainText().isEmpty() &&
        MsgBox(QStringLiteral("Do you want to replace the Htm Description Text?"),
               vb::vbYesNo | vb::vbDefaultButton2, QStringLiteral("Copy Text")) != vb::vbYes)
        return;
    TxtHtmlDescription->setPlainText(TxtLineDescription->text());
}

// Saves the product; true when it went through (the editor may have closed or moved on to
// the next new product).
bool FrmProductsEA::save() {
    // The store line is rebuilt first, so the record saved carries it.
    Command1_Click();
    if (IsFieldEmpty(txtEntry[1], -1))
        return false;
    // The typed figures are checked first, then the stock amount worked from quantity and selling
    // price; any refusal leaves the editor open with what was typed.
    if (!FiguresUsable(FiguresToCheck(recordFigureBoxes())) ||
        !WorkedFiguresUsable(
            {{QStringLiteral("Stock Amount"), StockValue(txtEntry[5]->text(), txtEntry[8]->text())}},
            txtEntry[8]))
        return false;
    if (txtEntry[12]->text().isEmpty())
        txtEntry[12]->setText(QStringLiteral("0"));
    const bool isNew = State != 1;
    const ProductRecord typed = typedRecord();
    // A supplier chosen from the list must still be one when saved.
    m_store.SetPicked(!m_pickedSupplier.isEmpty() && db::SameName(nsdSuppliers->Text(), m_pickedSupplier)
                          ? QList<PickedName>{PickedName::Supplier(nsdSuppliers->Text())}
                          : QList<PickedName>());
    SaveResult result;
    if (isNew) {
        result = m_store.Save(typed, true, CurrentUser.PK);
    } else {
        // Another copy's change of the product keeps the editor open with what was typed: the
        // user keeps both, re-loads the product or goes back to it. The record as loaded gets its
        // store line built as the typed one is, so that only what was changed here counts.
        ProductRecord loaded = m_record;
        ProductStore::RebuildStoreLine(loaded, TxtPK->text());
        m_store.KeepLoaded(loaded);
        // No result means the save did not go through; reload is what runs when the user takes the
        // stored product instead.
        const std::optional<SaveResult> saved =
            SaveOverOtherCopies(m_store, typed, false, CurrentUser.PK, [this] { reload(); });
        if (!saved)
            return false;
        result = *saved;
    }
    // The picked supplier no longer exists in the store, so the list is set up again and focus
    // goes back to it for another choice.
    if (result.error.number == kPickedNameGone) {
        MsgBox(result.error.description, vb::vbExclamation);
        SetUpSupplierPicker(*nsdSuppliers);
        nsdSuppliers->setFocus();
        return false;
    }
    // A product made for a line closes after its first good save and is never followed by another;
    // a conflict rejects the dialog, and any other failure keeps it open.
    if (State == 2) {
        if (!ReportSave(result, objectName())) {
            if (result.status == SaveStatus::Conflict)
                reject();
            return false;
        }
        m_saved = true;
        MsgBox(msg::kNewSaved, vb::vbInformation);
        // The line handed on takes supplier, name and category from the boxes, the selling price
        // as typed and a quantity of 1.
        if (srcTarget)
            srcTarget->TakeProductLine(
                ProductLineDescription(nsdSuppliers->Text(), txtEntry[1]->text(), TxtCategory->text()),
                txtEntry[8]->text(), QStringLiteral("1"));
        accept();
        return true;
    }
    // AfterSave chooses what follows from the result and from whether the product was new; the
    // return value tells cmdCancel_Click whether to go on closing.
    switch (AfterSave(result, isNew, objectName())) {
    case SaveNext::StayOpen:
        return false;
    case SaveNext::CloseAfterConflict:
        RefreshProductList();
        reject();
        return false;
    case SaveNext::Close:
        m_saved = true;
        accept();
        return true;
    // Returns true although the dialog stays open, now showing the next new product.
    case SaveNext::AddAnother:
        m_saved = true;
        ui::UnsavedWorkGuard::KeptIn(*this);
        resetForNext();
        return true;
    }
    return true;
}

// The product as stored now, in place of what was typed.
void FrmProductsEA::reload() {
    // Forgetting the picked supplier means that a save after reloading reports a supplier as
    // picked only if one is chosen again.
    m_pickedSupplier.clear();
    ReloadEditor(*this, m_store, PK, [this] {
        // As in Form_Load, the online discount is held so that Cal does not run on half-loaded
        // boxes.
        const QSignalBlocker hold(txtFields[5]);
        LoadProduct();
        Form_Activate();
    });
}

// "Add another": optionally empties the boxes, then numbers the next new product.
void FrmProductsEA::resetForNext() {
    // Yes empties the boxes and puts back their starting figures; No keeps them, so the next
    // product starts as a copy of this one. Either way a new number, code and store ID follow.
    if (MsgBox(QStringLiteral("Reset All Fields?"), vb::vbQuestion | vb::vbYesNo) == vb::vbYes) {
        const QSignalBlocker hold(txtFields[5]);
        ClearTextBoxes(this);
        txtEntry11->clear();
        TxtMultiple->clear();
        TxtHtmlDescription->clear();
        nsdSuppliers->SetHold(true);
        nsdSuppliers->Clear();
        nsdSuppliers->SetHold(false);
        // Width, PRepeat and quantity on order restart at 0; supplier price, selling price and
        // stock amount restart at 0.00.
        for (int i : {3, 4, 6})
            txtEntry[size_t(i)]->setText(QStringLiteral("0"));
        for (int i : {7, 8, 9})
            txtEntry[size_t(i)]->setText(QStringLiteral("0.00"));
        cmdClearImage_Click();
    }
    ui::FocusFirstBox(this);
    if (!NewProductPK()) {
        reject();
        return;
    }
    NewYourCode();
    CmdRandomNum_Click();
}

void FrmProductsEA::cmdSave_Click() {
    save();
}

void FrmProductsEA::cmdCancel_Click() {
    // Asks only when a box was entered or typed in (m_touched); No closes without saving.
    if (m_touched && MsgBox(QStringLiteral("Information has been changed. Do you wish to Save?"),
                            vb::vbQuestion | vb::vbYesNo) == vb::vbYes) {
        // A refused or failed save keeps what was typed on screen.
        if (!save())
            return;
    }
    // A save that closed the dialog has already run done, so m_unloaded stops a second close;
    // after Add another the dialog is still open and closes here.
    if (!m_unloaded)
        reject();
}

void FrmProductsEA::done(int result) {
    // done is reached from accept, reject and closing the window alike; the guard makes the
    // questions below run once.
    if (!m_unloaded) {
        m_unloaded = true;
        // Only a saved product not made for a line offers to refresh the list, with No as the
        // default; the host's message is updated after any save.
        if (m_saved && State != 2 &&
            MsgBox(QStringLiteral("Do you want to Refresh Records?"), vb::vbYesNo | vb::vbDefaultButton2,
                   QStringLiteral("Refresh Records")) == vb::vbYes)
            if (ui::IMdiHost* host = ui::MdiHost()) {
                RefreshProductList();
                host->UpdateInfoMsg();
            }
        if (m_saved)
            if (ui::IMdiHost* host = ui::MdiHost())
                host->UpdateInfoMsg();
    }
    QDialog::done(result);
}

void FrmProductsEA::txtEntry_GotFocus(int index) {
    QWidget* box = index == 11 ? static_cast<QWidget*>(txtEntry11) : txtEntry[size_t(index)];
    // The first box the window gives focus to on opening is not counted as an edit; any later
    // entry into a box marks the work as touched.
    if (box == m_openingFocus)
        m_openingFocus = nullptr;
    else
        m_touched = true;
    SelectAllText(box);
    // Enter in the selling price or the remarks does not save.
    if (index == 8 || index == 11)
        cmdSave->setDefault(false);
}

void FrmProductsEA::txtEntry_LostFocus(int index) {
    if (index == 8 || index == 11)
        cmdSave->setDefault(true);
    // A refused selling price stays as typed, for its refusal to quote.
    const bool refused =
        index == 8 && CheckFigure(txtEntry[8]->text(), FigureKind::Amount) != FigureFault::None;
    // Supplier price, selling price and stock amount are normalised as money when left.
    if ((index == 7 || index == 8 || index == 9) && !refused)
        txtEntry[size_t(index)]->setText(NormaliseMoney(txtEntry[size_t(index)]->text()));
    // Every time a box is left, the stock amount is reworked from quantity in stock and selling
    // price, then the availability (index 5 says whether the quantity box was the one left), then
    // the prices.
    txtEntry[9]->setText(StockAmount(txtEntry[5]->text(), txtEntry[8]->text()));
    const Availability a = AvailabilityOnLeaving(index == 5, txtEntry[5]->text());
    TxtAvailable->setText(a.code);
    Combo3->setCurrentText(a.caption);
    Cal();
}

// Each activation, such as the return from the picture picker, redraws the photo from the boxes.
bool FrmProductsEA::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

// Form_Load runs here as well as in ShowModal, which covers a dialog shown without ShowModal;
// m_loaded turns the second call into a lookup.
void FrmProductsEA::showEvent(QShowEvent* event) {
    // Opened by name without a number for the new product: the user has been told.
    if (!Form_Load())
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    QDialog::showEvent(event);
    // The box the window opens in (the desktop keys put the focus there) is not yet entered.
    if (!event->spontaneous())
        m_openingFocus = ui::FirstBox(this);
}

// The selling price is the one typed figure; Width and PRepeat are texts ("137cm").
FigureBox FrmProductsEA::figureBox(int index) const {
    // A box that is not one of the figure boxes, such as Width or the remarks, gives a null box,
    // so eventFilter skips the refusal check for it.
    for (const RecordFigureBox& f : recordFigureBoxes())
        if (f.box == txtEntry[size_t(index)])
            return {f.box, f.caption, f.kind};
    return {nullptr, QString()};
}

bool FrmProductsEA::eventFilter(QObject* watched, QEvent* event) {
    // Typing in the box the editor opened in counts as being in it.
    if (event->type() == QEvent::KeyPress && watched == m_openingFocus)
        m_touched = true;
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool in = event->type() == QEvent::FocusIn;
        // Boxes are told apart by object name and Index property, so the remarks box (Index 11)
        // takes this branch too.
        if (watched->objectName() == QLatin1String("txtEntry")) {
            const int index = watched->property("Index").toInt();
            // Checked as typed, before leaving the box formats it.
            if (const FigureBox figure = figureBox(index); !in && figure.box)
                TellRefusalOnLeaving(figure, *event);
            in ? txtEntry_GotFocus(index) : txtEntry_LostFocus(index);
        } else if (!in) {
            Cal(); // a store or picture box
        }
    }
    return QDialog::eventFilter(watched, event);
}
