#pragma once

#include "sales/ReferenceListDialog.h"

#include <QLineEdit>
#include <QPointer>

// "List of Post Codes": the post-code book, and the address picker of the editors. A
// caller sets txtCity, txtState and txtZipCode to three of its own boxes (directly, or
// as the properties of those names when it opens the window by name) and shows it;
// "Select" writes the chosen entry's Address1, Address2 and PostCode into them, "Cancel"
// leaves them. A box that has gone meanwhile is skipped.
class frmSelectZipCode : public ReferenceListDialog {
    Q_OBJECT
    Q_PROPERTY(QObject* txtCity READ cityBox WRITE setCityBox)
    Q_PROPERTY(QObject* txtState READ stateBox WRITE setStateBox)
    Q_PROPERTY(QObject* txtZipCode READ zipBox WRITE setZipBox)
public:
    explicit frmSelectZipCode(QWidget* parent = nullptr);

    QPointer<QLineEdit> txtCity;
    QPointer<QLineEdit> txtState;
    QPointer<QLineEdit> txtZipCode;

    QObject* cityBox() const { return txtCity; }
    QObject* stateBox() const { return txtState; }
    QObject* zipBox() const { return txtZipCode; }
    void setCityBox(QObject* box) { txtCity = qobject_cast<QLineEdit*>(box); }
    void setStateBox(QObject* box) { txtState = qobject_cast<QLineEdit*>(box); }
    void setZipBox(QObject* box) { txtZipCode = qobject_cast<QLineEdit*>(box); }

    // The post code of a row of the list.
    static QString RowPostCode(const ui::ListItem& row);

protected:
    void openEditor(bool isNew, const ui::ListItem* selected) override;
    std::optional<bool> removeRecord(const ui::ListItem& selected, rt::ErrorInfo* error) override;
    void pick(const ui::ListItem& selected) override;
};
