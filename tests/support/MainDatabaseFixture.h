#pragma once

#include "core/model/DatabaseFiles.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/AppPath.h"
#include "tests/support/ErrorNumberOf.h"
#include "tests/support/ProgramDatabases.h"
#include "tests/support/ProgramFolderBaseTest.h"
#include "tests/support/QtPrinters.h"

#include <functional>

namespace test {

// A program folder with every database file, and CN open on the main one. `Base` is the
// program-folder fixture: ProgramFolderBaseTest for the code below the windows,
// ProgramFolderTest (scripted prompts) above it.
template <class Base> class MainDatabaseFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        ASSERT_NO_FATAL_FAILURE(CopyProgramDatabases());
        DbPath = mainFile();
        ASSERT_TRUE(OpenMainConnection());
    }
    void TearDown() override {
        CloseMainConnection();
        DbPath.clear();
        CurrentSession().Reset();
        Base::TearDown();
    }

    static QString mainFile() { return rt::ResolvePath(QStringLiteral("JobsData\\MainData\\Db.mdb")); }

    // One column of a query as texts ("<null>" for Null).
    static QStringList column(const QString& sql, db::Connection& conn = CN) {
        db::Recordset rs;
        rs.Open(sql, conn);
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out.append(rs.Fields(0).Value().IsNull() ? QStringLiteral("<null>")
                                                     : rs.Fields(0).Value().Text());
        return out;
    }

    static long long errorOf(const std::function<void()>& f) { return ErrorNumberOf(f); }
};

} // namespace test
