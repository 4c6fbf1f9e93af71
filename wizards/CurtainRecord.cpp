/*
 * Writes and reads the curtain item's "~"-ended record at exactly kFields fields, padding a short
 * value list with empty fields and cutting a long one before writing.
 */
#include "wizards/CurtainRecord.h"

#include "wizards/WizardItems.h"

namespace curtainrecord {

QString Write(const QStringList& values) {
    QStringList fields = values.mid(0, kFields);
    while (fields.size() < kFields)
        fields << QString();
    return wizarditems::WriteRecord(fields);
}

QStringList Read(const QString& record) {
    return wizarditems::ReadRecord(record, kFields);
}

} // namespace curtainrecord
