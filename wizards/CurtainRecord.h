#pragma once

#include <QString>
#include <QStringList>

// The curtain item's record: 62 values, each followed by "~", in the fixed order the curtain
// wizard writes them (room, style, description, the inch and metric measurements, the ticks,
// prices, trims, tie-backs, labour, unit, VAT rate). No header, count or escaping.
namespace curtainrecord {

constexpr int kFields = 62;

// The record of the values (missing ones empty, more than 62 ignored); each value is cleaned
// first (joblines::CleanField), so a "~" inside a value can never split it.
QString Write(const QStringList& values);

// Exactly 62 fields: each "~" ends one; CR and LF are skipped; reading stops after field 62
// and drops what follows the last "~"; fields the record does not reach are empty.
QStringList Read(const QString& record);

} // namespace curtainrecord
