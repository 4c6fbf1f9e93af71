#pragma once

#include "sales/ReferenceEntryDialog.h"
#include "sales/model/ReferenceLists.h"

#include <optional>

// Adds an entry to the post-code book (ADD_STATE -1) or edits the entry CURR_ZIP, whose
// row is PK (ADD_STATE 0). A post code may change only in case without counting as another
// entry; a code that another entry holds (in any case) is refused. The edit writes the row
// PK only while it holds what the dialog read, so another copy's change is never written
// over, nor another entry reached through a post code that has moved.
class frmSelectZipCodeAdd : public ReferenceEntryDialog {
    Q_OBJECT
public:
    explicit frmSelectZipCodeAdd(QWidget* parent = nullptr);

    int ADD_STATE = -1; // -1 adds; 0 edits
    QString CURR_ZIP;
    long long PK = 0; // the edited entry's row

    // False when the entry to edit is gone: the user has been told, the list reloaded,
    // and the dialog must not be shown.
    bool Form_Load();
    void cmdSave_Click();

private:
    std::optional<PostCodeBook::Row> m_read;
};
