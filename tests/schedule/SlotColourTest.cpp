// The colour of a planner row.
#include "schedule/SlotColour.h"
#include "schedule/model/ScheduleBook.h"

#include <gtest/gtest.h>

using namespace schedule;

// The cases give the order of the rules: the name UNAVAILABLE gives red even with an empty or
// 000000-000 file ID, and with any status.
TEST(ScheduleKeysTest, RowColoursFollowNameFileIdAndStatus) {
    struct Case {
        const char* name;
        const char* fileId;
        const char* status;
        QColor colour;
    };
    const QColor white(255, 255, 255), green(128, 255, 128), yellow(255, 255, 128), red(255, 0, 0);
    // Otherwise an empty name or the file ID 000000-000 gives white, Completed gives green, and
    // any other status gives yellow.
    const Case cases[] = {{"", "F1", "Completed", white},        {"Bob", "000000-000", "Active", white},
                          {"Bob", "F1", "Completed", green},     {"Bob", "F1", "Active", yellow},
                          {"UNAVAILABLE", "", "Completed", red}, {"UNAVAILABLE", "000000-000", "", red}};
    for (const Case& c : cases)
        EXPECT_EQ(SlotColour(c.name, c.fileId, c.status), c.colour)
            << c.name << "/" << c.fileId << "/" << c.status;
}
