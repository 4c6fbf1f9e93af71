/*
 * Maps a column's declared SQL type to a FieldType and converts values for storing in a column of
 * that kind. A failed conversion becomes a type-mismatch error that names the value.
 */
#include "platform/db/Field.h"

#include "platform/db/DbError.h"

namespace db {

FieldType FieldTypeOfDecl(const QString& declared) {
    const QString t = declared.toUpper();
    if (t.isEmpty())
        return FieldType::Empty;
    // The tests run in order and the first substring found wins. "BOOLEAN" is tested before "INT",
    // "DATETIME" fails every earlier test and lands on Date, and anything not recognised, such as
    // "VARCHAR", is Text.
    if (t.contains(QLatin1String("BOOL")))
        return FieldType::Boolean;
    if (t.contains(QLatin1String("INT")))
        return FieldType::Integer;
    if (t.contains(QLatin1String("CURRENCY")) || t.contains(QLatin1String("MONEY")))
        return FieldType::Currency;
    if (t.contains(QLatin1String("DOUB")) || t.contains(QLatin1String("REAL")) ||
        t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("NUMERIC")) ||
        t.contains(QLatin1String("DECIMAL")))
        return FieldType::Double;
    if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME")))
        return FieldType::Date;
    if (t.contains(QLatin1String("BLOB")) || t.contains(QLatin1String("BINARY")))
        return FieldType::Binary;
    return FieldType::Text;
}

Variant ConvertForColumn(const Variant& value, FieldType type) {
    // Null returns before any conversion, so it is stored as Null in a column of every kind.
    if (value.IsNull())
        return value;
    try {
        switch (type) {
        case FieldType::Empty:
            return value;
        case FieldType::Integer:
            return Variant(value.ToLong());
        case FieldType::Double:
        case FieldType::Currency:
            return Variant(value.ToDouble());
        case FieldType::Date:
            return Variant(value.ToDate());
        case FieldType::Boolean:
            return Variant(value.ToBool());
        case FieldType::Text:
            return Variant(value.ToString());
        case FieldType::Binary:
            // A binary value is kept as it is; a value of any other kind is stored as its text.
            return value.Kind() == VariantKind::Binary ? value : Variant(value.ToString());
        }
    } catch (const DbError&) {
        // Only a DbError raised by the Variant conversions is caught here. It is replaced by
        // kTypeMismatch, and its own number and text are dropped; other exception types pass
        // through.
        throw DbError(
            kTypeMismatch,
            QStringLiteral("Data type mismatch: '%1' cannot be stored in this column.").arg(value.Text()));
    }
    // Reached only for a type outside the enumerators, which leaves the value unchanged.
    return value;
}

} // namespace db
