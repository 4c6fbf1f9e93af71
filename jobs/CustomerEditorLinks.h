#pragma once

#include <QString>
#include <memory>

class QLineEdit;

// What the customer editor asks of the rest of the program: the mail program and the
// web map, the windows it opens (account history, post-code picker, letter window),
// the logged-in user and the customer list. The program installs its links at
// start-up; tests install a double.
class CustomerEditorLinks {
public:
    virtual ~CustomerEditorLinks() = default;

    // A new mail message to the address; false when it could not be opened.
    virtual bool OpenMail(const QString& address) = 0;
    // The web map at the post code; false when it could not be opened.
    virtual bool OpenMap(const QString& postCode) = 0;
    // The account history of the customer ("Payments History "), modally.
    virtual void ShowAccountHistory(int customerPK, const QString& customerID) = 0;
    // The post-code picker, modally; it writes the chosen address lines and post code
    // into the three boxes.
    virtual void ShowPostCodePicker(QLineEdit* city, QLineEdit* state, QLineEdit* zipCode) = 0;
    // The letter window in mode "1" (letter) to "4" (receipt), modally.
    virtual void ShowLetterWindow(const QString& tab) = 0;
    // CurrentUser.PK: written as AddedByFK and LastUserFK.
    virtual int CurrentUserPK() = 0;
    // Refreshes the customer list when it is open; never opens it.
    virtual void RefreshCustomerList() = 0;
};

CustomerEditorLinks& EditorLinks();
// Installs links (tests); nullptr restores the program's. Returns the old ones.
std::unique_ptr<CustomerEditorLinks> SetCustomerEditorLinks(std::unique_ptr<CustomerEditorLinks> links);
