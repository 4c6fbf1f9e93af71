#pragma once

#include "core/model/DatabaseFiles.h"
#include "core/model/modADO.h"
#include "jobs/JobsForms.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/FormFactory.h"
#include "tests/support/MainFixture.h"
#include "tests/support/ProgramDatabases.h"
#include "tests/support/QueryColumn.h"

namespace test {

// The main database open on CN and the jobs windows registered in place of their
// placeholders; a test builds or starts the main window when it needs one.
class JobsFixture : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(CopyProgramDatabases());
        DbPath = rt::ResolvePath(QStringLiteral("JobsData\\MainData\\Db.mdb"));
        ASSERT_TRUE(OpenMainConnection());
        RegisterJobsForms();
    }
    void TearDown() override {
        main.reset();
        settle();
        for (const char* name :
             {"frmStatus", "frmCustomer", "frmCustomerWB", "frmNCustomer", "FrmCurtains", "Form1",
              "FrmPrintDB", "FrmAdjustDeposit", "FrmUpdateCheckList", "FrmMarketingList", "FrmVeltoraLists"})
            ui::SetFormFactory(QString::fromLatin1(name), {});
        CloseMainConnection();
        DbPath.clear();
        MainFixture::TearDown();
    }

    // One column of a query as texts ("<null>" for Null).
    static QStringList column(const QString& sql) { return QueryColumn(sql); }
    QString lastPrompt() { return prompts().shown().empty() ? QString() : prompts().shown().back().prompt; }
};

} // namespace test
