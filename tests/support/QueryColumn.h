#pragma once

#include "core/model/modADO.h"
#include "platform/db/Recordset.h"

#include <QStringList>

namespace test {

// The first column of a query on CN as texts ("<null>" for Null).
inline QStringList QueryColumn(const QString& sql) {
    db::Recordset rs;
    rs.Open(sql, CN);
    QStringList out;
    for (; !rs.IsEOF(); rs.MoveNext())
        out << (rs.Fields(0).Value().IsNull() ? QStringLiteral("<null>") : rs.Fields(0).Value().Text());
    return out;
}

} // namespace test
