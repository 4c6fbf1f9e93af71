#pragma once

#include "sales/ReferenceEntryDialog.h"
#include "sales/model/ReferenceLists.h"

#include <optional>

// Adds a bank (ADD_STATE -1; its number is taken when the dialog opens and is spent
// even if it is cancelled) or edits the bank PK (ADD_STATE 0), only while it holds what the
// dialog read. "Browse..." fills the town, county and post code from the post-code book.
class frmSelectBankAdd : public ReferenceEntryDialog {
    Q_OBJECT
public:
    explicit frmSelectBankAdd(QWidget* parent = nullptr);

    int ADD_STATE = -1; // -1 adds; 0 edits
    int PK = 0;

    QPushButton* cmdBrowse;

    // False when no number could be taken for a new bank: the user has been told and
    // the dialog must not be shown.
    bool Form_Load();
    void cmdSave_Click();
    void cmdBrowse_Click();

private:
    std::optional<BankRecord> m_read;
};
