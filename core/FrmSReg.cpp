/*
 * Builds the company chooser and keeps two copies of the company list in step: the text TxtList2,
 * which m_store reads and saves, and the rows of MSFlexGrid2. The constructor lays out the
 * widgets, then calls Form_Load, which moves CN to the company list file, reads the stored text
 * and fills the grid. Each change goes the same way: it edits the grid (AddCompany, a rename),
 * rebuildList regenerates the text from the rows, Command10_Click saves it, and LoadTxtList2
 * parses it back, which renumbers the rows. Form_Unload releases CN once, from done or from the
 * destructor, whichever runs first.
 */
#include "core/FrmSReg.h"
#include "core/NamedButton.h"

#include "core/Form4.h"
#include "core/FrmNewJob.h"
#include "core/data/DataPrompts.h"
#include "core/model/modADO.h"
#include "platform/files/Ini.h"
#include "platform/runtime/AppInfo.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/EndProgram.h"
#include "platform/shell/Shell.h"
#include "platform/ui/FileNotSaved.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbInput.h"

#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Makes an invisible line edit that serves only as a named holder for a value, such as Text13 for
// a confirmed rename.
QLineEdit* hiddenBox(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setVisible(false);
    return e;
}

// Mouse releases on the grid reach the window's MouseUp handler.
class GridMouse : public QObject {
public:
    // The filter is parented to the form, so it is deleted with the form and m_form stays valid
    // for as long as the filter exists.
    GridMouse(FrmSReg* form) : QObject(form), m_form(form) {}
    // Forwards every release, including one on the header or on empty space. The base result is
    // returned, so the grid still handles the event itself.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease)
            m_form->MSFlexGrid2_MouseUp(ui::VbButton(static_cast<QMouseEvent*>(event)->button()));
        return QObject::eventFilter(watched, event);
    }

private:
    FrmSReg* m_form;
};

} // namespace

FrmSReg::FrmSReg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmSReg"));
    // There is no close box; with the empty reject() below, the window can only be left through
    // Continue or Close.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    lblWelcome = new QLabel(QStringLiteral("Welcome to Veltora Orvil"), this);
    lblWelcome->setObjectName(QStringLiteral("lblWelcome"));
    QFont big = lblWelcome->font();
    // Integer arithmetic: a 9-point font becomes 27 / 2 = 13 points, and an 8-point font becomes
    // 12.
    big.setPointSize(big.pointSize() * 3 / 2);
    big.setBold(true);
    lblWelcome->setFont(big);
    CmdContinue = NamedButton(this, "CmdContinue", QStringLiteral("Continue"));
    Command2 = NamedButton(this, "Command2", QStringLiteral("&Close"));
    Command6 = NamedButton(this, "Command6", QStringLiteral("Support / Help"));

    // The company grid and its commands: hidden from the start.
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    MSFlexGrid2 = new ui::FlexGrid(Frame1);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    // Column 0 holds the row number, 1 the company name and 2 the folder. Row 0 is the header, so
    // company n sits in row n.
    MSFlexGrid2->SetCols(3);
    MSFlexGrid2->SetRows(1);
    MSFlexGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Item views receive mouse events on their viewport, not on the view, so the filter goes
    // there.
    MSFlexGrid2->viewport()->installEventFilter(new GridMouse(this));
    Command9 =
        NamedButton(Frame1, "Command9", QStringLiteral("Create New Jobs Database for a new years trading"));
    Command12 = NamedButton(Frame1, "Command12", QStringLiteral("?"));
    auto* frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addWidget(MSFlexGrid2);
    auto* frameButtons = new QHBoxLayout;
    frameButtons->addWidget(Command9);
    frameButtons->addWidget(Command12);
    frameButtons->addStretch(1);
    frameLayout->addLayout(frameButtons);
    Frame1->setVisible(false);

    pMenu = new QMenu(this);
    pMenu->setObjectName(QStringLiteral("pMenu"));
    MunResetCompanyName = pMenu->addAction(QStringLiteral("Reset Company Name"));
    MunResetCompanyName->setObjectName(QStringLiteral("MunResetCompanyName"));

    Text13 = hiddenBox(this, "Text13");
    Text15 = hiddenBox(this, "Text15");
    // Command10 and Command16 stay hidden, but Command10_Click is still called directly after each
    // new company and each right-click.
    Command10 = NamedButton(this, "Command10", QStringLiteral("<<<save"));
    Command16 = NamedButton(this, "Command16", QStringLiteral("Save Path"));
    Command10->setVisible(false);
    Command16->setVisible(false);
    TxtCaption = hiddenBox(this, "TxtCaption");
    TxtCheckForLdb = hiddenBox(this, "TxtCheckForLdb");

    SSTab2 = new QTabWidget(this);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    auto* pathPage = new QWidget;
    TxtPath = new QLineEdit(pathPage);
    TxtPath->setObjectName(QStringLiteral("TxtPath"));
    cmdBrowse = NamedButton(pathPage, "cmdBrowse", QStringLiteral("..."));
    cmdHelp = NamedButton(pathPage, "cmdHelp", QStringLiteral("?"));
    auto* pathLayout = new QHBoxLayout(pathPage);
    pathLayout->addWidget(TxtPath, 1);
    pathLayout->addWidget(cmdBrowse);
    pathLayout->addWidget(cmdHelp);
    // The "Database" page is empty. Only the page index matters, in SSTab2_Click, where 1 means
    // the "Drop Box" page.
    SSTab2->addTab(new QWidget, QStringLiteral("Database"));
    SSTab2->addTab(pathPage, QStringLiteral("Drop Box"));
    SSTab2->setVisible(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command6);
    buttons->addStretch(1);
    buttons->addWidget(CmdContinue);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->addWidget(lblWelcome);
    layout->addWidget(Frame1, 1);
    layout->addWidget(SSTab2);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(520, 260);

    connect(CmdContinue, &QPushButton::clicked, this, &FrmSReg::CmdContinue_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmSReg::Command2_Click);
    connect(Command6, &QPushButton::clicked, this, &FrmSReg::Command6_Click);
    connect(Command9, &QPushButton::clicked, this, &FrmSReg::Command9_Click);
    connect(Command10, &QPushButton::clicked, this, &FrmSReg::Command10_Click);
    connect(Command12, &QPushButton::clicked, this, &FrmSReg::Command12_Click);
    connect(Command16, &QPushButton::clicked, this, &FrmSReg::Command16_Click);
    connect(MunResetCompanyName, &QAction::triggered, this, &FrmSReg::MunResetCompanyName_Click);
    connect(SSTab2, &QTabWidget::currentChanged, this, &FrmSReg::SSTab2_Click);
    connect(cmdBrowse, &QPushButton::clicked, this, &FrmSReg::cmdBrowse_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &FrmSReg::cmdHelp_Click);
    connect(TxtPath, &QLineEdit::textChanged, this, &FrmSReg::TxtPath_Change);

    // Form_Load runs last because it writes into the grid and needs every widget to exist.
    Form_Load();
}

FrmSReg::~FrmSReg() {
    Form_Unload();
}

void FrmSReg::Form_Load() {
    // CN moves to the company list file; a connection still open elsewhere is released.
    CloseMainConnection();
    // DbPath is set between closing and reopening the connection, so the reopened CN points at the
    // company list file.
    DbPath = rt::AppPath() + QStringLiteral("\\Dat\\Freg.mdb");
    OpenMainConnection(AskRetryOpen);
    m_store.Open();
    setWindowTitle(rt::AppTitle() + QLatin1Char(' '));
    // The column widths are given in twips and converted to pixels for the grid.
    const int widths[] = {500, 2500, 4000};
    for (int c = 0; c < 3; ++c)
        MSFlexGrid2->setColumnWidth(c, ui::TwipsToPixels(widths[c]));
    MSFlexGrid2->SetTextMatrix(0, 0, QStringLiteral("No"));
    MSFlexGrid2->SetTextMatrix(0, 1, QStringLiteral("Company Name"));
    MSFlexGrid2->SetTextMatrix(0, 2, QStringLiteral("Folder Path"));
    // The stored list is read back, so that a save keeps the companies of earlier sessions.
    TxtList2 = m_store.Memo();
    LoadTxtList2();
}

void FrmSReg::LoadTxtList2() {
    // The grid is cut back to the header row and then grown to one row per entry. For example,
    // three entries give four rows, numbered 1 to 3 below the header.
    const QList<companies::Entry> entries = companies::ParseList(TxtList2);
    // The highlighted line stays where it was, so a second right-click acts on it again.
    const int selected = MSFlexGrid2->currentRow();
    MSFlexGrid2->SetRows(1);
    MSFlexGrid2->SetRows(int(entries.size()) + 1);
    for (int i = 0; i < entries.size(); ++i) {
        MSFlexGrid2->SetTextMatrix(i + 1, 0, QString::number(i + 1));
        MSFlexGrid2->SetTextMatrix(i + 1, 1, entries[i].name);
        MSFlexGrid2->SetTextMatrix(i + 1, 2, entries[i].folder);
    }
    // A saved selection of -1 (none) or 0 (the header) is not restored. Neither is a row past the
    // end of a shorter list; that leaves no line highlighted.
    if (selected >= 1 && selected < MSFlexGrid2->Rows())
        MSFlexGrid2->setCurrentCell(selected, 1);
}

// Only columns 1 and 2 go into the text. The numbers in column 0 are not kept and are written
// again on the next LoadTxtList2.
void FrmSReg::rebuildList() {
    QList<companies::Entry> entries;
    for (int r = 1; r < MSFlexGrid2->Rows(); ++r)
        entries.append({MSFlexGrid2->TextMatrix(r, 1), MSFlexGrid2->TextMatrix(r, 2)});
    TxtList2 = companies::BuildList(entries);
}

void FrmSReg::AddCompany(const QString& name) {
    // The current row count is both the new row's index and its number, because row 0 is the
    // header. With two companies, Rows() is 3, and the new row 3 is numbered "3".
    const int row = MSFlexGrid2->Rows();
    MSFlexGrid2->SetRows(row + 1);
    MSFlexGrid2->SetTextMatrix(row, 0, QString::number(row));
    MSFlexGrid2->SetTextMatrix(row, 1, name);
    MSFlexGrid2->SetTextMatrix(row, 2, companies::ListFolder(name));
    // This changes only the grid and TxtList2; nothing is saved here. Command9_Click does the save
    // after the dialog closes.
    rebuildList();
}

void FrmSReg::CmdContinue_Click() {
    accept();
}

void FrmSReg::Command2_Click() {
    // Ends at once: no question, nothing saved.
    rt::EndProgram();
}

// Overriding reject() with an empty body means Escape does nothing, and so does any other reject()
// call. done() is reached only through accept().
void FrmSReg::reject() {
    // No close box; Escape does not leave the window either.
}

void FrmSReg::Command6_Click() {
    shell::OpenVendorPage(QStringLiteral("/support/"));
}

void FrmSReg::Command9_Click() {
    // The dialog lives on the stack. Chooser lets it call AddCompany on this window before it
    // closes.
    FrmNewJob dialog(this);
    dialog.Chooser = this;
    ui::ShowModal(dialog);
    // The list is saved and reloaded even when the dialog was cancelled; then the unchanged text
    // is simply written back.
    Command10_Click();
    LoadTxtList2();
}

void FrmSReg::Command10_Click() {
    // On failure, TxtList2 and the grid keep the unsaved list, so the next save writes it again.
    const SaveResult result = m_store.SaveMemo(TxtList2);
    if (result.status != SaveStatus::Saved)
        MsgBox(QStringLiteral("The list of companies could not be saved:\n") + result.error.description,
               vb::vbCritical);
}

void FrmSReg::Command12_Click() {
    MsgBox(QStringLiteral("To change the company name highlight the company line and right mouse click."),
           vb::vbInformation, QStringLiteral("Help Tip..."));
}

void FrmSReg::Command16_Click() {
    // A relative name; ResolvePath gives the full path only for the error message.
    const QString file = QStringLiteral("path.ini");
    rt::ErrorInfo error;
    // Each key is passed with its last saved value and its current value. The saved values are
    // updated only on success, so after a failure the next press writes the same changes again.
    if (WriteINIChanges(QStringLiteral("path"),
                        {{QStringLiteral("path1"), m_pathSaved, TxtPath->text()},
                         {QStringLiteral("path2"), m_captionSaved, TxtCaption->text()}},
                        file, nullptr, &error)) {
        m_pathSaved = TxtPath->text();
        m_captionSaved = TxtCaption->text();
    } else {
        ReportFileNotSaved(QStringLiteral("The path could not be saved."), rt::ResolvePath(file), error,
                           vb::vbCritical);
    }
}

QAction* FrmSReg::PopupMenu() {
    // Blocks at the cursor until an item is chosen or the menu is dismissed.
    return pMenu->exec(QCursor::pos());
}

void FrmSReg::MunResetCompanyName_Click() {
    Form4 dialog(this);
    dialog.OpenFor(MSFlexGrid2->TextMatrix(MSFlexGrid2->currentRow(), 1));
    ui::ShowModal(dialog);
    // When no name was confirmed, Text13 stays as MSFlexGrid2_MouseUp cleared it, and the rename
    // is skipped.
    if (const std::optional<QString> name = dialog.Name())
        Text13->setText(*name);
}

void FrmSReg::MSFlexGrid2_MouseUp(int button) {
    // Any left release enables Continue, even one on the header or on empty space.
    if (button == vb::vbLeftButton) {
        CmdContinue->setEnabled(true);
        return;
    }
    if (button != vb::vbRightButton)
        return;
    // The row is read before the menu opens, so the rename goes to the line that was highlighted
    // at the right-click.
    const int row = MSFlexGrid2->currentRow();
    // Cleared first, so a name from an earlier rename is not applied to this row.
    Text13->clear();
    if (PopupMenu() == MunResetCompanyName)
        MunResetCompanyName_Click();
    // Row 0 (the header) and -1 (no selection) are never renamed. A name of only spaces is
    // ignored.
    if (row >= 1 && !Text13->text().trimmed().isEmpty()) {
        // A new name goes into the list line as a new company's does, under the same rule.
        if (const QString refusal = companies::RefusalOf(Text13->text()); !refusal.isEmpty())
            MsgBox(refusal, vb::vbCritical);
        else
            MSFlexGrid2->SetTextMatrix(row, 1, Text13->text());
    }
    // The list is rebuilt, saved and reloaded after every right-click, even when the menu was
    // dismissed or the name refused.
    rebuildList();
    Command10_Click();
    LoadTxtList2();
}

void FrmSReg::SSTab2_Click(int page) {
    CmdContinue->setText(page == 1 ? QStringLiteral("Load From Drop Box") : QStringLiteral("Load Database"));
}

void FrmSReg::cmdBrowse_Click() {
    // Cancelling gives an empty name, which leaves TxtPath as it was.
    const QString file =
        GetOpenFileName(QStringLiteral("Open Link...."), rt::AppPath(), QStringLiteral("Link Files (*)"));
    if (!file.isEmpty())
        TxtPath->setText(file);
}

void FrmSReg::cmdHelp_Click() {
    shell::OpenVendorPage(QStringLiteral("/support/dropbox"));
}

void FrmSReg::TxtPath_Change() {
    const QString path = TxtPath->text();
    // Drops the last three characters and appends ".ini", so "abcdef" becomes "abc.ini". A path
    // shorter than three characters becomes just ".ini".
    TxtCheckForLdb->setText(path.left(std::max<qsizetype>(0, path.size() - 3)) + QStringLiteral(".ini"));
}

void FrmSReg::done(int result) {
    // Unloads before the base closes the dialog, so CN is released on the way out. The m_unloaded
    // guard then makes the destructor's call do nothing.
    Form_Unload();
    QDialog::done(result);
}

void FrmSReg::Form_Unload() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    // DbPath keeps naming Freg.mdb until the start-up points it at the main database.
    CloseMainConnection();
}
