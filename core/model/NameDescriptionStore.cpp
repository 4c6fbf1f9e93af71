/*
 * Reads and writes the open row of a name-and-description table through RecordStore, which
 * supplies the row, the key and the audit stamps.
 */
#include "core/model/NameDescriptionStore.h"

std::optional<NameDescriptionRecord> NameDescriptionStore::Read() const {
    if (!hasRow())
        return std::nullopt;
    return NameDescriptionRecord{key(), text(m_name), text(m_description)};
}

SaveResult NameDescriptionStore::Save(const NameDescriptionRecord& record, bool isNew, int userPK) {
    // saveRow sets the key and the audit columns, and this writer then adds only the two text
    // columns.
    return saveRow(isNew, record.pk, userPK, [&](db::Recordset& rs) {
        rs.Fields(QString::fromLatin1(m_name)) = record.name;
        rs.Fields(QString::fromLatin1(m_description)) = record.description;
    });
}
