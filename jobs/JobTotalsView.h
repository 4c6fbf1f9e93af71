#pragma once

#include "jobs/model/JobDocument.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

// The column beside the job editor's tabs: the job document's sub-totals, the VAT at the
// job's rate (typed here), the grand total, the amount paid and the balance, and the
// editor's save button. It shows money; the document works it out.
class JobTotalsView : public QWidget {
public:
    explicit JobTotalsView(QWidget* parent);

    // Each amount "#,##0.00".
    void Show(const JobTotals& totals);

    QLineEdit* TxtTotal2;
    QLineEdit* TxtSubTotal;
    QLineEdit* TxtFixedVatRate;
    QLineEdit* TxtVatAmount;
    QLineEdit* TxtGrandTotal;
    QLineEdit* TxtPaidToDate;
    QLineEdit* TxtBalanceOS;
    QPushButton* cmdSave;
};
