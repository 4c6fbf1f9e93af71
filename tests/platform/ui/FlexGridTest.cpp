// The grid's cell styles, colours, row heights in twips and fixed rows and columns.
#include "platform/ui/FlexGrid.h"
#include "tests/support/ProgramFolderTest.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Every test starts with a 4 by 4 grid, so valid rows and columns run from 0 to 3.
class FlexGridTest : public test::ProgramFolderTest {
protected:
    ui::FlexGrid grid;
    void SetUp() override {
        ProgramFolderTest::SetUp();
        grid.SetCols(4);
        grid.SetRows(4);
    }
};

// Each style setter changes only its own flag, in its own cell, and keeps the text. A cell that
// was never written can still take a colour.
TEST_F(FlexGridTest, CellsKeepTheirOwnFontStyleAndColours) {
    grid.SetTextMatrix(1, 1, "Track");
    grid.SetCellFontBold(1, 1, true);
    grid.SetCellFontUnderline(1, 1, true);
    grid.SetCellForeColor(1, 1, QColor(255, 0, 0));
    grid.SetCellBackColor(2, 2, QColor(255, 255, 192)); // a cell never written
    EXPECT_TRUE(grid.CellFontBold(1, 1));
    EXPECT_FALSE(grid.CellFontItalic(1, 1));
    EXPECT_TRUE(grid.CellFontUnderline(1, 1));
    EXPECT_EQ(grid.CellForeColor(1, 1), QColor(255, 0, 0));
    EXPECT_EQ(grid.TextMatrix(1, 1), "Track") << "styling keeps the text";
    EXPECT_EQ(grid.CellBackColor(2, 2), QColor(255, 255, 192));
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
    // Neighbours are untouched; an invalid colour gives the grid's own back.
    EXPECT_FALSE(grid.CellFontBold(1, 2));
    EXPECT_FALSE(grid.CellForeColor(1, 2).isValid());
    // An invalid QColor clears the cell's own back colour.
    grid.SetCellBackColor(2, 2, QColor());
    EXPECT_FALSE(grid.CellBackColor(2, 2).isValid());
    // Turning italic on and bold off leaves underline as it was set.
    grid.SetCellFontItalic(1, 1, true);
    grid.SetCellFontBold(1, 1, false);
    EXPECT_TRUE(grid.CellFontItalic(1, 1));
    EXPECT_FALSE(grid.CellFontBold(1, 1));
    EXPECT_TRUE(grid.CellFontUnderline(1, 1));
}

// Indexes of -1 and 4 fall outside the grid. Setters ignore them, getters give false, an invalid
// colour or a height of 0, and the grid keeps its size.
TEST_F(FlexGridTest, OutOfRangeReadsNothingAndSetsNothing) {
    for (const auto& [row, col] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 4}}) {
        grid.SetCellFontBold(row, col, true);
        grid.SetCellForeColor(row, col, Qt::red);
        grid.SetRowHeightTwips(row, 1500);
        EXPECT_FALSE(grid.CellFontBold(row, col));
        EXPECT_FALSE(grid.CellForeColor(row, col).isValid());
    }
    EXPECT_EQ(grid.RowHeightTwips(4), 0);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Cols(), 4);
}

TEST_F(FlexGridTest, RowHeightsAreKeptInTwipsExactlyAndMoveWithTheirRows) {
    // Heights are kept in twips at 15 per pixel. 2500 twips shows as 167 pixels, yet reads back as
    // 2500, not 167 × 15 = 2505.
    grid.SetRowHeightTwips(1, 2500); // 166.7 pixels
    grid.SetRowHeightTwips(2, 1500);
    EXPECT_EQ(grid.RowHeightTwips(1), 2500);
    EXPECT_EQ(grid.rowHeight(1), 167);
    EXPECT_EQ(grid.RowHeightTwips(2), 1500);
    // A row that was never set has no stored twips, so its height reads as its pixel height times
    // 15.
    EXPECT_EQ(grid.RowHeightTwips(3), grid.rowHeight(3) * 15) << "a row never set reports what it shows";
    // Removing row 1 moves row 2's stored 1500 twips up with it.
    grid.removeRow(1);
    EXPECT_EQ(grid.RowHeightTwips(1), 1500);
    grid.SetRows(6);
    EXPECT_EQ(grid.RowHeightTwips(1), 1500) << "growing keeps the heights";
}

// With one fixed row and one fixed column, heading cells get a back colour and cannot be selected.
// Rows added after the fixed counts were set, such as row 4, follow the same rule.
TEST_F(FlexGridTest, FixedRowsAndColumnsArePaintedAsHeadingsAndNotSelected) {
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetRows(5); // cells made later follow
    for (const auto& [row, col] : {std::pair{0, 0}, {0, 3}, {3, 0}, {4, 0}}) {
        EXPECT_TRUE(grid.CellBackColor(row, col).isValid()) << row << col;
        EXPECT_FALSE(grid.item(row, col)->flags() & Qt::ItemIsSelectable) << row << col;
    }
    // An ordinary cell has no back colour of its own and stays selectable.
    grid.SetTextMatrix(2, 2, "x");
    EXPECT_FALSE(grid.CellBackColor(2, 2).isValid());
    EXPECT_TRUE(grid.item(2, 2)->flags() & Qt::ItemIsSelectable);
}

// In a form the grid is one control among others: Tab leaves it for the next control and
// Shift+Tab for the one before, while the arrow keys move between its cells.
TEST_F(FlexGridTest, TabLeavesTheGridAndTheArrowsMoveInIt) {
    // Widgets of one parent take their tab order from the order they were made, so the order here
    // is before, grid, after.
    QWidget form;
    auto* before = new QLineEdit(&form);
    auto* inForm = new ui::FlexGrid(&form);
    auto* after = new QLineEdit(&form);
    auto* layout = new QVBoxLayout(&form);
    for (QWidget* w :
         {static_cast<QWidget*>(before), static_cast<QWidget*>(inForm), static_cast<QWidget*>(after)})
        layout->addWidget(w);
    inForm->SetCols(4);
    inForm->SetRows(4);
    form.show();
    QApplication::setActiveWindow(&form);
    inForm->setFocus();
    inForm->setCurrentCell(1, 1);
    // From cell (1,1), Right stays inside the grid and moves to column 2.
    QTest::keyClick(inForm, Qt::Key_Right);
    EXPECT_EQ(inForm->currentColumn(), 2);
    // Tab moves focus out to the next control rather than to the next cell.
    QTest::keyClick(inForm, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    inForm->setFocus();
    QTest::keyClick(inForm, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), before);
}

// A row reached with the keys counts as a click on it, and Enter on it as a double click;
// where the owner does not listen for double clicks, Enter goes on to the dialog's default.
TEST_F(FlexGridTest, KeysThatReachARowClickItAndEnterOpensItWhereTheOwnerListens) {
    // Each row builds a dialog holding a grid of 3 columns and 4 rows with one fixed row and a
    // default Save button. The current row starts at 1, and the listed keys are then sent to the
    // grid.
    struct Case {
        const char* name;
        QList<QKeyCombination> keys;
        bool listens; // the owner listens for double clicks
        int row;      // current afterwards
        int clicks;
        int dblClicks;
        bool saved; // the dialog's default button was pressed
    };
    // Each change of row counts as one click, so Down Down Up goes 1, 2, 3, 2 with three clicks.
    // Ctrl+End reaches row 3 in a single click. The first Up reaches row 0 with one click, and the
    // second finds no row above. Space clicks the row it is on.
    const Case cases[] = {
        {"Down", {Qt::Key_Down}, true, 2, 1, 0, false},
        {"Down Down Up", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, true, 2, 3, 0, false},
        {"Ctrl+End", {Qt::ControlModifier | Qt::Key_End}, true, 3, 1, 0, false},
        {"Space on the current row", {Qt::Key_Space}, true, 1, 1, 0, false},
        {"Up at the top moves nothing", {Qt::Key_Up, Qt::Key_Up}, true, 0, 1, 0, false},
        {"Enter", {Qt::Key_Return}, true, 1, 0, 1, false},
        {"keypad Enter", {Qt::KeypadModifier | Qt::Key_Enter}, true, 1, 0, 1, false},
        {"Down then Enter", {Qt::Key_Down, Qt::Key_Return}, true, 2, 1, 1, false},
        {"Enter where nobody listens", {Qt::Key_Return}, false, 1, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog dialog;
        auto* inDialog = new ui::FlexGrid(&dialog);
        auto* save = new QPushButton(QStringLiteral("Save"), &dialog);
        save->setDefault(true);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(inDialog);
        layout->addWidget(save);
        inDialog->SetCols(3);
        inDialog->SetRows(4);
        inDialog->SetFixedRows(1);
        int clicks = 0;
        int dblClicks = 0;
        bool saved = false;
        QObject::connect(inDialog, &ui::FlexGrid::Click, &dialog, [&clicks] { ++clicks; });
        // Whether DblClick has a receiver decides what Enter does. With a receiver it is taken as
        // a double click; without one it reaches the dialog and presses Save.
        if (c.listens)
            QObject::connect(inDialog, &ui::FlexGrid::DblClick, &dialog, [&dblClicks] { ++dblClicks; });
        QObject::connect(save, &QPushButton::clicked, &dialog, [&saved] { saved = true; });
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        inDialog->setFocus();
        // Row 1 is the first row below the fixed row.
        inDialog->setCurrentCell(1, 0);
        for (QKeyCombination key : c.keys)
            QTest::keyClick(inDialog, key.key(), key.keyboardModifiers());
        EXPECT_EQ(inDialog->currentRow(), c.row);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(dblClicks, c.dblClicks);
        EXPECT_EQ(saved, c.saved);
    }
}

} // namespace
