/*
 * Adds or edits one entry of the post-code book in a three-box ReferenceEntryDialog. For an edit,
 * Form_Load reads entry PK, keeps it in m_read and takes its code into CURR_ZIP. cmdSave_Click
 * checks that a new or changed code is free, then adds the entry or changes it through finishSave.
 */
#include "sales/frmSelectZipCodeAdd.h"

#include "core/data/EditorSave.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/modProcedure.h"
#include "platform/db/DbError.h"
#include "platform/ui/Prompts.h"
#include "sales/frmSelectZipCode.h"

#include <QLineEdit>
#include <QPushButton>

frmSelectZipCodeAdd::frmSelectZipCodeAdd(QWidget* parent)
    : ReferenceEntryDialog(QStringLiteral("frmSelectZipCodeAdd"),
                           {{QStringLiteral("Address"), 150},
                            {QStringLiteral("Address1"), 150},
                            {QStringLiteral("Post Code"), 10}},
                           parent) {
    layOut();
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
}

bool frmSelectZipCodeAdd::Form_Load() {
    setWindowTitle(ADD_STATE == -1 ? QStringLiteral("Add New") : QStringLiteral("Edit Existing"));
    // A new entry needs neither a number nor a read.
    if (ADD_STATE == -1)
        return true;
    rt::ErrorInfo error;
    m_read = PostCodeBook::Read(PK, &error);
    if (m_read) {
        // CURR_ZIP takes the stored code over the one the list row gave, so the duplicate check in
        // Save compares against the stored entry.
        CURR_ZIP = m_read->entry.postCode;
        txtEntry[0]->setText(m_read->entry.address1);
        txtEntry[1]->setText(m_read->entry.address2);
        txtEntry[2]->setText(m_read->entry.postCode);
        return true;
    }
    if (!error.description.isEmpty()) {
        ShowAndLogError(error, objectName(), QStringLiteral("Form_Load"));
        return false;
    }
    // No error and no entry means the entry has gone: the list is told, and the editor is not
    // shown.
    if (srcList)
        srcList->reportGone();
    return false;
}

void frmSelectZipCodeAdd::cmdSave_Click() {
    if (IsFieldEmpty(txtEntry[0], 0))
        return;
    const PostCodeEntry entry{txtEntry[0]->text(), txtEntry[1]->text(), txtEntry[2]->text()};
    const bool isNew = ADD_STATE == -1;
    // The book compares codes without regard to case: a change of case only is the
    // same entry, and any other code must be free.
    if (isNew || entry.postCode.compare(CURR_ZIP, Qt::CaseInsensitive) != 0) {
        rt::ErrorInfo error;
        // Any entry found with the code counts as taken.
        const bool taken = PostCodeBook::Find(entry.postCode, &error).has_value();
        if (!error.description.isEmpty()) {
            ReportDatabaseError(error, objectName(), QStringLiteral("cmdSave_Click"));
            return;
        }
        if (taken) {
            MsgBox(QStringLiteral("Zip Code is already exist in the record. Please change it!"),
                   vb::vbExclamation);
            txtEntry[2]->setFocus();
            return;
        }
    }
    finishSave([&](rt::ErrorInfo* error) -> std::optional<bool> {
        // An edit whose read gave nothing returns false; otherwise Change gets the entry as read
        // together with the new values.
        if (!isNew)
            return m_read ? PostCodeBook::Change(*m_read, entry, error) : std::optional<bool>(false);
        // A failed add returns nullopt rather than false.
        if (!PostCodeBook::Add(entry, error))
            return std::nullopt;
        return true;
    });
}
