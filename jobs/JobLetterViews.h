#pragma once

#include "core/data/modFunction.h"
#include "jobs/model/LetterTags.h"

#include <QWidget>
#include <functional>

class JobDocument;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace ui {
class RichTextBox;
}

// What the two letter pages share: a letter read from its template in the program folder,
// its tags filled with the job, and its preview under the letter's name and the job's
// number. The job's customer, delivery address and order id are the editor's: the page
// asks through JobValues; the money is the document's.
class JobLetterView : public QWidget {
public:
    // The job's customer, delivery address and order id (the other values are the page's).
    std::function<JobLetterValues()> JobValues;
    // True when the figures the letter is filled from are those the editor's save takes (the
    // job's lines, rate and totals) and the deposit percentage is a rate; otherwise the refusal
    // has been told and nothing is printed. Without it only the deposit is checked.
    std::function<bool()> PrintableFigures;

protected:
    // `letterName` is the letter as the user knows it ("Estimate Letter"), which names its
    // print job and PDF file.
    JobLetterView(QWidget* parent, JobDocument& document, QString templateFile, QString letterName);

    // The template into the box; a missing or unreadable one leaves the box as it was.
    void loadTemplate(ui::RichTextBox& box);
    // The box's tags filled with the job, the deposit at `depositPercent`.
    void fill(ui::RichTextBox& box, const QString& depositPercent);
    // The letter previewed under the caption `caption`, named after the letter and the job.
    void preview(ui::RichTextBox& box, const QString& caption);
    // PrintableFigures, or the deposit `deposit` alone without it.
    bool printable(const FigureBox& deposit) const;

    JobDocument& m_document;

private:
    JobLetterValues jobValues() const;

    QString m_templateFile;
    QString m_letterName;
};

// The job editor's page "Estimate Letter": the deposit percentage and amount, the filled
// estimate letter and its print button. The percentage is this page's; changing the
// default of every job is the editor's (ChangeDefaultDeposit).
class JobEstimateLetterView : public JobLetterView {
public:
    JobEstimateLetterView(QWidget* parent, JobDocument& document);

    // "Change Default % Amount", made after the editor's totals column, which it follows in
    // the focus order.
    void AddDepositButton();

    // "Change Default % Amount": the dialog for the default of every job, which hands the
    // new percentage back through SetDepositPercent.
    std::function<void()> ChangeDefaultDeposit;

    QString DepositPercent() const;
    // The percentage box as its checks name it: a rate from 0 to 100.
    FigureBox DepositFigure() const;
    // Sets the percentage and works the deposit out again.
    void SetDepositPercent(const QString& percent);
    // The default deposit percentage from deposit.ini; without one the percentage stays.
    void ReadDeposit();
    // The deposit at the percentage, on the job's grand total as it is now.
    void ShowDeposit();
    // The estimate-letter template read again (a missing one leaves the box) and filled.
    void ReloadEstimateLetter();
    void fillestimate();
    void cbDisc_Click();
    void Command13_Click();
    void Command14_Click();

    QComboBox* cbDisc; // "Deposit  % Setting"
    QLineEdit* TxtDeposit;
    ui::RichTextBox* RichTextBox1;
    QPushButton* Command13;           // the editor's Command13(0), "Print Estimate Letter"
    QPushButton* Command14 = nullptr; // "Change Default % Amount"
};

// The job editor's page " Print T/C Letter": the filled terms letter and its print button.
// The letter quotes the deposit at the estimate page's percentage.
class JobTermsLetterView : public JobLetterView {
public:
    JobTermsLetterView(QWidget* parent, JobDocument& document, const JobEstimateLetterView& estimate);

    // The terms-letter template read again (a missing one leaves the box) and filled.
    void ReloadTermsLetter();
    void fillTAC();
    void Command13_Click();

    ui::RichTextBox* RichTextBox2;
    QPushButton* Command13; // the editor's Command13(1), "Print Terms Letter"

private:
    const JobEstimateLetterView& m_estimate;
};
