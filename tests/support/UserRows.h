#pragma once

#include "core/model/PasswordHash.h"
#include "core/model/UserStore.h"
#include "core/model/modADO.h"
#include "platform/db/Recordset.h"

#include <gtest/gtest.h>

namespace test {

// User accounts on CN, added through the store as the user editor adds them, for the
// user tests with and without windows.
struct UserRows {
    // A new account; returns its key.
    static int addUser(const QString& name, const QString& password, bool admin = false,
                       const QString& completeName = QString()) {
        UserStore store;
        EXPECT_TRUE(store.Open(0));
        const int pk = *store.NextNumber();
        const SaveResult r =
            store.Save({pk, name, password,
                        completeName.isEmpty() ? name + QStringLiteral(" Full") : completeName, admin, false},
                       true, 0);
        EXPECT_EQ(r.status, SaveStatus::Saved) << r.error.description.toStdString();
        return pk;
    }

    // An account an earlier release saved beside one whose name differs only in case: the
    // store refuses such a name now, so it is added under another and renamed in the table.
    static int addEarlierUser(const QString& name, const QString& password) {
        const int pk = addUser(name + QStringLiteral(" (earlier)"), password);
        CN.Execute(QStringLiteral("UPDATE tbl_SM_Users SET UserID = ? WHERE PK = ?"), {name, pk});
        return pk;
    }

    static QByteArray storedHash(int pk) {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT Password FROM tbl_SM_Users WHERE PK = ?"), CN, {pk});
        return rs.IsEOF() ? QByteArray() : rs.Fields(0).Value().ToBytes();
    }
};

} // namespace test
