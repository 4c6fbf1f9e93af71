#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The job editor's product entry: the boxes a product line is typed or picked into, its
// amount worked out as it is typed, the fire-retardant surcharge and the "Add" button.
// Enter in any of its boxes adds the line as "Add" does. "Add" hands a checked line to
// LineAdded; the editor puts it in the job.
class JobProductEntryView : public QWidget {
public:
    explicit JobProductEntryView(QWidget* parent);

    // A checked, typed line to put in the job (description, quantity, unit price, amount,
    // supplier); the entry clears itself afterwards.
    std::function<void(const QStringList& line)> LineAdded;
    // "Reset" clears the product picker; "Reset All" empties only its text, the choice
    // staying (keepChoice).
    std::function<void(bool keepChoice)> PickerCleared;

    // The typed line: description, quantity, unit price, amount and supplier.
    QStringList Line() const;
    // A line is typed once it has a description.
    bool HasTypedLine() const;
    // Amount = quantity x unit price; the price shown "0.00" when it reads as a figure.
    void Cal();
    // A picked product: its description, price and supplier, one of it.
    void ShowProduct(const QString& description, const QString& price, const QString& supplier);
    // A line handed in from elsewhere (a new product made from the job).
    void TakeLine(const QString& description, const QString& price, const QString& quantity);
    // A changed quantity: "Add" becomes usable and the amount follows.
    void txtTQty_Change();
    // "Free/Massage": a line without charge shows no amount.
    void ckFree_Click();
    // "Add": a line needs a description and usable figures.
    void btnSold_Click();
    // "Reset": the boxes and the picker as they start, "Add" unusable again.
    void Command5_Click();
    // Fire-retardant treatment: 5% more quantity and a surcharge on the unit price.
    void Check15_Click();
    // "Reset All": the surcharge undone with the boxes.
    void Command29_Click();
    // The boxes as they start.
    void Clear();
    // Enter in a box: the line added through "Add" when that is usable.
    void AddTypedProductLine();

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
