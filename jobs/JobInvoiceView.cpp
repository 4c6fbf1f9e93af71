/*
 * Builds the "Invoice/Work" page as a five-column grid. The grid holds the document type, the
 * document date with its picker button, the summary grid, the foot note and the read-only total.
 * AddPrintControls must run after the constructor. It puts the compile controls into the hidden
 * widget it is given and appends the print groups and the printing indicator as new rows of the
 * same grid. The event filter watches the date box and, once it exists, the product-list tick box.
 * It hands their events to the date refusal check and to ProductListLeft.
 */
#include "jobs/JobInvoiceView.h"

#include "core/data/EditorControls.h"
#include "platform/ui/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

JobInvoiceView::JobInvoiceView(QWidget* parent, JobDocument& document)
    : QWidget(parent), m_document(document) {
    setObjectName(QStringLiteral("Frame6"));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    // Typing is allowed but NoInsert keeps typed text out of the list.
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    txtDate = NewTextBox(this, QStringLiteral("txtDate"));
    Command31 = NewButton(this, QStringLiteral("Command31"), QStringLiteral("..."));
    MSFlexGrid3 = new ui::FlexGrid(this);
    MSFlexGrid3->setObjectName(QStringLiteral("MSFlexGrid3"));
    Check3 = new QCheckBox(QStringLiteral("Add Foot Note"), this);
    Check3->setObjectName(QStringLiteral("Check3"));
    TxtFootNote = new QPlainTextEdit(this);
    TxtFootNote->setObjectName(QStringLiteral("TxtFootNote"));
    TxtFootNote->setTabChangesFocus(true);
    // The note starts as "NOTE:  " and stays disabled until Check3 is ticked; Check3_Click keeps
    // the two in step.
    TxtFootNote->setPlainText(QStringLiteral("NOTE:  "));
    TxtFootNote->setEnabled(false);
    Text14 = NewTextBox(this, QStringLiteral("Text14"));
    Text14->setReadOnly(true);
    auto* invoicing = new QGridLayout(this);
    invoicing->addWidget(new QLabel(QStringLiteral("Document Type"), this), 0, 0);
    invoicing->addWidget(Combo2, 0, 1);
    invoicing->addWidget(new QLabel(QStringLiteral("Document  Date"), this), 0, 2);
    invoicing->addWidget(txtDate, 0, 3);
    invoicing->addWidget(Command31, 0, 4);
    invoicing->addWidget(MSFlexGrid3, 1, 0, 1, 5);
    invoicing->addWidget(Check3, 2, 0);
    invoicing->addWidget(TxtFootNote, 2, 1, 1, 2);
    invoicing->addWidget(new QLabel(QStringLiteral("Total Including Vat/Tax"), this), 2, 3);
    invoicing->addWidget(Text14, 2, 4);
    txtDate->installEventFilter(this);
    connect(Command31, &QPushButton::clicked, this, &JobInvoiceView::Command31_Click);
    connect(Check3, &QCheckBox::clicked, this, &JobInvoiceView::Check3_Click);
}

void JobInvoiceView::AddPrintControls(QWidget* hidden) {
    // Text1 starts at "N", the not-printed state.
    Text1 = new QLineEdit(QStringLiteral("N"), hidden);
    Text1->setObjectName(QStringLiteral("Text1"));
    Label15 = new QLabel(QStringLiteral("Total Vat/Tax: @"), hidden);
    Label15->setObjectName(QStringLiteral("Label15"));
    const char* const lists[] = {"Compile Wizard List", "Compile Product list. "};
    // Both boxes share the object name "Check7" and are told apart by the "Index" property, 0 and
    // 1; both start ticked.
    for (int i = 0; i < 2; ++i) {
        Check7[size_t(i)] = new QCheckBox(QString::fromLatin1(lists[i]), hidden);
        Check7[size_t(i)]->setObjectName(QStringLiteral("Check7"));
        Check7[size_t(i)]->setProperty("Index", i);
        Check7[size_t(i)]->setChecked(true);
    }
    // Only the product list's box is watched, for ProductListLeft.
    Check7[1]->installEventFilter(this);
    CmdCompile = NewButton(hidden, QStringLiteral("CmdCompile"), QStringLiteral("Compi&le Summary"));
    CmdCompileWizards =
        NewButton(hidden, QStringLiteral("CmdCompileWizards"), QStringLiteral("Complie Wizards"));

    auto* options = new QGroupBox(QStringLiteral("Print Options"), this);
    options->setObjectName(QStringLiteral("PrintOptions"));
    Command25 = NewButton(options, QStringLiteral("Command25"), QStringLiteral("Print D&ocument"));
    CmdPrint = NewButton(options, QStringLiteral("CmdPrint"), QStringLiteral("&Print Summary  Portrait"));
    // The portrait summary button is hidden and disabled here although its click is connected
    // below.
    CmdPrint->setVisible(false);
    CmdPrint->setEnabled(false);
    auto* optionsRow = new QHBoxLayout(options);
    optionsRow->addWidget(Command25);
    optionsRow->addWidget(CmdPrint);

    auto* sheets = new QGroupBox(QStringLiteral("*Print Work Sheets Etc"), this);
    sheets->setObjectName(QStringLiteral("PrintWorkSheets"));
    CmdPrintSummaryLandscape = NewButton(sheets, QStringLiteral("CmdPrintSummaryLandscape"),
                                         QStringLiteral("Print Summar&y With Prices"));
    CmdPrintSummaryLandscape->setEnabled(false);
    CmdPrintSummaryWithoutPrices = NewButton(sheets, QStringLiteral("CmdPrintSummaryWithoutPrices"),
                                             QStringLiteral("Print Summary &Without Prices"));
    Check5 = new QCheckBox(QStringLiteral("Add Remarks to printout"), sheets);
    Check5->setObjectName(QStringLiteral("Check5"));
    auto* sheetsGrid = new QGridLayout(sheets);
    sheetsGrid->addWidget(CmdPrintSummaryLandscape, 0, 0);
    sheetsGrid->addWidget(CmdPrintSummaryWithoutPrices, 0, 1);
    sheetsGrid->addWidget(Check5, 1, 0, 1, 2);

    picPrinting = new QLabel(QStringLiteral("Printing... Please wait"), this);
    picPrinting->setObjectName(QStringLiteral("picPrinting"));
    picPrinting->setVisible(false);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);

    // Relies on the constructor having installed a QGridLayout. Its rows 0 to 2 make rowCount 3,
    // so the groups land on rows 3 and 4 and the indicator on row 5.
    auto* grid = static_cast<QGridLayout*>(layout());
    const int row = grid->rowCount();
    // The work-sheet group takes the whole width, so its captions fit the editor's least width.
    grid->addWidget(options, row, 0, 1, 5);
    grid->addWidget(sheets, row + 1, 0, 1, 5);
    // The printing label and the progress bar share the last row, two columns and three columns,
    // and both start hidden.
    grid->addWidget(picPrinting, row + 2, 0, 1, 2);
    grid->addWidget(ProgressBar1, row + 2, 2, 1, 3);

    connect(CmdCompile, &QPushButton::clicked, this, &JobInvoiceView::CmdCompile_Click);
    connect(Command25, &QPushButton::clicked, this, &JobInvoiceView::Command25_Click);
    connect(CmdPrintSummaryLandscape, &QPushButton::clicked, this,
            &JobInvoiceView::CmdPrintSummaryLandscape_Click);
    connect(CmdPrintSummaryWithoutPrices, &QPushButton::clicked, this,
            &JobInvoiceView::CmdPrintSummaryWithoutPrices_Click);
    connect(CmdPrint, &QPushButton::clicked, this, &JobInvoiceView::CmdPrint_Click);
}

void JobInvoiceView::Command31_Click() {
    // With no PickDate set the button does nothing.
    if (PickDate)
        PickDate();
}

void JobInvoiceView::Check3_Click() {
    TxtFootNote->setEnabled(Check3->isChecked());
}

DateBox JobInvoiceView::DocumentDate() const {
    // The caption keeps the label's double space, so a refusal names the box as the page shows it.
    return {txtDate, QStringLiteral("Document  Date")};
}

bool JobInvoiceView::eventFilter(QObject* watched, QEvent* event) {
    // Check7 stays null until AddPrintControls, so before that this test never matches.
    if (watched == Check7[1] && event->type() == QEvent::FocusOut && ProductListLeft)
        ProductListLeft();
    // Every event of txtDate is passed on, and the call itself looks at the event; nothing is
    // consumed, as the base filter's answer is returned.
    if (watched == txtDate)
        TellDateRefusalOnLeaving(DocumentDate(), *event);
    return QWidget::eventFilter(watched, event);
}
