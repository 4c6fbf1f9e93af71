// Another copy of the program holding the write lock past the busy timeout: every editor says
// the database is busy, in the same words, and stays open with what was typed; every delete
// says so too and keeps the record.
#include "core/AdminRights.h"
#include "core/model/EditorMessages.h"
#include "jobs/frmCustomerAE.h"
#include "jobs/frmStatus.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/ListView.h"
#include "sales/frmPaymentsDB.h"
#include "sales/frmSalesmanAE.h"
#include "sales/frmSelectZipCodeAdd.h"
#include "suppliers/frmStockOnOrder.h"
#include "suppliers/frmStockOnOrderAE.h"
#include "tests/sales/InvoiceTest.h"
#include "tests/support/HeldWriteLock.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

class BusyDatabaseTest : public test::InvoiceTest {
protected:
    static void addOrder(int pk) {
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_StockOnOrder (PK, Reference, CustomerIDName, SuppliersName, "
                           "Product, Qty, Status) VALUES (?, 'OR-00007', 'Ann Lee,CUS-00002', 'Acme', "
                           "'Lining', '3', 'New Order')"),
            {pk});
    }
    static void typeDateReceived(frmStockOnOrderAE& e) {
        QTest::keyClicks(e.txtEntry[frmStockOnOrderAE::Received], QStringLiteral("01-Jun-2026"));
    }
    template <typename T> static void clickSave(QDialog& d) { static_cast<T&>(d).cmdSave->click(); }
    static int rows(const char* table) {
        return column(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).value(0).toInt();
    }
};

TEST_F(BusyDatabaseTest, EveryEditorSaysTheDatabaseIsBusyAndKeepsWhatWasTyped) {
    const struct {
        const char* editor;
        std::function<std::unique_ptr<QDialog>()> open; // loaded and typed into, not yet saved
        std::function<void(QDialog&)> save;
        const char* typedBox;
    } cases[] = {{"payment window",
                  [] {
                      auto f = std::make_unique<frmPaymentsDB>();
                      EXPECT_TRUE(f->TakeJobPayment({QStringLiteral("C00012"), QString(), QString()}));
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
                  [](QDialog& d) { static_cast<frmSelectZipCodeAdd&>(d).cmdSave_Click(); }, "txtEntry"},
                 {"purchase-order editor",
                  [] {
                      addOrder(7);
                      auto e = std::make_unique<frmStockOnOrderAE>();
                      e->State = 1;
                      e->PK = 7;
                      EXPECT_TRUE(e->Form_Load());
                      typeDateReceived(*e);
                      return std::unique_ptr<QDialog>(std::move(e));
                  },
                  clickSave<frmStockOnOrderAE>, "txtEntry"},
                 {"purchase order raised from a job",
                  [] {
                      auto e = std::make_unique<frmStockOnOrderAE>();
                      e->RaiseFromJob({"OR-00007", "Ann Lee,CUS-00002", "Acme,AB-12,FABRIC", "2", {}});
                      typeDateReceived(*e);
                      return std::unique_ptr<QDialog>(std::move(e));
                  },
                  clickSave<frmStockOnOrderAE>, "txtEntry"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor);
        const std::unique_ptr<QDialog> editor = c.open();
        bool closed = false;
        QObject::connect(editor.get(), &QDialog::finished, [&closed] { closed = true; });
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
        EXPECT_FALSE(closed);
        QStringList after;
        for (const QLineEdit* b : editor->findChildren<QLineEdit*>(QString::fromLatin1(c.typedBox)))
            after << b->text();
        EXPECT_EQ(after, typed);
    }
}

TEST_F(BusyDatabaseTest, EveryDeleteSaysTheDatabaseIsBusyAndKeepsTheRecord) {
    const struct {
        const char* list;
        std::function<ListWindow*()> open; // a new list over one record
        const char* table;
    } cases[] = {{"purchase-order list",
                  [] {
                      addOrder(7);
                      return new frmStockOnOrder;
                  },
                  "tbl_AR_StockOnOrder"},
                 {"status list",
                  [] {
                      CN.Execute(
                          QStringLiteral("INSERT INTO tbl_IC_Status (PK, StatusName) VALUES (1, 'Cut')"));
                      return new frmStatus;
                  },
                  "tbl_IC_Status"}};
    SetUserLevel(QStringLiteral("Admin"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        ListWindow* list = c.open();
        ui::MdiHost()->ShowChild(list);
        ASSERT_EQ(list->lvList->ListItems().Count(), 1);
        select(*list->lvList, 1);
        prompts().clear();
        {
            const test::HeldWriteLock lock(DbPath);
            prompts().answerMsg(vb::vbYes);
            prompts().answerMsg(vb::vbOK);
            list->CommandPass(QStringLiteral("Delete"));
        }
        EXPECT_EQ(prompts().messages().last(), msg::kDatabaseBusy);
        EXPECT_EQ(rows(c.table), 1);
        EXPECT_EQ(list->lvList->ListItems().Count(), 1);
        list->CommandPass(QStringLiteral("Close"));
    }
}

} // namespace
