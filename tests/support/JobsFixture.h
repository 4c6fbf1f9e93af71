#pragma once

#include "jobs/JobsForms.h"
#include "tests/support/MainDatabase.h"
#include "tests/support/MainFixture.h"

namespace test {

// The windows RegisterJobsForms puts in place of their placeholders (ends with a null).
inline constexpr const char* kJobsFormNames[] = {
    "frmStatus",  "frmCustomer",      "frmCustomerWB",      "frmNCustomer",     "FrmCurtains",     "Form1",
    "FrmPrintDB", "FrmAdjustDeposit", "FrmUpdateCheckList", "FrmMarketingList", "FrmVeltoraLists", nullptr};

// The main database open on CN and the jobs windows registered in place of their
// placeholders; a test builds or starts the main window when it needs one.
class JobsFixture : public MainFixture, protected MainDatabaseQueries {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MainFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(openMainDatabase());
        registerForms(RegisterJobsForms, kJobsFormNames);
    }
};

} // namespace test
