#include "jobs/StatusStore.h"

std::optional<StatusRecord> StatusStore::Read() const {
    if (!hasRow())
        return std::nullopt;
    return StatusRecord{key(), text("StatusName"), text("Description")};
}

SaveResult StatusStore::Save(const StatusRecord& record, bool isNew, int userPK) {
    return saveRow(isNew, record.pk, userPK, [&](db::Recordset& rs) {
        rs.Fields(QStringLiteral("StatusName")) = record.statusName;
        rs.Fields(QStringLiteral("Description")) = record.description;
    });
}

DeleteVerdict StatusStore::CheckDelete(int, bool) {
    return {};
}
