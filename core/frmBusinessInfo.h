#pragma once

#include "core/model/BusinessInfoStore.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Business Information": the workroom's company details (one row of TBL_BUSINESS_INFO),
// shown in fifteen boxes. A save checks the eight required boxes, writes the row and
// copies it into the session's BusinessInfo; a save that fails (a conflict, a write
// error) says so and keeps the window open with what was typed, so the details are never
// lost, also at the first run when "Cancel" is disabled and a save is the only way out.
// The window has no close box; Escape closes it only while "Cancel" is enabled.
class frmBusinessInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmBusinessInfo(QWidget* parent = nullptr);

    // Fills the boxes from the row; a column that cannot be read keeps its box as designed.
    void Form_Load();
    // The first run: "Cancel" is disabled, so the details are saved before anything else.
    void OpenForFirstRun();

    // The footer line of the invoice and summary printouts: name, telephone, fax, web and
    // e-mail address from the boxes as they stand.
    QString FooterLine() const;
    static constexpr int kFooterLength = 115;

    // --- Controls -----------------------------------------------------------------------
    QLineEdit* Text1;      // CompanyName
    QLineEdit* Text2;      // Address ("Address1")
    QLineEdit* Text3;      // Address1 ("Address2")
    QLineEdit* Text4;      // Address2 ("Address3")
    QLineEdit* Text5;      // PostCode
    QLineEdit* Text6;      // ContactInfo (telephone)
    QLineEdit* Text7;      // FaxNo
    QLineEdit* Text8;      // WebAddress
    QLineEdit* Text9;      // EmailAddress
    QLineEdit* Text10;     // VatTaxNo
    QLineEdit* Text11;     // VatTaxRate
    QLineEdit* Text12;     // AllCurrency
    QLineEdit* Text13;     // VeltoraMasterKeyCode1 (mobile)
    QLineEdit* Text16;     // Ext1 (tax word)
    QLineEdit* Text17;     // Ext2 (currency symbol)
    QPushButton* Command1; // "Save Changes"
    QPushButton* Command2; // "Cancel"
    QPushButton* Command3; // "Check Printout", hidden
    QLabel* lblNote;       // beside Command3, hidden

    // --- Handlers -----------------------------------------------------------------------
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Text11_LostFocus();
    void Text_GotFocus(QLineEdit* box);

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The boxes in the order of BusinessInfoColumns().
    QList<QLineEdit*> boxes() const;
    // Widens the boxes so that the window opens showing every loaded value whole.
    void fitBoxesToValues();
    BusinessInfoRecord typedRecord() const;

    BusinessInfoStore m_store;
};
