#pragma once

#include "sales/ReferenceListDialog.h"

// A bank picked from the bank list: its name and its address on one line (BankAddress).
struct PickedBank {
    QString name;
    QString address;
};

// "List of Banks": the bank list, and a picker: "Select" picks the chosen bank and closes
// the window Accepted, for the caller to read (Picked).
class frmSelectBank : public ReferenceListDialog {
    Q_OBJECT
public:
    explicit frmSelectBank(QWidget* parent = nullptr);

    std::optional<PickedBank> Picked() const { return m_picked; }

protected:
    void openEditor(bool isNew, const ui::ListItem* selected) override;
    std::optional<bool> removeRecord(const ui::ListItem& selected, rt::ErrorInfo* error) override;
    void pick(const ui::ListItem& selected) override;

private:
    std::optional<PickedBank> m_picked;
};
