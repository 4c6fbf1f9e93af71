// Every relation the main file declares, through the windows: the using row saved by its own
// editor, the record renamed in its editor where its code can be typed, and the record
// deleted from its list. Afterwards no row names a record that is not there, in the main file
// or in another of the program's files (the planner's bookings). A name others name a record
// by is refused to a second record of its kind, typed in its own editor. A relation added to
// the schema without a way here to save, rename or delete its rows fails the test.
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
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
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
            "INSERT INTO tbl_AR_Curtains (PK, OrderID, Name, CusID, Posted, Memo1) VALUES (1, 'OR-00001', "
            "'Smith', 'c00001', 'N', 'Silk Gold,voile|1|20.00|20.00|acme fabrics |' || char(13) || char(10))",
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
    // Lines are a record of what was sold, which may name a record that has gone.
    static QStringList pointingAtNothing() {
        QStringList out;
        for (const db::Relation& r : MainDatabaseSchema().relations)
            if (r.lineField < 0)
                for (const QString& code : codesOf(r))
                    if (column(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TRIM(%2) = %3 COLLATE NOCASE")
                                   .arg(r.parent, r.parentColumn, db::Quote(code.trimmed()))) ==
                        QStringList{"0"})
                        out << QStringLiteral("%1.%2 = %3").arg(r.table, r.column, code);
        return out;
    }

    // The list opened by `menuItem`, with the record `code` selected unless it is empty.
    ListWindow* openList(const char* menuItem, const QString& code) {
        main->MenuItem(QString::fromLatin1(menuItem))->trigger();
        auto* list = qobject_cast<ListWindow*>(main->ActiveChild());
        EXPECT_NE(list, nullptr) << menuItem;
        if (!list)
            return nullptr;
        list->RefreshRecords();
        if (code.isEmpty())
            return list;
        int row = 0;
        for (int i = 1; i <= list->lvList->ListItems().Count() && row == 0; ++i) {
            const ui::ListItem* item = list->lvList->ListItems().Item(i);
            bool shows = item->Text() == code;
            for (int c = 1; c < list->lvList->ColumnHeaders().Count(); ++c)
                shows = shows || item->SubItems(c) == code;
            if (shows)
                row = i;
        }
        EXPECT_NE(row, 0) << code.toStdString() << " is not on the list";
        list->lvList->SetSelectedItem(list->lvList->ListItems().Item(row));
        return list;
    }

    // The record `code` of a list opened by `menuItem`, deleted from it.
    void deleteFromList(const char* menuItem, const QString& code) {
        ListWindow* list = openList(menuItem, code);
        ASSERT_NE(list, nullptr);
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
        const auto used = [&] {
            const QString stored = codesOf(r, true).value(0);
            return r.lineField < 0 ? stored : stored.section(QLatin1Char('|'), r.lineField, r.lineField);
        };
        seed();
        ASSERT_EQ(pointingAtNothing(), QStringList());

        // Saved as it stands, the using row keeps naming its record.
        saves.at(r.table)(1);
        prompts().clear();
        EXPECT_EQ(used().trimmed().toUpper(), code().toUpper());

        // Renamed, the record takes its users along.
        if (record.renames.count(r.parentColumn)) {
            const QString renamed = code() + QStringLiteral(" Renamed");
            record.renames.at(r.parentColumn)(pk, renamed);
            prompts().clear();
            EXPECT_EQ(code(), renamed);
            EXPECT_EQ(used(), renamed);
        }

        // Deleted from its list, it is refused for the row that uses it, named in its words; lines
        // keep nothing back (the record's other users do here).
        deleteFromList(record.list, code());
        const QStringList shown = prompts().messages();
        prompts().clear();
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PK = %2").arg(r.parent).arg(pk)),
                  QStringList{"1"});
        // (The planner's save is a new booking, so that the salesperson has two.)
        EXPECT_EQ(shown.join(QLatin1Char('\n'))
                      .contains(QRegularExpression(
                          QStringLiteral("\\b\\d+ (%1|%2) \\(")
                              .arg(QRegularExpression::escape(r.noun), QRegularExpression::escape(r.nouns)))),
                  r.lineField < 0)
            << shown.join(QLatin1Char('\n')).toStdString();

        EXPECT_EQ(pointingAtNothing(), QStringList());
    }
}

// Every name others name a record by (SchemaDef::uniqueNames), typed with the keys in the
// record's own editor, opened from its list: renaming a record, or adding one, to the name
// another record of its kind holds (in another case, with blanks around it) is refused naming
// that record as its list shows it; the editor keeps what was typed, and nothing is written or
// merged.
TEST_F(RelationSweepTest, NoEditorGivesARecordANameAnotherOfItsKindHolds) {
    struct Editor {
        const char* list;
        QLineEdit* (*box)(QDialog&);
        const char* holder; // the record holding the name, as the refusal names it
    };
    const std::map<QString, Editor> editors = {
        {"tbl_AP_Supplier",
         {"mnuSuppliersDatabase", [](QDialog& d) { return dynamic_cast<frmSupplierAE&>(d).txtEntry[1]; },
          "the supplier \"étoile Fabrics\" (SUP-00002)"}},
        {"tbl_IC_Category",
         {"mnuCategoryList", [](QDialog& d) { return dynamic_cast<frmCategoriesAE&>(d).txtEntry[0]; },
          "the category \"Œillets\""}},
        {"tbl_IC_Book",
         {"mnuSuppliersBooks",
          [](QDialog& d) { return dynamic_cast<frmSuppliersBookAE&>(d).txtEntry[frmSuppliersBookAE::Name]; },
          "the pattern book \"Éclat Linens\" of étoile Fabrics"}},
    };
    seed();
    // A second record of each kind (the category "NEW" ships).
    // Their names have letters beyond A to Z, whose case is told apart no more than theirs.
    CN.Execute("INSERT INTO tbl_AP_Supplier (PK, SupplierID, Name, Balance) VALUES (2, 'SUP-00002', "
               "'étoile Fabrics', '0.00')");
    CN.Execute("INSERT INTO tbl_IC_Book (PK, BookName, SuppliersName, DateOut) VALUES (2, 'Éclat Linens', "
               "'étoile Fabrics', 'IN SHOP')");
    CN.Update("tbl_IC_Category", {{"CategoryName", QStringLiteral("Œillets")}}, "WHERE PK = 1");
    const auto everything = [] {
        QStringList out;
        for (const db::Relation& r : MainDatabaseSchema().relations)
            out << rowsOf(r.file, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(r.column, r.table))
                << column(QStringLiteral("SELECT %1 FROM %2 ORDER BY PK").arg(r.parentColumn, r.parent));
        return out;
    };
    const QStringList before = everything();
    QStringList swept;
    for (const db::UniqueName& u : MainDatabaseSchema().uniqueNames) {
        swept << u.table;
        SCOPED_TRACE(u.table.toStdString());
        ASSERT_TRUE(editors.count(u.table)) << "no editor names the rows of " << u.table.toStdString();
        const Editor& editor = editors.at(u.table);
        const int pk = u.table == QLatin1String("tbl_IC_Category") ? 7 : 1;
        const int otherPk = u.table == QLatin1String("tbl_IC_Category") ? 1 : 2;
        const auto of = [&](const QString& columnName, int key) {
            return column(QStringLiteral("SELECT %1 FROM %2 WHERE PK = %3").arg(columnName, u.table).arg(key))
                .value(0);
        };
        const QString taken = of(u.column, otherPk);
        // A name of blanks only is none: the name is required.
        const struct {
            QString typed, refusal;
        } names[] = {
            {QStringLiteral("  ") + taken.toUpper() + QLatin1Char(' '),
             QStringLiteral("The %1 name \"%2\" is already used by %3, so this record cannot be saved.")
                 .arg(u.noun, taken.toUpper(), QString::fromUtf8(editor.holder))},
            {QStringLiteral("   "), QString()}};
        for (const auto& name : names)
            for (const char* verb : {"Edit", "New"}) {
                const QString& typed = name.typed;
                const QString& refusal = name.refusal;
                SCOPED_TRACE(std::string(verb) + " \"" + typed.toStdString() + "\"");
                const bool editing = QLatin1String(verb) == QLatin1String("Edit");
                ListWindow* list = openList(editor.list, editing ? of(u.column, pk) : QString());
                ASSERT_NE(list, nullptr);
                prompts().clear();
                prompts().answerMsg(vb::vbOK);
                bool opened = false;
                ui::PushModalHandler([&](QDialog& d) {
                    opened = true;
                    d.show();
                    QApplication::setActiveWindow(&d);
                    QLineEdit* box = editor.box(d);
                    box->setFocus();
                    box->selectAll();
                    // Letters past ASCII arrive as the text of their key, as a keyboard layout sends them.
                    for (const QChar ch : typed)
                        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
                    QTest::keyClick(box, Qt::Key_Return);
                    if (refusal.isEmpty()) {
                        EXPECT_EQ(prompts().messages().size(), 1);
                        EXPECT_TRUE(prompts().messages().value(0).contains(QRegularExpression(
                            QStringLiteral("^The field '.+' is required\\.Please check it!$"))))
                            << prompts().messages().value(0).toStdString();
                    } else {
                        EXPECT_EQ(prompts().messages(), QStringList{refusal});
                    }
                    EXPECT_TRUE(d.isVisible());
                    EXPECT_EQ(box->text(), typed);
                    d.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
                    return d.result();
                });
                main->tbMenu_ButtonClick(QString::fromLatin1(verb));
                EXPECT_TRUE(opened);
                list->CommandPass(QStringLiteral("Close"));
                settle();
                prompts().clear();
                EXPECT_EQ(everything(), before);
            }
    }
    EXPECT_EQ(swept, (QStringList{"tbl_AP_Supplier", "tbl_IC_Category", "tbl_IC_Book"}));
}

} // namespace
