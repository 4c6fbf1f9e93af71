#pragma once

#include "core/model/modADO.h"
#include "jobs/JobsForms.h"
#include "platform/ui/FormFactory.h"
#include "tests/support/MainDatabaseFixture.h"
#include "tests/support/MainFixture.h"

namespace test {

// The main database open on CN and the jobs windows registered in place of their
// placeholders; a test builds or starts the main window when it needs one.
class JobsFixture : public MainDatabaseFixture<MainFixture> {
protected:
    void SetUp() override {
        MainDatabaseFixture::SetUp();
        if (HasFatalFailure())
            return;
        RegisterJobsForms();
    }
    void TearDown() override {
        main.reset();
        settle();
        for (const char* name :
             {"frmStatus", "frmCustomer", "frmCustomerWB", "frmNCustomer", "FrmCurtains", "Form1",
              "FrmPrintDB", "FrmAdjustDeposit", "FrmUpdateCheckList", "FrmMarketingList", "FrmVeltoraLists"})
            ui::SetFormFactory(QString::fromLatin1(name), {});
        MainDatabaseFixture::TearDown();
    }

    QString lastPrompt() { return prompts().shown().empty() ? QString() : prompts().shown().back().prompt; }
};

} // namespace test
