#pragma once

#include "sales/ReferenceEntryDialog.h"

// Adds an entry to the post-code book (ADD_STATE -1) or edits the entry CURR_ZIP
// (ADD_STATE 0). A post code may change only in case without counting as another
// entry; a code that another entry holds (in any case) is refused.
class frmSelectZipCodeAdd : public ReferenceEntryDialog {
    Q_OBJECT
public:
    explicit frmSelectZipCodeAdd(QWidget* parent = nullptr);

    int ADD_STATE = -1; // -1 adds; 0 edits
    QString CURR_ZIP;

    // False when the entry to edit is gone: the user has been told, the list reloaded,
    // and the dialog must not be shown.
    bool Form_Load();
    void cmdSave_Click();
};
