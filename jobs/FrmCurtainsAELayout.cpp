// The job editor's controls, its load (once per opening) and its activation.
#include "jobs/FrmCurtainsAE.h"

#include "jobs/JobDetailsView.h"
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
#include "platform/ui/TabOrder.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UnsavedWorkGuard.h"
#include "platform/ui/WindowTeardown.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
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

// The views read the document and the store, which go before the window hides.
FrmCurtainsAE::~FrmCurtainsAE() {
    ui::BeginTeardown(*this);
}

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
    Items = new JobItemsView(SSTab1, m_document);
    SSTab1->addTab(Items, QStringLiteral("Main W/Orders "));
    Products = new JobProductsView(SSTab1, m_document);
    SSTab1->addTab(Products, QStringLiteral("S/Product Items"));
    Invoice = new JobInvoiceView(SSTab1, m_document);
    SSTab1->addTab(Invoice, QStringLiteral("Invoice/Work"));
    EstimateLetter = new JobEstimateLetterView(SSTab1, m_document);
    SSTab1->addTab(EstimateLetter, QStringLiteral("Estimate Letter"));
    TermsLetter = new JobTermsLetterView(SSTab1, m_document, *EstimateLetter);
    SSTab1->addTab(TermsLetter, QStringLiteral(" Print T/C Letter"));
    Notes = new JobNotesView(SSTab1);
    SSTab1->addTab(Notes, QStringLiteral("Notes"));

    buildDetails(details);

    buildItemsPage();
    buildProductsPage(hidden);
    buildOtherPages();

    // The totals column, a view of the document's money.
    Totals = new JobTotalsView(this, m_document, [this] {
        CalGrandTotals();
        refillShownLetter();
    });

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
void FrmCurtainsAE::buildDetails(QWidget* page) {
    Details = new JobDetailsView(page);
    Details->CustomerChosen = [this](const QString& contactPerson, const QString& key) {
        txtCusCP->setText(contactPerson);
        txtNCus->setText(key);
        txtCusAdd->setText(Details->FullAddress());
        EstimateLetter->cbDisc_Click();
    };
    Details->NewCustomer = [this] { newCustomer(); };
    Details->DateAsked = [this](DateFor which) { openDatePicker(which); };
    Details->StatusChosen = [this] { applyStatusLock(true); };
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
    TxtVatRate->setText(BusinessInfo.VatRateText());
    Invoice->Combo2->addItems({QStringLiteral("INVOICE"), QStringLiteral("ESTIMATE"), QStringLiteral("QUOTE"),
                               QStringLiteral("PRO-FORMA"), QStringLiteral("STATEMENT"),
                               QStringLiteral("OPEN")});
    Invoice->Combo2->setEditText(QStringLiteral("SELECT"));
    Details->Combo5->addItems(JobStore::MarketingSources());
    Details->Combo5->setEditText(QStringLiteral("Select Source"));
    TxtMoreInfoMemo8->setText(jobmoney::RateText(BusinessInfo.VatRateText()));
    loadINI();
    try {
        FillDataCombo(QStringLiteral("SELECT * FROM tbl_IC_Status"), QStringLiteral("StatusName"),
                      *DataCombo1, QStringLiteral("PK"), -1);
        DataCombo1->SetText(QStringLiteral("NEW ORDER"));
        FillDataCombo(QStringLiteral("SELECT * FROM tbl_IC_Category"), QStringLiteral("CategoryName"),
                      *Details->DataCombo2, QStringLiteral("PK"), -1);
        Details->DataCombo2->SetText(QString());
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
            m_mode = OpenMode::Edit;
            ShowRecord();
        },
        OnOpenFailure::GoOn);
    Payments->SetUpList(objectName(), Details->txtEntry[0]->text().trimmed());
    // The payments list is made now, after every other control: Tab meets it and its button
    // where they stand, left of the totals column, which Tab reaches last on every page.
    ui::SetTabOrder({Payments->lvList, Payments->CmdPaymentHis[0], Totals->TxtTotal2, Totals->TxtSubTotal,
                     Totals->TxtFixedVatRate, Totals->TxtVatAmount, Totals->TxtGrandTotal,
                     Totals->TxtPaidToDate, Totals->TxtBalanceOS, Totals->cmdSave});
    if (!Details->txtEntry[1]->text().isEmpty() || !Details->TxtCusTN->text().isEmpty() ||
        !Details->CusID->text().isEmpty()) {
        Details->HideCustomerPicker();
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
    Details->nsdCustomer->SetUp(CN, pick::CustomersWithKey());
    Products->nsdProduct->SetUp(CN, pick::Products());
}

void FrmCurtainsAE::Form_Activate() {
    // The company details; an empty table leaves them as they were.
    BusinessInfoRecord info = BusinessInfo;
    if (DefaultMainData()->LoadBusinessInfo(info)) {
        BusinessInfo = info;
        const QString values[] = {info.CompanyName,
                                  info.Address,
                                  info.Address1,
                                  info.Address2,
                                  info.PostCode,
                                  info.ContactInfo,
                                  info.VeltoraMasterKeyCode1,
                                  info.FaxNo,
                                  info.WebAddress,
                                  info.EmailAddress,
                                  info.VatTaxNo,
                                  info.VatRateText(),
                                  info.AllCurrency,
                                  info.Ext1,
                                  info.Ext2};
        for (size_t i = 0; i < Texts1.size(); ++i)
            Texts1[i]->setText(values[i]);
    }
    if (Totals->TxtFixedVatRate->text().isEmpty())
        Totals->TxtFixedVatRate->setText(TxtVatRate->text());
    JobStore::WriteMarker(Details->txtEntry[0]->text(), QStringLiteral("1"));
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
    if (!m_shown) {
        m_shown = shownJob();
        m_store.KeepLoaded(typedRecord());
    }
}

void FrmCurtainsAE::loadINI() {
    QStringList captions;
    for (int i = 1; i <= 12; ++i)
        captions << ReadINI(QStringLiteral("CheckList"), QStringLiteral("CheckList%1").arg(i),
                            QStringLiteral("checklist.ini"));
    Details->SetCheckListCaptions(captions);
}

// The document's money as it stands, with the deposit asked for on it.
void FrmCurtainsAE::CalGrandTotals() {
    Totals->Show(m_document.Totals());
    EstimateLetter->ShowDeposit();
}
