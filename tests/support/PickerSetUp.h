#pragma once

#include "platform/ui/NSDataCombo.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>

namespace test {

// What a record picker was set up to list, as three lines to compare with a window's
// table of cases: "table / sort order / key / title / drop-down WxH", the field list as
// the picker reads it, and the columns ("caption width" in twips, in field order).
inline QStringList PickerSetUp(const ui::NSDataCombo& picker) {
    const ui::PickerSource s = picker.Description();
    QStringList columns;
    for (const auto& [caption, width] : s.columns)
        columns << QStringLiteral("%1 %2").arg(caption).arg(width);
    return {QStringLiteral("%1 / %2 / %3 / %4 / %5x%6")
                .arg(s.table, s.sortOrder, s.keyField, s.title)
                .arg(s.dropWidth)
                .arg(s.dropHeight),
            s.fields, columns.join(QStringLiteral(", "))};
}

// A window's picker and the three lines it must show.
struct PickerCase {
    const char* name;
    const ui::NSDataCombo* picker;
    QStringList expected;
};

// Each case's picker against its lines.
inline void ExpectPickers(std::initializer_list<PickerCase> cases) {
    for (const PickerCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PickerSetUp(*c.picker), c.expected);
    }
}

} // namespace test
