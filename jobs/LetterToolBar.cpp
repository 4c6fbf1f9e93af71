/*
 * Builds the letter editor's text-only toolbar from a fixed table and applies its formatting keys
 * to a RichTextBox. FormatLetter handles bold, italic, underline, alignment and font size; for any
 * other key, such as the file, clipboard and print keys, it returns false and leaves the key to
 * the caller.
 */
#include "jobs/LetterToolBar.h"

#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/RichTextBox.h"

#include <optional>

namespace {

// key is what FormatLetter and the toolbar match on; caption is the button's visible text.
struct Button {
    const char* key;
    const char* caption;
    const char* toolTip;
};

// The table order is the button order on the bar.
constexpr Button kButtons[] = {
    {"New", "New", "New"},
    {"Open", "Open", "Open"},
    {"Save", "Save", "Save"},
    {"Save As", "Save As", "Save As"},
    {"Print", "Print", "Print View (Testing no tag lines will be filled in)"},
    {"Cut", "Cut", "Cut"},
    {"Copy", "Copy", "Copy"},
    {"Paste", "Paste", "Paste"},
    {"Bold", "B", "Bold"},
    {"Italic", "I", "Italic"},
    {"Underline", "U", "Underline"},
    {"Left", "Left", "Left Justify"},
    {"Center", "Center", "Center"},
    {"Right", "Right", "Right Justify"},
    {"FontPlus", "A+", "Font Size +"},
    {"FontMinus", "A-", "Font Size -"},
};

// On everywhere already: off; otherwise (partly or nowhere) on.
bool Toggled(const std::optional<bool>& now) {
    // A mixed selection gives an empty optional, e.g. text partly bold yields SelBold() empty, so
    // Toggled returns true and all of the selection becomes bold.
    return !(now && *now);
}

} // namespace

ui::KeyedToolBar* NewLetterToolBar(QWidget* parent) {
    auto* bar = new ui::KeyedToolBar(parent);
    bar->setObjectName(QStringLiteral("tbToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const Button& b : kButtons) {
        const QString key = QString::fromLatin1(b.key);
        // A separator goes before each group's first key: print, clipboard, character style,
        // alignment and font size.
        if (key == QLatin1String("Print") || key == QLatin1String("Cut") || key == QLatin1String("Bold") ||
            key == QLatin1String("Left") || key == QLatin1String("FontPlus"))
            bar->AddSeparator();
        bar->AddButton(key, QString::fromLatin1(b.caption), 0, QString::fromLatin1(b.toolTip));
    }
    return bar;
}

bool FormatLetter(ui::RichTextBox& box, const QString& key) {
    if (key == QLatin1String("Bold")) {
        box.SetSelBold(Toggled(box.SelBold()));
    } else if (key == QLatin1String("Italic")) {
        box.SetSelItalic(Toggled(box.SelItalic()));
    } else if (key == QLatin1String("Underline")) {
        box.SetSelUnderline(Toggled(box.SelUnderline()));
    } else if (key == QLatin1String("Left")) {
        box.SetSelAlignment(ui::RichTextBox::rtfLeft);
    } else if (key == QLatin1String("Center")) {
        box.SetSelAlignment(ui::RichTextBox::rtfCenter);
    } else if (key == QLatin1String("Right")) {
        box.SetSelAlignment(ui::RichTextBox::rtfRight);
    } else if (key == QLatin1String("FontPlus") || key == QLatin1String("FontMinus")) {
        // A selection of mixed sizes gives no size, and then nothing changes. Otherwise the size
        // moves by one, with no lower bound applied here.
        if (const std::optional<double> size = box.SelFontSize())
            box.SetSelFontSize(*size + (key == QLatin1String("FontPlus") ? 1 : -1));
    } else {
        // For a key that is not a formatting key, false tells the caller it must handle the key
        // itself.
        return false;
    }
    return true;
}
