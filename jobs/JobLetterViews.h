#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace ui {
class RichTextBox;
}

// The job editor's page "Estimate Letter": the deposit percentage and amount, the filled
// estimate letter and its print button. What the buttons and the percentage do is the
// editor's.
class JobEstimateLetterView : public QWidget {
public:
    explicit JobEstimateLetterView(QWidget* parent);

    // "Change Default % Amount", made after the editor's totals column, which it follows in
    // the focus order.
    void AddDepositButton();

    QComboBox* cbDisc; // "Deposit  % Setting"
    QLineEdit* TxtDeposit;
    ui::RichTextBox* RichTextBox1;
    QPushButton* Command13; // the editor's Command13(0), "Print Estimate Letter"
    QPushButton* Command14; // "Change Default % Amount"
};

// The job editor's page " Print T/C Letter": the filled terms letter and its print button.
class JobTermsLetterView : public QWidget {
public:
    explicit JobTermsLetterView(QWidget* parent);

    ui::RichTextBox* RichTextBox2;
    QPushButton* Command13; // the editor's Command13(1), "Print Terms Letter"
};
