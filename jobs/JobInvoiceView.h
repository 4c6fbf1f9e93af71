#pragma once

#include "core/data/DateBoxes.h"

#include <QWidget>
#include <array>
#include <functional>

class JobDocument;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace jobprint {
struct JobPrintout;
}

namespace ui {
class FlexGrid;
}

// The job editor's page "Invoice/Work": the document type and date, the summary grid,
// the foot note, the total including tax, and the buttons that print the document and
// the work summaries. The summary and the printouts take the job's lines and money from
// its document; the rest of the job (its customer, the date picker, the editor's cancel)
// is the editor's, asked for through the callbacks.
class JobInvoiceView : public QWidget {
public:
    JobInvoiceView(QWidget* parent, JobDocument& document);

    // The summary's unseen controls (into `hidden`), then the print buttons and the
    // printing indicator below the page. They are made after the editor's totals column,
    // which they follow in the focus order.
    void AddPrintControls(QWidget* hidden);

    // The document date's button: the editor's date picker writes into txtDate.
    std::function<void()> PickDate;
    // A printout's customer, address, deposit and notes, as the editor's boxes hold them.
    std::function<void(jobprint::JobPrintout&)> FillPrintout;
    // True when the figures a printout is drawn from are those the editor's save takes (the VAT
    // rate and the totals, the deposit percentage); otherwise the refusal has been told and
    // nothing is printed.
    std::function<bool()> PrintableFigures;
    // What went out on paper is kept: the editor's cancel is locked.
    std::function<void()> LockCancel;
    // "Compile Product list. " lost the focus.
    std::function<void()> ProductListLeft;

    // The document date as its refusal names it; a printout is refused while it is no date.
    DateBox DocumentDate() const;

    void Command31_Click();
    // "Add Foot Note": the foot note is typed only while it is ticked.
    void Check3_Click();
    // What choosing the tab runs: the total for the summaries and the summary grid rebuilt
    // from both of the job's lists.
    void CompileSummary();
    void CmdCompile_Click();
    void Command25_Click();
    void CmdPrintSummaryLandscape_Click();
    void CmdPrintSummaryWithoutPrices_Click();
    void CmdPrint_Click();
    // Whether a document or the portrait summary went out on paper since the editor opened.
    bool Printed() const { return m_printed; }

    QComboBox* Combo2; // "Document Type"
    QLineEdit* txtDate;
    QPushButton* Command31; // the document date's picker
    ui::FlexGrid* MSFlexGrid3;
    QCheckBox* Check3; // "Add Foot Note"
    QPlainTextEdit* TxtFootNote;
    QLineEdit* Text14;                  // the total including tax
    QLineEdit* Text1;                   // shows Printed(): "N" or "Y"
    QLabel* Label15;                    // the tax caption of the document's totals
    std::array<QCheckBox*, 2> Check7{}; // compile the wizard list, the product list
    QPushButton* CmdCompile;
    QPushButton* CmdCompileWizards; // the estimating pages' lines; the editor's to handle
    QPushButton* Command25;         // "Print Document"
    QPushButton* CmdPrint;          // the portrait summary
    QPushButton* CmdPrintSummaryLandscape;
    QPushButton* CmdPrintSummaryWithoutPrices;
    QCheckBox* Check5;    // "Add Remarks to printout"
    QWidget* picPrinting; // "Printing... Please wait"
    QProgressBar* ProgressBar1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The job as the printouts show it.
    jobprint::JobPrintout printout() const;
    void printLandscapeSummary(bool withPrices);
    // Errors while printing are reported as the editor's own.
    QString owner() const;
    // Whether the figures the printouts are drawn from can be used (PrintableFigures).
    bool printable() const;
    // Marks the job printed; true only the first time.
    bool markPrinted();

    JobDocument& m_document;
    bool m_printed = false;
};
