// One job from entry to payment: the customer, the job with a curtain item and a product
// line, the invoice that posts the job to the customer's account, a payment on the job, and
// what the account history and the job then show.
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobDetailsView.h"
#include "jobs/JobProductEntryView.h"
#include "jobs/JobProductsView.h"
#include "jobs/JobTotalsView.h"
#include "jobs/frmCustomerAE.h"
#include "platform/ui/NSDataCombo.h"
#include "sales/frmInvoiceDB.h"
#include "sales/frmInvoiceViewer.h"
#include "sales/frmPaymentsDB.h"
#include "tests/sales/InvoiceTest.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// The amounts of one run: the product line's price as typed, the job's total with VAT,
// the payment, and the account history's credits, debts and balance afterwards.
struct Amounts {
    const char* productPrice;
    const char* jobTotal;
    const char* paid;
    QStringList history;
};

class JobToPaymentTest : public test::InvoiceTest {
protected:
    void invoicePostAndPay(const Amounts& a);
};

void JobToPaymentTest::invoicePostAndPay(const Amounts& a) {
    setCompanyRate("20");
    setNextCustomerNumber(8);
    setNextJobNumber(12);
    {
        frmCustomerAE customer;
        ASSERT_TRUE(customer.Form_Load());
        customer.txtEntry[2]->setText("Ann Jones");
        customer.txtEntry[7]->setText("LS1 1AA");
        prompts().answerMsg(vb::vbOK);
        customer.cmdSave_Click();
    }
    {
        FrmCurtainsAE job;
        ASSERT_TRUE(job.Form_Load());
        job.Form_Activate();
        choose(*job.Details->nsdCustomer, "Ann");
        job.ItemSink().AddItemLine({"300.00", "Lounge curtains", "a~", "CurtainWizard", "C1", ""});
        job.Products->Entry->TxtProDes->setText("Acme,Pole,Track");
        job.Products->Entry->txtTQty->setText("1");
        job.Products->Entry->txtSP->setText(QString::fromUtf8(a.productPrice));
        job.Products->Entry->Cal();
        job.Products->Entry->btnSold_Click();
        job.cmdSave_Click();
    }
    ASSERT_EQ(job(12, "CusID || '|' || TotalPrice || '|' || Posted"),
              QStringLiteral("C00008|%1|N").arg(QString::fromUtf8(a.jobTotal)));

    prompts().clear();
    {
        auto e = editor();
        choose(*e->nsdCustomer, "Ann");
        choose(*e->NSDataCombo1, "C00008");
        e->cmdAdd_Click();
        e->cboType->setCurrentText("INVOICE");
        e->cboType_Click();
        EXPECT_EQ(e->TxtTotal->text(), QString::fromUtf8(a.jobTotal));
        prompts().answerMsg(vb::vbYes);
        withModal<frmPaymentsDB>([this](frmPaymentsDB& payment) {
            payment.TxtDescriptionInfo->setText("Invoice");
            payment.TxtAmtPaid->setText("0");
            prompts().answerMsg(vb::vbOK);
            payment.cmdSave_Click();
        });
        withModal<frmCustomerAE>([](frmCustomerAE&) {});
        e->cmdPost_Click();
        prompts().answerMsg(vb::vbOK);
        e->cmdSave_Click();
    }
    EXPECT_EQ(invoice(40, "Status || '|' || Posted"), "INVOICE|Y");
    EXPECT_EQ(job(12, "Posted"), "Y");

    // The payment the job editor's payments page takes.
    {
        frmPaymentsDB payment;
        ASSERT_TRUE(
            payment.TakeJobPayment({QStringLiteral("C00008"), QString(), QStringLiteral("OR-00012")}));
        payment.TxtDescriptionInfo->setText("Deposit");
        payment.TxtAmtPaid->setText(QString::fromUtf8(a.paid));
        prompts().answerMsg(vb::vbOK);
        payment.cmdSave_Click();
    }

    frmCustomerAE customer;
    customer.State = 1;
    customer.PK = 8;
    ASSERT_TRUE(customer.Form_Load());
    withModal<frmInvoiceViewer>([&a](frmInvoiceViewer& history) {
        // credits, debts, balance
        EXPECT_EQ((QStringList{history.Text1->text(), history.Text2->text(), history.Text3->text()}),
                  a.history);
    });
    customer.cmdAccountHistory_Click();

    FrmCurtainsAE job;
    job.State = 1;
    job.PK = 12;
    prompts().answerMsg(vb::vbOK); // the job is on a posted invoice: view only
    ASSERT_TRUE(job.Form_Load());
    job.Form_Activate();
    EXPECT_EQ(job.Totals->TxtPaidToDate->text(), a.history[0]);
    EXPECT_EQ(job.Totals->TxtBalanceOS->text(), a.history[2]);
}

TEST_F(JobToPaymentTest, AJobIsInvoicedPostedAndPaid) {
    invoicePostAndPay({"50", "420.00", "100", {"100.00", "420.00", "320.00"}});
}

// A price typed with a thousands separator, paid in full: nothing is left owing.
TEST_F(JobToPaymentTest, AJobWithAThousandsPriceIsPaidInFullToABalanceOfNought) {
    invoicePostAndPay({"1,250.00", "1,860.00", "1,860.00", {"1,860.00", "1,860.00", "0.00"}});
}

} // namespace
