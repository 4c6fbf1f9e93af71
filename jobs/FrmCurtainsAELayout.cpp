// The job editor's controls, its load (once per opening) and its activation.
#include "jobs/FrmCurtainsAE.h"

#include "jobs/JobInvoiceView.h"
#include "jobs/JobItemsView.h"
#include "jobs/JobLetterViews.h"
#include "jobs/JobNotesView.h"
#include "jobs/JobPaymentsView.h"
#include "jobs/JobProductsView.h"
#include "jobs/JobTotalsView.h"

#include "core/MainData.h"
#include "core/data/EditorLoad.h"
#include "core/data/EditorSave.h"
#include "core/data/ListFillers.h"
#include "core/data/PickerSources.h"
#include "core/data/SearchDialog.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "core/model/BusinessInfo.h"
#include "core/model/Values.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/files/Ini.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UnsavedWorkGuard.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kDateFormat = QStringLiteral("dd-MMM-yyyy");
// The smallest the editor may be made; every page fits it without a box over another.
constexpr QSize kLeastSize(800, 500);

QLineEdit* lineEdit(QWidget* parent, const QString& name, const QString& text = QString(), int index = -1) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    if (index >= 0)
        e->setProperty("Index", index);
    return e;
}

QPlainTextEdit* textArea(QWidget* parent, const QString& name, int index = -1) {
    auto* e = new QPlainTextEdit(parent);
    e->setObjectName(name);
    e->setTabChangesFocus(true);
    if (index >= 0)
        e->setProperty("Index", index);
    return e;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, bool visible = true,
                    int index = -1) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setVisible(visible);
    if (index >= 0)
        b->setProperty("Index", index);
    return b;
}

QLabel* label(QWidget* parent, const QString& text) {
    return new QLabel(text, parent);
}

void setReadOnly(std::initializer_list<QLineEdit*> boxes) {
    for (QLineEdit* b : boxes)
        b->setReadOnly(true);
}

// A grid's header row: captions and widths in twips.
void layOutGrid(ui::FlexGrid& grid, const QStringList& captions, const QList<int>& widths = {}) {
    grid.SetCols(int(captions.size()));
    grid.SetRows(1);
    for (int c = 0; c < captions.size(); ++c) {
        grid.SetTextMatrix(0, c, captions[c]);
        if (c < widths.size())
            grid.setColumnWidth(c, widths[c] / 15);
    }
}

} // namespace

FrmCurtainsAE::FrmCurtainsAE(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmCurtainsAE"));
    setWindowTitle(QStringLiteral("Orders"));
    buildControls();
    // Esc and the close box ask the editor's own question about a changed job.
    new ui::UnsavedWorkGuard(
        *this, [this] { return askToSave() != CloseAnswer::Stay; }, [this] { return HasUnsavedChanges(); });
    installEventFilter(this);
    // A wizard hands its item to the document; the grid and totals follow.
    m_document.SetItemListener([this] { itemsChanged(); });
    // Other windows (the date picker) find the open editor by its name.
    ui::RegisterForm(this);
}

FrmCurtainsAE::~FrmCurtainsAE() = default;

void FrmCurtainsAE::buildControls() {
    // Boxes that hold values but are not on screen.
    auto* hidden = new QWidget(this);
    hidden->setObjectName(QStringLiteral("HiddenBoxes"));
    hidden->setVisible(false);
    txtNCus = lineEdit(hidden, QStringLiteral("txtNCus"));
    txtCusAdd = lineEdit(hidden, QStringLiteral("txtCusAdd"));
    txtCusCP = lineEdit(hidden, QStringLiteral("txtCusCP"));
    txtBudget = lineEdit(hidden, QStringLiteral("txtBudget"), QStringLiteral("0.00"));
    TxtVatRate = lineEdit(hidden, QStringLiteral("TxtVatRate"));
    TxtMoreInfoMemo8 = lineEdit(hidden, QStringLiteral("TxtMoreInfoMemo8"));
    TextCheckList = lineEdit(hidden, QStringLiteral("TextCheckList"));
    TxtBookAccessData = lineEdit(hidden, QStringLiteral("TxtBookAccessData"));
    TxtList = textArea(hidden, QStringLiteral("TxtList"));
    TxtList2 = textArea(hidden, QStringLiteral("TxtList2"));
    TxtListEstPages = textArea(hidden, QStringLiteral("TxtListEstPages"));
    TxtPosted = lineEdit(hidden, QStringLiteral("TxtPosted"), QStringLiteral("N"));
    TxtStatus = lineEdit(hidden, QStringLiteral("TxtStatus"), QStringLiteral("NEW"));
    txtEntry10 = textArea(hidden, QStringLiteral("txtEntry"), 10);
    for (size_t i = 0; i < Texts1.size(); ++i)
        Texts1[i] = lineEdit(hidden, QStringLiteral("Texts1"), QString(), int(i));
    Combo1 = new QComboBox(hidden);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setVisible(false);
    CmdGo = button(hidden, QStringLiteral("CmdGo"), QStringLiteral("Go"), false);
    DataCombo1 = new ui::DataCombo(hidden);
    DataCombo1->setObjectName(QStringLiteral("DataCombo1"));
    DataCombo1->setVisible(false);
    cmdCancel = button(hidden, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), false);
    cmdReset = button(hidden, QStringLiteral("cmdReset"), QString(), false);
    cmdReset->setToolTip(QStringLiteral("Update Customers Details"));
    Command32 = button(hidden, QStringLiteral("Command32"), QStringLiteral("Edit"), false);
    cmdUsrHistory =
        button(hidden, QStringLiteral("cmdUsrHistory"), QStringLiteral("&Modification History"), false);
    Command17 = button(hidden, QStringLiteral("Command17"), QStringLiteral("&Pic Viewer"), false);
    Command9 = button(hidden, QStringLiteral("Command9"), QStringLiteral("Post to an Invoice"), false);
    Command1 = button(hidden, QStringLiteral("Command1"), QString(), false);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The status options sit beside the details frame, so that they stay usable when a
    // closed status locks it.
    // The details are the tallest page: at the window's least size they scroll rather
    // than pile up.
    auto* detailsScroll = new QScrollArea(SSTab1);
    detailsScroll->setObjectName(QStringLiteral("DetailsScroll"));
    detailsScroll->setWidgetResizable(true);
    detailsScroll->setFrameShape(QFrame::NoFrame);
    auto* details = new QWidget(detailsScroll);
    details->setObjectName(QStringLiteral("DetailsPage"));
    detailsScroll->setWidget(details);
    SSTab1->addTab(detailsScroll, QStringLiteral("Details"));
    Frame4 = new QWidget(details);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Items = new JobItemsView(SSTab1, m_document);
    SSTab1->addTab(Items, QStringLiteral("Main W/Orders "));
    Frame2 = Items;
    Products = new JobProductsView(SSTab1, m_document);
    SSTab1->addTab(Products, QStringLiteral("S/Product Items"));
    Frame10 = Products;
    Invoice = new JobInvoiceView(SSTab1, m_document);
    SSTab1->addTab(Invoice, QStringLiteral("Invoice/Work"));
    Frame6 = Invoice;
    EstimateLetter = new JobEstimateLetterView(SSTab1, m_document);
    SSTab1->addTab(EstimateLetter, QStringLiteral("Estimate Letter"));
    Frame7 = EstimateLetter;
    TermsLetter = new JobTermsLetterView(SSTab1, m_document, *EstimateLetter);
    SSTab1->addTab(TermsLetter, QStringLiteral(" Print T/C Letter"));
    Frame8 = TermsLetter;
    Notes = new JobNotesView(SSTab1);
    SSTab1->addTab(Notes, QStringLiteral("Notes"));
    Frame3 = Notes;

    buildDetails();

    buildItemsPage();
    buildProductsPage(hidden);
    buildOtherPages();

    // The totals column, a view of the document's money.
    Totals = new JobTotalsView(this, m_document, [this] { CalGrandTotals(); });

    setMinimumSize(kLeastSize);
    resize(ui::TwipsToPixels(QSize(15000, 10500)));
    auto* top = new QHBoxLayout(this);
    top->addWidget(SSTab1, 1);
    top->addWidget(Totals);

    connect(Totals->cmdSave, &QPushButton::clicked, this, &FrmCurtainsAE::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmCurtainsAE::cmdCancel_Click);
    connect(cmdReset, &QPushButton::clicked, this, &FrmCurtainsAE::cmdReset_Click);
    connect(Command32, &QPushButton::clicked, this, &FrmCurtainsAE::Command32_Click);
    connect(cmdUsrHistory, &QPushButton::clicked, this, &FrmCurtainsAE::cmdUsrHistory_Click);
    connect(Command17, &QPushButton::clicked, this, &FrmCurtainsAE::Command17_Click);
    connect(Command9, &QPushButton::clicked, this, &FrmCurtainsAE::Command9_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmCurtainsAE::NewOrderID);
    connect(CmdGo, &QPushButton::clicked, this, &FrmCurtainsAE::CmdGo_Click);
    buildPaymentControls(hidden);
    for (QLineEdit* e : txtEntry)
        if (e)
            e->installEventFilter(this);
    txtBudget->installEventFilter(this);
    buildSummaryControls();
}

// "Main W/Orders ": what the item page needs of the editor.
void FrmCurtainsAE::buildItemsPage() {
    Items->OpenWizard = [this](const QString& window, const ItemWizardOpening& opening) {
        openWizard(window, opening);
    };
    Items->ItemRemoved = [this] {
        RebuildTxtList2();
        showItems();
    };
    Items->ItemNumberFocused = [this](bool focused) { Totals->cmdSave->setDefault(!focused); };
}

// "S/Product Items": what the product page asks of the editor, and the estimating buttons.
void FrmCurtainsAE::buildProductsPage(QWidget* hidden) {
    buildProductEntry(hidden);
    buildEstimating(hidden);
}

// Invoicing and work notes, the estimate and terms letters, and the notes.
void FrmCurtainsAE::buildOtherPages() {
    buildLetters();
}

// The "Details" tab: customer, addresses, description, source, dates, status, check list.
void FrmCurtainsAE::buildDetails() {
    QWidget* f = Frame4;
    Labels6 = label(f, QStringLiteral("Customers database"));
    Labels6->setObjectName(QStringLiteral("Labels"));
    Labels6->setProperty("Index", 6);
    nsdCustomer = new ui::NSDataCombo(f);
    nsdCustomer->setObjectName(QStringLiteral("nsdCustomer"));
    cmdNew = button(f, QStringLiteral("cmdNew"), QStringLiteral("+"));
    cmdNew->setToolTip(QStringLiteral("New Customer"));
    txtEntry[0] = lineEdit(f, QStringLiteral("txtEntry"), QString(), 0);
    txtEntry[1] = lineEdit(f, QStringLiteral("txtEntry"), QString(), 1);
    txtEntry[1]->setMaxLength(100);
    CusID = lineEdit(f, QStringLiteral("CusID"));
    TxtTitle = lineEdit(f, QStringLiteral("TxtTitle"));
    setReadOnly({txtEntry[0], CusID});

    SSTab3 = new QTabWidget(f);
    SSTab3->setObjectName(QStringLiteral("SSTab3"));
    auto* main = new QWidget(SSTab3);
    auto* delivery = new QWidget(SSTab3);
    SSTab3->addTab(main, QStringLiteral("Address"));
    SSTab3->addTab(delivery, QStringLiteral("Delivery Address"));
    HouseNo = lineEdit(main, QStringLiteral("HouseNo"));
    Address1 = lineEdit(main, QStringLiteral("Address1"));
    Address2 = lineEdit(main, QStringLiteral("Address2"));
    Address3 = lineEdit(main, QStringLiteral("Address3"));
    PostCode = lineEdit(main, QStringLiteral("PostCode"));
    Command27 = button(main, QStringLiteral("Command27"), QStringLiteral("Del Same as Address"));
    DelHouseNo = lineEdit(delivery, QStringLiteral("DelHouseNo"));
    DelAddress1 = lineEdit(delivery, QStringLiteral("DelAddress1"));
    DelAddress2 = lineEdit(delivery, QStringLiteral("DelAddress2"));
    DelAddress3 = lineEdit(delivery, QStringLiteral("DelAddress3"));
    DelPostCode = lineEdit(delivery, QStringLiteral("DelPostCode"));
    auto address = [](QWidget* tab, std::array<QLineEdit*, 5> boxes, QPushButton* extra) {
        auto* g = new QGridLayout(tab);
        g->addWidget(label(tab, QStringLiteral("House No")), 0, 0);
        g->addWidget(boxes[0], 0, 1);
        g->addWidget(label(tab, QStringLiteral("Address")), 1, 0);
        for (int i = 1; i <= 3; ++i)
            g->addWidget(boxes[size_t(i)], i, 1);
        g->addWidget(label(tab, QStringLiteral("Post Code")), 4, 0);
        g->addWidget(boxes[4], 4, 1);
        if (extra)
            g->addWidget(extra, 5, 1);
    };
    address(main, {HouseNo, Address1, Address2, Address3, PostCode}, Command27);
    address(delivery, {DelHouseNo, DelAddress1, DelAddress2, DelAddress3, DelPostCode}, nullptr);

    TxtCusTN = lineEdit(f, QStringLiteral("TxtCusTN"));
    Text9 = lineEdit(f, QStringLiteral("Text9"));
    Text15 = lineEdit(f, QStringLiteral("Text15"));
    Command16 = button(f, QStringLiteral("Command16"), QStringLiteral("@"));
    Command16->setToolTip(QStringLiteral("Email"));
    DataCombo2 = new ui::DataCombo(f);
    DataCombo2->setObjectName(QStringLiteral("DataCombo2"));
    TxtDes = lineEdit(f, QStringLiteral("TxtDes"));
    TxtDes->setToolTip(QStringLiteral("Short Description - Add full description to notes."));
    Combo5 = new QComboBox(f);
    Combo5->setObjectName(QStringLiteral("Combo5"));
    Combo5->setEditable(true);
    Combo5->setInsertPolicy(QComboBox::NoInsert);
    TxtSource = lineEdit(f, QStringLiteral("TxtSource"));
    TxtCompletionDate = lineEdit(f, QStringLiteral("TxtCompletionDate"));
    TxtFittingDate = lineEdit(f, QStringLiteral("TxtFittingDate"));
    Command20 = button(f, QStringLiteral("Command20"), QStringLiteral("..."));
    Command20->setToolTip(QStringLiteral("Get a Date"));
    CmdFittingDate = button(f, QStringLiteral("CmdFittingDate"), QStringLiteral("..."));
    CmdFittingDate->setToolTip(QStringLiteral("Get a Date"));

    QWidget* details = f->parentWidget();
    QVBoxLayout* side = buildStatusAndCheckList(details);

    auto* g = new QGridLayout(f);
    int row = 0;
    auto* picker = new QHBoxLayout;
    picker->addWidget(Labels6);
    picker->addWidget(nsdCustomer, 1);
    picker->addWidget(cmdNew);
    g->addLayout(picker, row++, 0, 1, 4);
    auto add = [&](const QString& caption, QWidget* box, QWidget* extra = nullptr) {
        g->addWidget(label(f, caption), row, 0);
        g->addWidget(box, row, 1, 1, extra ? 1 : 2);
        if (extra)
            g->addWidget(extra, row, 2);
        ++row;
    };
    add(QStringLiteral("Order ID"), txtEntry[0], CusID);
    add(QStringLiteral("Title"), TxtTitle);
    add(QStringLiteral("Name"), txtEntry[1]);
    g->addWidget(SSTab3, row++, 0, 1, 3);
    add(QStringLiteral("Main Tel No"), TxtCusTN);
    add(QStringLiteral("Mobile No"), Text9);
    add(QStringLiteral("Email"), Text15, Command16);
    add(QStringLiteral("Description"), TxtDes, DataCombo2);
    add(QStringLiteral("Marketing (Source)"), TxtSource, Combo5);
    add(QStringLiteral("Completion Date"), TxtCompletionDate, Command20);
    add(QStringLiteral("Fitting Date"), TxtFittingDate, CmdFittingDate);
    auto* note =
        label(f, QStringLiteral("NOTE: Once a customer has been added to this job, it cannot be changed via "
                                "the customer database, only manually within this job."));
    note->setWordWrap(true);
    g->addWidget(note, row++, 0, 1, 3);
    g->setColumnStretch(1, 1);
    g->setRowStretch(row, 1);
    auto* page = new QHBoxLayout(details);
    page->addWidget(f, 1);
    page->addLayout(side);

    connect(nsdCustomer, &ui::NSDataCombo::Chosen, this, &FrmCurtainsAE::nsdCustomer_Click);
    connect(cmdNew, &QPushButton::clicked, this, &FrmCurtainsAE::cmdNew_Click);
    connect(Command27, &QPushButton::clicked, this, &FrmCurtainsAE::Command27_Click);
    connect(Command16, &QPushButton::clicked, this, &FrmCurtainsAE::Command16_Click);
    connect(Combo5, &QComboBox::activated, this, &FrmCurtainsAE::Combo5_Click);
    connect(DataCombo2, &ui::DataCombo::Click, this, &FrmCurtainsAE::DataCombo2_Click);
    connect(Command20, &QPushButton::clicked, this, &FrmCurtainsAE::Command20_Click);
    connect(CmdFittingDate, &QPushButton::clicked, this, &FrmCurtainsAE::CmdFittingDate_Click);
}

// The status options and the check list, beside the details frame so that they stay
// usable when a closed status locks it.
QVBoxLayout* FrmCurtainsAE::buildStatusAndCheckList(QWidget* details) {
    auto* status = new QGroupBox(QStringLiteral("Status"), details);
    status->setObjectName(QStringLiteral("FrameStatus"));
    auto* statusLayout = new QVBoxLayout(status);
    const char* const options[] = {"Job Completed", "Job Lost", "Job Live / Edit Mode",
                                   "Job Completed and Paid"};
    for (int i = 0; i < 4; ++i) {
        Option1[size_t(i)] = new QRadioButton(QString::fromLatin1(options[i]), status);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1"));
        Option1[size_t(i)]->setProperty("Index", i);
        statusLayout->addWidget(Option1[size_t(i)]);
        connect(Option1[size_t(i)], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    TextStatus = lineEdit(status, QStringLiteral("TextStatus"), QStringLiteral("JOB LIVE"));
    TextStatus->setReadOnly(true);
    statusLayout->addWidget(TextStatus);
    Label28 =
        label(this, QStringLiteral("This record is in Completion/Lost mode to change information change to "
                                   "LIVE/EDIT Mode"));
    Label28->setObjectName(QStringLiteral("Label28"));
    Label28->setWordWrap(true);
    Label28->setVisible(false);
    statusLayout->addWidget(Label28);

    auto* checks = new QGroupBox(QStringLiteral("Check List"), Frame4);
    checks->setObjectName(QStringLiteral("FrameCheckList"));
    auto* checkLayout = new QGridLayout(checks);
    for (int i = 0; i < 12; ++i) {
        CheckList1[size_t(i)] = new QCheckBox(checks);
        CheckList1[size_t(i)]->setObjectName(QStringLiteral("CheckList1"));
        CheckList1[size_t(i)]->setProperty("Index", i);
        checkLayout->addWidget(CheckList1[size_t(i)], i % 6, i / 6);
    }

    auto* side = new QVBoxLayout;
    side->addWidget(status);
    side->addWidget(checks);
    side->addStretch(1);
    return side;
}

int FrmCurtainsAE::ShowModal() {
    if (!Form_Load())
        return QDialog::Rejected;
    Form_Activate();
    return ui::ShowModal(*this);
}

bool FrmCurtainsAE::Form_Load() {
    if (m_loaded)
        return m_numbered;
    m_loaded = true;
    // The fixed lists; a list that cannot be read leaves its box empty.
    TxtVatRate->setText(BusinessInfo.VatTaxRate);
    Invoice->Combo2->addItems({QStringLiteral("INVOICE"), QStringLiteral("ESTIMATE"), QStringLiteral("QUOTE"),
                               QStringLiteral("PRO-FORMA"), QStringLiteral("STATEMENT"),
                               QStringLiteral("OPEN")});
    Invoice->Combo2->setEditText(QStringLiteral("SELECT"));
    Combo5->addItems(JobStore::MarketingSources());
    Combo5->setEditText(QStringLiteral("Select Source"));
    TxtMoreInfoMemo8->setText(jobmoney::RateText(BusinessInfo.VatTaxRate));
    loadINI();
    try {
        FillDataCombo(QStringLiteral("SELECT * FROM tbl_IC_Status"), QStringLiteral("StatusName"),
                      *DataCombo1, QStringLiteral("PK"), -1);
        DataCombo1->SetText(QStringLiteral("NEW ORDER"));
        FillDataCombo(QStringLiteral("SELECT * FROM tbl_IC_Category"), QStringLiteral("CategoryName"),
                      *DataCombo2, QStringLiteral("PK"), -1);
        DataCombo2->SetText(QString());
    } catch (const db::DbError& e) {
        ShowAndLogError(e, objectName(), QStringLiteral("Form_Load"));
    }

    m_numbered = LoadEditor(
        *this, m_store, PK, State != 1,
        [this] {
            cmdUsrHistory->setEnabled(false);
            return NewOrderID();
        },
        [this] {
            TxtStatus->setText(QStringLiteral("EDIT"));
            ShowRecord();
        },
        OnOpenFailure::GoOn);
    Payments->SetUpList(objectName(), txtEntry[0]->text().trimmed());
    if (!txtEntry[1]->text().isEmpty() || !TxtCusTN->text().isEmpty() || !CusID->text().isEmpty()) {
        hideCustomerPicker();
        cmdReset->setVisible(false);
    }
    Invoice->txtDate->setText(rt::FormatDate(QDate::currentDate(), kDateFormat));
    for (int p = 10; p <= 80; p += 5)
        EstimateLetter->cbDisc->addItem(QString::number(p));
    EstimateLetter->cbDisc->setEditText(QStringLiteral("50"));
    layOutGrid(*Products->MSFlexGrid1,
               {QStringLiteral("Line No"), QStringLiteral("Description"), QStringLiteral("Qty"),
                QStringLiteral("Unit Price"), QStringLiteral("Sub Total"), QStringLiteral("Supplier")},
               {800, 4500, 1000, 1800, 1800, 1800});
    layOutGrid(*Items->MSFlexGrid2,
               {QStringLiteral("Line"), QStringLiteral("Price"), QStringLiteral("Description"),
                QStringLiteral("Infomation"), QStringLiteral("Dialogbox"), QStringLiteral("Item No"),
                QStringLiteral("EstPageInfo")},
               {500, 900, 6700, 100, 1200, 1500, 100});
    // The lines are the document's, read with the record; the hidden texts only show them.
    showDocument();
    layOutGrid(*Invoice->MSFlexGrid3,
               {QStringLiteral("Line No"), QStringLiteral("Description"), QStringLiteral("Item/Line No"),
                QStringLiteral("Qty"), QStringLiteral("Sub Total")},
               {800, 6000, 1900, 700, 1200});
    setUpPickers();
    Combo1->addItems({QStringLiteral("CUSHION WIZARD"), QStringLiteral("CURTAIN/VALANCE WIZARD"),
                      QStringLiteral("PELMET WIZARD"), QStringLiteral("TIE BACK WIZARD"),
                      QStringLiteral("BLINDS WIZARD")});
    Combo1->setEditText(QStringLiteral("SELECT WIZARD TO USE"));
    return m_numbered;
}

void FrmCurtainsAE::setUpPickers() {
    nsdCustomer->SetUp(CN, pick::CustomersWithKey());
    Products->nsdProduct->SetUp(CN, pick::Products());
}

void FrmCurtainsAE::Form_Activate() {
    // The company details; an empty table leaves them as they were.
    BusinessInfoRecord info = BusinessInfo;
    if (DefaultMainData()->LoadBusinessInfo(info)) {
        BusinessInfo = info;
        const QString* const values[] = {&info.CompanyName,
                                         &info.Address,
                                         &info.Address1,
                                         &info.Address2,
                                         &info.PostCode,
                                         &info.ContactInfo,
                                         &info.VeltoraMasterKeyCode1,
                                         &info.FaxNo,
                                         &info.WebAddress,
                                         &info.EmailAddress,
                                         &info.VatTaxNo,
                                         &info.VatTaxRate,
                                         &info.AllCurrency,
                                         &info.Ext1,
                                         &info.Ext2};
        for (size_t i = 0; i < Texts1.size(); ++i)
            Texts1[i]->setText(*values[i]);
    }
    if (Totals->TxtFixedVatRate->text().isEmpty())
        Totals->TxtFixedVatRate->setText(TxtVatRate->text());
    JobStore::WriteMarker(txtEntry[0]->text(), QStringLiteral("1"));
    applyStatusLock(false);
    // The item boxes follow the grid's item (the first until another is picked), so a save
    // writes that item's room, style and heading; a job without items keeps its own.
    if (Items->MSFlexGrid2->Rows() > 1) {
        if (!dataRow(*Items->MSFlexGrid2))
            Items->MSFlexGrid2->setCurrentCell(1, 0);
        Items->ReadInformation();
    }
    CalPayments();
    loadINI();
    TickFromBookAccessData();
    // What the first activation shows is the job as it stands; later ones only refresh.
    if (!m_shown)
        m_shown = shownJob();
}

void FrmCurtainsAE::loadINI() {
    for (int i = 1; i <= 12; ++i)
        CheckList1[size_t(i - 1)]->setText(ReadINI(QStringLiteral("CheckList"),
                                                   QStringLiteral("CheckList%1").arg(i),
                                                   QStringLiteral("checklist.ini")));
}

// The document's money as it stands, with the deposit asked for on it.
void FrmCurtainsAE::CalGrandTotals() {
    Totals->Show(m_document.Totals());
    EstimateLetter->ShowDeposit();
}
