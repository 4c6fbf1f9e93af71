// Purchase orders: raised from a job line through the editor opened by name, the dated
// "Ordered"/"Received" stamps, the administrator's quantity and editing a stored order.
#include "core/AdminRights.h"
#include "core/Main.h"
#include "core/model/CurrentUser.h"
#include "core/model/EditorMessages.h"
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobDetailsView.h"
#include "jobs/JobNotesView.h"
#include "jobs/JobProductEntryView.h"
#include "jobs/JobProductsView.h"
#include "jobs/JobTotalsView.h"
#include "platform/print/Fonts.h"
#include "platform/print/Printer.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/StatusBar.h"
#include "suppliers/frmStockOnOrder.h"
#include "suppliers/frmStockOnOrderAE.h"
#include "suppliers/frmSupplierAE.h"
#include "tests/suppliers/SuppliersFixture.h"
#include "tests/support/HeldWriteLock.h"
#include "tests/support/JobEditorOpening.h"
#include "tests/support/KeepBothRefused.h"
#include "tests/support/OtherCopy.h"
#include "tests/support/ReportTest.h"
#include "tests/support/WhileAsked.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

class PurchaseOrderTest : public test::SuppliersFixture {
protected:
    void SetUp() override {
        SuppliersFixture::SetUp();
        start();
        CurrentUser.PK = 3;
        setNextNumber("tbl_AR_StockOnOrder", 40);
    }
    // The job the orders are raised from: an order names one that is there.
    static void addJob() {
        CN.Execute("INSERT INTO tbl_AR_Curtains (PK, OrderID, Name) VALUES (7, 'OR-00007', 'Ann Lee')");
    }
    void setLevel(const QString& level) { SetUserLevel(level); }
    static QString order(int pk, const QString& column) {
        const QStringList v = SuppliersFixture::column(
            QStringLiteral("SELECT %1 FROM tbl_AR_StockOnOrder WHERE PK = ?").arg(column), {pk});
        return v.isEmpty() ? QStringLiteral("<no row>") : v.first();
    }
    static QString today() { return rt::FormatDate(QDate::currentDate(), QStringLiteral("dd-MMM-yyyy")); }
    // The job's product line `row` to "Add To Purchase Order List", OK, and the real order
    // editor saved, its save answered with `answers` in turn (by default the OK of "saved");
    // the editor's result.
    int orderLine(FrmCurtainsAE& job, int row, const QList<int>& answers = {vb::vbOK}) {
        job.Products->MSFlexGrid1->setCurrentCell(row, 0);
        job.Products->MSFlexGrid1_Click();
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        int result = -1;
        ui::PushModalHandler([&](QDialog& d) {
            auto& e = dynamic_cast<frmStockOnOrderAE&>(d);
            for (const int answer : answers)
                prompts().answerMsg(answer);
            e.cmdSave_Click();
            return result = e.result();
        });
        job.Products->Entry->CmdAddToStockOrderList->click();
        return result;
    }
    // Job OR-00007 ("Mrs" Ann Lee) with the lines Rail, Pole and Track, opened in the job editor.
    static const QString& railPoleTrack() {
        static const QString lines = QStringLiteral("Rail|1|10.00|10.00|émile Fabrics|\r\n"
                                                    "Pole|1|20.00|20.00|émile Fabrics|\r\n"
                                                    "Track|1|30.00|30.00|Brill|\r\n");
        return lines;
    }
    static std::unique_ptr<FrmCurtainsAE> openRailPoleTrack() {
        CN.Execute("INSERT INTO tbl_AR_Curtains (PK, OrderID, Name, Title, Memo1, Posted, Status) "
                   "VALUES (7, 'OR-00007', 'Ann Lee', 'Mrs', ?, 'N', 'JOB LIVE')",
                   {railPoleTrack()});
        return test::OpenJobEditor(1, 7);
    }
    static QString storedLines() { return column("SELECT Memo1 FROM tbl_AR_Curtains WHERE PK = 7").value(0); }
    static QStringList orderedProducts() {
        return column("SELECT Product FROM tbl_AR_StockOnOrder ORDER BY PK");
    }
    // Another copy's save that does not wait for the file: while this copy holds a write
    // transaction it fails at once, and the test with it.
    static void otherCopySavesAtOnce(const QString& sql, const QList<db::Variant>& params = {}) {
        db::Connection other;
        other.Open(DbPath);
        other.Execute(QStringLiteral("PRAGMA busy_timeout = 0"));
        EXPECT_NO_THROW(other.Execute(sql, params)) << "the file is locked while asking";
        other.Close();
    }
    static QString ordered() {
        return "> This product has been ordered... " + today() + "\n" + QString(40, QLatin1Char('_')) + "\n";
    }
};

// The job editor's hand-off: the order is only there (and the result Accepted) after Save.
TEST_F(PurchaseOrderTest, AJobLineRaisesAnOrderThatCountsOnlyWhenSaved) {
    addJob();
    struct Case {
        const char* description;
        const char* supplier;
        bool save;
    };
    const Case cases[] = {{"Acme Fabrics,AB-12,FABRIC", "Acme Fabrics", true},
                          {"Plain lining", "Plain lining", true},
                          {"Acme Fabrics,AB-12,FABRIC", "Acme Fabrics", false}};
    int pk = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        prompts().clear();
        ui::PushModalHandler([&](QDialog& d) {
            auto& e = dynamic_cast<frmStockOnOrderAE&>(d);
            EXPECT_EQ(e.windowTitle(), "Create New Entry");
            EXPECT_FALSE(e.cmdCancel->isEnabled());
            EXPECT_EQ(e.Text2->text(), c.supplier);
            EXPECT_EQ(e.txtEntry[frmStockOnOrderAE::Ordered]->text(), "");
            if (!c.save)
                return int(QDialog::Rejected);
            prompts().answerMsg(vb::vbOK);
            e.cmdSave_Click();
            return e.result();
        });
        const int result = main->ShowModalForm("frmStockOnOrderAE", [&](QWidget& w) {
            dynamic_cast<IPurchaseOrderEntry&>(w).RaiseFromJob(
                {"OR-00007", "Ann Lee,CUS-00002", c.description, "2", {}});
        });
        EXPECT_EQ(result == QDialog::Accepted, c.save);
        if (!c.save) {
            EXPECT_EQ(order(pk, "PK"), "<no row>");
            continue;
        }
        EXPECT_EQ(messages(), QStringList({msg::kNewSaved}));
        EXPECT_EQ(order(pk, "SuppliersName"), c.supplier);
        EXPECT_EQ(order(pk, "Product"), c.description);
        EXPECT_EQ(order(pk, "Reference"), "OR-00007");
        EXPECT_EQ(order(pk, "CustomerIDName"), "Ann Lee,CUS-00002");
        EXPECT_EQ(order(pk, "Qty"), "2");
        EXPECT_EQ(order(pk, "Status"), "New Order");
        EXPECT_EQ(order(pk, "DateCreated"), today());
        EXPECT_EQ(order(pk, "DateOrdered"), "");
        EXPECT_EQ(order(pk, "AddedByFK"), "3");
        ++pk;
    }
}

// Another copy of the program holding the write lock: a new order is not opened by its
// editor, its save stores no order under key 0, and it is saved under its own number once
// the lock is gone.
TEST_F(PurchaseOrderTest, ANewOrderIsNeverStoredUnderKeyZero) {
    addJob();
    std::optional<test::HeldWriteLock> lock(std::in_place, DbPath);
    frmStockOnOrderAE direct;
    prompts().answerMsg(vb::vbOK);
    EXPECT_EQ(direct.ShowModal(), QDialog::Rejected); // the strict modal runner fails the test if it opens
    EXPECT_EQ(messages(), QStringList{msg::kDatabaseBusy});

    prompts().clear();
    ui::PushModalHandler([&](QDialog& d) {
        auto& e = dynamic_cast<frmStockOnOrderAE&>(d);
        EXPECT_FALSE(e.cmdSave->isEnabled());
        prompts().answerMsg(vb::vbOK);
        e.cmdSave_Click();
        EXPECT_EQ(order(0, "PK"), "<no row>");
        lock.reset();
        prompts().answerMsg(vb::vbOK);
        e.cmdSave_Click();
        return e.result();
    });
    prompts().answerMsg(vb::vbOK);
    const int result = main->ShowModalForm("frmStockOnOrderAE", [](QWidget& w) {
        dynamic_cast<IPurchaseOrderEntry&>(w).RaiseFromJob(
            {"OR-00007", "Ann Lee,CUS-00002", "Plain lining", "2", {}});
    });
    EXPECT_EQ(messages(), QStringList({msg::kDatabaseBusy, msg::kDatabaseBusy, msg::kNewSaved}));
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(order(0, "PK"), "<no row>");
    EXPECT_EQ(order(40, "Product"), "Plain lining");
}

// The job editor's "Add To Purchase Order List" with the real editor: the order is loaded
// as new (numbered, dated, "New Order"), saved, and only then is the line marked.
TEST_F(PurchaseOrderTest, AJobLineHandedOnByTheJobEditorIsSavedAsANewOrder) {
    setLevel("Admin");
    FrmCurtainsAE job;
    ASSERT_TRUE(job.Form_Load());
    job.Details->txtEntry[1]->setText("Ann Lee");
    job.Details->CusID->setText("CUS-00002");
    job.Products->Entry->TxtProDes->setText("Acme Fabrics,AB-12,FABRIC");
    job.Products->Entry->txtTQty->setText("2");
    job.Products->Entry->txtSP->setText("10");
    job.Products->Entry->btnSold_Click();
    job.Products->MSFlexGrid1->setCurrentCell(1, 0);
    job.Products->MSFlexGrid1_Click();
    prompts().clear();
    prompts().answerMsg(vb::vbOK);
    ui::PushModalHandler([this](QDialog& d) {
        auto& e = dynamic_cast<frmStockOnOrderAE&>(d);
        EXPECT_EQ(e.windowTitle(), "Create New Entry");
        EXPECT_EQ(e.Combo1->currentText(), "New Order");
        EXPECT_EQ(e.txtEntry[frmStockOnOrderAE::Created]->text(), today());
        EXPECT_EQ(e.Text2->text(), "Acme Fabrics");
        EXPECT_TRUE(e.txtEntry[frmStockOnOrderAE::Qty]->isEnabled());
        EXPECT_FALSE(e.lblAdmin->isVisibleTo(&e));
        prompts().answerMsg(vb::vbOK);
        e.cmdSave_Click();
        return e.result();
    });
    job.Products->Entry->CmdAddToStockOrderList->click();
    EXPECT_EQ(messages().value(1), msg::kNewSaved);
    EXPECT_EQ(order(40, "Product"), "Acme Fabrics,AB-12,FABRIC");
    EXPECT_EQ(order(40, "CustomerIDName"), "Ann Lee,CUS-00002");
    EXPECT_EQ(order(40, "Status"), "New Order");
    EXPECT_EQ(order(40, "DateCreated"), today());
    EXPECT_EQ(job.Products->MSFlexGrid1->TextMatrix(1, 1), "*Acme Fabrics,AB-12,FABRIC");
}

// A catalogue product's line begins with the product's name: its order names the line's
// supplier, so the supplier's printout lists it; a typed line still names the supplier
// its description begins with.
TEST_F(PurchaseOrderTest, AnOrderRaisedFromAProductLineNamesTheLinesSupplier) {
    setLevel("Admin");
    addSupplier(1, "Brill Tracks");
    addSupplier(2, "Acme Fabrics");
    CN.Execute("INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, Category, SellingPrice) VALUES "
               "(1, 'Brill Tracks', 'Track 2m', '', '12.00'), (2, 'Acme Fabrics', 'Silk Gold', '', '30.00')");
    FrmCurtainsAE job;
    ASSERT_TRUE(job.Form_Load());
    job.Details->txtEntry[1]->setText("Ann Lee");
    job.Details->CusID->setText("CUS-00002");
    for (const int row : {0, 1}) {
        job.Products->nsdProduct->Clear();
        ASSERT_EQ(job.Products->nsdProduct->DropDown(), 2);
        job.Products->nsdProduct->ChooseRow(row);
        job.Products->Entry->btnSold_Click();
    }
    job.Products->Entry->TxtProDes->setText("Acme Fabrics,AB-12,FABRIC");
    job.Products->Entry->txtTQty->setText("2");
    job.Products->Entry->txtSP->setText("10");
    job.Products->Entry->btnSold_Click();
    const struct {
        int row;
        const char *product, *supplier;
    } cases[] = {{1, "Silk Gold", "Acme Fabrics"},
                 {2, "Track 2m", "Brill Tracks"},
                 {3, "Acme Fabrics,AB-12,FABRIC", "Acme Fabrics"}};
    int pk = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        orderLine(job, c.row);
        EXPECT_EQ(messages().value(1), msg::kNewSaved);
        EXPECT_EQ(order(pk, "Product"), c.product);
        EXPECT_EQ(order(pk, "SuppliersName"), c.supplier);
        ++pk;
    }
}

// A supplier renamed in its editor (typed with the keys) is renamed in the job's stored product
// lines too, so the order later raised from the line names the supplier by its new name. A line
// whose supplier has gone is ordered from its product's supplier now; a line whose product is not
// in the catalogue, or whose product's supplier was only ever typed, is ordered from the supplier
// as typed: no supplier needs to be on record to be ordered from.
TEST_F(PurchaseOrderTest, AnOrderFromAJobLineNamesASupplierThatIsThere) {
    setLevel("Admin");
    addSupplier(1, "Acme Fabrics Ltd");
    addSupplier(2, "Beta");
    CN.Execute(
        "INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, Category, SellingPrice) VALUES "
        "(1, 'Acme Fabrics Ltd', 'Silk Gold', 'FABRIC', '20.00'), (2, 'beta ', 'Linen Plain', 'FABRIC', "
        "'5.00'), (3, 'Jones Hardware', 'Pole Brass', 'RAILS', '15.00')");
    CN.Execute(
        "INSERT INTO tbl_AR_Curtains (PK, OrderID, Name, Memo1, Posted, Status) VALUES (7, 'OR-00007', "
        "'Ann Lee', ?, 'N', 'JOB LIVE')",
        {QStringLiteral("Silk Gold,FABRIC|1|20.00|20.00|Acme Fabrics Ltd|\r\n"
                        "Linen Plain,FABRIC|2|5.00|10.00|Gone Ltd|\r\n"
                        "Velvet Red,FABRIC|1|9.00|9.00|Gone Ltd|\r\n"
                        "Pole Brass,RAILS|1|15.00|15.00|Jones Hardware|\r\n"
                        "Curtain hooks|3|1.00|3.00|Smith Trimmings|\r\n")});
    {
        frmSupplierAE supplier;
        supplier.State = 1;
        supplier.PK = 1;
        ASSERT_TRUE(supplier.Form_Load());
        supplier.show();
        QApplication::setActiveWindow(&supplier);
        supplier.txtEntry[1]->setFocus();
        supplier.txtEntry[1]->selectAll();
        QTest::keyClicks(supplier.txtEntry[1], "Acme Fab Three");
        prompts().answerMsg(vb::vbOK);
        QTest::keyClick(supplier.txtEntry[1], Qt::Key_Return);
        ASSERT_EQ(messages(), QStringList{msg::kChangesSaved});
    }
    EXPECT_EQ(column("SELECT Memo1 FROM tbl_AR_Curtains WHERE PK = 7").value(0).section('|', 4, 4),
              "Acme Fab Three");

    FrmCurtainsAE job;
    job.State = 1;
    job.PK = 7;
    ASSERT_TRUE(job.Form_Load());
    job.Form_Activate();
    const struct {
        int row;
        const char* supplier;
    } cases[] = {
        {1, "Acme Fab Three"}, {2, "Beta"}, {3, "Gone Ltd"}, {4, "Jones Hardware"}, {5, "Smith Trimmings"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        orderLine(job, c.row);
        EXPECT_EQ(messages().value(1), msg::kNewSaved);
        EXPECT_EQ(order(40 + c.row - 1, "SuppliersName"), c.supplier);
        EXPECT_TRUE(job.Products->MSFlexGrid1->TextMatrix(c.row, 1).startsWith('*'));
    }
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
}

// A new job whose line went to a purchase order, then closed with the close box: the question
// names the order; with "No" the job is not stored, and neither is its order; with "Yes" both are.
TEST_F(PurchaseOrderTest, ANewJobClosedUnsavedTakesItsPurchaseOrdersAlong) {
    setLevel("Admin");
    addSupplier(1, "Acme Fabrics");
    setNextNumber("tbl_AR_Curtains", 3);
    CN.Execute("INSERT INTO tbl_AR_StockOnOrder (PK, Reference, SuppliersName, Product) VALUES "
               "(1, 'OR-00001', 'Brill Tracks', 'Track 2m')"); // another job's, kept
    for (const int answer : {vb::vbNo, vb::vbYes}) {
        SCOPED_TRACE(answer == vb::vbNo ? "No" : "Yes");
        FrmCurtainsAE job;
        ASSERT_TRUE(job.Form_Load());
        const QString orderID = job.Details->txtEntry[0]->text();
        job.Form_Activate();
        job.Details->txtEntry[1]->setText("Ann Lee");
        job.Products->Entry->TxtProDes->setText("Silk Gold");
        job.Products->Entry->txtTQty->setText("3");
        job.Products->Entry->txtSP->setText("30");
        job.Products->Entry->TxtSuppliersName->setText("Acme Fabrics");
        job.Products->Entry->btnSold_Click();
        orderLine(job, 1);
        const auto orders = [&] {
            return SuppliersFixture::column(
                "SELECT SuppliersName FROM tbl_AR_StockOnOrder WHERE Reference = ?", {orderID});
        };
        ASSERT_EQ(orders(), QStringList{"Acme Fabrics"});
        job.show();
        QApplication::processEvents();
        prompts().answerMsg(answer);
        job.close();
        EXPECT_FALSE(job.isVisible());
        EXPECT_EQ(
            prompts().messages().last(),
            QStringLiteral("This new job holds 1 purchase order (%1). Save the job, discard it with its "
                           "purchase order, or go back?")
                .arg(orderID + " / Silk Gold"));
        const bool kept = answer == vb::vbYes;
        EXPECT_EQ(
            SuppliersFixture::column("SELECT COUNT(*) FROM tbl_AR_Curtains WHERE OrderID = ?", {orderID}),
            QStringList{kept ? "1" : "0"});
        EXPECT_EQ(orders(), kept ? QStringList{"Acme Fabrics"} : QStringList());
    }
    EXPECT_EQ(order(1, "Reference"), "OR-00001");
}

// The mark of an ordered line is stored with the order, so a job closed without saving
// cannot order the line again; when the mark is not stored, neither is the order.
TEST_F(PurchaseOrderTest, AnOrderedJobLineIsStoredMarkedWithItsOrder) {
    addSupplier(1, "Acme");
    const QString lines = "Track|1|10.00|10.00||\r\nAcme Fabrics,AB-12,FABRIC|2|10.00|20.00|Acme|\r\n";
    CN.Execute("INSERT INTO tbl_AR_Curtains (PK, OrderID, Name, Memo1, Posted, Status) "
               "VALUES (7, 'OR-00007', 'Ann Lee', ?, 'N', 'JOB LIVE')",
               {lines});
    const auto stored = [] { return column("SELECT Memo1 FROM tbl_AR_Curtains WHERE PK = 7").value(0); };
    const auto orders = [] { return column("SELECT PK FROM tbl_AR_StockOnOrder").size(); };
    const auto openJob = [] {
        auto job = test::OpenJobEditor(1, 7);
        job->Products->MSFlexGrid1->setCurrentCell(2, 0);
        job->Products->MSFlexGrid1_Click();
        return job;
    };
    const auto saveOrder = [this] {
        ui::PushModalHandler([this](QDialog& d) {
            auto& e = dynamic_cast<frmStockOnOrderAE&>(d);
            prompts().answerMsg(vb::vbOK);
            e.cmdSave_Click();
            return e.result();
        });
    };

    // Another copy renames the line's supplier meanwhile, which it carries into the job's lines:
    // the job's own question is asked. Going back stores neither the order nor the mark; keeping
    // both stores the order and marks the line of the job as stored now.
    const QString renamed =
        "Track|1|10.00|10.00||\r\nAcme Fabrics,AB-12,FABRIC|2|10.00|20.00|Acme Group|\r\n";
    for (const test::ConflictAnswer& a : {test::kConflictAnswers[2], test::kConflictAnswers[0]}) {
        SCOPED_TRACE(a.name);
        CN.Execute("UPDATE tbl_AR_Curtains SET Memo1 = ? WHERE PK = 7", {lines});
        auto job = openJob();
        test::OtherCopySaves("UPDATE tbl_AR_Curtains SET Memo1 = ? WHERE PK = 7", {renamed});
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        ui::PushModalHandler([&](QDialog& d) {
            auto& e = dynamic_cast<frmStockOnOrderAE&>(d);
            prompts().answerMsg(a.answer);
            if (a.saved)
                prompts().answerMsg(vb::vbOK);
            e.cmdSave_Click();
            return e.result();
        });
        job->Products->Entry->CmdAddToStockOrderList->click();
        ASSERT_GE(prompts().shown().size(), size_t(2));
        EXPECT_EQ(prompts().shown()[1].title, "Record Changed");
        EXPECT_EQ(messages().value(2), a.saved ? msg::kNewSaved : QString());
        EXPECT_EQ(orders(), a.saved ? 1 : 0);
        EXPECT_EQ(stored(), a.saved ? QString(renamed).replace("\nAcme", "\n*Acme") : renamed);
        EXPECT_EQ(job->Products->MSFlexGrid1->TextMatrix(2, 1),
                  a.saved ? "*Acme Fabrics,AB-12,FABRIC" : "Acme Fabrics,AB-12,FABRIC");
    }
    CN.Execute("DELETE FROM tbl_AR_StockOnOrder");
    CN.Execute("UPDATE tbl_AR_Curtains SET Memo1 = ? WHERE PK = 7", {lines});

    // Ordered, then the editor is closed without saving the job.
    auto job = openJob();
    prompts().clear();
    prompts().answerMsg(vb::vbOK);
    saveOrder();
    job->Products->Entry->CmdAddToStockOrderList->click();
    EXPECT_EQ(orders(), 1);
    job.reset();
    EXPECT_EQ(stored(), "Track|1|10.00|10.00||\r\n*Acme Fabrics,AB-12,FABRIC|2|10.00|20.00|Acme|\r\n");

    job = openJob();
    prompts().clear();
    prompts().answerMsg(vb::vbOK);
    job->Products->Entry->CmdAddToStockOrderList->click();
    EXPECT_EQ(messages(),
              QStringList{"Row: 2 Info: *Acme Fabrics,AB-12,FABRIC\n\n This item has already been "
                          "added to your 'Purchase Orders List'."});
    EXPECT_EQ(orders(), 1);

    // The job saved after an order keeps the mark, without a conflict with its own write.
    job->Products->MSFlexGrid1->setCurrentCell(1, 0);
    job->Products->MSFlexGrid1_Click();
    prompts().clear();
    prompts().answerMsg(vb::vbOK);
    saveOrder();
    job->Products->Entry->CmdAddToStockOrderList->click();
    job->cmdSave_Click();
    EXPECT_EQ(messages(), QStringList({"Row: 1 - This Product will be added to\nthe 'Purchase Orders List' ",
                                       msg::kNewSaved}));
    EXPECT_EQ(stored(), "*Track|1|10.00|10.00||\r\n*Acme Fabrics,AB-12,FABRIC|2|10.00|20.00|Acme|\r\n");
    EXPECT_EQ(orders(), 2);
}

// Another copy deletes a line of OR-00007 (Rail, Pole, Track); this copy orders Pole and answers
// the job's question with No (re-load). The question is asked with the file free: another copy
// saves while it is on screen. With Rail gone the order is for Pole and the mark lands on Pole
// where it now stands, Track unmarked, on screen and stored; with Pole itself gone nothing is
// ordered. Save and Close then keeps the lines as they are, asking nothing.
TEST_F(PurchaseOrderTest, AnOrderAfterAReloadMarksItsOwnLineWhereItNowStands) {
    const QStringList lines = railPoleTrack().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const auto text = [](const QStringList& kept) { return kept.join(QStringLiteral("\r\n")) + "\r\n"; };
    struct Case {
        const char* name;
        QString theirs; // the lines the other copy leaves
        int result;
        QString said; // after the question
        QStringList ordered;
        QString stored; // after the order
    };
    const Case cases[] = {
        {"Rail deleted",
         text({lines[1], lines[2]}),
         QDialog::Accepted,
         msg::kNewSaved,
         {"Pole"},
         text({"*" + lines[1], lines[2]})},
        {"Pole deleted",
         text({lines[0], lines[2]}),
         QDialog::Rejected,
         "Row: 2 Info: Pole\n\n This item is no longer in this job.",
         {},
         text({lines[0], lines[2]})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CN.Execute("DELETE FROM tbl_AR_StockOnOrder");
        CN.Execute("DELETE FROM tbl_AR_Curtains");
        CN.Execute("DELETE FROM tbl_AR_Customer");
        auto job = openRailPoleTrack();
        test::OtherCopySaves("UPDATE tbl_AR_Curtains SET Memo1 = ? WHERE PK = 7", {c.theirs});
        test::WhileAsked asked(QStringLiteral("This record has been changed"), [] {
            otherCopySavesAtOnce(
                "INSERT INTO tbl_AR_Customer (PK, CustomerID, Name) VALUES (5, 'C00005', 'Bo')");
        });
        EXPECT_EQ(orderLine(*job, 2, {vb::vbNo, vb::vbOK}), c.result);
        EXPECT_EQ(asked.acted(), 1);
        ASSERT_EQ(prompts().shown().size(), 3u) << messages().join("\n").toStdString();
        EXPECT_EQ(prompts().shown()[1].title, "Record Changed");
        EXPECT_EQ(messages()[2], c.said);
        EXPECT_EQ(column("SELECT Name FROM tbl_AR_Customer WHERE PK = 5"), QStringList{"Bo"});
        EXPECT_EQ(orderedProducts(), c.ordered);
        EXPECT_EQ(storedLines(), c.stored);
        EXPECT_EQ(job->TxtList->toPlainText(), QString(c.stored).remove('\r'));
        EXPECT_EQ(job->Products->MSFlexGrid1->TextMatrix(1, 1), c.stored.section('|', 0, 0));

        job->show();
        test::ExpectSavedAtOnce(prompts(), *job, job->Totals->cmdSave, {});
        EXPECT_EQ(storedLines(), c.stored);
    }
}

// Another copy changes the job's Title and renames the supplier in its lines; this copy types a
// note, orders Pole and keeps both. The question names only the other copy's changes, none as
// "yours" (only the order and the mark are saved); changed again while it is on screen, the job
// is asked about again, about that change alone. The mark is laid on the job as stored, and from
// then on the editor starts from it: Save and Close asks nothing more, stores the note and writes
// none of the other copy's changes back.
TEST_F(PurchaseOrderTest, KeepingBothForAnOrderMakesTheStoredJobTheEditorsBase) {
    auto job = openRailPoleTrack();
    job->Notes->txtEntry7->setPlainText("Fit on Monday");
    QString renamed = railPoleTrack();
    renamed.replace(QStringLiteral("émile Fabrics"), QStringLiteral("Emile Fabrics Ltd"));
    test::OtherCopySaves("UPDATE tbl_AR_Curtains SET Title = 'Ms', Memo1 = ? WHERE PK = 7", {renamed});
    test::WhileAsked asked(QStringLiteral("This record has been changed"), [&asked] {
        if (asked.acted() == 1)
            otherCopySavesAtOnce("UPDATE tbl_AR_Curtains SET Ext6 = '0777' WHERE PK = 7");
    });
    EXPECT_EQ(orderLine(*job, 2, {vb::vbYes, vb::vbYes, vb::vbOK}), QDialog::Accepted);
    ASSERT_EQ(prompts().shown().size(), 4u) << messages().join("\n").toStdString();
    const QString first = prompts().shown()[1].prompt;
    EXPECT_TRUE(first.contains("\r\nTitle: \"Mrs\", now \"Ms\"\r\n")) << first.toStdString();
    EXPECT_TRUE(first.contains("S/Product Items was:")) << first.toStdString();
    const QString again = prompts().shown()[2].prompt;
    EXPECT_TRUE(again.contains("\r\nMobile No: \"\", now \"0777\"\r\n")) << again.toStdString();
    EXPECT_FALSE(again.contains("Title")) << again.toStdString();
    for (const QString& question : {first, again})
        EXPECT_FALSE(question.contains("changed here too")) << question.toStdString();
    EXPECT_EQ(orderedProducts(), QStringList{"Pole"});
    const QString marked = QString(renamed).replace("\nPole", "\n*Pole");
    EXPECT_EQ(storedLines(), marked);
    EXPECT_EQ(job->Products->MSFlexGrid1->TextMatrix(2, 1), "*Pole");

    job->show();
    test::ExpectSavedAtOnce(prompts(), *job, job->Totals->cmdSave, {});
    EXPECT_EQ(storedLines(), marked);
    EXPECT_EQ(column("SELECT Title || ' ' || Ext6 || ' ' || Memo FROM tbl_AR_Curtains WHERE PK = 7"),
              QStringList{"Ms 0777 Fit on Monday"});
}

// Another copy ordered Pole first: this copy's order of Pole is refused as the line was ordered
// already, without asking about the job, and no second order is stored.
TEST_F(PurchaseOrderTest, ALineAnotherCopyOrderedIsNotOrderedTwice) {
    auto job = openRailPoleTrack();
    test::OtherCopySaves(
        "INSERT INTO tbl_AR_StockOnOrder (PK, Reference, Product) VALUES (2, 'OR-00007', 'Pole')");
    test::OtherCopySaves("UPDATE tbl_AR_Curtains SET Memo1 = ? WHERE PK = 7",
                         {QString(railPoleTrack()).replace("\nPole", "\n*Pole")});
    EXPECT_EQ(orderLine(*job, 2), QDialog::Rejected);
    EXPECT_EQ(messages(), QStringList({"Row: 2 - This Product will be added to\nthe 'Purchase Orders List' ",
                                       "Row: 2 Info: *Pole\n\n This item has already been added to your "
                                       "'Purchase Orders List'."}));
    EXPECT_EQ(orderedProducts(), QStringList{"Pole"});
    EXPECT_EQ(order(40, "PK"), "<no row>");
}

// The order's save meets a file that refuses it: another copy holds the write lock, or the disk is
// full when the job's mark is written. Neither the order nor the mark is kept; the order editor
// says so and stays open with the order, and its next save stores both, once.
TEST_F(PurchaseOrderTest, AnOrderRefusedByTheFileKeepsNeitherAndTheNextSaveStoresBoth) {
    for (const test::Refusal refusal : {test::Refusal::Busy, test::Refusal::FullDisk}) {
        SCOPED_TRACE(refusal == test::Refusal::Busy ? "busy" : "full disk");
        CN.Execute("DELETE FROM tbl_AR_StockOnOrder");
        CN.Execute("DELETE FROM tbl_AR_Curtains");
        setNextNumber("tbl_AR_StockOnOrder", 40);
        auto job = openRailPoleTrack();
        job->Products->MSFlexGrid1->setCurrentCell(2, 0);
        job->Products->MSFlexGrid1_Click();
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        ui::PushModalHandler([&](QDialog& d) {
            auto& e = dynamic_cast<frmStockOnOrderAE&>(d);
            prompts().answerMsg(vb::vbOK);
            test::WhileRefusing(refusal, QStringLiteral("tbl_AR_Curtains"), [&] { e.cmdSave_Click(); });
            EXPECT_EQ(orderedProducts(), QStringList());
            EXPECT_EQ(storedLines(), railPoleTrack());
            EXPECT_EQ(e.txtEntry[frmStockOnOrderAE::Product]->text(), "Pole");
            prompts().answerMsg(vb::vbOK);
            e.cmdSave_Click();
            return e.result();
        });
        job->Products->Entry->CmdAddToStockOrderList->click();
        ASSERT_EQ(messages().size(), 3);
        if (refusal == test::Refusal::Busy)
            EXPECT_EQ(messages()[1], msg::kDatabaseBusy);
        else
            EXPECT_TRUE(messages()[1].startsWith("The disk is full")) << messages()[1].toStdString();
        EXPECT_EQ(messages()[2], msg::kNewSaved);
        EXPECT_EQ(orderedProducts(), QStringList{"Pole"});
        EXPECT_EQ(storedLines(), QString(railPoleTrack()).replace("\nPole", "\n*Pole"));
    }
}

// A line typed into a stored job and ordered before the job is saved: the order belongs to the
// job's save. Closing without saving names it (No removes it, and the line goes unsaved; Yes saves
// the job with the marked line; Cancel stays), and re-loading the job at another copy's change
// loses the line and its order with it.
TEST_F(PurchaseOrderTest, AnOrderFromALineNeverStoredGoesWithTheJobsSave) {
    const QString question = QStringLiteral(
        "This job's unsaved lines hold 1 purchase order (OR-00007 / Tape). Save the job, discard the "
        "changes with the purchase order, or go back?");
    struct Case {
        const char* name;
        bool escape; // else Save and Close meets another copy's change
        int answer;
        bool open;
        const char* orders; // the products ordered, as stored
        bool lineStored;
    };
    const Case cases[] = {{"Esc, No", true, vb::vbNo, false, "", false},
                          {"Esc, Yes", true, vb::vbYes, false, "Tape", true},
                          {"Esc, Cancel", true, vb::vbCancel, true, "Tape", false},
                          {"re-load", false, vb::vbNo, true, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CN.Execute("DELETE FROM tbl_AR_StockOnOrder");
        CN.Execute("DELETE FROM tbl_AR_Curtains");
        setNextNumber("tbl_AR_StockOnOrder", 40);
        auto job = openRailPoleTrack();
        job->Products->Entry->TxtProDes->setText("Tape");
        job->Products->Entry->txtTQty->setText("1");
        job->Products->Entry->txtSP->setText("1.00");
        job->Products->Entry->Cal();
        job->Products->Entry->btnSold_Click();
        ASSERT_EQ(orderLine(*job, 4), QDialog::Accepted);
        EXPECT_EQ(orderedProducts(), QStringList{"Tape"});
        EXPECT_EQ(storedLines(), railPoleTrack());
        job->show();
        QApplication::setActiveWindow(job.get());
        QApplication::processEvents();
        prompts().clear();
        prompts().answerMsg(c.answer);
        if (c.escape) {
            QTest::keyClick(job.get(), Qt::Key_Escape);
            ASSERT_EQ(messages().value(0), question);
            EXPECT_EQ(prompts().shown()[0].style,
                      vb::vbYesNoCancel | vb::vbDefaultButton3 | vb::vbExclamation);
        } else {
            test::OtherCopySaves("UPDATE tbl_AR_Curtains SET Title = 'Ms' WHERE PK = 7");
            job->cmdSave_Click();
            ASSERT_FALSE(prompts().shown().empty());
            EXPECT_EQ(prompts().shown()[0].title, "Record Changed");
            EXPECT_EQ(job->Products->MSFlexGrid1->Rows(), 4) << "the job as stored: three lines";
        }
        EXPECT_EQ(job->isVisible(), c.open);
        EXPECT_EQ(orderedProducts().join(','), c.orders);
        EXPECT_EQ(storedLines(), railPoleTrack() + (c.lineStored ? "*Tape|1|1.00|1.00||\r\n" : ""));
        job->hide();
    }
}

// The second press asks first; No changes nothing, Yes adds a newer pair of lines first.
TEST_F(PurchaseOrderTest, OrderedTwiceAsksAndPutsTheNewestNotesFirst) {
    frmStockOnOrderAE e;
    e.Form_Load();
    e.Combo1->setEditText("Part Order");
    e.cmdOrdered_Click();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(e.txtEntry[frmStockOnOrderAE::Ordered]->text(), today());
    EXPECT_EQ(e.txtNotes->toPlainText(), ordered());
    EXPECT_EQ(e.Combo1->currentText(), "This has been ordered");
    EXPECT_FALSE(e.cmdCancel->isEnabled());

    e.Combo1->setEditText("Part Order");
    prompts().answerMsg(vb::vbNo);
    e.cmdOrdered_Click();
    EXPECT_EQ(messages(), QStringList({"This action will change the date. Do you want to processed?"}));
    EXPECT_EQ(e.txtNotes->toPlainText(), ordered());
    EXPECT_EQ(e.Combo1->currentText(), "Part Order");

    e.cmdReceived_Click(); // an empty date received asks nothing
    prompts().answerMsg(vb::vbYes);
    e.cmdOrdered_Click();
    const QString received =
        "> This product has been Received... " + today() + "\n" + QString(40, QLatin1Char('_')) + "\n";
    EXPECT_EQ(e.txtNotes->toPlainText(), ordered() + received + ordered());
}

// Clicking into the notes selects them; the stamps of both buttons then go in before the
// notes, which stay.
TEST_F(PurchaseOrderTest, AStampKeepsNotesSelectedOnTheWayIn) {
    const QString received =
        "> This product has been Received... " + today() + "\n" + QString(40, QLatin1Char('_')) + "\n";
    for (const bool receivedButton : {false, true}) {
        SCOPED_TRACE(receivedButton ? "Received" : "Ordered");
        frmStockOnOrderAE e;
        e.Form_Load();
        e.txtNotes->setPlainText("Call the supplier on Monday");
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(e.txtNotes, &in);
        ASSERT_EQ(e.txtNotes->textCursor().selectedText(), "Call the supplier on Monday");
        receivedButton ? e.cmdReceived_Click() : e.cmdOrdered_Click();
        EXPECT_EQ(e.txtNotes->toPlainText(),
                  (receivedButton ? received : ordered()) + "Call the supplier on Monday");
    }
}

TEST_F(PurchaseOrderTest, OnlyAnAdministratorChangesTheQuantity) {
    for (const char* level : {"Admin", "User"}) {
        setLevel(level);
        frmStockOnOrderAE e;
        e.Form_Load();
        const bool admin = QString(level) == "Admin";
        EXPECT_EQ(e.txtEntry[frmStockOnOrderAE::Qty]->isEnabled(), admin) << level;
        EXPECT_EQ(e.lblAdmin->isVisibleTo(&e), !admin) << level;
    }
}

// The administrator's quantity, typed with real keys and saved with Enter: a figure of 0 or
// more within the limit is stored, anything else is refused by "Qty" and nothing is stored.
TEST_F(PurchaseOrderTest, TheQuantityIsAFigureOrTheOrderIsNotSaved) {
    setLevel("Admin");
    const QString noNumber = QStringLiteral("The amount in \"Qty\" must be a number: \"%1\" cannot be used.");
    const struct {
        QString typed;
        QString message; // empty: saved
    } cases[] = {
        {"abc", noNumber.arg("abc")},
        {"inf", noNumber.arg("inf")},
        {QStringLiteral("\u00bd"), noNumber.arg(QStringLiteral("\u00bd"))},
        {"1,0,0", noNumber.arg("1,0,0")},
        {"-1", "The amount in \"Qty\" must be a number of 0 or more: \"-1\" cannot be used."},
        {"1e13",
         "The amount in \"Qty\" must be a number from 0 to 1,000,000,000,000.00: \"1e13\" cannot be used."},
        {"1,250", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        frmStockOnOrderAE e;
        e.State = 0;
        e.Form_Load();
        e.show();
        QLineEdit* qty = e.txtEntry[frmStockOnOrderAE::Qty];
        qty->setFocus();
        qty->selectAll();
        QTest::keyClicks(qty, c.typed);
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        QTest::keyClick(qty, Qt::Key_Return); // "Save" is the default button
        if (c.message.isEmpty()) {
            EXPECT_EQ(messages(), QStringList({msg::kNewSaved}));
            // Stored as its figure, without the thousands comma it was typed with.
            EXPECT_EQ(order(e.PK, "Qty"), QString(c.typed).remove(QLatin1Char(',')));
        } else {
            EXPECT_EQ(messages(), QStringList({c.message}));
            EXPECT_EQ(order(e.PK, "Qty"), "<no row>");
            EXPECT_TRUE(e.isVisible());
        }
    }
    EXPECT_EQ(column("SELECT COUNT(*) FROM tbl_AR_StockOnOrder"), QStringList({"1"}));
}

// A stored quantity that is no figure is shown as stored. The administrator, who can type into
// the box, is refused by "Qty" and the row keeps it and the change until a quantity is typed
// over it; anyone else saves the order's other boxes and the quantity stays as stored.
TEST_F(PurchaseOrderTest, AStoredQuantityThatIsNoFigureIsShownRefusedAndKept) {
    const QString noNumber = QStringLiteral("The amount in \"Qty\" must be a number: \"%1\" cannot be used.");
    const struct {
        const char* stored;
        QString message;
    } cases[] = {
        {"abc", noNumber.arg("abc")},
        {"inf", noNumber.arg("inf")},
        {"-1", "The amount in \"Qty\" must be a number of 0 or more: \"-1\" cannot be used."},
        {"1e400",
         "The amount in \"Qty\" must be a number from 0 to 1,000,000,000,000.00: \"1e400\" cannot be used."},
    };
    int pk = 60;
    for (const bool admin : {true, false}) {
        setLevel(admin ? "Admin" : "User");
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.stored) + (admin ? " admin" : " user"));
            CN.Execute("INSERT INTO tbl_AR_StockOnOrder (PK, Reference, Product, Qty, Status) "
                       "VALUES (?, 'OR-1', 'Lining', ?, 'New Purchase Order')",
                       {++pk, QString::fromLatin1(c.stored)});
            frmStockOnOrderAE e;
            e.State = 1;
            e.PK = pk;
            e.Form_Load();
            e.show();
            QLineEdit* qty = e.txtEntry[frmStockOnOrderAE::Qty];
            EXPECT_EQ(qty->text(), c.stored);
            QLineEdit* received = e.txtEntry[frmStockOnOrderAE::Received];
            received->setFocus();
            QTest::keyClicks(received, "soon");
            prompts().clear();
            prompts().answerMsg(vb::vbOK);
            QTest::mouseClick(e.cmdSave, Qt::LeftButton);
            if (!admin) {
                EXPECT_EQ(messages(), QStringList({msg::kChangesSaved}));
                EXPECT_EQ(order(pk, "DateReceived"), "soon");
                EXPECT_EQ(order(pk, "Qty"), c.stored);
                continue;
            }
            EXPECT_EQ(messages(), QStringList({c.message}));
            EXPECT_EQ(order(pk, "DateReceived"), "<null>");
            EXPECT_EQ(order(pk, "Qty"), c.stored);
            EXPECT_EQ(e.focusWidget(), qty);
            qty->selectAll();
            QTest::keyClicks(qty, "3");
            prompts().clear();
            prompts().answerMsg(vb::vbOK);
            QTest::mouseClick(e.cmdSave, Qt::LeftButton);
            EXPECT_EQ(messages(), QStringList({msg::kChangesSaved}));
            EXPECT_EQ(order(pk, "Qty"), "3");
            EXPECT_EQ(order(pk, "DateReceived"), "soon");
        }
    }
}

// Stored dates are shown "dd-MMM-yyyy", other texts as typed; the pickers set to today
// while loading write nothing; a change is saved with the audit columns.
TEST_F(PurchaseOrderTest, EditingAnOrderReformatsItsDatesAndSavesTheChange) {
    CN.Execute("INSERT INTO tbl_AR_StockOnOrder (PK, Reference, SuppliersName, DateCreated, DateOrdered, "
               "DateReceived, Memo, Status) VALUES (5, 'OR-00001', 'Acme', '2026-03-01', '', 'soon', "
               "'old\r\nnote', 'Typed status')");
    frmStockOnOrderAE e;
    e.State = 1;
    e.PK = 5;
    e.Form_Load();
    EXPECT_EQ(e.windowTitle(), "Edit Entry");
    EXPECT_EQ(e.txtEntry[frmStockOnOrderAE::Created]->text(), "01-Mar-2026");
    EXPECT_EQ(e.txtEntry[frmStockOnOrderAE::Ordered]->text(), "");
    EXPECT_EQ(e.txtEntry[frmStockOnOrderAE::Received]->text(), "soon");
    EXPECT_EQ(e.Combo1->currentText(), "Typed status");
    e.DTPicker1->setDate(QDate(2026, 4, 2));
    EXPECT_EQ(e.txtEntry[frmStockOnOrderAE::Ordered]->text(), "02-Apr-2026");
    prompts().answerMsg(vb::vbOK);
    e.cmdSave_Click();
    EXPECT_EQ(messages(), QStringList({msg::kChangesSaved}));
    EXPECT_EQ(e.result(), QDialog::Accepted);
    EXPECT_EQ(order(5, "DateOrdered"), "02-Apr-2026");
    EXPECT_EQ(order(5, "DateCreated"), "01-Mar-2026");
    EXPECT_EQ(order(5, "Memo"), "old\r\nnote");
    EXPECT_EQ(order(5, "Status"), "Typed status");
    EXPECT_EQ(order(5, "LastUserFK"), "3");
}

} // namespace

namespace {

class PurchaseOrderListTest : public PurchaseOrderTest {
protected:
    frmStockOnOrder& open() {
        // The menu item is kept hidden; its handler is what opens the list.
        main->mnuPurchaseOrders_Click();
        auto* list = qobject_cast<frmStockOnOrder*>(main->ActiveChild());
        EXPECT_NE(list, nullptr);
        return *list;
    }
    static void addOrder(int pk, const QString& supplier, const QString& status) {
        CN.Execute("INSERT INTO tbl_AR_StockOnOrder (PK, Reference, CustomerIDName, SuppliersName, Product, "
                   "Qty, Status) VALUES (?, ?, 'Ann Lee,CUS-00002', ?, 'Lining', '3', ?)",
                   {pk, QStringLiteral("OR-%1").arg(pk, 5, 10, QLatin1Char('0')), supplier, status});
    }
};

// The picker copies the name, the address lines only when the supplier has them, and the
// numbers always; the reset empties the block and shows the picker again.
TEST_F(PurchaseOrderListTest, ChoosingASupplierFillsTheBlockThePrintoutIsAddressedTo) {
    CN.Execute("INSERT INTO tbl_AP_Supplier (PK, Name, Address, Address1, Address2, PostCode, ContactNo, "
               "FaxNumber, AccountRef) VALUES (1, 'Acme Fabrics', '1 Mill Lane', 'Leeds', '', 'LS1', '', "
               "'0113 2', 'AC-9')");
    addOrder(1, "Acme Fabrics", "New Order");
    addOrder(2, "Brook Linings", "Received");
    frmStockOnOrder& list = open();
    EXPECT_EQ(list.lvList->ListItems().Count(), 2);
    list.txtSupplier[3]->setText("typed line");
    list.txtSupplier[5]->setText("typed phone");
    list.nsdSupplier->SetText("Ac");
    ASSERT_EQ(list.nsdSupplier->DropDown(), 1);
    list.nsdSupplier->ChooseRow(0);
    QStringList block;
    for (QLineEdit* box : list.txtSupplier)
        block << box->text();
    EXPECT_EQ(block, QStringList({"Acme Fabrics", "1 Mill Lane", "Leeds", "typed line", "LS1", "", "0113 2",
                                  "AC-9"}));
    EXPECT_FALSE(list.nsdSupplier->isVisibleTo(&list));

    const PurchaseOrderSheet sheet = list.Sheet();
    EXPECT_TRUE(sheet.subtitle.startsWith(
        "Purchase Orders (Stock on Order) - Purchase orders in list = 2 - Date printed "));
    EXPECT_EQ(sheet.supplier[0], "Acme Fabrics");
    ASSERT_EQ(sheet.rows.size(), 2);
    EXPECT_EQ(sheet.rows[1], (std::array<QString, 6>{"OR-00002", "Ann Lee,CUS-00002", "Brook Linings",
                                                     "Lining", "3", "Received"}));

    prompts().answerMsg(vb::vbNo);
    list.cmdReset_Click();
    EXPECT_EQ(list.txtSupplier[0]->text(), "Acme Fabrics");
    prompts().answerMsg(vb::vbYes);
    list.cmdReset_Click();
    for (QLineEdit* box : list.txtSupplier)
        EXPECT_EQ(box->text(), "");
    EXPECT_TRUE(list.nsdSupplier->isVisibleTo(&list));
    EXPECT_EQ(list.nsdSupplier->Text(), "");
}

// Printed with texts longer than their columns, the sheet keeps each text whole: it wraps
// inside its column, the row grows and nothing writes over anything else. While each pass
// is drawn the list shows "Compiling:" and the orders drawn; the PDF is named after the
// supplier and the day.
TEST_F(PurchaseOrderListTest, ThePrintedSheetKeepsEveryLongTextWholeInItsColumn) {
    print::InstallFontSubstitutions();
    print::SetInstalledPrintersSource([] { return QStringList(); });
    print::ResetCurrentPrinter();
    test::ReportRecorder reports;
    reports.Install();
    reports.useRealSinks();
    const QString product =
        "Harrow & Wilmington Furnishing Fabrics International Ltd,HW-4 Sage Velvet 140cm wide fire "
        "retardant,FABRIC";
    const QString customer = "Mrs Elizabeth Smith-Jones-Worthington,C00012";
    const QString supplier = "Harrow & Wilmington Furnishing Fabrics International Ltd";
    for (int pk = 1; pk <= 30; ++pk)
        CN.Execute(
            "INSERT INTO tbl_AR_StockOnOrder (PK, Reference, CustomerIDName, SuppliersName, Product, "
            "Qty, Status) VALUES (?, ?, ?, ?, ?, '12', 'This has been ordered')",
            {pk, QStringLiteral("OR-%1").arg(pk, 5, 10, QLatin1Char('0')), customer, supplier, product});
    frmStockOnOrder& list = open();
    list.txtSupplier[0]->setText(supplier);
    list.txtSupplier[1]->setText("Unit 14, The Long Industrial Estate off the Old Coach Road, Wilmington");
    EXPECT_EQ(list.lblCompiling->text(), "Compiling:");
    EXPECT_TRUE(list.lblCompiling->isHidden());
    QStringList seen;
    QObject::connect(list.ProgressBar1, &QProgressBar::valueChanged, &list, [&](int drawn) {
        if (list.lblCompiling->isVisibleTo(&list) && list.ProgressBar1->isVisibleTo(&list))
            seen << QStringLiteral("%1/%2").arg(drawn).arg(list.ProgressBar1->maximum());
    });
    reports.preview().answers = {true};
    const QString pdf = QDir(qEnvironmentVariable("TMP")).filePath("orders.pdf");
    prompts().answerFile(pdf);
    list.CommandPass("Print");
    EXPECT_TRUE(list.lblCompiling->isHidden());
    EXPECT_TRUE(list.ProgressBar1->isHidden());
    EXPECT_TRUE(seen.contains("1/30"));
    EXPECT_EQ(seen.count("30/30"), 2) << "the preview's pass and the printer's";
    EXPECT_EQ(prompts().savedFileNames(),
              QStringList{"Purchase Orders " + supplier + " " +
                          rt::FormatDate(QDate::currentDate(), QStringLiteral("dd-mmm-yyyy")) + ".pdf"});
    EXPECT_GT(QFileInfo(pdf).size(), 0);

    ASSERT_EQ(reports.docs().size(), 2u);
    const std::vector<print::Page>& pages = reports.docs()[1].record->pages;
    ASSERT_GT(pages.size(), 1u);
    test::ExpectNoOverlaps(pages);
    // Each column's pieces, page after page, make up its texts whole, and keep to the column.
    const double stops[] = {0.3, 1.3, 3.2, 4.8, 8.6, 9.5};
    const QString texts[] = {QString(), customer, supplier, product, "12", "This has been ordered"};
    for (int c = 1; c < 6; ++c) {
        SCOPED_TRACE(stops[c]);
        QString column;
        for (const print::Page& page : pages)
            for (const print::TextOp& op : page.all<print::TextOp>())
                if (std::abs(op.x - stops[c]) < 1e-9 && !op.font.bold) {
                    column += op.text;
                    EXPECT_LE(op.x + op.w, c < 5 ? stops[c + 1] : page.size.width()) << op.text.toStdString();
                }
        EXPECT_EQ(column, texts[c].repeated(30));
    }
    reports.Remove();
    print::ResetCurrentPrinter();
    print::SetInstalledPrintersSource(nullptr);
}

TEST_F(PurchaseOrderListTest, TheSearchBesideTheSupplierNeedsAName) {
    frmStockOnOrder& list = open();
    prompts().answerMsg(vb::vbOK);
    list.cmdSearch_Click();
    EXPECT_EQ(messages(), QStringList({"Enter suppliers name!"}));
}

// Only an administrator deletes; an edit opens the editor on the row and a saved change
// shows in the list at once.
TEST_F(PurchaseOrderListTest, EditShowsTheSavedChangeAndOnlyAnAdministratorDeletes) {
    addOrder(7, "Acme Fabrics", "New Order");
    frmStockOnOrder& list = open();
    list.lvList->ListItems().Item(1)->SetSelected(true);
    ui::PushModalHandler([this](QDialog& d) {
        auto& e = dynamic_cast<frmStockOnOrderAE&>(d);
        EXPECT_EQ(e.PK, 7);
        EXPECT_EQ(e.txtEntry[frmStockOnOrderAE::Order]->text(), "OR-00007");
        e.Combo1->setEditText("In Stock");
        prompts().answerMsg(vb::vbOK);
        e.cmdSave_Click();
        return e.result();
    });
    list.CommandPass("Edit");
    EXPECT_EQ(list.lvList->ListItems().Item(1)->SubItems(9), "In Stock");

    prompts().clear();
    setLevel("User");
    list.lvList->ListItems().Item(1)->SetSelected(true);
    prompts().answerMsg(vb::vbOK);
    list.CommandPass("Delete");
    EXPECT_EQ(messages(), QStringList({"Admin rights are needed to use this option."}));
    EXPECT_EQ(order(7, "PK"), "7");
}

// The administrator is asked for before the list is looked at: an empty list tells a user
// who is not one that the rights are missing.
TEST_F(PurchaseOrderListTest, DeleteAsksForTheAdministratorBeforeItLooksForARecord) {
    const struct {
        const char* level;
        const char* message;
    } cases[] = {{"User", "Admin rights are needed to use this option."}, {"Admin", "No record to delete."}};
    frmStockOnOrder& list = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        prompts().clear();
        setLevel(c.level);
        prompts().answerMsg(vb::vbOK);
        list.CommandPass("Delete");
        EXPECT_EQ(messages(), QStringList({c.message}));
    }
}

} // namespace
