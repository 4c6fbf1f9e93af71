#pragma once

#include "core/model/CurrentUser.h"
#include "platform/ui/NSDataCombo.h"
#include "sales/frmInvoiceDB.h"
#include "tests/sales/SalesFixture.h"

#include <QLineEdit>
#include <memory>

namespace test {

// The sales fixture with documents, their numbers and their editor at hand: the main
// window started by "Sam Seller" on the main database, the jobs and sales windows
// registered, and the next document numbered 40.
class InvoiceTest : public JobTest, protected SalesSteps {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(JobTest::SetUp());
        registerForms(RegisterSalesForms, SalesFormNames());
        start();
        prompts().clear(); // the start's own questions
        CurrentUser.PK = 7;
        CurrentUser.Name = QStringLiteral("Sam Seller");
        setNextInvoiceNumber(40);
    }

    static void setNextInvoiceNumber(int next) {
        CN.Execute(QStringLiteral("UPDATE TBL_GENERATOR SET NextNo = ? WHERE TableName = 'tbl_AR_Invoice'"),
                   {next});
    }
    // One column (or expression) of one document as text; "<no row>" when there is none.
    static QString invoice(int pk, const char* expression) {
        const QStringList v = column(QStringLiteral("SELECT %1 FROM tbl_AR_Invoice WHERE PK = %2")
                                         .arg(QLatin1String(expression))
                                         .arg(pk));
        return v.isEmpty() ? QStringLiteral("<no row>") : v.first();
    }
    static int invoiceCount() {
        return column(QStringLiteral("SELECT COUNT(*) FROM tbl_AR_Invoice")).value(0).toInt();
    }
    static void addInvoice(int pk, const QString& status, const QString& posted, const QString& subTotal,
                           const QString& lines = QString()) {
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_Invoice (PK, InvoiceNo, Date, Status, CustomersName, "
                           "CustomersID, SoldToPK, Memo1, SubTotal, Discount, DiscountAmount, Total, Posted, "
                           "Printed, Remarks) VALUES (?, ?, '2026-03-05 00:00:00', ?, 'Jones', 'C00005', "
                           "'5', ?, ?, '0', '0', ?, ?, 'N', 'first')"),
            {pk, QStringLiteral("INV20260305-%1").arg(pk), status, lines, subTotal, subTotal, posted});
    }

    // An editor loaded as the list opens it, not shown.
    static std::unique_ptr<frmInvoiceDB> editor(int state = 0, int pk = 0) {
        auto e = std::make_unique<frmInvoiceDB>();
        e->State = state;
        e->PK = pk;
        EXPECT_TRUE(e->Form_Load());
        return e;
    }
    // Chooses the first row the picker lists for `text`.
    static void choose(ui::NSDataCombo& picker, const QString& text) {
        picker.SetText(text);
        ASSERT_GE(picker.DropDown(), 1) << text.toStdString();
        picker.ChooseRow(0);
    }
    // A line typed into the entry and added.
    static void addLine(frmInvoiceDB& e, const QString& description, const QString& qty,
                        const QString& price) {
        e.TxtProDes->setText(description);
        e.TxtTQty->setText(qty);
        e.TxtSP->setText(price);
        e.cmdAdd_Click();
    }
};

} // namespace test
