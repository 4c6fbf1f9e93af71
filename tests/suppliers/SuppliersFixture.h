#pragma once

#include "core/model/DatabaseFiles.h"
#include "core/model/modADO.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/FormFactory.h"
#include "suppliers/SuppliersForms.h"
#include "tests/support/MainDatabase.h"
#include "tests/support/MainFixture.h"
#include "tests/support/ProgramDatabases.h"
#include "tests/support/SupplierRows.h"

#include <QDir>
#include <QFile>

namespace test {

// The main database open on CN and the supplier windows registered in place of their
// placeholders; a test starts the main window when it needs one.
class SuppliersFixture : public MainFixture, protected MainDatabaseQueries, protected SupplierRows {
protected:
    using SupplierRows::column;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MainFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(openMainDatabase());
        registerForms(RegisterSuppliersForms, {"frmSupplier", "FrmSuppliersWB", "FrmSuppliersPYDB",
                                               "frmStockOnOrder", "frmStockOnOrderAE", "frmSuppliersBook"});
    }

    static void addUser(int pk, const QString& completeName) {
        CN.Execute(QStringLiteral("INSERT INTO tbl_SM_Users (PK, UserID, CompleteName) VALUES (?, ?, ?)"),
                   {pk, completeName.section(' ', 0, 0), completeName});
    }
    QStringList messages() { return prompts().messages(); }
};

} // namespace test
