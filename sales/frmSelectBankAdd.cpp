/*
 * Adds or edits one bank of tbl_SM_BankList in a five-box ReferenceEntryDialog, with a Browse
 * button that fills the town, county and post code. Form_Load must run before the dialog is shown.
 * For a new bank it takes the number; for an edit it reads the bank and keeps that read in m_read.
 * cmdSave_Click checks the two required boxes and then hands the new values, together with m_read,
 * to BankList::Save inside finishSave.
 */
#include "sales/frmSelectBankAdd.h"

#include "core/data/EditorControls.h"
#include "core/data/EditorSave.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/modProcedure.h"
#include "platform/db/DbError.h"
#include "platform/ui/ModalRunner.h"
#include "sales/frmSelectZipCode.h"
#include "sales/model/ReferenceLists.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

frmSelectBankAdd::frmSelectBankAdd(QWidget* parent)
    : ReferenceEntryDialog(QStringLiteral("frmSelectBankAdd"),
                           {{QStringLiteral("Bank Name"), 150},
                            {QStringLiteral("Address"), 150},
                            {QStringLiteral("City/Town"), 150},
                            {QStringLiteral("County"), 150},
                            {QStringLiteral("Post Code"), 10}},
                           parent) {
    cmdBrowse = new QPushButton(QStringLiteral("Browse..."), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdBrowse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    cmdBrowse->setAutoDefault(false);
    layOut(cmdBrowse);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
}

bool frmSelectBankAdd::Form_Load() {
    setWindowTitle(ADD_STATE == -1 ? QStringLiteral("Add New") : QStringLiteral("Edit Existing"));
    // Only adding needs a number. A failed take returns false, so the caller shows nothing.
    if (ADD_STATE == -1) {
        // Taken now: the number is used up even if nothing is saved.
        const RecordStore numbers(QStringLiteral("tbl_SM_BankList"));
        const std::optional<int> number = TakeNumber(numbers, objectName(), QStringLiteral("Form_Load"));
        if (number)
            PK = *number;
        return number.has_value();
    }
    // A bank that has gone meanwhile shows empty boxes; Save then says so.
    rt::ErrorInfo error;
    // A read failure is reported, but a bank that is simply gone is not. In both cases the dialog
    // is still shown.
    m_read = BankList::Find(PK, &error);
    if (const std::optional<BankRecord>& bank = m_read) {
        const QString values[] = {bank->bankName, bank->address, bank->address1, bank->address2,
                                  bank->postCode};
        for (int i = 0; i < 5; ++i)
            txtEntry[i]->setText(values[i]);
    } else if (!error.description.isEmpty()) {
        ShowAndLogError(error, objectName(), QStringLiteral("Form_Load"));
    }
    return true;
}

void frmSelectBankAdd::cmdSave_Click() {
    // Bank Name and Address must both be filled.
    if (IsFieldEmpty(txtEntry[0], 0) || IsFieldEmpty(txtEntry[1], 0))
        return;
    const BankRecord bank{PK,
                          txtEntry[0]->text(),
                          txtEntry[1]->text(),
                          txtEntry[2]->text(),
                          txtEntry[3]->text(),
                          txtEntry[4]->text()};
    // Save gets the bank as it is now typed, whether it is an add, and m_read, the bank as the
    // dialog read it, which is empty when the bank had gone at load.
    finishSave([&](rt::ErrorInfo* error) { return BankList::Save(bank, ADD_STATE == -1, m_read, error); });
}

void frmSelectBankAdd::cmdBrowse_Click() {
    // Boxes 2, 3 and 4 (City/Town, County, Post Code) are the targets.
    TakePostCode(
        [this](const std::function<void(QWidget&)>& prepare) { frmSelectZipCode::ShowToPick(this, prepare); },
        txtEntry[2], txtEntry[3], txtEntry[4]);
}
