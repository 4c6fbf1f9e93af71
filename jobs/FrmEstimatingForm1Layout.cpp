/*
 * Builds the estimating window's controls into one vertical layout, from top to bottom: the menu
 * bar, the tool bar, the heading boxes with the product picker, a stack holding the grid or the
 * letter, the row of rates and totals, and the row of buttons. connectHandlers runs last because
 * it connects to controls that the build steps create. It routes grid cell moves, keys, focus
 * changes, menu items, tool bar keys and button clicks to the window's handlers. Controls built
 * hidden keep their fields and connections but take no room in the layout.
 */
#include "jobs/FrmEstimatingForm1.h"

#include "platform/ui/DataCombo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/Twips.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

// The estimating pages' controls, and the handlers they are connected to.

using namespace estimate;

namespace {

// A line edit parented to the window and named after its field, with optional starting text.
QLineEdit* box(QWidget* parent, const QString& name, const QString& text = QString()) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    return edit;
}

// A button built with visible set to false stays hidden when the window shows.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, bool visible = true) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setVisible(visible);
    return b;
}

// A control that no code shows.
template <class Control> Control* hidden(QWidget* parent, const char* name) {
    // The control is still parented and named, so its field can be used like any shown control.
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setVisible(false);
    return control;
}
} // namespace

void FrmEstimatingForm1::buildControls() {
    // The build order is the on-screen order; connectHandlers comes last because it needs every
    // control.
    auto* layout = new QVBoxLayout(this);
    buildMenu(*layout);
    buildToolBar(*layout);
    buildHeading(*layout);
    buildViews(*layout);
    buildTotals(*layout);
    buildButtons(*layout);
    connectHandlers();
    // The starting size of 15000 by 9000 twips, converted to pixels.
    resize(ui::TwipsToPixels(QSize(15000, 9000)));
}

// "&Options" (also the grid's context menu) and the hidden "&Help".
void FrmEstimatingForm1::buildMenu(QVBoxLayout& layout) {
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    mnuOptions = MenuBar->addMenu(QStringLiteral("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    // The lambda takes the field by reference, so each call both adds an item to "&Options" and
    // fills the member pointer for connectHandlers.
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
    // Hides only the menu's entry in the bar.
    mnuHelp->menuAction()->setVisible(false);
    // The window holds the item too, so F1 reaches it while its menu is hidden.
    addAction(mnuHelpItem);
    // setMenuBar places the bar at the top, above the tool bar.
    layout.setMenuBar(MenuBar);
}

// The tool bar's buttons by key, with their images in order.
void FrmEstimatingForm1::buildToolBar(QVBoxLayout& layout) {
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
    // Image numbers start at 1 and follow the array: "New" gets 1, "Save" 3 and "FontPlus" 18, so
    // inserting an entry shifts the images of every entry after it.
    int image = 1;
    for (const auto& [key, tip] : keys)
        tbToolBar->AddButton(QString::fromLatin1(key), QString::fromLatin1(key), image++,
                             QString::fromLatin1(tip));
    layout.addWidget(tbToolBar);
}

// The estimate's heading boxes, the hidden boxes and lists, and the product picker.
void FrmEstimatingForm1::buildHeading(QVBoxLayout& layout) {
    auto* head = new QFormLayout;
    txtEntry[0] = box(this, QStringLiteral("txtEntry0"));
    txtEntry[1] = box(this, QStringLiteral("txtEntry1"));
    // The name is limited to 100 characters.
    txtEntry[1]->setMaxLength(100);
    CusID = box(this, QStringLiteral("CusID"));
    txtCusAdd = box(this, QStringLiteral("txtCusAdd"));
    head->addRow(QStringLiteral("Estimate ID"), txtEntry[0]);
    head->addRow(QStringLiteral("Name"), txtEntry[1]);
    head->addRow(QStringLiteral("Customer No"), CusID);
    head->addRow(QStringLiteral("Address"), txtCusAdd);
    layout.addLayout(head);
    // Text2 to Text5 take the address parts from splitAddress; they and the grand total are never
    // shown.
    Text2 = box(this, QStringLiteral("Text2"));
    Text3 = box(this, QStringLiteral("Text3"));
    Text4 = box(this, QStringLiteral("Text4"));
    Text5 = box(this, QStringLiteral("Text5"));
    TxtGrandTotal = box(this, QStringLiteral("TxtGrandTotal"), QStringLiteral("0.00"));
    for (QLineEdit* unseen : {Text2, Text3, Text4, Text5, TxtGrandTotal})
        unseen->setVisible(false);
    TxtList2 = hidden<QPlainTextEdit>(this, "TxtList2");
    MSFlexGrid2 = hidden<ui::FlexGrid>(this, "MSFlexGrid2");
    // Six columns, as LoadTxtList2 fills them: the line number in column 0 and the five item
    // fields after it, with row 0 fixed for captions.
    MSFlexGrid2->SetCols(kItemFields + 1);
    MSFlexGrid2->SetRows(1);
    MSFlexGrid2->SetFixedRows(1);
    DataCombo1 = hidden<ui::DataCombo>(this, "DataCombo1");
    DataCombo2 = hidden<ui::DataCombo>(this, "DataCombo2");

    // The customer picker is hidden; the product picker is laid out visibly, and EnterCell and
    // moveOn show it only on the description column.
    nsdCustomer = hidden<ui::NSDataCombo>(this, "nsdCustomer");
    nsdProduct = new ui::NSDataCombo(this);
    nsdProduct->setObjectName(QStringLiteral("nsdProduct"));
    layout.addWidget(nsdProduct);
}

// The pages grid with its cell editor, or the letter in its place.
void FrmEstimatingForm1::buildViews(QVBoxLayout& layout) {
    Views = new QStackedWidget(this);
    Views->setObjectName(QStringLiteral("Views"));
    MSHFlexGrid1 = new ui::FlexGrid(Views);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    // A right click emits customContextMenuRequested, which connectHandlers turns into the
    // "&Options" popup.
    MSHFlexGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The current cell shows by its own pale back colour, not by a selection.
    MSHFlexGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    // Wrapping lets long descriptions fill the rows that HeightForLength raises.
    MSHFlexGrid1->setWordWrap(true);
    RichTextBox1 = new ui::RichTextBox(Views);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    Views->addWidget(MSHFlexGrid1);
    Views->addWidget(RichTextBox1);
    // The grid is page 0 of the stack and the letter page 1; stretch 1 gives the stack all spare
    // height.
    layout.addWidget(Views, 1);
    // The editor is a child of the grid's viewport, so it can be placed over a cell.
    txtEditor = new ui::RichTextBox(MSHFlexGrid1->viewport());
    txtEditor->setObjectName(QStringLiteral("txtEditor"));
    // The cell editor passes cell text through Sanitize and asks txtEditor_Accept before a commit.
    m_cellEditor = new ui::GridCellEditor(MSHFlexGrid1, txtEditor);
    m_cellEditor->SetCellText(Sanitize);
    m_cellEditor->SetAccept(
        [this](int row, int col, const QString& text) { return txtEditor_Accept(row, col, text); });
}

// The rates and the totals under the grid.
void FrmEstimatingForm1::buildTotals(QVBoxLayout& layout) {
    auto* sums = new QHBoxLayout;
    TxtDefaultProfitRate = box(this, QStringLiteral("TxtDefaultProfitRate"));
    TxtVatRate = box(this, QStringLiteral("TxtVatRate"));
    // Both rate boxes start empty.
    sums->addWidget(new QLabel(QStringLiteral("Default Mark Up % "), this));
    sums->addWidget(TxtDefaultProfitRate);
    sums->addWidget(new QLabel(QStringLiteral("Vat/Tax Rate"), this));
    sums->addWidget(TxtVatRate);
    // The order matches Cal's writes to TxtSubTotal 0 to 3: net, VAT, total and profit.
    const char* captions[] = {"Net Amount", "Vat", "Total Price", "Profit"};
    for (int i = 0; i < 4; ++i) {
        TxtSubTotal[i] = box(this, QStringLiteral("TxtSubTotal%1").arg(i), QStringLiteral("0.00"));
        // Read-only, so only Cal sets them.
        TxtSubTotal[i]->setReadOnly(true);
        sums->addWidget(new QLabel(QString::fromLatin1(captions[i]), this));
        sums->addWidget(TxtSubTotal[i]);
    }
    // Starts at "1" and is read-only; in the code shown, only the start and clear new page menu
    // items change it.
    TxtPages = box(this, QStringLiteral("TxtPages"), QStringLiteral("1"));
    TxtPages->setReadOnly(true);
    sums->addWidget(new QLabel(QStringLiteral("Pages"), this));
    sums->addWidget(TxtPages);
    layout.addLayout(sums);
}

// The command buttons, the hidden ones too.
void FrmEstimatingForm1::buildButtons(QVBoxLayout& layout) {
    auto* buttons = new QHBoxLayout;
    CmdPrintEP = button(this, "CmdPrintEP", QStringLiteral("Print EP with Prices"), false);
    CmdPrintEPR = button(this, "CmdPrintEPR", QStringLiteral("Print EP Work Sheet"), false);
    cmdShowLetter = button(this, "cmdShowLetter", QStringLiteral("Show Est Letter"));
    cmdPrintLetter = button(this, "cmdPrintLetter", QStringLiteral("Print Est Letter"));
    // The letter's print button starts disabled.
    cmdPrintLetter->setEnabled(false);
    cmdSaveAndClose = button(this, "cmdSaveAndClose", QStringLiteral("&Save and Close"));
    cmdExit = button(this, "cmdExit", QStringLiteral("E&xit"));
    cmdCancel = button(this, "cmdCancel", QStringLiteral("&Cancel"));
    cmdSave = button(this, "cmdSave", QStringLiteral("&Save"), false);
    cmdUsrHistory = button(this, "cmdUsrHistory", QStringLiteral("&Modification History"), false);
    // cmdNewNumber has no caption.
    cmdNewNumber = button(this, "cmdNewNumber", QString(), false);
    cmdReset = button(this, "cmdReset", QStringLiteral("Reset and Change Customers Details"), false);
    Command3 = button(this, "Command3", QStringLiteral("Update"), false);
    CmdAddItem[0] = button(this, "CmdAddItem0", QStringLiteral("Curtain Wizard"), false);
    cmdDeleteAll = button(this, "cmdDeleteAll", QStringLiteral("Delete all"), false);
    // Every button goes in one row in this order; the hidden ones take no room.
    for (QPushButton* b :
         {CmdPrintEP, CmdPrintEPR, cmdShowLetter, cmdPrintLetter, cmdSaveAndClose, cmdExit, cmdCancel,
          cmdSave, cmdUsrHistory, cmdNewNumber, cmdReset, Command3, CmdAddItem[0], cmdDeleteAll})
        buttons->addWidget(b);
    layout.addLayout(buttons);
}

void FrmEstimatingForm1::connectHandlers() {
    // Ignored while m_moving is set. Leave runs for the old cell before Enter runs for the new
    // one, and a row of -1 means there was no cell on that side.
    connect(MSHFlexGrid1, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int oldRow, int oldCol) {
                if (m_moving)
                    return;
                if (oldRow >= 0)
                    MSHFlexGrid1_LeaveCell(oldRow, oldCol);
                if (row >= 0)
                    MSHFlexGrid1_EnterCell(row, col);
            });
    // A double click on any cell reaches DblClick, which checks the column itself.
    connect(MSHFlexGrid1, &QTableWidget::cellDoubleClicked, this, &FrmEstimatingForm1::MSHFlexGrid1_DblClick);
    connect(MSHFlexGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { mnuOptions->popup(MSHFlexGrid1->viewport()->mapToGlobal(at)); });
    // Through these filters, the grid's keys and the rate boxes' focus-out events reach
    // eventFilter.
    MSHFlexGrid1->installEventFilter(this);
    TxtVatRate->installEventFilter(this);
    TxtDefaultProfitRate->installEventFilter(this);
    // Every change in the editor's text writes back.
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
    // "Update" records the cell and writes back, just as an editor change does.
    connect(Command3, &QPushButton::clicked, this, [this] {
        GetRowCol();
        UpdateTxtList();
    });
    // The one wizard button is index 0.
    connect(CmdAddItem[0], &QPushButton::clicked, this, [this] { CmdAddItem_Click(0); });
    connect(cmdDeleteAll, &QPushButton::clicked, this, &FrmEstimatingForm1::cmdDeleteAll_Click);
    connect(mnuHelpItem, &QAction::triggered, this, &FrmEstimatingForm1::Help_Click);
}
