#pragma once

#include "core/data/TickListWindow.h"
#include "products/model/ProductChange.h"

#include <QMap>

class QComboBox;
class QFrame;
class QLineEdit;
class QProgressBar;
class QPushButton;

// "Mass Product Changer": every product with a tick box; one change chosen in Combo2 is
// applied to the ticked products of the page ("Apply Change"), all of them or none.
// "Compile Online Store" lists and ticks the products in the store, and its apply writes
// the store file.
class FrmProductChange : public TickListWindow {
    Q_OBJECT
public:
    explicit FrmProductChange(QWidget* parent = nullptr);

    // The rows of the page, each with its key, tick and shown values.
    QList<PageRow> PageRows() const;
    ChangeInputs Inputs() const;
    // The option frame shown for an option; nullptr for one without inputs.
    QFrame* OptionFrame(ChangeOption option) const { return m_frames.value(option); }

    // --- Controls -----------------------------------------------------------------------
    QComboBox* Combo1; // rows a page
    QComboBox* Combo2; // the options
    QComboBox* Combo3; // YES / NO
    QComboBox* Combo4; // quantity description
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3; // supplier search
    QLineEdit* Text4;
    QLineEdit* Text5;
    QLineEdit* TxtSellingPrice;
    QLineEdit* TxtSDiscount;
    QLineEdit* TxtSupPrice;
    QLineEdit* TxtProfit;
    QLineEdit* TxtAddPencentage;
    QLineEdit* TxtBookName;
    QLineEdit* TxtUpdateAccountNumber;
    QLineEdit* txtAddPercentage;
    QComboBox* DataCombo2; // categories
    QComboBox* nsdBook;    // books, "BookName - SuppliersName"
    QPushButton* Command1; // "&Go"
    QProgressBar* ProgressBar1;

    // --- Handlers -----------------------------------------------------------------------
    void Combo2_Click();
    void Command1_Click();
    void Text3_KeyPress(int keyAscii);
    void CalChangePrices();
    void nsdBook_Change();

protected:
    void ApplyTicked() override;
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hideFrames();
    void fillPickers();
    // The box an input of Inputs() is read from.
    QWidget* boxOf(QString ChangeInputs::*input) const;
    void prepareCompile();

    QMap<ChangeOption, QFrame*> m_frames;
    QString m_pickedBook; // the book last chosen from its list
};
