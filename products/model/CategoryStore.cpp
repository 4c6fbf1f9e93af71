/*
 * Guards deleting a product category, one read of its row.
 */
#include "products/model/CategoryStore.h"

#include "core/model/Session.h"
#include "platform/db/Recordset.h"

std::optional<DeleteVerdict> CategoryStore::CheckDelete(int pk, rt::ErrorInfo* error) {
    return db::Try(error, [&]() -> DeleteVerdict {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT PK,categoryName FROM tbl_IC_Category WHERE PK=?"), CN, {pk});
        // The name must match "NEW" exactly, case included; a row not found gives the default
        // verdict.
        if (!rs.IsEOF() &&
            rs.Fields(QStringLiteral("CategoryName")).Value().ToString() == QLatin1String("NEW"))
            return {false, QStringLiteral("This Category Cannot be Deleted."), QString(), true};
        return {};
    });
}
