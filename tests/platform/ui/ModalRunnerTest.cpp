/*
 * Checks the queue behind ui::ShowModal: handlers pushed with PushModalHandler answer the next
 * dialogs shown, first pushed first, and their return value becomes ShowModal's result, while a
 * dialog with no handler queued is rejected and its object name recorded for TakeUnexpectedModals.
 */
#include "platform/ui/ModalRunner.h"
#include "tests/support/ProgramFolderTest.h"

#include <QDialog>

using ModalRunnerTest = test::ProgramFolderTest;

TEST_F(ModalRunnerTest, QueuedHandlersGetTheDialogsInOrder) {
    QDialog first;
    QDialog second;
    QList<QDialog*> seen;
    ui::PushModalHandler([&](QDialog& d) {
        seen.append(&d);
        // The test never set the dialog modal, so ShowModal has done so before calling the
        // handler.
        EXPECT_TRUE(d.isModal());
        return int(QDialog::Accepted);
    });
    ui::PushModalHandler([&](QDialog& d) {
        seen.append(&d);
        return 7;
    });
    EXPECT_EQ(ui::ShowModal(first), QDialog::Accepted);
    EXPECT_EQ(ui::ShowModal(second), 7);
    EXPECT_EQ(seen, QList<QDialog*>({&first, &second}));
}

TEST_F(ModalRunnerTest, StrictModeRecordsAWindowNobodyExpected) {
    QDialog surprise;
    surprise.setObjectName(QStringLiteral("frmSurprise"));
    EXPECT_EQ(ui::ShowModal(surprise), QDialog::Rejected);
    EXPECT_EQ(ui::TakeUnexpectedModals(), QStringList(QStringLiteral("frmSurprise")));
}
