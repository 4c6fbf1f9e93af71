#include "wizards/CurtainRecord.h"

#include "wizards/WizardItems.h"

namespace curtainrecord {

QString Write(const QStringList& values) {
    QString record;
    for (int i = 0; i < kFields; ++i)
        record += wizarditems::CleanField(values.value(i)) + QLatin1Char('~');
    return record;
}

QStringList Read(const QString& record) {
    QStringList fields;
    QString field;
    for (QChar c : record) {
        if (c == QLatin1Char('~')) {
            fields << field;
            field.clear();
            if (fields.size() == kFields)
                break;
        } else if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
            field += c;
        }
    }
    while (fields.size() < kFields)
        fields << QString();
    return fields;
}

} // namespace curtainrecord
