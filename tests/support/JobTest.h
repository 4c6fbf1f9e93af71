#pragma once

#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobTotalsView.h"
#include "jobs/frmCustomerAE.h"
#include "tests/support/CustomerTest.h"
#include "tests/support/Keyboard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <QDir>
#include <QFileInfo>

namespace test {

// The jobs fixture with customer and job rows, the job counter and the company's VAT rate
// at hand: the main database open on CN and the jobs windows registered; a test starts the
// main window when it needs one.
class JobTest : public MainFixture, protected MainDatabaseQueries, protected CustomerRows, protected JobRows {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MainFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(openMainDatabase());
        registerForms(RegisterJobsForms, kJobsFormNames);
    }

    // The company's details with its VAT rate, in the table and in the session.
    static void setCompanyRate(const QString& rate) {
        CN.Execute(QStringLiteral("DELETE FROM TBL_BUSINESS_INFO"));
        CN.Execute(QStringLiteral("INSERT INTO TBL_BUSINESS_INFO (CompanyName, VatTaxRate) VALUES (?, ?)"),
                   {QStringLiteral("Drapes Ltd"), rate});
        BusinessInfo.SetVatRate(rate);
    }
    // The editor's job priced at `total`: one item at that price and no VAT, so that its
    // grand total is `total`.
    static void priceJob(FrmCurtainsAE& e, const QString& total) {
        e.Totals->TxtFixedVatRate->setText(QStringLiteral("0"));
        setItems(e, total + QStringLiteral("|Curtains|||||\n"));
    }
    // The job's item (product) lines, in their stored text form, as the editor reads them
    // with a stored job.
    static void setItems(FrmCurtainsAE& e, const QString& text) {
        e.ChangeDocument([&text](JobDocument& d) { d.SetItemText(text); });
    }
    static void setProducts(FrmCurtainsAE& e, const QString& text) {
        e.ChangeDocument([&text](JobDocument& d) { d.SetProductText(text); });
    }
    // The main window started and a job editor for a new job numbered `nextNumber`,
    // loaded but not shown; the log-in's prompts are cleared.
    std::unique_ptr<FrmCurtainsAE> startWithNewJob(int nextNumber) {
        start();
        setNextJobNumber(nextNumber);
        auto e = std::make_unique<FrmCurtainsAE>();
        EXPECT_TRUE(e->Form_Load());
        prompts().clear();
        return e;
    }
    // A job editor for a new job, loaded, activated and shown as the job list opens it; its
    // prompts are cleared.
    std::unique_ptr<FrmCurtainsAE> shownNewJob() {
        auto e = std::make_unique<FrmCurtainsAE>();
        EXPECT_TRUE(e->Form_Load());
        e->Form_Activate();
        ShowActive(*e);
        prompts().clear();
        return e;
    }
    // The customer editor the job editor's "New Customer" opens next: Mrs Zoe Brown, 4 Elm
    // Road, ZZ1 1ZZ, telephone 0456, zoe@example.com, saved.
    static void expectNewCustomerForJob() {
        ui::PushModalHandler([](QDialog& d) {
            auto& c = dynamic_cast<frmCustomerAE&>(d);
            EXPECT_EQ(c.State, 2);
            EXPECT_EQ(c.Mode(), CustomerEditorMode::ForJob);
            c.Combo1->setCurrentText("Mrs");
            c.txtEntry[2]->setText("Zoe Brown");
            c.TxtHouseNo->setText("4");
            c.txtEntry[4]->setText("Elm Road");
            c.txtEntry[7]->setText("ZZ1 1ZZ");
            c.txtEntry[9]->setText("0456");
            c.txtEntry[10]->setText("zoe@example.com");
            c.cmdSave_Click();
            return c.result();
        });
    }
};

} // namespace test
