// Where a printed line's text is cut to fit its room: at a whole word, and never on a label
// without its figure.
#include "reports/PrintColumns.h"

#include <gtest/gtest.h>

namespace {

TEST(WholeWordsThatFit, NeverEndsOnALabelWithoutItsFigure) {
    const struct {
        const char* text;
        qsizetype room; // characters
        const char* cut;
    } cases[] = {
        // The label is the word before "=" and the capitalised words before it.
        {"1 - Pencil Pleat Lined - Living room bay Track Width = 210Cms (82.68ins) X Drop = 240Cms", 50,
         "1 - Pencil Pleat Lined - Living room bay"},
        {"2 - Eye Lets - Hall Track Width = 254Cms (100ins) X Drop = 298Cms (117.4ins)", 50,
         "2 - Eye Lets - Hall Track Width = 254Cms (100ins)"},
        {"2 - Eye Lets - Hall Track Width = 254Cms (100ins) X Drop = 298Cms (117.4ins)", 58,
         "2 - Eye Lets - Hall Track Width = 254Cms (100ins)"},
        // A figure written against its "=", and a label with a hyphen that is no place to cut.
        {"Qty = 1 Roller Blind ( - Width =120 - Drop =150 - Draw/Right-Left = Left", 40,
         "Qty = 1 Roller Blind ( - Width =120 -"},
        {"Qty = 1 Roller Blind ( - Width =120 - Drop =150 - Draw/Right-Left = Left", 62,
         "Qty = 1 Roller Blind ( - Width =120 - Drop =150 -"},
        // The figure before a label is no part of it.
        {"# Fabric = Velvet Qty = 12.5 Mts #", 20, "# Fabric = Velvet"},
        // A label that starts the text and whose figure does not fit: nothing.
        {"Qty = 12.5 Mts", 5, ""},
        // Without labels, as before: the last whole word, or one word cut where it must be.
        {"PINCH PLEAT CURTAINS IN VELVET-BLACKOUT LINED", 38, "PINCH PLEAT CURTAINS IN VELVET-"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 10, "ABCDEFGHIJ"},
        {"Track Width = 210Cms", 20, "Track Width = 210Cms"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " in " << c.room);
        EXPECT_EQ(reports::WholeWordsThatFit(QString::fromLatin1(c.text),
                                             [&c](const QString& start) { return start.size() <= c.room; }),
                  QString::fromLatin1(c.cut));
    }
}

} // namespace
