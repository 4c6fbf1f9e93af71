#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace ui {
class FlexGrid;
}

// The job editor's page "Invoice/Work": the document type and date, the summary grid,
// the foot note, the total including tax, and the buttons that print the document and
// the work summaries. What the date button, the compile and the print buttons do is the
// editor's.
class JobInvoiceView : public QWidget {
public:
    explicit JobInvoiceView(QWidget* parent);

    // The print buttons and the printing indicator below the page. They are made after the
    // editor's totals column, which they follow in the focus order.
    void AddPrintControls();

    // "Add Foot Note": the foot note is typed only while it is ticked.
    void Check3_Click();

    QComboBox* Combo2; // "Document Type"
    QLineEdit* txtDate;
    QPushButton* Command31; // the document date's picker
    ui::FlexGrid* MSFlexGrid3;
    QCheckBox* Check3; // "Add Foot Note"
    QPlainTextEdit* TxtFootNote;
    QLineEdit* Text14;      // the total including tax
    QPushButton* Command25; // "Print Document"
    QPushButton* CmdPrint;  // the portrait summary
    QPushButton* CmdPrintSummaryLandscape;
    QPushButton* CmdPrintSummaryWithoutPrices;
    QCheckBox* Check5;    // "Add Remarks to printout"
    QWidget* picPrinting; // "Printing... Please wait"
    QProgressBar* ProgressBar1;
};
