#include "products/model/CategoryStore.h"

#include "core/model/Session.h"
#include "platform/db/Recordset.h"

DeleteVerdict CategoryStore::CheckDelete(int pk) {
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT PK,categoryName FROM tbl_IC_Category WHERE PK=?"), CN, {pk});
    if (!rs.IsEOF() && rs.Fields(QStringLiteral("CategoryName")).Value().ToString() == QLatin1String("NEW"))
        return {false, QStringLiteral("This Category Cannot be Deleted."), QString(), true};
    return {};
}
