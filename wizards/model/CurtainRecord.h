#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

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

// One curtain item's record by name. Every value is the text the record holds: box texts as
// typed, ticks "0"/"1", options "True"/"False". Only this struct knows the fields' positions.
struct CurtainRecord {
    QString room, style, description;
    // Inch measurements and results.
    QString track, drop, fabricWidth, fullness, repeat, patternsPerDrop, widths, totalInches, hem;
    // Metric measurements, the fabric name between them as the record has it.
    QString trackMetric, fabricWidthMetric, dropMetric, repeatMetric, fabricName, hemMetric, fullnessMetric;
    QString cutDrop, cutDropMetric;
    QString inchesInput, liningByMetres;                    // ticks
    QString allSides, top, bottom, twoSides, fourSides;     // trim placement ticks
    QString lining, interlining;                            // ticks
    QString fabricPrice, tapePrice, labourPrice, trimPrice; // per metre, per width
    QString tieBackStyle, trimKind;
    QString noTieBacks, tieBacks; // options
    QString tieBackSize, tieBackCount, tieBackPrice, trimDescription, trimName, metres, autoTrack;
    QString timesTwoAndHalf, timesThree, cancelAutoMeasure; // options
    QString borderCutSize, trimCostMetres, trimInches, trimMetres, trimCost;
    QString tieBackLabour, labourDescription, extraLabour;
    QString centimetres, millimetres; // options
    QString autoRoundUp;              // tick
    QString liningPrice, interliningPrice, vatRate;

    using Field = QString CurtainRecord::*;
    // The fields in record order: position n (1-based) is Fields()[n - 1].
    static const std::array<Field, curtainrecord::kFields>& Fields();
    static int Position(Field field); // 1-based
    // The order a reopened item's boxes are set in: each box's own behaviour runs as it is
    // set, so the trims' figures come before the tie-backs and the auto-measure options.
    static const std::vector<Field>& ReadOrder();

    QString Write() const;
    static CurtainRecord Read(const QString& record);
};
