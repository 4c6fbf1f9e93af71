/*
 * A dialog that receives a copy of a list's rows through SetSource, shows them, and writes them to
 * a workbook file. The user must first pick the save option, which enables browsing. Browsing
 * proposes a file name from the title, the first row's second cell and today's date. Extract then
 * writes the rows currently in the view, and m_source decides whether they are exported as
 * suppliers.
 */
#include "products/frmExcel.h"

#include "platform/ui/ListView.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/TabOrder.h"
#include "products/modExcel.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Used as the option's text and as the test in Combo1_Click and cmdExtract_Click, so all three
// must stay equal.
const QString kSaveOption = QStringLiteral("Save Info as Excel File");

} // namespace

frmExcel::frmExcel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmExcel"));
    setWindowTitle(QStringLiteral("Listview to Excel"));
    lblTitle = new QLabel(QStringLiteral("Veltora Export to Excel"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    lblTitle->setFont(titleFont);
    lvwListStatus = new ui::ListView(this);
    lvwListStatus->setObjectName(QStringLiteral("lvwListStatus"));
    lvwListStatus->SetView(3); // report
    cboList = new QComboBox(this);
    cboList->setObjectName(QStringLiteral("cboList"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItem(kSaveOption);
    Combo1->setPlaceholderText(QStringLiteral("Select Option"));
    // No option starts chosen, so the placeholder shows and Browse stays disabled until the user
    // picks the save option.
    Combo1->setCurrentIndex(-1);
    txbStatusFile = new QLineEdit(this);
    txbStatusFile->setObjectName(QStringLiteral("txbStatusFile"));
    // Read-only and without a length limit: the chosen path is used whole.
    txbStatusFile->setReadOnly(true);
    cmdBrowse = new QPushButton(QStringLiteral("...."), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdBrowse->setToolTip(QStringLiteral("Select where to save the file to.."));
    cmdBrowse->setEnabled(false);
    cmdExtract = new QPushButton(QStringLiteral("Extract"), this);
    cmdExtract->setObjectName(QStringLiteral("cmdExtract"));
    cmdExtract->setToolTip(QStringLiteral("Extract the selected list into an Excel spreadsheet...."));
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto* file = new QHBoxLayout;
    file->addWidget(Combo1);
    file->addWidget(txbStatusFile, 1);
    file->addWidget(cmdBrowse);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cboList);
    buttons->addStretch();
    buttons->addWidget(cmdExtract);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(lvwListStatus, 1);
    layout->addLayout(file);
    layout->addLayout(buttons);
    resize(720, 480);
    ui::SetTabOrder({lvwListStatus, Combo1, txbStatusFile, cmdBrowse, cboList, cmdExtract, cmdClose});

    // activated fires only on a user's choice, so the setCurrentIndex(-1) above never runs
    // Combo1_Click, while picking the same option again does.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    connect(cmdExtract, &QPushButton::clicked, this, [this] { cmdExtract_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

void frmExcel::SetSource(ExportSource source, const ListRows& rows) {
    m_source = source;
    ui::ColumnHeaders& headers = lvwListStatus->ColumnHeaders();
    headers.Clear();
    lvwListStatus->ListItems().Clear();
    cboList->clear();
    // A header with no width given falls back to the default width.
    for (qsizetype c = 0; c < rows.headers.size(); ++c)
        headers.Add(QString(), rows.headers[c], rows.widths.value(c, ui::ColumnHeaders::DefaultWidth));
    // The first cell becomes the item text and the rest become sub items; a short row leaves empty
    // cells through value().
    for (const QStringList& row : rows.rows) {
        ui::ListItem* to = lvwListStatus->ListItems().Add(QString(), row.value(0));
        for (int c = 1; c < rows.headers.size(); ++c)
            to->SetSubItems(c, row.value(c));
    }
    // Only the first row's second cell is offered here, and it feeds the proposed file name.
    if (!rows.rows.isEmpty())
        cboList->addItem(rows.rows.first().value(1));
}

ListRows frmExcel::Rows() const {
    return RowsShownBy(*lvwListStatus);
}

void frmExcel::Combo1_Click() {
    if (Combo1->currentText() != kSaveOption)
        return;
    // Choosing the option again clears a path picked earlier.
    txbStatusFile->clear();
    cmdBrowse->setEnabled(true);
}

void frmExcel::cmdBrowse_Click() {
    // The proposed name is placed in the user's home folder.
    const QString proposed =
        ProposedExportFileName(lblTitle->text(), cboList->currentText(), QDate::currentDate());
    // A cancelled dialog empties the box.
    txbStatusFile->setText(GetSaveFileName(QStringLiteral("Save Info as Excel File"),
                                           QDir::home().filePath(proposed),
                                           QStringLiteral("Excel workbook (*.xlsx)")));
}

void frmExcel::cmdExtract_Click() {
    // A missing path is reported before the option is checked; without the save option, Extract
    // does nothing and shows nothing.
    if (txbStatusFile->text().isEmpty()) {
        MsgBox(QStringLiteral("Please enter an Extract file name and location."), vb::vbExclamation,
               QStringLiteral("File Name"));
        return;
    }
    if (Combo1->currentText() != kSaveOption)
        return;
    // Rows are read back from the list view at this moment, not taken from what SetSource
    // received.
    ExportListToExcel(Rows(), m_source == ExportSource::Suppliers, txbStatusFile->text(), lblTitle->text(),
                      QStringLiteral("YES"));
}

void frmExcel::cmdClose_Click() {
    close();
}
