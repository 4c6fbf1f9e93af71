#pragma once

#include "core/data/ListExport.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class ListView;
}

// "Listview to Excel": the rows on view of a list window, copied when the list hands them
// over, written to a workbook the user names.
class frmExcel : public QDialog, public IListExport {
    Q_OBJECT
public:
    explicit frmExcel(QWidget* parent = nullptr);

    QLabel* lblTitle;
    ui::ListView* lvwListStatus;
    QComboBox* cboList;
    QComboBox* Combo1;
    QLineEdit* txbStatusFile;
    QPushButton* cmdBrowse;
    QPushButton* cmdExtract;
    QPushButton* cmdClose;

    void SetSource(ExportSource source, const ListRows& rows) override;
    ListRows Rows() const;

    void Combo1_Click();
    void cmdBrowse_Click();
    void cmdExtract_Click();
    void cmdClose_Click();

private:
    ExportSource m_source = ExportSource::Products;
};
