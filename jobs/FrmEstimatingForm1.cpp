#include "jobs/FrmEstimatingForm1.h"

#include "core/BusinessInfo.h"
#include "core/data/EditorSave.h"
#include "core/data/ModificationHistory.h"
#include "core/data/PickerSources.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "core/model/Session.h"
#include "core/model/modADO.h"
#include "jobs/EstimatePrintout.h"
#include "jobs/model/IJobItemSink.h"
#include "jobs/model/JobLines.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/print/Printer.h"
#include "platform/rtf/TagFiller.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/ErrorInfo.h"
#include "platform/shell/Shell.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/Twips.h"
#include "reports/Mod_PrintView.h"
#include "reports/frmPreview.h"
#include "reports/modPrinting.h"

#include <QBoxLayout>
#include <QDate>
#include <QDir>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

using namespace estimate;

namespace {

const QColor kCurrentCell(255, 255, 192);
constexpr int kHeaderHeight = 500;
constexpr int kEditHeight = 2000;
constexpr int kLowRow = 1500;
const QString kViewOnly = QStringLiteral("VIEW ONLY");
constexpr int kItemFields = 5; // of a hidden item line

QLineEdit* box(QWidget* parent, const QString& name, const QString& text = QString()) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    return edit;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, bool visible = true) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setVisible(visible);
    return b;
}

// A control that no code shows.
template <class Control> Control* hidden(QWidget* parent, const char* name) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setVisible(false);
    return control;
}

bool isEditColumnForKeys(int col) {
    return col == kDescription || col == kRequiredQty || col == kWaste || col == kUnitPrice || col == kMarkUp;
}

} // namespace

FrmEstimatingForm1::FrmEstimatingForm1(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmEstimatingForm1"));
    setWindowTitle(QStringLiteral("Estimating Pages"));
    buildControls();
}

void FrmEstimatingForm1::SetJob(QPlainTextEdit* estimatingPages, const QString& status, IJobItemSink* items) {
    m_pages = estimatingPages;
    m_status = status;
    m_items = items;
}

void FrmEstimatingForm1::buildControls() {
    auto* layout = new QVBoxLayout(this);
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    mnuOptions = MenuBar->addMenu(QStringLiteral("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    const auto action = [this](QAction*& target, const char* name, const QString& caption) {
        target = mnuOptions->addAction(caption);
        target->setObjectName(QString::fromLatin1(name));
    };
    action(mnuStartNewPage, "mnuStartNewPage", QStringLiteral("Start New Page"));
    action(mnuClearNewPage, "mnuClearNewPage", QStringLiteral("Clear New Page"));
    action(mnuClearPrice, "mnuClearPrice", QStringLiteral("Clear price information in this row"));
    action(mnuInsertRow, "mnuInsertRow", QStringLiteral("Insert Row"));
    action(mnuDeleteRow, "mnuDeleteRow", QStringLiteral("Delete Row"));
    mnuHelp = MenuBar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpItem = mnuHelp->addAction(QStringLiteral("&Help"));
    mnuHelpItem->setObjectName(QStringLiteral("mnuHelpItem"));
    mnuHelpItem->setShortcut(QKeySequence(Qt::Key_F1));
    mnuHelp->menuAction()->setVisible(false);
    // The window holds the item too, so F1 reaches it while its menu is hidden.
    addAction(mnuHelpItem);
    layout->setMenuBar(MenuBar);

    tbToolBar = new ui::KeyedToolBar(this);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    const std::pair<const char*, const char*> keys[] = {
        {"New", "Add New Line"},
        {"Open", "Open"},
        {"Save", "Save"},
        {"Save As", "Save As"},
        {"Print", "Print View"},
        {"PrintWorkSheet", "Print Work Sheet(S) only"},
        {"Cut", "Cut"},
        {"Copy", "Copy"},
        {"Paste", "Paste"},
        {"Delete", "Delete Row"},
        {"Bold", "Bold"},
        {"Italic", "Italic"},
        {"Underline", "Underline"},
        {"Left", "Left Justify"},
        {"Center", "Center"},
        {"Right", "Right Justify"},
        // The two tool tips name the other direction; the keys decide what happens.
        {"FontMinus", "Change Font Command + 1"},
        {"FontPlus", "Change Font Command - 1"},
    };
    int image = 1;
    for (const auto& [key, tip] : keys)
        tbToolBar->AddButton(QString::fromLatin1(key), QString::fromLatin1(key), image++,
                             QString::fromLatin1(tip));
    layout->addWidget(tbToolBar);

    auto* head = new QFormLayout;
    txtEntry[0] = box(this, QStringLiteral("txtEntry0"));
    txtEntry[1] = box(this, QStringLiteral("txtEntry1"));
    txtEntry[1]->setMaxLength(100);
    CusID = box(this, QStringLiteral("CusID"));
    txtCusAdd = box(this, QStringLiteral("txtCusAdd"));
    head->addRow(QStringLiteral("Estimate ID"), txtEntry[0]);
    head->addRow(QStringLiteral("Name"), txtEntry[1]);
    head->addRow(QStringLiteral("Customer No"), CusID);
    head->addRow(QStringLiteral("Address"), txtCusAdd);
    layout->addLayout(head);
    Text2 = box(this, QStringLiteral("Text2"));
    Text3 = box(this, QStringLiteral("Text3"));
    Text4 = box(this, QStringLiteral("Text4"));
    Text5 = box(this, QStringLiteral("Text5"));
    TxtGrandTotal = box(this, QStringLiteral("TxtGrandTotal"), QStringLiteral("0.00"));
    for (QLineEdit* unseen : {Text2, Text3, Text4, Text5, TxtGrandTotal})
        unseen->setVisible(false);
    TxtList2 = hidden<QPlainTextEdit>(this, "TxtList2");
    MSFlexGrid2 = hidden<ui::FlexGrid>(this, "MSFlexGrid2");
    MSFlexGrid2->SetCols(kItemFields + 1);
    MSFlexGrid2->SetRows(1);
    MSFlexGrid2->SetFixedRows(1);
    DataCombo1 = hidden<ui::DataCombo>(this, "DataCombo1");
    DataCombo2 = hidden<ui::DataCombo>(this, "DataCombo2");

    nsdCustomer = hidden<ui::NSDataCombo>(this, "nsdCustomer");
    nsdProduct = new ui::NSDataCombo(this);
    nsdProduct->setObjectName(QStringLiteral("nsdProduct"));
    layout->addWidget(nsdProduct);

    Views = new QStackedWidget(this);
    Views->setObjectName(QStringLiteral("Views"));
    MSHFlexGrid1 = new ui::FlexGrid(Views);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The current cell shows by its own pale back colour, not by a selection.
    MSHFlexGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    MSHFlexGrid1->setWordWrap(true);
    RichTextBox1 = new ui::RichTextBox(Views);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    Views->addWidget(MSHFlexGrid1);
    Views->addWidget(RichTextBox1);
    layout->addWidget(Views, 1);
    txtEditor = new ui::RichTextBox(MSHFlexGrid1->viewport());
    txtEditor->setObjectName(QStringLiteral("txtEditor"));
    m_cellEditor = new ui::GridCellEditor(MSHFlexGrid1, txtEditor);
    m_cellEditor->SetCellText(Sanitize);

    auto* sums = new QHBoxLayout;
    TxtDefaultProfitRate = box(this, QStringLiteral("TxtDefaultProfitRate"));
    TxtVatRate = box(this, QStringLiteral("TxtVatRate"));
    sums->addWidget(new QLabel(QStringLiteral("Default Mark Up % "), this));
    sums->addWidget(TxtDefaultProfitRate);
    sums->addWidget(new QLabel(QStringLiteral("Vat/Tax Rate"), this));
    sums->addWidget(TxtVatRate);
    const char* captions[] = {"Net Amount", "Vat", "Total Price", "Profit"};
    for (int i = 0; i < 4; ++i) {
        TxtSubTotal[i] = box(this, QStringLiteral("TxtSubTotal%1").arg(i), QStringLiteral("0.00"));
        TxtSubTotal[i]->setReadOnly(true);
        sums->addWidget(new QLabel(QString::fromLatin1(captions[i]), this));
        sums->addWidget(TxtSubTotal[i]);
    }
    TxtPages = box(this, QStringLiteral("TxtPages"), QStringLiteral("1"));
    TxtPages->setReadOnly(true);
    sums->addWidget(new QLabel(QStringLiteral("Pages"), this));
    sums->addWidget(TxtPages);
    layout->addLayout(sums);

    auto* buttons = new QHBoxLayout;
    CmdPrintEP = button(this, "CmdPrintEP", QStringLiteral("Print EP with Prices"), false);
    CmdPrintEPR = button(this, "CmdPrintEPR", QStringLiteral("Print EP Work Sheet"), false);
    cmdShowLetter = button(this, "cmdShowLetter", QStringLiteral("Show Est Letter"));
    cmdPrintLetter = button(this, "cmdPrintLetter", QStringLiteral("Print Est Letter"));
    cmdPrintLetter->setEnabled(false);
    cmdSaveAndClose = button(this, "cmdSaveAndClose", QStringLiteral("&Save and Close"));
    cmdExit = button(this, "cmdExit", QStringLiteral("E&xit"));
    cmdCancel = button(this, "cmdCancel", QStringLiteral("&Cancel"));
    cmdSave = button(this, "cmdSave", QStringLiteral("&Save"), false);
    cmdUsrHistory = button(this, "cmdUsrHistory", QStringLiteral("&Modification History"), false);
    cmdNewNumber = button(this, "cmdNewNumber", QString(), false);
    cmdReset = button(this, "cmdReset", QStringLiteral("Reset and Change Customers Details"), false);
    Command3 = button(this, "Command3", QStringLiteral("Update"), false);
    CmdAddItem[0] = button(this, "CmdAddItem0", QStringLiteral("Curtain Wizard"), false);
    cmdDeleteAll = button(this, "cmdDeleteAll", QStringLiteral("Delete all"), false);
    for (QPushButton* b :
         {CmdPrintEP, CmdPrintEPR, cmdShowLetter, cmdPrintLetter, cmdSaveAndClose, cmdExit, cmdCancel,
          cmdSave, cmdUsrHistory, cmdNewNumber, cmdReset, Command3, CmdAddItem[0], cmdDeleteAll})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(MSHFlexGrid1, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int oldRow, int oldCol) {
                if (m_moving)
                    return;
                if (oldRow >= 0)
                    MSHFlexGrid1_LeaveCell(oldRow, oldCol);
                if (row >= 0)
                    MSHFlexGrid1_EnterCell(row, col);
            });
    connect(MSHFlexGrid1, &QTableWidget::cellDoubleClicked, this, &FrmEstimatingForm1::MSHFlexGrid1_DblClick);
    connect(MSHFlexGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { mnuOptions->popup(MSHFlexGrid1->viewport()->mapToGlobal(at)); });
    MSHFlexGrid1->installEventFilter(this);
    TxtVatRate->installEventFilter(this);
    connect(txtEditor, &QTextEdit::textChanged, this, &FrmEstimatingForm1::txtEditor_Change);
    connect(m_cellEditor, &ui::GridCellEditor::Committed, this, &FrmEstimatingForm1::txtEditor_Commit);
    connect(m_cellEditor, &ui::GridCellEditor::Cancelled, this, &FrmEstimatingForm1::txtEditor_Cancel);
    connect(mnuStartNewPage, &QAction::triggered, this, &FrmEstimatingForm1::mnuStartNewPage_Click);
    connect(mnuClearNewPage, &QAction::triggered, this, &FrmEstimatingForm1::mnuClearNewPage_Click);
    connect(mnuClearPrice, &QAction::triggered, this, &FrmEstimatingForm1::mnuClearPrice_Click);
    connect(mnuInsertRow, &QAction::triggered, this, &FrmEstimatingForm1::InsertRow);
    connect(mnuDeleteRow, &QAction::triggered, this, &FrmEstimatingForm1::DeleteRow);
    connect(tbToolBar, &ui::KeyedToolBar::ButtonClick, this, &FrmEstimatingForm1::tbToolBar_ButtonClick);
    connect(nsdProduct, &ui::NSDataCombo::Chosen, this, &FrmEstimatingForm1::nsdProduct_Click);
    connect(nsdCustomer, &ui::NSDataCombo::Chosen, this, &FrmEstimatingForm1::nsdCustomer_Click);
    connect(CmdPrintEP, &QPushButton::clicked, this, &FrmEstimatingForm1::CmdPrintEP_Click);
    connect(CmdPrintEPR, &QPushButton::clicked, this, &FrmEstimatingForm1::CmdPrintEPR_Click);
    connect(cmdShowLetter, &QPushButton::clicked, this, &FrmEstimatingForm1::cmdShowLetter_Click);
    connect(cmdPrintLetter, &QPushButton::clicked, this, &FrmEstimatingForm1::cmdPrintLetter_Click);
    connect(cmdSaveAndClose, &QPushButton::clicked, this, &FrmEstimatingForm1::cmdSaveAndClose_Click);
    connect(cmdExit, &QPushButton::clicked, this, &FrmEstimatingForm1::cmdExit_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmEstimatingForm1::cmdCancel_Click);
    connect(cmdUsrHistory, &QPushButton::clicked, this, &FrmEstimatingForm1::cmdUsrHistory_Click);
    connect(cmdNewNumber, &QPushButton::clicked, this, &FrmEstimatingForm1::cmdNewNumber_Click);
    connect(cmdReset, &QPushButton::clicked, this, &FrmEstimatingForm1::cmdReset_Click);
    connect(Command3, &QPushButton::clicked, this, [this] {
        GetRowCol();
        UpdateTxtList();
    });
    connect(CmdAddItem[0], &QPushButton::clicked, this, [this] { CmdAddItem_Click(0); });
    connect(cmdDeleteAll, &QPushButton::clicked, this, &FrmEstimatingForm1::cmdDeleteAll_Click);
    connect(mnuHelpItem, &QAction::triggered, this, &FrmEstimatingForm1::Help_Click);
    resize(ui::TwipsToPixels(QSize(15000, 9000)));
}

int FrmEstimatingForm1::ShowModal() {
    Form_Load();
    Form_Activate();
    return ui::ShowModal(*this);
}

void FrmEstimatingForm1::Form_Load() {
    if (m_loaded)
        return;
    m_loaded = true;
    if (m_status == kViewOnly)
        applyReadOnly();
    TxtVatRate->setText(BusinessInfo.VatTaxRate);
    fillDataCombos();
    const bool hasPages = m_pages && !m_pages->toPlainText().isEmpty();
    setWindowTitle(hasPages ? QStringLiteral("Edit Entry") : QStringLiteral("Create New Entry"));
    cmdUsrHistory->setEnabled(hasPages);
    setUpGrid();
    MSHFlexGrid1->setVisible(false);
    LoadSingles();
    // The page count follows the marks the pages hold.
    TxtPages->setText(QString::number(CountPages(gridLines())));
    gotoCell(1, kDescription);
    CmdFont_Click();
    Cal();
    if (TxtDefaultProfitRate->text().isEmpty())
        TxtDefaultProfitRate->setText(QStringLiteral("50"));
    MSHFlexGrid1->setVisible(true);
    paintCurrent(true);
    GetRowCol();
    setUpPickers();
    nsdProduct->setVisible(MSHFlexGrid1->currentColumn() == kDescription);
}

void FrmEstimatingForm1::Form_Activate() {
    splitAddress();
    CmdFont_Click();
    Cal();
}

void FrmEstimatingForm1::applyReadOnly() {
    MSHFlexGrid1->setEnabled(false);
    TxtDefaultProfitRate->setEnabled(false);
    TxtVatRate->setEnabled(false);
    mnuOptions->setEnabled(false);
    mnuOptions->menuAction()->setEnabled(false);
    cmdSaveAndClose->setEnabled(false);
    nsdProduct->setEnabled(false);
    tbToolBar->setVisible(false);
    CmdPrintEP->setVisible(true);
    CmdPrintEPR->setVisible(true);
}

void FrmEstimatingForm1::setUpGrid() {
    static const char* const headings[kColumns] = {
        "Row No",     "Page Cmd",   "Font Cmd", "Description", "Required Qty", "Waste%", "Total Qty",
        "Unit Price", "Net Amount", "Vat",      "Total Price", "Profit",       "Labour", "Mark Up%",
        "Unused",     "Unused",     "Unused",   "Wizard",      "Info"};
    MSHFlexGrid1->SetCols(kColumns);
    MSHFlexGrid1->SetRows(2);
    MSHFlexGrid1->SetFixedRows(1);
    MSHFlexGrid1->SetFixedCols(3);
    for (int c = 0; c < kColumns; ++c) {
        MSHFlexGrid1->SetTextMatrix(0, c, QString::fromLatin1(headings[c]));
        MSHFlexGrid1->SetColWidthTwips(c, c < kDescription ? 470 : c == kDescription ? 5500 : 1200);
    }
    MSHFlexGrid1->SetRowHeightTwips(0, kHeaderHeight);
}

void FrmEstimatingForm1::setUpPickers() {
    nsdCustomer->SetUp(CN, pick::CustomerDiscounts());
    nsdProduct->SetUp(CN, pick::ProductPrices());
}

// The two hidden lists; a list that cannot be read stays empty.
void FrmEstimatingForm1::fillDataCombos() {
    try {
        FillDataCombo(QStringLiteral("SELECT * FROM tbl_IC_Category"), QStringLiteral("CategoryName"),
                      *DataCombo2, QStringLiteral("PK"), 0);
        FillDataCombo(QStringLiteral("SELECT * FROM tbl_IC_Status"), QStringLiteral("StatusName"),
                      *DataCombo1, QStringLiteral("PK"), 0);
    } catch (const db::DbError& e) {
        ShowAndLogError(e, objectName(), QStringLiteral("Form_Load"));
    }
}

// --- Grid and text ------------------------------------------------------------------------

QList<Line> FrmEstimatingForm1::gridLines() const {
    QList<Line> lines;
    for (int r = 1; r < MSHFlexGrid1->Rows(); ++r) {
        Line line;
        for (int c = kPageCmd; c < kColumns; ++c)
            line.cell[c] = MSHFlexGrid1->TextMatrix(r, c);
        line.height = MSHFlexGrid1->RowHeightTwips(r);
        lines.append(line);
    }
    return lines;
}

void FrmEstimatingForm1::setGridLine(int row, const Line& line) {
    MSHFlexGrid1->SetTextMatrix(row, kRowNo, QString::number(row));
    for (int c = kPageCmd; c < kColumns; ++c)
        MSHFlexGrid1->SetTextMatrix(row, c, line.cell[c]);
}

void FrmEstimatingForm1::LoadSingles() {
    const QString text = m_pages ? m_pages->toPlainText() : QString();
    const QList<Line> lines = text.trimmed().isEmpty() ? QList<Line>{StarterLine()} : Read(text);
    m_moving = true;
    MSHFlexGrid1->SetRows(1);
    MSHFlexGrid1->SetRows(int(lines.size()) + 1);
    for (int r = 1; r <= lines.size(); ++r) {
        const Line& line = lines[r - 1];
        setGridLine(r, line);
        if (line.height)
            MSHFlexGrid1->SetRowHeightTwips(r, *line.height);
    }
    m_moving = false;
}

void FrmEstimatingForm1::LoadTxtList2() {
    const QList<QStringList> lines = joblines::Read(TxtList2->toPlainText(), kItemFields);
    MSFlexGrid2->SetRows(1);
    MSFlexGrid2->SetRows(int(lines.size()) + 1);
    for (int r = 1; r <= lines.size(); ++r) {
        MSFlexGrid2->SetTextMatrix(r, 0, QString::number(r));
        for (int c = 1; c <= kItemFields; ++c)
            MSFlexGrid2->SetTextMatrix(r, c, lines[r - 1][c - 1]);
    }
    TxtGrandTotal->setText(QStringLiteral("0.00"));
}

void FrmEstimatingForm1::cmdDeleteAll_Click() {
    TxtList2->clear();
    LoadTxtList2();
}

void FrmEstimatingForm1::GetRowCol() {
    m_row = MSHFlexGrid1->currentRow();
    m_col = MSHFlexGrid1->currentColumn();
}

void FrmEstimatingForm1::UpdateTxtList() {
    // A posted job's pages are only shown; what the window works out again is not kept.
    if (!m_pages || m_status == kViewOnly)
        return;
    if (m_writtenThisTurn) {
        m_writePending = true;
        return;
    }
    writePending();
}

void FrmEstimatingForm1::writePending() {
    m_writePending = false;
    if (!m_pages)
        return;
    // The box keeps LF line ends; the job editor stores them as CR LF.
    const QString text = Write(gridLines()).remove(QLatin1Char('\r'));
    if (text == m_pages->toPlainText())
        return;
    m_writtenThisTurn = true;
    QTimer::singleShot(0, this, [this] {
        m_writtenThisTurn = false;
        if (m_writePending)
            writePending();
    });
    m_pages->setPlainText(text);
}

void FrmEstimatingForm1::styleDescription(int row) {
    const auto style = StyleFor(MSHFlexGrid1->TextMatrix(row, kFontCmd));
    if (!style)
        return;
    MSHFlexGrid1->SetCellFontBold(row, kDescription, style->bold);
    MSHFlexGrid1->SetCellFontUnderline(row, kDescription, style->underline);
    MSHFlexGrid1->SetCellForeColor(row, kDescription, style->color);
}

void FrmEstimatingForm1::CmdFont_Click() {
    if (MSHFlexGrid1->currentColumn() != kDescription)
        return;
    for (int r = 1; r < MSHFlexGrid1->Rows(); ++r) {
        const QString description = MSHFlexGrid1->TextMatrix(r, kDescription);
        if (description.isEmpty())
            continue;
        if (const auto height = HeightForLength(description.size()))
            MSHFlexGrid1->SetRowHeightTwips(r, *height);
        styleDescription(r);
    }
}

void FrmEstimatingForm1::Cal() {
    QList<Line> lines = gridLines();
    const Totals totals =
        Calculate(lines, MSHFlexGrid1->currentRow() - 1, TxtVatRate->text(), TxtDefaultProfitRate->text());
    m_moving = true;
    for (int r = 1; r <= lines.size(); ++r)
        setGridLine(r, lines[r - 1]);
    m_moving = false;
    TxtSubTotal[0]->setText(totals.net);
    TxtSubTotal[1]->setText(totals.vat);
    TxtSubTotal[2]->setText(totals.total);
    TxtSubTotal[3]->setText(totals.profit);
    gotoCell(m_row, m_col);
}

void FrmEstimatingForm1::gotoCell(int row, int col) {
    if (row < 1 || row >= MSHFlexGrid1->Rows() || col < 0 || col >= kColumns)
        return;
    m_moving = true;
    MSHFlexGrid1->setCurrentCell(row, col);
    m_moving = false;
}

void FrmEstimatingForm1::paintCurrent(bool on) {
    const int row = MSHFlexGrid1->currentRow();
    const int col = MSHFlexGrid1->currentColumn();
    if (row >= MSHFlexGrid1->FixedRows() && col >= MSHFlexGrid1->FixedCols())
        MSHFlexGrid1->SetCellBackColor(row, col, on ? kCurrentCell : QColor());
}

void FrmEstimatingForm1::splitAddress() {
    const auto parts = SplitAddress(txtCusAdd->text());
    Text2->setText(parts[0]);
    Text3->setText(parts[1]);
    Text4->setText(parts[2]);
    Text5->setText(parts[3]);
}

// --- Cell editing --------------------------------------------------------------------------

void FrmEstimatingForm1::MSHFlexGrid1_EnterCell(int row, int col) {
    nsdProduct->setVisible(col == kDescription);
    m_cellEditor->Close();
    if (row >= 1 && col >= MSHFlexGrid1->FixedCols())
        MSHFlexGrid1->SetCellBackColor(row, col, kCurrentCell);
    GetRowCol();
    UpdateTxtList();
}

void FrmEstimatingForm1::MSHFlexGrid1_LeaveCell(int row, int col) {
    if (row >= 1 && col >= MSHFlexGrid1->FixedCols())
        MSHFlexGrid1->SetCellBackColor(row, col, QColor());
    GetRowCol();
    UpdateTxtList();
}

void FrmEstimatingForm1::MSHFlexGrid1_DblClick() {
    const int col = MSHFlexGrid1->currentColumn();
    if (col == kDescription || col == kRequiredQty || col == kWaste)
        openEditor();
}

bool FrmEstimatingForm1::MSHFlexGrid1_KeyPress(int key, const QString& text) {
    const int row = MSHFlexGrid1->currentRow();
    const int col = MSHFlexGrid1->currentColumn();
    if (row < 1)
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        moveOn();
        return true;
    }
    // Page and font commands change through the menu and the toolbar only, so that the
    // page count stays true.
    if (key == Qt::Key_Backspace && col >= MSHFlexGrid1->FixedCols()) {
        QString cell = MSHFlexGrid1->TextMatrix(row, col);
        cell.chop(1);
        MSHFlexGrid1->SetTextMatrix(row, col, cell);
        UpdateTxtList();
        return true;
    }
    if (key == Qt::Key_Escape || text.isEmpty() || !text.at(0).isPrint() || !isEditColumnForKeys(col))
        return false;
    openEditor(); // the key only opens the editor; it is not typed
    return true;
}

void FrmEstimatingForm1::openEditor() {
    const int row = MSHFlexGrid1->currentRow();
    const int col = MSHFlexGrid1->currentColumn();
    if (row < 1 || col < MSHFlexGrid1->FixedCols() || !MSHFlexGrid1->isEnabled())
        return;
    m_editRow = row;
    m_heightBeforeEdit = MSHFlexGrid1->RowHeightTwips(row);
    if (m_heightBeforeEdit < kLowRow)
        MSHFlexGrid1->SetRowHeightTwips(row, kEditHeight);
    nsdProduct->setVisible(false);
    m_cellEditor->Open(row, col);
    if (col == kDescription)
        txtEditor->moveCursor(QTextCursor::End);
}

void FrmEstimatingForm1::txtEditor_Change() {
    GetRowCol();
    UpdateTxtList();
}

// Enter has written the (sanitized) text into the cell.
void FrmEstimatingForm1::txtEditor_Commit(int /*row*/, int col, const QString& text) {
    if (col == kDescription)
        CmdFont_Click();
    Cal();
    moveOn();
    if (m_editRow >= 1 && m_editRow < MSHFlexGrid1->Rows()) {
        MSHFlexGrid1->SetRowHeightTwips(m_editRow, m_heightBeforeEdit);
        if (const auto height = HeightForLength(text.size()))
            MSHFlexGrid1->SetRowHeightTwips(m_editRow, *height);
    }
    m_editRow = -1;
    UpdateTxtList();
}

// Esc leaves the cell as it was, with the height its line had before editing.
void FrmEstimatingForm1::txtEditor_Cancel() {
    if (m_editRow >= 1 && m_editRow < MSHFlexGrid1->Rows())
        MSHFlexGrid1->SetRowHeightTwips(m_editRow, m_heightBeforeEdit);
    m_editRow = -1;
}

void FrmEstimatingForm1::moveOn() {
    m_cellEditor->Close();
    int row = MSHFlexGrid1->currentRow();
    int col = MSHFlexGrid1->currentColumn() + 1;
    if (col >= kColumns) {
        col = kDescription;
        row = row + 1 < MSHFlexGrid1->Rows() ? row + 1 : 1;
    }
    MSHFlexGrid1->setCurrentCell(row, col);
    MSHFlexGrid1->scrollTo(MSHFlexGrid1->model()->index(row, col));
    nsdProduct->setVisible(col == kDescription);
    MSHFlexGrid1->setFocus();
}

bool FrmEstimatingForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == MSHFlexGrid1 && !m_cellEditor->IsOpen())
            return MSHFlexGrid1_KeyPress(key->key(), key->text());
    }
    if (watched == TxtVatRate && event->type() == QEvent::FocusOut)
        TxtVatRate_LostFocus();
    return QDialog::eventFilter(watched, event);
}

// --- "&Options" ---------------------------------------------------------------------------

void FrmEstimatingForm1::mnuStartNewPage_Click() {
    const int row = MSHFlexGrid1->currentRow();
    if (row <= 1 || MSHFlexGrid1->TextMatrix(row, kPageCmd) == kNewPage)
        return;
    MSHFlexGrid1->SetTextMatrix(row, kPageCmd, kNewPage);
    TxtPages->setText(QString::number(TxtPages->text().toInt() + 1));
    GetRowCol();
    UpdateTxtList();
}

void FrmEstimatingForm1::mnuClearNewPage_Click() {
    const int row = MSHFlexGrid1->currentRow();
    if (row < 1 || MSHFlexGrid1->TextMatrix(row, kPageCmd) != kNewPage) {
        MsgBox(QStringLiteral("Error No page starts from this line"), vb::vbInformation);
        return;
    }
    MSHFlexGrid1->SetTextMatrix(row, kPageCmd, QString());
    TxtPages->setText(QString::number(TxtPages->text().toInt() - 1));
    GetRowCol();
    UpdateTxtList();
}

void FrmEstimatingForm1::mnuClearPrice_Click() {
    const int row = MSHFlexGrid1->currentRow();
    if (row < 1)
        return;
    if (MsgBox(QStringLiteral("Data all price information in Row %1.  Yes/No?").arg(row), vb::vbYesNo,
               QStringLiteral("Delete...")) == vb::vbYes)
        for (int c = kRequiredQty; c < kColumns; ++c)
            MSHFlexGrid1->SetTextMatrix(row, c, QString());
    Cal();
    UpdateTxtList();
}

void FrmEstimatingForm1::InsertRow() {
    const int row = std::max(1, MSHFlexGrid1->currentRow());
    const int last = MSHFlexGrid1->Rows();
    MSHFlexGrid1->SetRows(last + 1);
    MSHFlexGrid1->SetTextMatrix(last, kRowNo, QString::number(last));
    // A line keeps its height when it moves.
    for (int r = last; r > row; --r) {
        for (int c = kPageCmd; c < kColumns; ++c)
            MSHFlexGrid1->SetTextMatrix(r, c, MSHFlexGrid1->TextMatrix(r - 1, c));
        MSHFlexGrid1->SetRowHeightTwips(r, MSHFlexGrid1->RowHeightTwips(r - 1));
    }
    for (int c = kPageCmd; c < kColumns; ++c)
        MSHFlexGrid1->SetTextMatrix(row, c, QString());
    MSHFlexGrid1->SetTextMatrix(row, kFontCmd, QStringLiteral("1"));
    CmdFont_Click();
    UpdateTxtList();
}

void FrmEstimatingForm1::DeleteRow() {
    const int row = MSHFlexGrid1->currentRow();
    const int last = MSHFlexGrid1->Rows() - 1;
    if (last >= 2 && row >= 1) {
        bool filled = false;
        for (int c = kPageCmd; c < kColumns && !filled; ++c)
            filled = !MSHFlexGrid1->TextMatrix(row, c).isEmpty();
        if (!filled || MsgBox(QStringLiteral("Data in Row %1.  Delete anyway?").arg(row), vb::vbYesNo,
                              QStringLiteral("Delete Row...")) == vb::vbYes) {
            for (int r = row; r < last; ++r) {
                for (int c = kPageCmd; c < kColumns; ++c)
                    MSHFlexGrid1->SetTextMatrix(r, c, MSHFlexGrid1->TextMatrix(r + 1, c));
                MSHFlexGrid1->SetRowHeightTwips(r, MSHFlexGrid1->RowHeightTwips(r + 1));
            }
            if (row == last)
                gotoCell(row - 1, std::max(MSHFlexGrid1->currentColumn(), 0));
            m_moving = true;
            MSHFlexGrid1->SetRows(last);
            m_moving = false;
            GetRowCol();
        }
    }
    CmdFont_Click();
    Cal();
    UpdateTxtList();
}

void FrmEstimatingForm1::TxtVatRate_LostFocus() {
    Cal();
    UpdateTxtList();
}

// --- Toolbar and product -------------------------------------------------------------------

void FrmEstimatingForm1::tbToolBar_ButtonClick(const QString& key) {
    GetRowCol();
    const int row = MSHFlexGrid1->currentRow();
    const int col = MSHFlexGrid1->currentColumn();
    if (key == QLatin1String("New")) {
        const int added = MSHFlexGrid1->Rows();
        MSHFlexGrid1->SetRows(added + 1);
        MSHFlexGrid1->SetTextMatrix(added, kRowNo, QString::number(added));
        MSHFlexGrid1->SetTextMatrix(added, kFontCmd, MSHFlexGrid1->TextMatrix(added - 1, kFontCmd));
        MSHFlexGrid1->setCurrentCell(added, std::max(col, int(kDescription)));
        paintCurrent(true);
    } else if (key == QLatin1String("Save")) {
        UpdateTxtList();
    } else if (key == QLatin1String("Print")) {
        printEstimate(false);
    } else if (key == QLatin1String("PrintWorkSheet")) {
        printEstimate(true);
    } else if (key == QLatin1String("Delete")) {
        DeleteRow();
    } else if (row >= 1 && (key == QLatin1String("Bold") || key == QLatin1String("Italic") ||
                            key == QLatin1String("Underline"))) {
        if (key == QLatin1String("Bold"))
            MSHFlexGrid1->SetCellFontBold(row, col, !MSHFlexGrid1->CellFontBold(row, col));
        else if (key == QLatin1String("Italic"))
            MSHFlexGrid1->SetCellFontItalic(row, col, !MSHFlexGrid1->CellFontItalic(row, col));
        else
            MSHFlexGrid1->SetCellFontUnderline(row, col, !MSHFlexGrid1->CellFontUnderline(row, col));
    } else if (row >= 1 && (key == QLatin1String("FontPlus") || key == QLatin1String("FontMinus"))) {
        const QString code =
            StepFontCmd(MSHFlexGrid1->TextMatrix(row, kFontCmd), key == QLatin1String("FontPlus") ? 1 : -1);
        MSHFlexGrid1->SetTextMatrix(row, kFontCmd, code);
        if (const auto style = StyleFor(code)) {
            MSHFlexGrid1->SetCellFontBold(row, col, style->bold);
            MSHFlexGrid1->SetCellFontUnderline(row, col, style->underline);
            MSHFlexGrid1->SetCellForeColor(row, col, style->color);
        }
        UpdateTxtList();
    }
}

void FrmEstimatingForm1::nsdProduct_Click() {
    GetRowCol();
    const int row = MSHFlexGrid1->currentRow();
    if (row < 1 || !nsdProduct->isEnabled())
        return;
    if (!MSHFlexGrid1->TextMatrix(row, kDescription).isEmpty() &&
        MsgBox(QStringLiteral("Replace Date in Row %1.  yes or No?").arg(row),
               vb::vbYesNo | vb::vbDefaultButton2, QStringLiteral("Replace Data...")) != vb::vbYes)
        return;
    QList<Line> lines = gridLines();
    Line& line = lines[row - 1];
    // Column 0 of the list is the picker's own text; the fields follow from 1.
    const Product product{nsdProduct->Text(),    nsdProduct->Column(1), nsdProduct->Column(2),
                          nsdProduct->Column(3), nsdProduct->Column(4), nsdProduct->Column(5),
                          nsdProduct->Column(7)};
    const auto height = FillFromProduct(line, product, TxtVatRate->text());
    for (int c = kPageCmd; c < kColumns; ++c)
        line.cell[c] = Sanitize(line.cell[c]);
    setGridLine(row, line);
    if (height)
        MSHFlexGrid1->SetRowHeightTwips(row, *height);
    CmdFont_Click();
    Cal();
    UpdateTxtList();
}

// --- Printouts and letter -------------------------------------------------------------------

void FrmEstimatingForm1::printEstimate(bool workSheet) {
    GetRowCol();
    paintCurrent(false);
    m_workSheet = workSheet;
    PrintReport1();
}

void FrmEstimatingForm1::PrintReport1() {
    PrintRequest request;
    request.estimateId = txtEntry[0]->text();
    request.name = txtEntry[1]->text();
    request.customerId = CusID->text();
    request.address = txtCusAdd->text();
    for (int c = 0; c < kColumns; ++c)
        request.headings << MSHFlexGrid1->TextMatrix(0, c);
    request.lines = gridLines();
    request.subTotals = {TxtSubTotal[0]->text(), TxtSubTotal[1]->text(), TxtSubTotal[2]->text()};
    request.workSheet = m_workSheet;
    request.pictureFolder = rt::AppPath();
    m_workSheet = false;
    bool printed = false;
    try {
        printed = PrintEstimate(request);
    } catch (const rt::ErrorInfo& error) {
        ShowPrinterError(error);
    }
    // The printout walks the grid line by line, so the last line is left the current one.
    if (printed)
        gotoCell(MSHFlexGrid1->Rows() - 1, std::max(0, MSHFlexGrid1->currentColumn()));
}

void FrmEstimatingForm1::CmdPrintEP_Click() {
    printEstimate(false);
}

void FrmEstimatingForm1::CmdPrintEPR_Click() {
    printEstimate(true);
}

void FrmEstimatingForm1::fillestimate() {
    const QString staff = ui::MdiHost() ? ui::MdiHost()->PanelText(3) : QString();
    const QString name = txtEntry[1]->text();
    const QList<std::pair<QString, QString>> tags = {
        {QStringLiteral("#ToDaysDate#"),
         QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)},
        {QStringLiteral("#AccountNumber#"), CusID->text()},
        {QStringLiteral("#FullName#"), name},
        {QStringLiteral("#FirstName#"), name},
        {QStringLiteral("#Address#"), Text2->text()},
        {QStringLiteral("#Address1#"), Text3->text()},
        {QStringLiteral("#Address2#"), Text4->text()},
        {QStringLiteral("#PostCode1#"), Text5->text()},
        {QStringLiteral("#StaffName#"), staff},
        {QStringLiteral("#MyCompanyName#"), BusinessInfo.CompanyName},
        {QStringLiteral("#MyCompanyaddress1#"), BusinessInfo.Address},
        {QStringLiteral("#MyCompanyAddress2#"), BusinessInfo.Address1},
        {QStringLiteral("#MyCompanyAddress3#"), BusinessInfo.Address2},
        {QStringLiteral("#MyCompanyPostcode#"), BusinessInfo.PostCode},
        {QStringLiteral("#MyCompanyTelephone#"), BusinessInfo.ContactInfo},
        {QStringLiteral("#MyCompanyFax#"), BusinessInfo.FaxNo},
        {QStringLiteral("#MyCompanyWebsite#"), BusinessInfo.WebAddress},
        {QStringLiteral("#MyCompanyEmail#"), BusinessInfo.EmailAddress},
        {QStringLiteral("#MyCompanyVatNumber#"), BusinessInfo.VatTaxNo},
    };
    rtf::FillTags(*RichTextBox1->document(), tags);
}

void FrmEstimatingForm1::cmdShowLetter_Click() {
    if (CusID->text().isEmpty()) {
        MsgBox(QStringLiteral("No customer details found Plaese enter them and try this option again"),
               vb::vbInformation);
        return;
    }
    // A template that cannot be read leaves the letter as it was.
    RichTextBox1->LoadFile(QDir(rt::AppPath()).filePath(QStringLiteral("DefaultEstimate.RTF")));
    fillestimate();
    const bool showLetter = Views->currentWidget() == MSHFlexGrid1;
    Views->setCurrentWidget(showLetter ? static_cast<QWidget*>(RichTextBox1) : MSHFlexGrid1);
    cmdShowLetter->setText(showLetter ? QStringLiteral("Show Est Data") : QStringLiteral("Show Est Letter"));
    cmdPrintLetter->setEnabled(showLetter);
}

void FrmEstimatingForm1::cmdPrintLetter_Click() {
    frmPreview preview(this);
    preview.SetPrintButton(QStringLiteral("Print Est"), [this] {
        try {
            PrintRichText(*RichTextBox1, 1440, 1440, 1440, 1440);
        } catch (const rt::ErrorInfo& error) {
            ShowPrinterError(error);
        }
    });
    PreviewRichText(preview, *RichTextBox1, 1400, 1400, 1400, 1400, print::CurrentPrinter().Orientation());
}

// --- Closing and hidden buttons ---------------------------------------------------------------

void FrmEstimatingForm1::cmdSaveAndClose_Click() {
    GetRowCol();
    UpdateTxtList();
    accept();
}

void FrmEstimatingForm1::cmdExit_Click() {
    reject();
}

void FrmEstimatingForm1::cmdCancel_Click() {
    reject();
}

void FrmEstimatingForm1::done(int result) {
    // A write held back to the end of this turn is not lost by closing.
    if (m_writePending)
        writePending();
    QDialog::done(result);
}

void FrmEstimatingForm1::Help_Click() {
    shell::OpenVendorPage(QStringLiteral("/support/"));
}

void FrmEstimatingForm1::cmdUsrHistory_Click() {
    ShowModificationHistory(db::Recordset());
}

void FrmEstimatingForm1::cmdNewNumber_Click() {
    // No number taken (the user has been told why): the box keeps what it held.
    const std::optional<int> number =
        TakeNumber(QStringLiteral("tbl_AR_Curtains"), objectName(), QStringLiteral("cmdNewNumber_Click"));
    if (number)
        txtEntry[0]->setText(
            FormatCode(QString::number(*number), QStringLiteral("ET-"), QStringLiteral("00000")));
}

void FrmEstimatingForm1::cmdReset_Click() {
    if (MsgBox(QStringLiteral("Deleting Customers Details  Are You Sure? \r\n"
                              "Putting in a new Customers Details could change a Jobs Estimate for this "
                              "customer."),
               vb::vbYesNo | vb::vbDefaultButton2, QStringLiteral("Delete Item...")) != vb::vbYes)
        return;
    nsdCustomer->setVisible(true);
    nsdCustomer->SetHold(true);
    nsdCustomer->Clear();
    nsdCustomer->SetHold(false);
    CusID->clear();
    txtEntry[1]->clear();
    txtCusAdd->clear();
}

void FrmEstimatingForm1::nsdCustomer_Click() {
    txtEntry[1]->setText(nsdCustomer->Column(2));
    CusID->setText(nsdCustomer->Column(1));
    QString address = nsdCustomer->Column(3);
    for (int c = 4; c <= 6; ++c)
        if (!nsdCustomer->Column(c).isEmpty())
            address += QLatin1Char(',') + nsdCustomer->Column(c);
    txtCusAdd->setText(address);
    nsdCustomer->setVisible(false);
    splitAddress();
}

void FrmEstimatingForm1::CmdAddItem_Click(int index) {
    if (index != 0 || !ui::MdiHost())
        return;
    ItemWizardOpening opening;
    opening.sink = m_items;
    ui::MdiHost()->ShowModalForm(QStringLiteral("MainWizard"), [&opening](QWidget& wizard) {
        if (auto* w = dynamic_cast<IJobItemWizard*>(&wizard))
            w->OpenForJob(opening);
    });
}
