// Purchase orders: raised from a job line through the editor opened by name, the dated
// "Ordered"/"Received" stamps, the administrator's quantity and editing a stored order.
#include "core/CurrentUser.h"
#include "core/Main.h"
#include "core/data/EditorMessages.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/StatusBar.h"
#include "suppliers/frmStockOnOrderAE.h"
#include "tests/suppliers/SuppliersFixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class PurchaseOrderTest : public test::SuppliersFixture {
protected:
    void SetUp() override {
        SuppliersFixture::SetUp();
        start();
        CurrentUser.PK = 3;
        setNextNumber("tbl_AR_StockOnOrder", 40);
    }
    void setLevel(const QString& level) { main->StatusBar1->SetPanelText(4, level); }
    static QString order(int pk, const QString& column) {
        const QStringList v = SuppliersFixture::column(
            QStringLiteral("SELECT %1 FROM tbl_AR_StockOnOrder WHERE PK = ?").arg(column), {pk});
        return v.isEmpty() ? QStringLiteral("<no row>") : v.first();
    }
    static QString today() { return rt::FormatDate(QDate::currentDate(), QStringLiteral("dd-MMM-yyyy")); }
    static QString ordered() {
        return "> This product has been ordered... " + today() + "\n" + QString(40, QLatin1Char('_')) + "\n";
    }
};

// The job editor's hand-off: the order is only there (and the result Accepted) after Save.
TEST_F(PurchaseOrderTest, AJobLineRaisesAnOrderThatCountsOnlyWhenSaved) {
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
            EXPECT_EQ(e.Text1->text(), "1");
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
                {"OR-00007", "Ann Lee,CUS-00002", c.description, "2"});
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
