#include "sales/frmSelectZipCodeAdd.h"

#include "core/data/EditorSave.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/modProcedure.h"
#include "platform/db/DbError.h"
#include "platform/ui/Prompts.h"
#include "sales/frmSelectZipCode.h"
#include "sales/model/ReferenceLists.h"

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
    if (ADD_STATE == -1)
        return true;
    rt::ErrorInfo error;
    if (const std::optional<PostCodeEntry> entry = PostCodeBook::Find(CURR_ZIP, &error)) {
        txtEntry[0]->setText(entry->address1);
        txtEntry[1]->setText(entry->address2);
        txtEntry[2]->setText(entry->postCode);
        return true;
    }
    if (!error.description.isEmpty()) {
        ShowAndLogError(error, objectName(), QStringLiteral("Form_Load"));
        return false;
    }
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
        if (!isNew)
            return PostCodeBook::Change(CURR_ZIP, entry, error);
        if (!PostCodeBook::Add(entry, error))
            return std::nullopt;
        return true;
    });
}
