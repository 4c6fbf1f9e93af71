// The letter windows' formatting toolbar.
#include "jobs/LetterToolBar.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/RichTextBox.h"

#include <QAction>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// "plain " then "styled" (the styling given), all selected.
std::unique_ptr<ui::RichTextBox> HalfStyled(const std::function<void(ui::RichTextBox&)>& style) {
    auto box = std::make_unique<ui::RichTextBox>();
    box->SetText(QStringLiteral("plain styled"));
    box->SetSelStart(6);
    box->SetSelLength(6);
    style(*box);
    box->SetSelStart(0);
    box->SetSelLength(12);
    return box;
}

TEST(LetterToolBarTest, ButtonsInOrderWithTheirTips) {
    ui::KeyedToolBar* bar = NewLetterToolBar(nullptr);
    std::unique_ptr<ui::KeyedToolBar> owner(bar);
    QStringList keys;
    for (int i = 1; i <= bar->ButtonCount(); ++i)
        if (!bar->Key(i).isEmpty())
            keys << bar->Key(i);
    EXPECT_EQ(keys, QStringList({"New", "Open", "Save", "Save As", "Print", "Cut", "Copy", "Paste", "Bold",
                                 "Italic", "Underline", "Left", "Center", "Right", "FontPlus", "FontMinus"}));
    EXPECT_EQ(bar->findChild<QAction*>("Print")->toolTip(),
              QStringLiteral("Print View (Testing no tag lines will be filled in)"));
    EXPECT_EQ(bar->findChild<QAction*>("FontMinus")->toolTip(), QStringLiteral("Font Size -"));
}

// A style on part of the selection is set on all of it; on all of it, it is cleared.
TEST(LetterToolBarTest, StylesAreSetOnAMixedSelectionAndClearedOnAWholeOne) {
    struct Style {
        const char* key;
        std::function<void(ui::RichTextBox&)> set;
        std::function<std::optional<bool>(const ui::RichTextBox&)> get;
    };
    for (const Style& s : {
             Style{"Bold", [](ui::RichTextBox& b) { b.SetSelBold(true); },
                   [](const ui::RichTextBox& b) { return b.SelBold(); }},
             Style{"Italic", [](ui::RichTextBox& b) { b.SetSelItalic(true); },
                   [](const ui::RichTextBox& b) { return b.SelItalic(); }},
             Style{"Underline", [](ui::RichTextBox& b) { b.SetSelUnderline(true); },
                   [](const ui::RichTextBox& b) { return b.SelUnderline(); }},
         }) {
        auto box = HalfStyled(s.set);
        ASSERT_EQ(s.get(*box), std::nullopt) << s.key;
        EXPECT_TRUE(FormatLetter(*box, QString::fromLatin1(s.key)));
        EXPECT_EQ(s.get(*box), std::optional<bool>(true)) << s.key;
        FormatLetter(*box, QString::fromLatin1(s.key));
        EXPECT_EQ(s.get(*box), std::optional<bool>(false)) << s.key;
    }
}

TEST(LetterToolBarTest, FontSizeStepsAndLeavesMixedSizesAlone) {
    auto mixed = HalfStyled([](ui::RichTextBox& b) { b.SetSelFontSize(14); });
    mixed->SetSelStart(0);
    mixed->SetSelLength(6);
    mixed->SetSelFontSize(10);
    mixed->SetSelLength(12);
    FormatLetter(*mixed, QStringLiteral("FontPlus"));
    mixed->SetSelLength(6);
    EXPECT_EQ(mixed->SelFontSize(), std::optional<double>(10));

    auto even = HalfStyled([](ui::RichTextBox& b) { b.SetSelFontSize(10); });
    even->SetSelStart(0);
    even->SetSelLength(12);
    even->SetSelFontSize(10);
    FormatLetter(*even, QStringLiteral("FontPlus"));
    EXPECT_EQ(even->SelFontSize(), std::optional<double>(11));
    FormatLetter(*even, QStringLiteral("FontMinus"));
    FormatLetter(*even, QStringLiteral("FontMinus"));
    EXPECT_EQ(even->SelFontSize(), std::optional<double>(9));
}

TEST(LetterToolBarTest, AlignmentKeysAndKeysThatAreNotFormatting) {
    ui::RichTextBox box;
    box.SetText(QStringLiteral("one\r\ntwo"));
    box.SetSelStart(0);
    box.SetSelLength(7);
    for (const auto& [key, alignment] : {std::pair{"Center", ui::RichTextBox::rtfCenter},
                                         {"Right", ui::RichTextBox::rtfRight},
                                         {"Left", ui::RichTextBox::rtfLeft}}) {
        EXPECT_TRUE(FormatLetter(box, QString::fromLatin1(key)));
        EXPECT_EQ(box.SelAlignment(), std::optional(alignment)) << key;
    }
    const QString before = box.TextRTF();
    for (const char* key : {"New", "Open", "Save", "Save As", "Print", "Cut", "Copy", "Paste"})
        EXPECT_FALSE(FormatLetter(box, QString::fromLatin1(key))) << key;
    EXPECT_EQ(box.TextRTF(), before);
}

} // namespace
