// Every box a required name is typed in, in its own editor: a name of blanks only names
// nothing. Typed with the keys into a new record and over a stored one, it is refused as an
// empty name is, the editor keeps what was typed and nothing is written.
#include "core/AdminRights.h"
#include "core/frmBusinessInfo.h"
#include "core/frmUserRecAE.h"
#include "core/model/PasswordHash.h"
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobDetailsView.h"
#include "jobs/frmStatusAE.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/AppPath.h"
#include "products/FrmProductsEA.h"
#include "products/frmCategoriesAE.h"
#include "sales/frmInvoiceDB.h"
#include "sales/frmSalesmanAE.h"
#include "sales/frmSelectBankAdd.h"
#include "sales/frmSelectZipCodeAdd.h"
#include "schedule/FrmDataEntry2.h"
#include "suppliers/frmSupplierAE.h"
#include "suppliers/frmSuppliersBookAE.h"
#include "tests/support/JobTest.h"
#include "tests/support/UserRows.h"
#include "wizards/frmDiaryAE.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>

namespace {

// Fixture with one stored record of each kind at key 7 for the editors to open, a non-admin user
// for the user editor, and a snapshot of a table's rows to compare before and after a save.
class RequiredNameSweepTest : public test::JobTest, protected test::UserRows {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(JobTest::SetUp());
        // Lowered before start() and addUser, so the clerk's password below is hashed at the
        // minimum cost.
        SetPasswordHashCost(PasswordHashCost::Minimum);
        start();
        // Cleared so the questions the start asks are not counted among the refusals the test
        // expects.
        prompts().clear(); // the start's own questions
        GrantAdminRights();
        setCompanyRate(QStringLiteral("20"));
        // One stored record of each kind, key 7, for its editor to rename.
        for (const char* sql : {
                 "INSERT INTO tbl_AP_Database1 (PK, Reference, Ext7) VALUES (7, 'Cotton Eyelet', 'OFF')",
                 "INSERT INTO tbl_AP_Supplier (PK, SupplierID, Name, Balance) VALUES (7, 'SUP-00007', "
                 "'Acme Fabrics', '0.00')",
                 "INSERT INTO tbl_IC_Category (PK, CategoryName) VALUES (7, 'Poles')",
                 "INSERT INTO tbl_IC_Status (PK, StatusName) VALUES (7, 'Measured')",
                 "INSERT INTO tbl_IC_Book (PK, BookName, SuppliersName, DateOut) VALUES (7, 'Autumn "
                 "Velvets', 'Acme Fabrics', 'IN SHOP')",
                 "INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, SellingPrice) VALUES (7, 'Acme "
                 "Fabrics', 'Silk Gold', '20.00')",
                 "INSERT INTO tbl_AR_Salesman (PK, SalesmanID, Name) VALUES (7, 'SM-00007', 'Sally Hart')",
                 "INSERT INTO tbl_SM_BankList (PK, BankName, Address) VALUES (7, 'Northern Bank', '1 Bank "
                 "St')",
                 "INSERT INTO tbl_SM_ZipCodeList (rowid, Address1, Address2, PostCode) VALUES (7, 'Oakby', "
                 "'Shire', 'AB1 2CD')",
                 "INSERT INTO tbl_AR_Customer (PK, CustomerID, Name, Balance) VALUES (7, 'C00007', 'Ann "
                 "Smith', '0.00')",
                 "INSERT INTO tbl_AR_Invoice (PK, InvoiceNo, CustomersID, CustomersName, Posted, Status) "
                 "VALUES (7, 'INV-00007', 'C00007', 'Ann Smith', 'N', 'OPEN')",
             })
            CN.Execute(QString::fromLatin1(sql));
        // The user rows are not keyed 7: the key addUser returns is kept, and the user editors
        // open the stored record under this key.
        clerk = test::UserRows::addUser(QStringLiteral("clerk"), QStringLiteral("pw"), false,
                                        QStringLiteral("Clerk Kent"));
        // Clears whatever adding the user raised, so each sweep starts with no messages recorded.
        prompts().clear();
    }

    // Every row of a table of one of the program's files ("" the main one), as texts.
    static QStringList rowsOf(const QString& file, const QString& table) {
        // A second connection is opened only for a named file; for "" the query runs on CN and
        // this one stays unopened.
        db::Connection other;
        if (!file.isEmpty())
            other.Open(rt::ResolvePath(file));
        db::Recordset rs;
        // Ordered by rowid, so two snapshots of an unchanged table compare equal row for row.
        rs.Open(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table), file.isEmpty() ? CN : other);
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList row;
            for (int i = 0; i < rs.FieldCount(); ++i)
                row << (rs.Fields(i).Value().IsNull() ? QStringLiteral("<null>")
                                                      : rs.Fields(i).Value().Text());
            // One text per row, its fields joined by '|', in the table's column order.
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }

    // Zero until SetUp stores the clerk's key; the table of boxes reads it when the test body
    // runs, after SetUp.
    int clerk = 0;
};

// A record editor of its kind for a new record (0) or the record `pk`, loaded.
template <class Editor> std::function<QDialog*(int)> Editing() {
    // Key 0 means a new record. Editors with ADD_STATE take -1 for new and 0 for stored; the
    // others take State 0 for new and 1 for stored. For example, Editing<frmSupplierAE>()(7) sets
    // State 1 and PK 7 before Form_Load.
    return [](int pk) -> QDialog* {
        auto* e = new Editor;
        // Chosen at compile time, so an editor without ADD_STATE never has that branch compiled
        // against it.
        if constexpr (requires { e->ADD_STATE; })
            e->ADD_STATE = pk ? 0 : -1;
        else
            e->State = pk ? 1 : 0;
        e->PK = pk;
        // EXPECT rather than ASSERT, since ASSERT cannot return from a lambda that returns a
        // pointer; a failed load is recorded and the editor is still returned.
        EXPECT_TRUE(e->Form_Load());
        return e;
    };
}

// A window of its kind that edits no stored record, loaded and activated as when it is shown.
template <class Window> std::function<QDialog*(int)> Loaded() {
    // The key is ignored: these windows load no stored record of their own.
    return [](int) -> QDialog* {
        auto* w = new Window;
        // Form_Load's result is checked only where it returns bool; where it returns nothing it is
        // just called.
        if constexpr (std::is_same_v<decltype(w->Form_Load()), bool>)
            EXPECT_TRUE(w->Form_Load());
        else
            w->Form_Load();
        // Form_Activate runs only where the window has one, to set the window up as showing it
        // would.
        if constexpr (requires { w->Form_Activate(); })
            w->Form_Activate();
        return w;
    };
}

// Each box is tried once for every key it lists: three blanks are typed, the save button is
// clicked, and the test expects exactly its refusal, the editor still open, the blanks still in
// the box and the table unchanged.
TEST_F(RequiredNameSweepTest, NoEditorTakesANameOfBlanks) {
    const auto required = [](const char* tag) {
        // The editors' wording, with no space after the first full stop; the tag is the field's
        // label.
        return QStringLiteral("The field '%1' is required.Please check it!").arg(QString::fromLatin1(tag));
    };
    // The wording for editors whose refusal names no field.
    const QString unnamed = QStringLiteral("The field is required.Please check it!");
    struct NameBox {
        const char* where;
        const char* file; // the program file of the records ("" the main one)
        const char* table;
        // 0 opens a new record; any other key opens that stored record.
        QList<int> keys; // a new record (0) and the stored one edited
        std::function<QDialog*(int)> open;
        std::function<QLineEdit*(QDialog&)> box;
        const char* save; // the button that saves
        QString refusal;
        // Left empty for most boxes; when set, it runs after the editor is shown and before the
        // snapshot and the typing.
        std::function<void(QDialog&)> fillOthers = {}; // the boxes required before the name
    };
    const NameBox boxes[] = {
        {"pricing group Reference",
         "",
         "tbl_AP_Database1",
         {0, 7},
         Editing<frmDiaryAE>(),
         [](QDialog& d) { return static_cast<frmDiaryAE&>(d).txtEntry[1]; },
         "cmdSave",
         required("Reference")},
        {"supplier Name",
         "",
         "tbl_AP_Supplier",
         {0, 7},
         Editing<frmSupplierAE>(),
         [](QDialog& d) { return static_cast<frmSupplierAE&>(d).txtEntry[1]; },
         "cmdSave",
         required("Name")},
        {"category name",
         "",
         "tbl_IC_Category",
         {0, 7},
         Editing<frmCategoriesAE>(),
         [](QDialog& d) { return static_cast<frmCategoriesAE&>(d).txtEntry[0]; },
         "cmdSave",
         required("Category Name")},
        {"status name",
         "",
         "tbl_IC_Status",
         {0, 7},
         Editing<frmStatusAE>(),
         [](QDialog& d) { return static_cast<frmStatusAE&>(d).txtEntry[0]; },
         "cmdSave",
         required("Status Name")},
        {"pattern book name",
         "",
         "tbl_IC_Book",
         {0, 7},
         Editing<frmSuppliersBookAE>(),
         [](QDialog& d) { return static_cast<frmSuppliersBookAE&>(d).txtEntry[frmSuppliersBookAE::Name]; },
         "cmdSave",
         required("Book Name")},
        {"product name code",
         "",
         "tbl_AR_Products",
         {0, 7},
         Editing<FrmProductsEA>(),
         [](QDialog& d) { return static_cast<FrmProductsEA&>(d).txtEntry[1]; },
         "cmdSave",
         required("Name")},
        {"salesperson Name",
         "",
         "tbl_AR_Salesman",
         {0, 7},
         Editing<frmSalesmanAE>(),
         [](QDialog& d) { return static_cast<frmSalesmanAE&>(d).txtEntry[1]; },
         "cmdSave",
         required("Name")},
        {"user name",
         "",
         "tbl_SM_Users",
         {0, clerk},
         Editing<frmUserRecAE>(),
         [](QDialog& d) { return static_cast<frmUserRecAE&>(d).txtEntry[0]; },
         "cmdSave",
         required("Username")},
        {"user's complete name",
         "",
         "tbl_SM_Users",
         {0, clerk},
         Editing<frmUserRecAE>(),
         [](QDialog& d) { return static_cast<frmUserRecAE&>(d).txtEntry[2]; },
         "cmdSave",
         required("Complete Name"),
         [](QDialog& d) {
             // Only a new user (State 0) lacks a username and password; they are filled so the
             // save reaches the complete-name check. The stored clerk already has both.
             auto& e = static_cast<frmUserRecAE&>(d);
             if (e.State == 0) {
                 e.txtEntry[0]->setText(QStringLiteral("fitter"));
                 e.txtEntry[1]->setText(QStringLiteral("pw"));
             }
         }},
        {"bank name",
         "",
         "tbl_SM_BankList",
         {0, 7},
         Editing<frmSelectBankAdd>(),
         [](QDialog& d) { return static_cast<frmSelectBankAdd&>(d).txtEntry[0]; },
         "cmdSave",
         unnamed},
        {"post code's place",
         "",
         "tbl_SM_ZipCodeList",
         {0, 7},
         Editing<frmSelectZipCodeAdd>(),
         [](QDialog& d) { return static_cast<frmSelectZipCodeAdd&>(d).txtEntry[0]; },
         "cmdSave",
         unnamed},
        {"sales document's Invoice To",
         "",
         "tbl_AR_Invoice",
         {0, 7},
         Editing<frmInvoiceDB>(),
         [](QDialog& d) { return static_cast<frmInvoiceDB&>(d).InvoiceTo; },
         "cmdSave",
         required("Invoice To")},
        {"company name",
         "",
         "TBL_BUSINESS_INFO",
         {1}, // its one row, only ever edited
         Loaded<frmBusinessInfo>(),
         [](QDialog& d) { return static_cast<frmBusinessInfo&>(d).Text1; },
         "Command1",
         unnamed},
        {"job's customer, for its estimating pages",
         "",
         "tbl_AR_Curtains",
         {0},
         Loaded<FrmCurtainsAE>(),
         [](QDialog& d) { return static_cast<FrmCurtainsAE&>(d).Details->txtEntry[1]; },
         "Command18",
         QStringLiteral("Please enter in customers details to continue.")},
        {"booking's name",
         "Data\\schedule.mdb",
         "appointments",
         {0},
         Loaded<FrmDataEntry2>(),
         [](QDialog& d) { return static_cast<FrmDataEntry2&>(d).First; },
         "cmdBook",
         QStringLiteral("You must enter a First Name!"),
         [](QDialog& d) {
             // The address and time are filled so that the save gets as far as checking the first
             // name.
             auto& w = static_cast<FrmDataEntry2&>(d);
             w.Last->setText(QStringLiteral("1 High St"));
             w.Combo2->setCurrentText(QStringLiteral("08:00"));
         }},
    };
    // Gives the single business-info row a stored company name for the three blanks to replace.
    CN.Execute(QStringLiteral("UPDATE TBL_BUSINESS_INFO SET CompanyName = 'Drapes Ltd'"));
    // Blanks only: such a name must be refused as an empty one is.
    const QString typed = QStringLiteral("   ");
    for (const NameBox& b : boxes)
        for (const int pk : b.keys) {
            SCOPED_TRACE(
                QStringLiteral("%1, %2")
                    .arg(QString::fromLatin1(b.where), pk ? QStringLiteral("stored") : QStringLiteral("new"))
                    .toStdString());
            const QString file = QString::fromLatin1(b.file);
            const QString table = QString::fromLatin1(b.table);
            // The editor is owned here and deleted at the end of each round, so no editor carries
            // over to the next key.
            std::unique_ptr<QDialog> editor(b.open(pk));
            ASSERT_NE(editor, nullptr);
            editor->show();
            // Made the active window so the key events below reach the focused box.
            QApplication::setActiveWindow(editor.get());
            if (b.fillOthers)
                b.fillOthers(*editor);
            prompts().clear();
            // Taken after fillOthers, which only sets box texts, so any change found later comes
            // from the save.
            const QStringList before = rowsOf(file, table);
            QLineEdit* box = b.box(*editor);
            box->setFocus();
            // Selecting all makes the typed blanks replace a stored name, leaving the box exactly
            // "   ".
            box->selectAll();
            QTest::keyClicks(box, typed);
            ASSERT_EQ(box->text(), typed) << "the box takes what is typed";
            // Queued answer for the refusal's message box; the test expects exactly one message.
            prompts().answerMsg(vb::vbOK);
            auto* save = editor->findChild<QPushButton*>(QString::fromLatin1(b.save));
            ASSERT_NE(save, nullptr);
            save->click();
            // Exactly one message, the refusal; a second message, or none at all, fails.
            EXPECT_EQ(prompts().messages(), QStringList{b.refusal});
            // The refusal leaves the editor open rather than closing it.
            EXPECT_TRUE(editor->isVisible());
            EXPECT_EQ(box->text(), typed);
            // Nothing was inserted or updated in the record's table.
            EXPECT_EQ(rowsOf(file, table), before);
            // Cleared so this round's messages do not carry into the next key or box.
            prompts().clear();
        }
}

} // namespace
