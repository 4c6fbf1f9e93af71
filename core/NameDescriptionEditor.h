#pragma once

#include "core/model/NameDescriptionStore.h"

#include <QDialog>
#include <array>
#include <memory>

class ListWindow;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// What tells one name-and-description editor from another.
struct NameDescriptionForm {
    const char* objectName;
    const char* caption;
    const char* nameLabel;
    const char* descriptionLabel;
    const char* nameTag; // the name the required-field message gives the name box
    const char* descriptionTag;
    bool history; // with a "Modification History" button
};

// The editor of one row of a name-and-description table: a new one (State 0) or the
// record PK (State 1). A successful save marks the list (srcList) for refreshing when the
// editor closes. A save refused by an update conflict closes the editor; any other failed
// save leaves it open with what was typed. A new row may be followed by another.
class NameDescriptionEditor : public QDialog {
    Q_OBJECT
public:
    NameDescriptionEditor(const NameDescriptionForm& form, std::unique_ptr<NameDescriptionStore> store,
                          QWidget* parent = nullptr);

    int State = 0; // 0 new, 1 edit
    int PK = 0;
    ListWindow* srcList = nullptr;

    std::array<QLabel*, 2> Label1{};
    std::array<QLineEdit*, 1> txtEntry{}; // txtEntry(0): the name
    QPlainTextEdit* txtEntry1;            // txtEntry(1): the description, several lines
    QPushButton* cmdSave;
    QPushButton* cmdCancel;
    QPushButton* cmdUsrHistory = nullptr; // only where the form has the history

    // False when no number could be taken for a new row: the user has been told and the
    // editor must not be shown.
    bool Form_Load();
    // Loads the editor for `state` and `pk` on behalf of `list` and shows it modally.
    void ShowFor(ListWindow* list, int state, int pk);
    void cmdSave_Click();
    void cmdCancel_Click();
    virtual void cmdUsrHistory_Click() {}
    void txtEntry_GotFocus(int index);
    void txtEntry_LostFocus(int index);
    void txtEntry_Change(int index);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    const NameDescriptionStore& store() const { return *m_store; }

private:
    bool takeNumber();

    std::unique_ptr<NameDescriptionStore> m_store;
    bool m_refreshList = false;
    bool m_limiting = false;
};
