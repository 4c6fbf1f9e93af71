#pragma once

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The job editor's product entry: the boxes a product line is typed or picked into, its
// amount worked out as it is typed, and the "Add" button. Enter in any of its boxes adds
// the line as "Add" does. What "Add" does with the line is the editor's.
class JobProductEntryView : public QWidget {
public:
    explicit JobProductEntryView(QWidget* parent);

    // The typed line: description, quantity, unit price, amount and supplier.
    QStringList Line() const;
    // A line is typed once it has a description.
    bool HasTypedLine() const;
    // Amount = quantity x unit price; the price shown "0.00".
    void Cal();
    // A changed quantity: "Add" becomes usable and the amount follows.
    void QuantityChanged();
    // "Free/Massage": a line without charge shows no amount.
    void FreeChanged();
    // The boxes as they start; "Reset" also makes "Add" unusable again.
    void Clear();
    void Reset();
    // Enter in a box: the line added through "Add" when that is usable.
    void AddTyped();

    QLineEdit* TxtProDes;
    QLineEdit* txtTQty;
    QLineEdit* txtSP;
    QLineEdit* txtAmount;
    QLabel* LabelAmount;
    QLineEdit* TxtSuppliersName;
    QCheckBox* ckFree;
    QPushButton* btnSold;
    QPushButton* Command5; // "Reset Selection"
    QPushButton* CmdAddToStockOrderList;
    // Never shown: the fire-retardant surcharge ("This Item is FR Treated", the price per
    // unit, the extra quantity, the amount added, the note and "Reset All"), "Create New"
    // and "Add To Estimating Pages".
    QCheckBox* Check15;
    QLineEdit* Text10;
    QLineEdit* Text11;
    QLineEdit* Text12;
    QLineEdit* TxtMoreInfo;
    QPushButton* Command29;
    QPushButton* Command4;
    QPushButton* Command19;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
