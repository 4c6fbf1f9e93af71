#pragma once

#include "core/data/modFunction.h"
#include "jobs/model/JobDocument.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;

// The column beside the job editor's tabs: the job document's sub-totals, the VAT at the
// job's rate (typed here), the grand total, the amount paid and the balance, and the
// editor's save button. It shows money; the document works it out. A rate typed in the
// rate box is the document's at once, and whoever shows the money is told.
class JobTotalsView : public QWidget {
public:
    JobTotalsView(QWidget* parent, JobDocument& document, std::function<void()> rateChanged);

    // Each amount "#,##0.00"; one worked from a figure stored as no figure shows where that
    // figure stands and what it holds (UnreadFigure::Note).
    void Show(const JobTotals& totals);
    // Before the job is saved: the rate as typed is a rate from 0 to 100, and every sum is
    // within the largest figure. Otherwise the first refusal is shown, naming its box, and
    // false is returned.
    bool TotalsUsable();
    void TxtFixedVatRate_Change();

    QLineEdit* TxtTotal2;
    QLineEdit* TxtSubTotal;
    QLineEdit* TxtFixedVatRate;
    QLineEdit* TxtVatAmount;
    QLineEdit* TxtGrandTotal;
    QLineEdit* TxtPaidToDate;
    QLineEdit* TxtBalanceOS;
    QPushButton* cmdSave;

protected:
    // Leaving the rate box names a rate it refuses, as the other figure boxes do.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FigureBox rateFigure() const;

    JobDocument& m_document;
    std::function<void()> m_rateChanged;
};
