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

    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    connect(cmdExtract, &QPushButton::clicked, this, [this] { cmdExtract_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

void frmExcel::SetSource(ExportSource source, const ui::ListView& list) {
    m_source = source;
    ui::ColumnHeaders& headers = lvwListStatus->ColumnHeaders();
    headers.Clear();
    lvwListStatus->ListItems().Clear();
    cboList->clear();
    for (int c = 1; c <= list.ColumnHeaders().Count(); ++c) {
        const ui::ColumnHeader* header = list.ColumnHeaders().Item(c);
        headers.Add(QString(), header->Text(), header->Width());
    }
    const int columns = list.ColumnHeaders().Count();
    for (int r = 1; r <= list.ListItems().Count(); ++r) {
        const ui::ListItem* from = list.ListItems().Item(r);
        ui::ListItem* to = lvwListStatus->ListItems().Add(QString(), from->Text());
        for (int c = 1; c < columns; ++c)
            to->SetSubItems(c, from->SubItems(c));
        if (r == 1)
            cboList->addItem(from->SubItems(1));
    }
}

ExportList frmExcel::Rows() const {
    ExportList rows;
    const ui::ColumnHeaders& headers = lvwListStatus->ColumnHeaders();
    for (int c = 1; c <= headers.Count(); ++c)
        rows.headers << headers.Item(c)->Text();
    for (int r = 1; r <= lvwListStatus->ListItems().Count(); ++r) {
        const ui::ListItem* item = lvwListStatus->ListItems().Item(r);
        QStringList row{item->Text()};
        for (int c = 1; c < headers.Count(); ++c)
            row << item->SubItems(c);
        rows.rows << row;
    }
    return rows;
}

void frmExcel::Combo1_Click() {
    if (Combo1->currentText() != kSaveOption)
        return;
    txbStatusFile->clear();
    cmdBrowse->setEnabled(true);
}

void frmExcel::cmdBrowse_Click() {
    const QString proposed =
        ProposedExportFileName(lblTitle->text(), cboList->currentText(), QDate::currentDate());
    // A cancelled dialog empties the box.
    txbStatusFile->setText(GetSaveFileName(QStringLiteral("Save Info as Excel File"),
                                           QDir::home().filePath(proposed),
                                           QStringLiteral("Excel workbook (*.xlsx)")));
}

void frmExcel::cmdExtract_Click() {
    if (txbStatusFile->text().isEmpty()) {
        MsgBox(QStringLiteral("Please enter an Extract file name and location."), vb::vbExclamation,
               QStringLiteral("File Name"));
        return;
    }
    if (Combo1->currentText() != kSaveOption)
        return;
    ExportListToExcel(Rows(), m_source == ExportSource::Suppliers, txbStatusFile->text(), lblTitle->text(),
                      QStringLiteral("YES"));
}

void frmExcel::cmdClose_Click() {
    close();
}
