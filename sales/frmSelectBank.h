#pragma once

#include "sales/ReferenceListDialog.h"

#include <QLineEdit>
#include <QPointer>

// "List of Banks": the bank list, and a picker that writes the chosen bank's name into
// srcTextBank and its address on one line (BankAddress) into srcTextBAddress.
class frmSelectBank : public ReferenceListDialog {
    Q_OBJECT
    Q_PROPERTY(QObject* srcTextBank READ bankBox WRITE setBankBox)
    Q_PROPERTY(QObject* srcTextBAddress READ addressBox WRITE setAddressBox)
public:
    explicit frmSelectBank(QWidget* parent = nullptr);

    QPointer<QLineEdit> srcTextBank;
    QPointer<QLineEdit> srcTextBAddress;

    QObject* bankBox() const { return srcTextBank; }
    QObject* addressBox() const { return srcTextBAddress; }
    void setBankBox(QObject* box) { srcTextBank = qobject_cast<QLineEdit*>(box); }
    void setAddressBox(QObject* box) { srcTextBAddress = qobject_cast<QLineEdit*>(box); }

protected:
    void openEditor(bool isNew, const ui::ListItem* selected) override;
    std::optional<bool> removeRecord(const ui::ListItem& selected, rt::ErrorInfo* error) override;
    void pick(const ui::ListItem& selected) override;
};
