#pragma once

#include "sales/ReferenceListDialog.h"

// "List of Post Codes": the post-code book, and the address picker of the editors.
// "Select" picks the chosen entry's Address1, Address2 and PostCode and closes the window
// Accepted; the caller reads the entry (PickedPostCode) and puts it into its own boxes.
// "Cancel" picks nothing.
class frmSelectZipCode : public ReferenceListDialog, public IPostCodePicker {
    Q_OBJECT
public:
    explicit frmSelectZipCode(QWidget* parent = nullptr);

    std::optional<PostCodeEntry> PickedPostCode() const override { return m_picked; }
    // A window of the sales folder opens the book in place: `prepare`, then it runs modally.
    static void ShowToPick(QWidget* parent, const std::function<void(QWidget&)>& prepare);

    // The post code of a row of the list.
    static QString RowPostCode(const ui::ListItem& row);

protected:
    void openEditor(bool isNew, const ui::ListItem* selected) override;
    std::optional<bool> removeRecord(const ui::ListItem& selected, rt::ErrorInfo* error) override;
    void pick(const ui::ListItem& selected) override;

private:
    std::optional<PostCodeEntry> m_picked;
};
