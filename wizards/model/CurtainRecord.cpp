/*
 * Maps the curtain record's 62 fields to CurtainRecord's named members through one table of member
 * pointers. Write gathers the members in table order and passes them to the shared record writer.
 * Read fills each member from the value at the same position. Position looks a member up in that
 * table. ReadOrder reorders the same table for restoring a reopened item's boxes. The table is the
 * only place that ties a member to its position, so reading and writing stay in step as long as it
 * is correct.
 */
#include "wizards/model/CurtainRecord.h"

#include "wizards/model/WizardItems.h"

#include <algorithm>

namespace curtainrecord {

QString Write(const QStringList& values) {
    // mid keeps at most kFields values, so extra ones are dropped. The loop pads a short list with
    // empty values, so the record always has exactly 62 fields; 60 values, for example, get two
    // empty fields appended.
    QStringList fields = values.mid(0, kFields);
    while (fields.size() < kFields)
        fields << QString();
    return wizarditems::WriteRecord(fields);
}

QStringList Read(const QString& record) {
    // The field count is passed in, so the reader returns one value per record position.
    return wizarditems::ReadRecord(record, kFields);
}

} // namespace curtainrecord

// Position n of the record is entry n - 1 here. A new member must go in at its record position,
// and kFields must grow with it, or every later field shifts on both reading and writing. The
// function-local static is built once, on the first call.
const std::array<CurtainRecord::Field, curtainrecord::kFields>& CurtainRecord::Fields() {
    using R = CurtainRecord;
    static const std::array<Field, curtainrecord::kFields> fields = {&R::room,
                                                                     &R::style,
                                                                     &R::description,
                                                                     &R::track,
                                                                     &R::drop,
                                                                     &R::fabricWidth,
                                                                     &R::fullness,
                                                                     &R::repeat,
                                                                     &R::patternsPerDrop,
                                                                     &R::widths,
                                                                     &R::totalInches,
                                                                     &R::hem,
                                                                     &R::trackMetric,
                                                                     &R::fabricWidthMetric,
                                                                     &R::dropMetric,
                                                                     &R::repeatMetric,
                                                                     &R::fabricName,
                                                                     &R::hemMetric,
                                                                     &R::fullnessMetric,
                                                                     &R::cutDrop,
                                                                     &R::cutDropMetric,
                                                                     &R::inchesInput,
                                                                     &R::liningByMetres,
                                                                     &R::allSides,
                                                                     &R::top,
                                                                     &R::bottom,
                                                                     &R::twoSides,
                                                                     &R::fourSides,
                                                                     &R::lining,
                                                                     &R::interlining,
                                                                     &R::fabricPrice,
                                                                     &R::tapePrice,
                                                                     &R::labourPrice,
                                                                     &R::trimPrice,
                                                                     &R::tieBackStyle,
                                                                     &R::trimKind,
                                                                     &R::noTieBacks,
                                                                     &R::tieBacks,
                                                                     &R::tieBackSize,
                                                                     &R::tieBackCount,
                                                                     &R::tieBackPrice,
                                                                     &R::trimDescription,
                                                                     &R::trimName,
                                                                     &R::metres,
                                                                     &R::autoTrack,
                                                                     &R::timesTwoAndHalf,
                                                                     &R::timesThree,
                                                                     &R::cancelAutoMeasure,
                                                                     &R::borderCutSize,
                                                                     &R::trimCostMetres,
                                                                     &R::trimInches,
                                                                     &R::trimMetres,
                                                                     &R::trimCost,
                                                                     &R::tieBackLabour,
                                                                     &R::labourDescription,
                                                                     &R::extraLabour,
                                                                     &R::centimetres,
                                                                     &R::millimetres,
                                                                     &R::autoRoundUp,
                                                                     &R::liningPrice,
                                                                     &R::interliningPrice,
                                                                     &R::vatRate};
    return fields;
}

int CurtainRecord::Position(Field field) {
    const auto& fields = Fields();
    // A linear search that turns an index into a 1-based position: &R::room gives 1 and
    // &R::vatRate gives 62. A pointer that is not in the table gives kFields + 1.
    return int(std::find(fields.begin(), fields.end(), field) - fields.begin()) + 1;
}

const std::vector<CurtainRecord::Field>& CurtainRecord::ReadOrder() {
    // The lambda runs once. It lists the inclusive ranges room..trimKind (1–36),
    // borderCutSize..trimCost (49–53), noTieBacks..cancelAutoMeasure (37–48) and
    // tieBackLabour..vatRate (54–62). That is 36 + 5 + 12 + 9 = 62 entries, each position once,
    // with the trim figures moved ahead of the tie-backs and the auto-measure options.
    static const std::vector<Field> order = [] {
        std::vector<Field> o;
        for (const auto& [from, to] :
             {std::pair{1, 36}, std::pair{49, 53}, std::pair{37, 48}, std::pair{54, 62}})
            for (int n = from; n <= to; ++n)
                o.push_back(Fields()[size_t(n - 1)]);
        return o;
    }();
    return order;
}

QString CurtainRecord::Write() const {
    QStringList values;
    for (Field f : Fields())
        values << this->*f;
    return curtainrecord::Write(values);
}

CurtainRecord CurtainRecord::Read(const QString& record) {
    const QStringList values = curtainrecord::Read(record);
    CurtainRecord r;
    // QStringList::value returns an empty string for an index past the end, so a short list leaves
    // the remaining members empty rather than failing.
    for (int i = 0; i < curtainrecord::kFields; ++i)
        r.*Fields()[size_t(i)] = values.value(i);
    return r;
}
