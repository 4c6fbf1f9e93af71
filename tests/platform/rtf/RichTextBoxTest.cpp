// The rich-text box the windows use.
#include "platform/ui/RichTextBox.h"
#include "tests/platform/rtf/RtfTestSupport.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ProgramFolderTest.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using ui::RichTextBox;

namespace {

// ProgramFolderTest supplies path() for files; each test gets its own fresh box.
class RichTextBoxTest : public test::ProgramFolderTest {
protected:
    RichTextBox box;
};

// An unopenable file reads as an empty array, so comparing a missing file with expected bytes
// fails rather than throwing.
QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(RichTextBoxTest, PlainTextTakesTheDefaultFont) {
    box.SetDefaultFont(QFont(QStringLiteral("Arial"), 9));
    box.SetText(QStringLiteral("Line one\r\nLine two"));
    // The CRLF pair in the plain text becomes a single paragraph end, reported as one \n.
    EXPECT_EQ(box.Text(), "Line one\nLine two");
    const QString rtf = box.TextRTF();
    EXPECT_TRUE(rtf.contains(QLatin1String("Arial;"))) << rtf.toStdString();
    // RTF sizes are in half points, so the 9-point default is written as \fs18.
    EXPECT_TRUE(rtf.contains(QLatin1String("\\fs18 Line one"))) << rtf.toStdString();
    box.SetSelStart(0);
    EXPECT_EQ(box.SelFontName(), "Arial");
    EXPECT_EQ(box.SelFontSize(), 9.0);
}

TEST_F(RichTextBoxTest, TextRtfRoundTripsAndTakesPlainText) {
    box.SetTextRTF(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Dear {\\b #FullName#}\\par}"));
    EXPECT_EQ(box.Text(), "Dear #FullName#");
    QString source = box.TextRTF();
    ASSERT_TRUE(source.contains(QLatin1String("#FullName#")));
    source.replace(QLatin1String("#FullName#"), QLatin1String("Ann Lee"));
    box.SetTextRTF(source);
    EXPECT_EQ(box.Text(), "Dear Ann Lee");
    // Offsets 5 to 8 are "Ann", which replaced the bold placeholder inside the edited RTF, so the
    // substituted name keeps the bold formatting.
    box.SetSelStart(5);
    box.SetSelLength(3);
    EXPECT_EQ(box.SelBold(), true);

    // A string that is not RTF is shown literally, braces included.
    box.SetTextRTF(QStringLiteral("not rtf {at all}"));
    EXPECT_EQ(box.Text(), "not rtf {at all}");
}

TEST_F(RichTextBoxTest, SelectionIsByCharacterOffset) {
    box.SetText(QStringLiteral("Hello world\nSecond"));
    box.SetSelStart(6);
    EXPECT_EQ(box.SelLength(), 0);
    box.SetSelLength(5);
    EXPECT_EQ(box.SelStart(), 6);
    EXPECT_EQ(box.SelText(), "world");
    box.SetSelText(QStringLiteral("there"));
    EXPECT_EQ(box.Text(), "Hello there\nSecond");
    EXPECT_EQ(box.SelStart(), 11);

    box.SetSelStart(9);
    box.SetSelLength(5);
    // In "Hello there\nSecond", offset 9 is the 'r' of "there", so five characters are "re", the
    // paragraph end and "Se".
    EXPECT_EQ(box.SelText(), "re\nSe") << "a paragraph end counts as one character";
    // Out-of-range values clamp: a start past the end goes to the text length, a length past the
    // end becomes 0, and a negative start becomes 0.
    box.SetSelStart(1000);
    EXPECT_EQ(box.SelStart(), box.Text().size());
    box.SetSelLength(3);
    EXPECT_EQ(box.SelLength(), 0);
    box.SetSelStart(-4);
    EXPECT_EQ(box.SelStart(), 0);
    box.SetSelText(QStringLiteral(">"));
    EXPECT_EQ(box.Text(), ">Hello there\nSecond");
}

TEST_F(RichTextBoxTest, SelectionFormatsAreNothingWhenMixed) {
    box.SetTextRTF(QStringLiteral(
        "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}{\\colortbl;\\red255\\green0\\blue0;}"
        "\\f0\\fs20 plain {\\b\\i\\ul\\f1\\fs28\\cf1 mixed}\\par\\pard\\qc centred\\par}"));
    box.SetSelStart(0);
    // "plain " and "mixed" are 11 characters; the twelfth is the paragraph end, which pulls the
    // centred paragraph into the selection.
    box.SetSelLength(12); // "plain mixed": both formats
    EXPECT_EQ(box.SelBold(), std::nullopt);
    EXPECT_EQ(box.SelItalic(), std::nullopt);
    EXPECT_EQ(box.SelUnderline(), std::nullopt);
    EXPECT_EQ(box.SelFontName(), std::nullopt);
    EXPECT_EQ(box.SelFontSize(), std::nullopt);
    EXPECT_EQ(box.SelColor(), std::nullopt);
    EXPECT_EQ(box.SelAlignment(), std::nullopt) << "the selection reaches the centred paragraph";

    // Offsets 6 to 10 are "mixed"; \fs28 reads back as 14 points and \cf1 is the first
    // colour-table entry, red.
    box.SetSelStart(6);
    box.SetSelLength(5);
    EXPECT_EQ(box.SelBold(), true);
    EXPECT_EQ(box.SelItalic(), true);
    EXPECT_EQ(box.SelUnderline(), true);
    EXPECT_EQ(box.SelFontName(), "Courier New");
    EXPECT_EQ(box.SelFontSize(), 14.0);
    EXPECT_EQ(box.SelColor(), QColor(255, 0, 0));
    EXPECT_EQ(box.SelAlignment(), RichTextBox::rtfLeft);

    // Offsets 0 to 10 cover both runs; once each setter has applied one value to both, the getters
    // report that single value instead of nothing.
    box.SetSelStart(0);
    box.SetSelLength(11);
    box.SetSelBold(true);
    box.SetSelFontSize(16);
    box.SetSelFontName(QStringLiteral("Times New Roman"));
    box.SetSelColor(QColor(0, 0, 255));
    box.SetSelAlignment(RichTextBox::rtfRight);
    box.SetSelItalic(false);
    box.SetSelUnderline(false);
    EXPECT_EQ(box.SelBold(), true);
    EXPECT_EQ(box.SelItalic(), false);
    EXPECT_EQ(box.SelUnderline(), false);
    EXPECT_EQ(box.SelFontSize(), 16.0);
    EXPECT_EQ(box.SelFontName(), "Times New Roman");
    EXPECT_EQ(box.SelColor(), QColor(0, 0, 255));
    EXPECT_EQ(box.SelAlignment(), RichTextBox::rtfRight);
    // "centred" starts at offset 12, so offset 13 lies in the paragraph that keeps \qc; its colour
    // was never set and reads back as black.
    box.SetSelStart(13);
    EXPECT_EQ(box.SelAlignment(), RichTextBox::rtfCenter);
    EXPECT_EQ(box.SelColor(), QColor(Qt::black)) << "the automatic colour";
}

TEST_F(RichTextBoxTest, FindReturnsThePositionAndSelectsTheHit) {
    box.SetText(QStringLiteral("one Bone one\nONE"));
    // In "one Bone one\nONE" the hits are at 0, 5 (inside "Bone"), 9 and 13 ("ONE"); matching
    // ignores case unless rtfMatchCase is given, and a hit counts only if it ends by the range's
    // end, so 9 to 12 fails at 11 but passes at 12.
    const struct {
        const char* text;
        int start, end, options;
        int expected;
    } cases[] = {
        {"one", 0, -1, 0, 0},
        {"one", 1, -1, 0, 5},
        {"one", 1, -1, RichTextBox::rtfWholeWord, 9},
        {"one", 10, -1, RichTextBox::rtfMatchCase, -1},
        {"one", 10, -1, 0, 13},
        {"one", 1, 11, RichTextBox::rtfWholeWord, -1}, // the hit must end within the range
        {"one", 1, 12, RichTextBox::rtfWholeWord, 9},
        {"missing", 0, -1, 0, -1},
        {"", 0, -1, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " from " << c.start << " to " << c.end);
        box.SetSelStart(0);
        EXPECT_EQ(box.Find(QString::fromLatin1(c.text), c.start, c.end, c.options), c.expected);
        // A hit also selects the match, starting at the returned position and as long as the
        // search text.
        if (c.expected >= 0) {
            EXPECT_EQ(box.SelStart(), c.expected);
            EXPECT_EQ(box.SelLength(), int(strlen(c.text)));
        }
    }
    box.SetSelStart(2);
    // With no start given, the search begins at the caret at 2, which is past the hit at 0, so the
    // first hit is 5.
    EXPECT_EQ(box.Find(QStringLiteral("one")), 5) << "without a start: from the caret";
    box.SetSelStart(2);
    // rtfNoHighlight still returns the hit but leaves the caret and selection where they were.
    EXPECT_EQ(box.Find(QStringLiteral("one"), 0, -1, RichTextBox::rtfNoHighlight), 0);
    EXPECT_EQ(box.SelStart(), 2);
    EXPECT_EQ(box.SelLength(), 0);
}

TEST_F(RichTextBoxTest, SavesAndLoadsRtfAndText) {
    box.SetTextRTF(QStringLiteral("{\\rtf1 caf\\'e9 {\\b bold}\\par second\\par}"));
    const QString rtfPath = path(QStringLiteral("letters/Letter.rtf"));
    ASSERT_TRUE(box.SaveFile(rtfPath));
    const QString textPath = path(QStringLiteral("Letter.txt"));
    ASSERT_TRUE(box.SaveFile(textPath, RichTextBox::rtfText));
    // The text save writes one byte per character, so é is the single byte E9; paragraphs are
    // separated by CRLF, with none after the last.
    EXPECT_EQ(FileBytes(textPath), QByteArray("caf\xE9 bold\r\nsecond"));

    RichTextBox other;
    ASSERT_TRUE(other.LoadFile(rtfPath));
    EXPECT_EQ(other.Text(), QStringLiteral("café bold\nsecond"));
    other.SetSelStart(5);
    other.SetSelLength(4);
    EXPECT_EQ(other.SelBold(), true);
    ASSERT_TRUE(other.LoadFile(textPath, RichTextBox::rtfText));
    EXPECT_EQ(other.Text(), QStringLiteral("café bold\nsecond"));
    // Loading with the default type falls back to plain text when the file is not RTF.
    ASSERT_TRUE(other.LoadFile(textPath)) << "a file that is not RTF shows as plain text";
    EXPECT_EQ(other.Text(), QStringLiteral("café bold\nsecond"));

    rt::ErrorInfo error;
    EXPECT_FALSE(other.LoadFile(path(QStringLiteral("missing.rtf")), RichTextBox::rtfRTF, &error));
    EXPECT_FALSE(error.description.isEmpty());
    EXPECT_EQ(other.Text(), QStringLiteral("café bold\nsecond")) << "a failed load keeps the contents";

    // A plain file named "blocked" stands where a folder would need to be, so a save into
    // blocked/Letter.rtf must fail.
    QFile blocker(path(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(box.SaveFile(path(QStringLiteral("blocked/Letter.rtf")), RichTextBox::rtfRTF, &error));
}

TEST_F(RichTextBoxTest, SaveOnAFullDiskFailsAndKeepsTheOldFile) {
    box.SetTextRTF(QStringLiteral("{\\rtf1 first\\par}"));
    const QString file = path(QStringLiteral("Letter.rtf"));
    ASSERT_TRUE(box.SaveFile(file));
    const QByteArray old = FileBytes(file);
    // Five thousand characters make the new contents larger than the old file, which the size
    // limit below is set to.
    box.SetText(QString(5000, u'w'));
    for (RichTextBox::FileType type : {RichTextBox::rtfRTF, RichTextBox::rtfText}) {
        SCOPED_TRACE(type);
        rt::ErrorInfo error;
        {
            // The limit ends with this block, before the file is read back and compared with its
            // earlier bytes.
            test::FileSizeLimit full(old.size());
            ASSERT_TRUE(full.active());
            EXPECT_FALSE(box.SaveFile(file, type, &error));
        }
        EXPECT_FALSE(error.description.isEmpty());
        EXPECT_EQ(FileBytes(file), old);
    }
}

// A letter box keeps Tab as a character; Ctrl+Tab and Ctrl+Shift+Tab leave it.
TEST_F(RichTextBoxTest, TabIsTypedAndCtrlTabLeavesTheBox) {
    // Three widgets are stacked as before, letter and after, so moving focus forward or back from
    // the box lands on a known neighbour.
    QWidget form;
    auto* before = new QLineEdit(&form);
    auto* letter = new RichTextBox(&form);
    auto* after = new QLineEdit(&form);
    auto* layout = new QVBoxLayout(&form);
    for (QWidget* w :
         {static_cast<QWidget*>(before), static_cast<QWidget*>(letter), static_cast<QWidget*>(after)})
        layout->addWidget(w);
    form.show();
    // The form must be the active window for key clicks to move focus and for focusWidget() to
    // report it.
    QApplication::setActiveWindow(&form);
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget* focus;
        const char* text;
    };
    const Case cases[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, letter, "\t"},
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, after, ""},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, before, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The box is cleared and refocused each time, so each case sees only the effect of its own
        // key.
        letter->clear();
        letter->setFocus();
        QTest::keyClick(letter, c.key, c.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), c.focus);
        EXPECT_EQ(letter->Text(), c.text);
    }
}
