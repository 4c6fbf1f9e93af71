// The planner's printed day sheet: its heading, a line a slot and the shading of blocked slots.
#include "schedule/DaySheet.h"
#include "schedule/model/ScheduleBook.h"
#include "tests/support/ReportTest.h"

namespace {

class DaySheetTest : public test::ReportTest {};

TEST_F(DaySheetTest, TheSheetHeadsTheDayAndShadesBlockedSlotsBlack) {
    QList<schedule::DaySheetLine> lines;
    for (const QString& time : schedule::SlotTimes())
        lines.append({time, {}, {}, {}, {}, false});
    lines[5] = {"09:30", "Ann", "1 High St", "T: 1", "Fitting", false};
    lines[6] = {"10:00",       schedule::kUnavailable, schedule::kUnavailable,
                "00000000000", schedule::kUnavailable, true};
    preview().answers = {false};
    ASSERT_TRUE(schedule::PrintDaySheet("SM-00012 - Al", QDate(2026, 2, 1), lines));

    ASSERT_EQ(docs().size(), 1u);
    QStringList texts;
    const print::Page& page = docs()[0].record->pages.at(0);
    const auto ops = page.all<print::TextOp>();
    for (const print::TextOp& op : ops)
        texts << op.text;
    EXPECT_TRUE(texts.contains("Appointments for: SM-00012 - Al"));
    EXPECT_TRUE(texts.contains("Sunday, February 01, 2026"));
    EXPECT_TRUE(texts.contains("Ann 1 High St    T: 1    Fitting"));
    EXPECT_TRUE(texts.contains("21:30")) << "every slot has its line";

    // The one filled box lies behind the blocked slot's line.
    const auto blockedText =
        std::find_if(ops.begin(), ops.end(), [](const print::TextOp& op) { return op.text == "10:00"; });
    ASSERT_NE(blockedText, ops.end());
    const std::vector<print::RectOp> boxes = page.all<print::RectOp>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0].y, blockedText->yTop, 0.01);
    EXPECT_EQ(blockedText->fg, QColor(Qt::white));
}

// The printed sheet, and the PDF file offered for it, are named after the staff member and
// the day, not after the program.
TEST_F(DaySheetTest, TheSheetIsNamedAfterItsStaffMemberAndDay) {
    preview().answers = {false};
    ASSERT_TRUE(schedule::PrintDaySheet("SM-00012 - Al", QDate(2026, 2, 1), {}));
    ASSERT_EQ(docs().size(), 1u);
    EXPECT_EQ(docs()[0].name, "Appointments SM-00012 - Al 01-Feb-2026");
}

TEST_F(DaySheetTest, AFreeSlotHasNoText) {
    EXPECT_EQ(schedule::DaySheetText({"07:00", {}, {}, {}, {}, false}), "");
}

} // namespace
