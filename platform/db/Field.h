#pragma once

#include "platform/db/Variant.h"

#include <QString>

namespace db {

class Recordset;

// A column's kind, decided by its declared type: INTEGER → Integer, DOUBLE/REAL →
// Double, CURRENCY → Currency, DATETIME/DATE → Date, BOOLEAN → Boolean, TEXT → Text,
// BLOB → Binary. A computed column (COUNT, an expression) has no declared type and is
// Empty; its values keep the kind they were stored with.
enum class FieldType { Empty, Integer, Double, Currency, Date, Boolean, Text, Binary };

FieldType FieldTypeOfDecl(const QString& declaredType);

// Converts a value for storing in a column of the given kind, as the provider does on
// assignment: "1,250.00" into a numeric column is 1250, "01-Mar-2009" into a date
// column a date, and so on; Null stays Null. A value that does not convert raises
// DbError kTypeMismatch.
Variant ConvertForColumn(const Variant& value, FieldType type);

// One field of a recordset's current row: rs.Fields("Name").Value().
// Reading or writing when the recordset is at BOF or EOF raises kNoCurrentRecord.
// Assigning converts with ConvertForColumn and starts an edit that Update writes.
// The reference Value() returns lasts until the recordset's rows change (AddNew,
// Delete, Close); copy it to keep it.
class Field {
public:
    QString Name() const;
    FieldType Type() const;
    QString DeclaredType() const;
    const Variant& Value() const;
    void SetValue(const Variant& value);
    Field& operator=(const Variant& value) {
        SetValue(value);
        return *this;
    }

private:
    friend class Recordset;
    Field(Recordset* rs, int index) : m_rs(rs), m_index(index) {}
    Recordset* m_rs;
    int m_index;
};

} // namespace db
