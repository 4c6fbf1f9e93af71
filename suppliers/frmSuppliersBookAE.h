#pragma once

#include "suppliers/model/BookStore.h"

#include <QDialog>
#include <array>

class ListWindow;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace ui {
class DataCombo;
class NSDataCombo;
} // namespace ui

// "Suppliers Book Information": one pattern book, new (State 0) or the book PK. A book is
// lent by choosing the customer and the dates and saving; "Book In Shop" ends the loan
// and writes it into the history, newest first. After a save the list is refreshed when
// the editor closes.
class frmSuppliersBookAE : public QDialog {
    Q_OBJECT
public:
    explicit frmSuppliersBookAE(QWidget* parent = nullptr);

    int State = 0;
    int PK = 0;
    ListWindow* srcList = nullptr;

    enum Box { Name, Description, Customer, History, DateOut, DateBack, Location };
    // 0 book name, 2 customer, 4 date out, 5 date back and 6 location are one-line boxes;
    // 1 description and 3 history hold several lines (their slots here are empty).
    std::array<QLineEdit*, 7> txtEntry{};
    QPlainTextEdit* txtDescription; // txtEntry(1)
    QPlainTextEdit* txtHistory;     // txtEntry(3)
    ui::DataCombo* cboSupplier;
    ui::NSDataCombo* nsdCustomer; // "Get Infomation"
    QDateEdit* DTPicker1;         // beside "Date Taken Out"
    QDateEdit* DTPicker2;         // beside "Date Needed Back"
    QPushButton* cmdInShop;       // "Book In Shop"
    QPushButton* cmdUsrHistory;   // "Modification History"
    QPushButton* cmdSave;
    QPushButton* cmdCancel;

    // False when no key could be taken for a new book (the user has been told).
    bool Form_Load();
    int ShowModal();
    void nsdCustomer_Chosen();
    void DTPicker1_Change();
    void DTPicker2_Change();
    void cmdInShop_Click();
    void cmdUsrHistory_Click();
    void cmdSave_Click();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takeNumber();
    // The supplier list, as stored now; without it the name is typed.
    void fillSuppliers();
    BookRecord record() const;

    BookStore m_store;
    bool m_refreshList = false;
};
