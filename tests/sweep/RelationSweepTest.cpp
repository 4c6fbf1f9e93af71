// Every relation the main file declares, through the windows: the using row saved by its own
// editor, the record renamed in its editor where its code can be typed, and the record
// deleted from its list. Afterwards no row names a record that is not there, in the main file
// or in another of the program's files (the planner's bookings). A relation added to the
// schema without a way here to save, rename or delete its rows fails the test.
#include "core/AdminRights.h"
#include "core/data/ListWindow.h"
#include "core/model/DatabaseFiles.h"
#include "jobs/FrmCurtainsAE.h"
#include "platform/db/Quote.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/ListView.h"
#include "products/FrmProductsEA.h"
#include "products/ProductsForms.h"
#include "products/frmCategoriesAE.h"
#include "sales/SalesForms.h"
#include "sales/frmInvoiceDB.h"
#include "sales/frmPaymentsDB.h"
#include "schedule/FrmDataEntry2.h"
#include "suppliers/SuppliersForms.h"
#include "suppliers/frmStockOnOrderAE.h"
#include "suppliers/frmSupplierAE.h"
#include "suppliers/frmSuppliersBookAE.h"
#include "suppliers/frmSuppliersPayments.h"
#include "tests/support/JobTest.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <functional>
#include <map>

namespace {

// Opens an editor on the row `pk` and saves it as it stands.
template <class Editor> void saveAsLoaded(int pk) {
    Editor e;
    e.State = 1;
    e.PK = pk;
    ASSERT_TRUE(e.Form_Load());
    if constexpr (std::is_same_v<Editor, FrmCurtainsAE>)
        e.Form_Activate();
    e.cmdSave_Click();
}

// Opens an editor on the row `pk`, types `code` into its code box and saves.
template <class Editor> void renameIn(int pk, QLineEdit* (*box)(Editor&), const QString& code) {
    Editor e;
    e.State = 1;
    e.PK = pk;
    ASSERT_TRUE(e.Form_Load());
    box(e)->setText(code);
    e.cmdSave_Click();
}

class RelationSweepTest : public test::JobTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(JobTest::SetUp());
        registerForms(RegisterSalesForms, SalesFormNames());
        registerForms(RegisterSuppliersForms, {"frmSupplier", "frmSuppliersBook"});
        registerForms(RegisterProductsForms, {"frmCategories"});
        start();
        prompts().clear(); // the start's own questions
        GrantAdminRights();
    }

    // The rows of `sql` on the program file `file` ("" for the main file, CN).
    static QStringList rowsOf(const QString& file, const QString& sql) {
        if (file.isEmpty())
            return column(sql);
        db::Connection other;
        other.Open(rt::ResolvePath(file));
        return column(sql, other);
    }
    // The codes the rows of a relation's table name (the first row only: `first`).
    static QStringList codesOf(const db::Relation& r, bool first = false) {
        QStringList out;
        for (const QString& held : rowsOf(r.file, QStringLiteral("SELECT %1 FROM %2 WHERE TRIM(%1) <> '' %3")
                                                      .arg(db::QuoteName(r.column), db::QuoteName(r.table),
                                                           first ? QStringLiteral("LIMIT 1") : QString())))
            out << held.mid(r.codeAt);
        return out;
    }

    // One record of each kind and one row of each using table, every code naming its record
    // (key 1 throughout; the category is 7, beside the shipped "NEW").
    static void seed() {
        for (const char* table :
             {"tbl_AR_Customer", "tbl_AR_Curtains", "tbl_AR_PaymentAccounts", "tbl_AR_Invoice",
              "tbl_AR_StockOnOrder", "tbl_AP_Supplier", "SuppliersPaymentAccounts", "tbl_AR_Products",
              "tbl_IC_Book", "tbl_AR_Salesman"})
            CN.Execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        CN.Execute(QStringLiteral("DELETE FROM tbl_IC_Category WHERE PK <> 1"));
        const char* const rows[] = {
            "INSERT INTO tbl_AR_Customer (PK, CustomerID, Name, Balance) VALUES (1, 'C00001', 'Smith', "
            "'0.00')",
            "INSERT INTO tbl_AR_Curtains (PK, OrderID, Name, CusID, Posted) VALUES (1, 'OR-00001', 'Smith', "
            "'c00001', 'N')",
            "INSERT INTO tbl_AR_PaymentAccounts (PK, TransactionNo, OrderID, CustomersID, Description, "
            "AmtPaid, "
            "CreditAmount) VALUES (1, 'TRA-1', 'OR-00001', 'C00001', 'Deposit', '10.00', '10.00')",
            "INSERT INTO tbl_AR_Invoice (PK, InvoiceNo, CustomersID, CustomersName, Posted, Status) VALUES "
            "(1, 'INV-00001', 'C00001', 'Smith', 'N', 'Invoice')",
            "INSERT INTO tbl_AR_StockOnOrder (PK, Reference, CustomerIDName, SuppliersName, Product, Qty, "
            "Status) "
            "VALUES (1, 'OR-00001', 'Smith,C00001', 'Acme Fabrics', 'Silk Gold', '1', 'New Order')",
            "INSERT INTO tbl_AP_Supplier (PK, SupplierID, Name, Balance) VALUES (1, 'SUP-00001', 'Acme "
            "Fabrics', "
            "'0.00')",
            "INSERT INTO SuppliersPaymentAccounts (PK, TransactionNo, SuppliersID, SuppliersName, InvoiceNo, "
            "CreditAmount, DebtAmount) VALUES (1, 'STR-1', 'SUP-00001', 'Acme Fabrics', 'A1', '5.00', "
            "'0.00')",
            "INSERT INTO tbl_IC_Category (PK, CategoryName, Description) VALUES (7, 'Voile', '')",
            "INSERT INTO tbl_IC_Book (PK, BookName, SuppliersName, DateOut) VALUES (1, 'Acme Silks 2026', "
            "'ACME FABRICS', 'IN SHOP')",
            "INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, Category, BookName, SellingPrice) "
            "VALUES "
            "(1, 'Acme Fabrics', 'Silk Gold', 'voile', 'Acme Silks 2026', '20.00')",
            "INSERT INTO tbl_AR_Salesman (PK, SalesmanID, Name) VALUES (1, 'SM-00001', 'Fitter')",
        };
        for (const char* sql : rows)
            CN.Execute(QString::fromLatin1(sql));
        // The planner's day book: a booking and a waiting-list entry of the salesperson.
        db::Connection book;
        book.Open(rt::ResolvePath(QStringLiteral("Data\\schedule.mdb")));
        for (const char* table : {"appointments", "waiting"}) {
            book.Execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
            book.Execute(
                QStringLiteral("INSERT INTO %1 (\"Ctrl#\", \"First Name\", MI, Address, School) VALUES "
                               "('2026-12-16', 'Smith', '2026-12-16 SM-00001', '07:00', "
                               "'2026-12-16 SM-0000107:00')")
                    .arg(QString::fromLatin1(table)));
        }
    }

    // The rows of every declared relation whose code names no record: "table.column = code".
    static QStringList pointingAtNothing() {
        QStringList out;
        for (const db::Relation& r : MainDatabaseSchema().relations)
            for (const QString& code : codesOf(r))
                if (column(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3 COLLATE NOCASE")
                               .arg(r.parent, r.parentColumn, db::Quote(code))) == QStringList{"0"})
                    out << QStringLiteral("%1.%2 = %3").arg(r.table, r.column, code);
        return out;
    }

    // The record `code` of a list opened by `menuItem`, deleted from it.
    void deleteFromList(const char* menuItem, const QString& code) {
        main->MenuItem(QString::fromLatin1(menuItem))->trigger();
        auto* list = qobject_cast<ListWindow*>(main->ActiveChild());
        ASSERT_NE(list, nullptr) << menuItem;
        list->RefreshRecords();
        int row = 0;
        for (int i = 1; i <= list->lvList->ListItems().Count() && row == 0; ++i) {
            const ui::ListItem* item = list->lvList->ListItems().Item(i);
            bool shows = item->Text() == code;
            for (int c = 1; c < list->lvList->ColumnHeaders().Count(); ++c)
                shows = shows || item->SubItems(c) == code;
            if (shows)
                row = i;
        }
        ASSERT_NE(row, 0) << code.toStdString() << " is not on the list";
        list->lvList->SetSelectedItem(list->lvList->ListItems().Item(row));
        prompts().answerMsg(vb::vbYes);
        prompts().answerMsg(vb::vbOK);
        main->tbMenu_ButtonClick(QStringLiteral("Delete"));
        list->CommandPass(QStringLiteral("Close"));
        settle();
    }
};

TEST_F(RelationSweepTest, NoWindowLeavesARowNamingARecordThatIsGone) {
    // How the rows of each table are saved by their own editor.
    const std::map<QString, std::function<void(int)>> saves = {
        {"tbl_AR_Curtains", saveAsLoaded<FrmCurtainsAE>},
        {"tbl_AR_PaymentAccounts", saveAsLoaded<frmPaymentsDB>},
        {"tbl_AR_Invoice", saveAsLoaded<frmInvoiceDB>},
        {"tbl_AR_StockOnOrder", saveAsLoaded<frmStockOnOrderAE>},
        {"SuppliersPaymentAccounts", saveAsLoaded<frmSuppliersPayments>},
        {"tbl_AR_Products", saveAsLoaded<FrmProductsEA>},
        {"tbl_IC_Book", saveAsLoaded<frmSuppliersBookAE>},
        // The planner books a day of the salesperson's; it never rewrites a booking.
        {"appointments",
         [](int) {
             FrmDataEntry2 planner;
             ASSERT_TRUE(planner.Form_Load());
             planner.Combo1->setCurrentIndex(planner.Combo1->findText(QStringLiteral("SM-00001 - Fitter")));
             planner.First->setText(QStringLiteral("Jones"));
             planner.Last->setText(QStringLiteral("1 High St"));
             planner.Combo2->setCurrentText(QStringLiteral("08:00"));
             planner.cmdBook_Click();
         }},
        // Only the schedule file's upgrade writes the waiting list.
        {"waiting", [](int) {}},
    };
    // How a record is deleted from its list, and renamed in its editor where its code is typed
    // (a customer's, a job's and a supplier's code are given when the record is made, and kept).
    struct Record {
        const char* list;
        std::map<QString, std::function<void(int, const QString&)>> renames;
    };
    const std::map<QString, Record> records = {
        {"tbl_AR_Customer", {"mnuManageCustomers", {}}},
        {"tbl_AR_Salesman", {"mnuManageSalesman", {}}},
        {"tbl_AR_Curtains", {"mnuOrders", {}}},
        {"tbl_AP_Supplier",
         {"mnuSuppliersDatabase",
          {{"Name",
            [](int pk, const QString& code) {
                renameIn<frmSupplierAE>(
                    pk, [](frmSupplierAE& e) { return e.txtEntry[1]; }, code);
            }}}}},
        {"tbl_IC_Category",
         {"mnuCategoryList",
          {{"CategoryName",
            [](int pk, const QString& code) {
                renameIn<frmCategoriesAE>(
                    pk, [](frmCategoriesAE& e) { return e.txtEntry[0]; }, code);
            }}}}},
        {"tbl_IC_Book",
         {"mnuSuppliersBooks",
          {{"BookName",
            [](int pk, const QString& code) {
                renameIn<frmSuppliersBookAE>(
                    pk, [](frmSuppliersBookAE& e) { return e.txtEntry[frmSuppliersBookAE::Name]; }, code);
            }}}}},
    };

    const QList<db::Relation>& relations = MainDatabaseSchema().relations;
    ASSERT_FALSE(relations.isEmpty());
    for (const db::Relation& r : relations) {
        SCOPED_TRACE(
            (r.table + QLatin1Char('.') + r.column + QStringLiteral(" -> ") + r.parent).toStdString());
        ASSERT_TRUE(saves.count(r.table)) << "no editor saves the rows of " << r.table.toStdString();
        ASSERT_TRUE(records.count(r.parent)) << "no list deletes the rows of " << r.parent.toStdString();
        const Record& record = records.at(r.parent);
        const int pk = r.parent == QLatin1String("tbl_IC_Category") ? 7 : 1;
        const auto code = [&] {
            return column(QStringLiteral("SELECT %1 FROM %2 WHERE PK = %3")
                              .arg(r.parentColumn, r.parent)
                              .arg(pk))
                .value(0);
        };
        const auto used = [&] { return codesOf(r, true).value(0); };
        seed();
        ASSERT_EQ(pointingAtNothing(), QStringList());

        // Saved as it stands, the using row keeps naming its record.
        saves.at(r.table)(1);
        prompts().clear();
        EXPECT_EQ(used().toUpper(), code().toUpper());

        // Renamed, the record takes its users along.
        if (record.renames.count(r.parentColumn)) {
            const QString renamed = code() + QStringLiteral(" Renamed");
            record.renames.at(r.parentColumn)(pk, renamed);
            prompts().clear();
            EXPECT_EQ(code(), renamed);
            EXPECT_EQ(used(), renamed);
        }

        // Deleted from its list, it is refused for the row that uses it, named in its words.
        deleteFromList(record.list, code());
        const QStringList shown = prompts().messages();
        prompts().clear();
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PK = %2").arg(r.parent).arg(pk)),
                  QStringList{"1"});
        // (The planner's save is a new booking, so that the salesperson has two.)
        EXPECT_TRUE(shown.join(QLatin1Char('\n'))
                        .contains(QRegularExpression(QStringLiteral("\\b\\d+ (%1|%2) \\(")
                                                         .arg(QRegularExpression::escape(r.noun),
                                                              QRegularExpression::escape(r.nouns)))))
            << shown.join(QLatin1Char('\n')).toStdString();

        EXPECT_EQ(pointingAtNothing(), QStringList());
    }
}

} // namespace
