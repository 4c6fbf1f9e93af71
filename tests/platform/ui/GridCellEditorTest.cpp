// The text box laid over a grid cell: where it opens, what Enter, Esc and leaving the cell
// write, and that it keeps over its cell.
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/RichTextBox.h"
#include "tests/support/ProgramFolderTest.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class GridCellEditorTest : public test::ProgramFolderTest {
protected:
    ui::FlexGrid grid;
    ui::RichTextBox* box = nullptr;
    ui::GridCellEditor* editor = nullptr;
    std::unique_ptr<QSignalSpy> committed;
    std::unique_ptr<QSignalSpy> cancelled;

    void SetUp() override {
        ProgramFolderTest::SetUp();
        grid.SetCols(4);
        grid.SetRows(4);
        grid.SetFixedRows(1);
        grid.SetFixedCols(1);
        grid.SetTextMatrix(1, 2, "Track");
        grid.resize(400, 300);
        box = new ui::RichTextBox(grid.viewport());
        editor = new ui::GridCellEditor(&grid, box);
        committed = std::make_unique<QSignalSpy>(editor, &ui::GridCellEditor::Committed);
        cancelled = std::make_unique<QSignalSpy>(editor, &ui::GridCellEditor::Cancelled);
    }
    QRect cellRect(int row, int col) const { return grid.visualRect(grid.model()->index(row, col)); }
    // Opens the editor on (1, 2) and types after the cell's text, as the user does.
    void openAndType(const QString& typed) {
        editor->Open(1, 2);
        box->moveCursor(QTextCursor::End);
        QTest::keyClicks(box, typed);
    }
};

TEST_F(GridCellEditorTest, OpensRightOverTheCellWithItsTextQuietly) {
    QSignalSpy changed(box, &QTextEdit::textChanged);
    EXPECT_FALSE(box->isVisibleTo(&grid)) << "hidden until opened";
    editor->Open(1, 2);
    EXPECT_TRUE(editor->IsOpen());
    EXPECT_TRUE(box->isVisibleTo(&grid));
    EXPECT_EQ(box->toPlainText(), "Track");
    EXPECT_EQ(box->geometry(), cellRect(1, 2));
    EXPECT_EQ(changed.count(), 0) << "opening is not the user's change";
    EXPECT_EQ(editor->Row(), 1);
    EXPECT_EQ(editor->Col(), 2);
}

TEST_F(GridCellEditorTest, FixedCellsAndCellsOutOfRangeOpenNothing) {
    for (const auto& [row, col] : {std::pair{0, 2}, {1, 0}, {-1, 2}, {4, 2}, {1, 4}}) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(row).arg(col).toStdString());
        editor->Open(row, col);
        EXPECT_FALSE(editor->IsOpen());
        EXPECT_FALSE(box->isVisibleTo(&grid));
    }
}

// An owner that does not accept the text keeps the box open over its cell with the text as typed,
// and the cell as it was; the same text put right is written by the next Enter.
TEST_F(GridCellEditorTest, EnterWritesNothingTheOwnerDoesNotAccept) {
    QStringList asked;
    editor->SetAccept([&asked](int row, int col, const QString& text) {
        asked << QStringLiteral("%1,%2:%3").arg(row).arg(col).arg(text);
        return !text.contains(QLatin1Char('x'));
    });
    openAndType(" x");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(asked, QStringList({"1,2:Track x"}));
    EXPECT_TRUE(editor->IsOpen());
    EXPECT_TRUE(box->isVisibleTo(&grid));
    EXPECT_EQ(box->toPlainText(), "Track x");
    EXPECT_EQ(grid.TextMatrix(1, 2), "Track");
    EXPECT_EQ(committed->count(), 0);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(editor->IsOpen());
    EXPECT_EQ(grid.TextMatrix(1, 2), "Track ");
    EXPECT_EQ(committed->count(), 1);
}

TEST_F(GridCellEditorTest, EnterWritesTheTypedTextIntoTheCell) {
    // Return and the keypad's Enter alike; modifiers do not matter.
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case& c : {Case{Qt::Key_Return, Qt::NoModifier}, Case{Qt::Key_Enter, Qt::KeypadModifier},
                          Case{Qt::Key_Return, Qt::ShiftModifier}}) {
        SCOPED_TRACE(c.key);
        grid.SetTextMatrix(1, 2, "Track");
        committed->clear();
        openAndType(" pole");
        QTest::keyClick(box, c.key, c.modifiers);
        EXPECT_EQ(grid.TextMatrix(1, 2), "Track pole");
        EXPECT_FALSE(editor->IsOpen());
        EXPECT_FALSE(box->isVisibleTo(&grid));
        ASSERT_EQ(committed->count(), 1);
        EXPECT_EQ(committed->at(0), (QList<QVariant>{1, 2, QStringLiteral("Track pole")}));
    }
    EXPECT_EQ(cancelled->count(), 0);
}

TEST_F(GridCellEditorTest, EnterWritesWhatTheOwnerMakesOfTheText) {
    editor->SetCellText([](const QString& typed) { return QString(typed).replace('|', '/'); });
    openAndType(" | pole");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(grid.TextMatrix(1, 2), "Track / pole");
    ASSERT_EQ(committed->count(), 1);
    EXPECT_EQ(committed->at(0).at(2).toString(), "Track / pole") << "the owner hears what the cell got";
}

TEST_F(GridCellEditorTest, EscAndLeavingTheCellWriteNothing) {
    grid.show();
    QApplication::setActiveWindow(&grid);
    openAndType("s");
    // Ctrl alone is the start of Ctrl+C or Ctrl+V in the box.
    QTest::keyClick(box, Qt::Key_Control);
    EXPECT_TRUE(box->isVisible());
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(grid.TextMatrix(1, 2), "Track");
    ASSERT_EQ(cancelled->count(), 1);
    EXPECT_EQ(cancelled->at(0), (QList<QVariant>{1, 2}));
    EXPECT_TRUE(grid.hasFocus()) << "the grid has the keys again";

    // The owner closes the box when the user goes to another cell.
    openAndType("s");
    editor->Close();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(grid.TextMatrix(1, 2), "Track");
    // An Enter that reaches a closed box writes nothing.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(grid.TextMatrix(1, 2), "Track");
    EXPECT_EQ(committed->count(), 0);
}

TEST_F(GridCellEditorTest, KeepsOverItsCellWhenTheGridIsResizedOrScrolled) {
    grid.SetRows(60);
    grid.show();
    editor->Open(3, 2);
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"a wider column before it", [this] { grid.SetColWidthTwips(1, 3000); }},
        {"a higher row above it", [this] { grid.SetRowHeightTwips(1, 1500); }},
        {"its own row higher", [this] { grid.SetRowHeightTwips(3, 2000); }},
        {"scrolled down", [this] { grid.verticalScrollBar()->setValue(1); }},
        {"scrolled right", [this] { grid.horizontalScrollBar()->setValue(20); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect before = box->geometry();
        c.act();
        QApplication::processEvents();
        EXPECT_NE(cellRect(3, 2), before) << "the case moves the cell";
        EXPECT_EQ(box->geometry(), cellRect(3, 2));
    }
}

} // namespace
