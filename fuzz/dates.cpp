// The date and number helpers on any text: a parsed date survives being written and
// read again, a figure IsNumeric accepts is the amount MoneyVal reads, and a day
// number comes back from the date it gives.

#include "core/data/modFunction.h"
#include "core/model/TypedDate.h"
#include "core/model/Values.h"
#include "fuzz/FuzzSupport.h"
#include "platform/db/DbError.h"
#include "platform/db/Variant.h"
#include "platform/runtime/VbFormat.h"

#include <cmath>
#include <cstring>

namespace {

// Serial days of 1 Jan 100 and 31 Dec 9999, the dates a day number can name.
constexpr double kFirstSerial = -657434;
constexpr double kLastSerial = 2958465;

void checkDate(const QString& text) {
    const QDateTime date = rt::ParseDate(text);
    // A typed date is what the reader reads, or refused; its stored form reads back as it.
    const MadeDate typed = MakeDate(QStringLiteral("Date"), text);
    const bool blank = text.trimmed().isEmpty();
    fuzz::Check(typed.value.has_value() == date.isValid() &&
                    typed.refusal.isEmpty() == (blank || date.isValid()),
                "a typed date is read or refused", text);
    if (typed.value)
        fuzz::Check(MakeDate(QString(), DateText(text)).value == typed.value,
                    "a typed date's stored form reads back", text + QStringLiteral(" -> ") + DateText(text));
    if (!date.isValid())
        return;
    const QString iso = rt::FormatDate(date, QStringLiteral("yyyy-mm-dd hh:nn:ss"));
    fuzz::Check(rt::ParseDate(iso) == date, "an ISO date reads back", text + QStringLiteral(" -> ") + iso);
    const QString shown = rt::FormatDate(date, QStringLiteral("dd-mmm-yyyy"));
    fuzz::Check(rt::ParseDate(shown) == QDateTime(date.date(), QTime(0, 0)), "a dd-mmm-yyyy date reads back",
                text + QStringLiteral(" -> ") + shown);
}

void checkNumber(const QString& text) {
    rt::Val(text);
    double value = 0;
    // A figure the one reader refuses (past the limit, "1,0,0") reads as 0; one it takes is
    // the number IsNumeric sees, so a typed amount is never stored as another.
    const bool figure = ReadFigure(text, FigureKind::SignedAmount).usable();
    if (figure && rt::IsNumeric(text) && db::ParseNumber(text, value))
        fuzz::Check(MoneyVal(text) == value, "MoneyVal reads the figure IsNumeric accepts",
                    QStringLiteral("'%1': %2, MoneyVal %3").arg(text).arg(value).arg(MoneyVal(text)));
    fuzz::Check(std::abs(MoneyVal(text)) <= kLargestFigure, "MoneyVal never reads past the limit", text);
    rt::Format(rt::Val(text), text);
}

void checkSerial(double serial) {
    const QDateTime date = db::SerialToDate(serial);
    if (!(serial >= kFirstSerial && serial < kLastSerial + 1))
        return;
    fuzz::Check(date.isValid(), "a day number in range gives a date", QString::number(serial, 'g', 17));
    const double back = db::DateToSerial(date);
    // One millisecond is the finest step a date keeps.
    fuzz::Check(std::fabs(back - serial) <= 0.5 / 86400000.0 + 1e-9 * std::fabs(serial),
                "a day number comes back from its date",
                QStringLiteral("%1 -> %2 -> %3")
                    .arg(QString::number(serial, 'g', 17), date.toString(Qt::ISODateWithMs),
                         QString::number(back, 'g', 17)));
}

void checkVariant(const QString& text) {
    try {
        db::Variant(text).ToDate();
    } catch (const db::DbError&) {
        // Text that is no date is a type mismatch.
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(fuzz::Bytes(data, size));
    checkDate(text);
    checkNumber(text);
    checkVariant(text);
    rt::FormatDate(QDateTime(QDate(2009, 3, 1), QTime(13, 5, 9)), text);
    double raw = 0;
    if (size >= sizeof raw) {
        std::memcpy(&raw, data, sizeof raw);
        checkSerial(raw);
    }
    double typed = 0;
    if (db::ParseNumber(text, typed))
        checkSerial(typed);
    return 0;
}
