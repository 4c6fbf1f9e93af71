#include "platform/ui/DataCombo.h"
#include "platform/ui/ControlTag.h"
#include "tests/support/ProgramFolderTest.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// A status pick-list as the job editor fills it: all columns of the table, the
// names listed and the key bound.
class DataComboTest : public test::ProgramFolderTest {
protected:
    ui::DataCombo combo;
    int clicks = 0;
    int changes = 0;

    void SetUp() override {
        ProgramFolderTest::SetUp();
        QObject::connect(&combo, &ui::DataCombo::Click, &combo, [this] { ++clicks; });
        QObject::connect(&combo, &ui::DataCombo::Change, &combo, [this] { ++changes; });
    }
    void fill(const QList<QVariantList>& rows) {
        combo.SetRowSource({"PK", "StatusName", "Description"}, rows);
        combo.SetListField("statusname"); // field names without regard to case
        combo.SetBoundColumn("PK");
    }
    QStringList listed() const {
        QStringList out;
        for (int i = 0; i < combo.count(); ++i)
            out << combo.itemText(i);
        return out;
    }
    // What the user does when picking a row from the drop-down.
    void pick(int row) {
        combo.setCurrentIndex(row);
        Q_EMIT combo.activated(row);
    }
};

const QList<QVariantList> kStatuses = {
    {3, "Job Live / Edit Mode", "working"},
    {7, "Completed", QVariant()},
    {9, "Smith", "first"},
    {12, "Smith", "second"},
};

TEST_F(DataComboTest, ListsTheListFieldAndBindsTheBoundColumn) {
    fill(kStatuses);
    EXPECT_EQ(listed(), (QStringList{"Job Live / Edit Mode", "Completed", "Smith", "Smith"}));
    EXPECT_EQ(combo.ListCount(), 4);
    EXPECT_EQ(combo.BoundText(), "");

    combo.SetBoundText("7");
    EXPECT_EQ(combo.Text(), "Completed");
    EXPECT_EQ(combo.BoundText(), "7");
    // A value no row has: nothing chosen, nothing shown.
    combo.SetBoundText("99");
    EXPECT_EQ(combo.Text(), "");
    EXPECT_EQ(combo.BoundText(), "");
    EXPECT_EQ(combo.SelectedRow(), -1);
    EXPECT_EQ(clicks, 0); // code never clicks

    combo.SetTag("3*~~~~~*4");
    EXPECT_EQ(ui::Tag(&combo), "3*~~~~~*4");
}

TEST_F(DataComboTest, TheTextMayHoldAnythingAndChoosesTheRowItNames) {
    combo.SetText("NEW ORDER");
    fill(kStatuses);
    // Filling keeps the text, which names no row.
    EXPECT_EQ(combo.Text(), "NEW ORDER");
    EXPECT_EQ(combo.BoundText(), "");

    const int before = changes;
    combo.lineEdit()->setText("job live / edit mode"); // typed
    EXPECT_EQ(combo.BoundText(), "3");
    EXPECT_GT(changes, before);
    combo.SetText("Complete");
    EXPECT_EQ(combo.BoundText(), "");
    combo.SetText("Completed");
    EXPECT_EQ(combo.BoundText(), "7");

    // New rows: the same text now names another row.
    fill({{21, "Completed", ""}});
    EXPECT_EQ(combo.Text(), "Completed");
    EXPECT_EQ(combo.BoundText(), "21");
    fill({});
    EXPECT_EQ(combo.ListCount(), 0);
    EXPECT_EQ(combo.BoundText(), "");
}

TEST_F(DataComboTest, APickedRowIsBoundEvenWhenItsTextRepeats) {
    fill(kStatuses);
    pick(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(combo.Text(), "Smith");
    EXPECT_EQ(combo.BoundText(), "12");
    pick(2);
    EXPECT_EQ(combo.BoundText(), "9");
    combo.SetBoundText("12");
    EXPECT_EQ(combo.BoundText(), "12");
    EXPECT_EQ(clicks, 2);
}

TEST_F(DataComboTest, TheExactBoundTextMatchesTheCaseOfTheText) {
    fill({{1, "Sam", ""}, {2, "sam", ""}, {3, "admin", ""}, {4, "sam", ""}});
    const struct {
        const char* typed;
        const char* exact; // ExactBoundText
        const char* bound; // BoundText, without regard to case
    } cases[] = {
        {"sam", "2", "1"}, {"Sam", "1", "1"}, {"SAM", "", "1"}, {"ADMIN", "", "3"}, {"admin", "3", "3"}};
    for (const auto& c : cases) {
        combo.SetText(c.typed);
        EXPECT_EQ(combo.ExactBoundText(), c.exact) << c.typed;
        EXPECT_EQ(combo.BoundText(), c.bound) << c.typed;
    }
    pick(3); // the second "sam" stays the one picked
    EXPECT_EQ(combo.ExactBoundText(), "4");
}

TEST_F(DataComboTest, ADropDownListShowsOnlyRows) {
    combo.SetStyle(vb::dbcDropdownList);
    fill(kStatuses);
    combo.SetText("NEW ORDER");
    EXPECT_EQ(combo.Text(), "");
    EXPECT_EQ(combo.BoundText(), "");
    combo.SetText("completed");
    EXPECT_EQ(combo.Text(), "Completed");
    EXPECT_EQ(combo.BoundText(), "7");
}

} // namespace
