// Another copy of the program holding the write lock past the busy timeout: every editor says
// the database is busy, in the same words, and stays open with what was typed.
#include "core/model/EditorMessages.h"
#include "jobs/frmCustomerAE.h"
#include "sales/frmPaymentsDB.h"
#include "sales/frmSalesmanAE.h"
#include "sales/frmSelectZipCodeAdd.h"
#include "tests/sales/InvoiceTest.h"
#include "tests/support/HeldWriteLock.h"

#include <QLineEdit>
#include <functional>

namespace {

using BusyDatabaseTest = test::InvoiceTest;

TEST_F(BusyDatabaseTest, EveryEditorSaysTheDatabaseIsBusyAndKeepsWhatWasTyped) {
    const struct {
        const char* editor;
        std::function<std::unique_ptr<QDialog>()> open; // loaded and typed into, not yet saved
        std::function<void(QDialog&)> save;
        const char* typedBox;
    } cases[] = {{"payment window",
                  [] {
                      auto f = std::make_unique<frmPaymentsDB>();
                      EXPECT_TRUE(f->Form_Load());
                      f->Text2->setText(QStringLiteral("1"));
                      f->CusID->setText(QStringLiteral("C00012"));
                      f->TxtDescriptionInfo->setText(QStringLiteral("Cash"));
                      f->TxtAmtPaid->setText(QStringLiteral("10"));
                      return std::unique_ptr<QDialog>(std::move(f));
                  },
                  [](QDialog& d) { static_cast<frmPaymentsDB&>(d).cmdSave_Click(); }, "TxtDescriptionInfo"},
                 {"salesperson editor",
                  [] {
                      auto e = std::make_unique<frmSalesmanAE>();
                      EXPECT_TRUE(e->Form_Load());
                      e->txtEntry[1]->setText(QStringLiteral("Ann Lee"));
                      return std::unique_ptr<QDialog>(std::move(e));
                  },
                  [](QDialog& d) { static_cast<frmSalesmanAE&>(d).cmdSave_Click(); }, "txtEntry"},
                 {"customer editor",
                  [] {
                      auto e = std::make_unique<frmCustomerAE>();
                      e->Form_Load();
                      e->txtEntry[2]->setText(QStringLiteral("Jonas"));
                      return std::unique_ptr<QDialog>(std::move(e));
                  },
                  [](QDialog& d) { static_cast<frmCustomerAE&>(d).cmdSave_Click(); }, "txtEntry"},
                 {"post-code entry",
                  [] {
                      auto e = std::make_unique<frmSelectZipCodeAdd>();
                      e->Form_Load();
                      e->txtEntry[0]->setText(QStringLiteral("Aberdeen"));
                      e->txtEntry[2]->setText(QStringLiteral("AB1 2CD"));
                      return std::unique_ptr<QDialog>(std::move(e));
                  },
                  [](QDialog& d) { static_cast<frmSelectZipCodeAdd&>(d).cmdSave_Click(); }, "txtEntry"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor);
        const std::unique_ptr<QDialog> editor = c.open();
        QStringList typed;
        for (const QLineEdit* b : editor->findChildren<QLineEdit*>(QString::fromLatin1(c.typedBox)))
            typed << b->text();
        prompts().clear();
        {
            const test::HeldWriteLock lock(DbPath);
            prompts().answerMsg(vb::vbOK);
            c.save(*editor);
        }
        EXPECT_EQ(prompts().messages(), QStringList{msg::kDatabaseBusy});
        EXPECT_EQ(editor->result(), 0);
        QStringList after;
        for (const QLineEdit* b : editor->findChildren<QLineEdit*>(QString::fromLatin1(c.typedBox)))
            after << b->text();
        EXPECT_EQ(after, typed);
    }
}

} // namespace
