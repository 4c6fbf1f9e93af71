#pragma once

#include <QString>

class QWidget;

namespace ui {
class KeyedToolBar;
class RichTextBox;
} // namespace ui

// The formatting toolbar the letter windows share (tbToolBar): New, Open, Save, Save As,
// Print, Cut, Copy, Paste, Bold, Italic, Underline, Left, Center, Right, FontPlus and
// FontMinus, each passing its key on a click. What New to Print do is the window's own;
// Cut, Copy and Paste do nothing (the box's own keys still work).
ui::KeyedToolBar* NewLetterToolBar(QWidget* parent);

// The formatting keys on the box's selection: Bold, Italic and Underline are cleared when
// the whole selection has them and set otherwise; Left, Center and Right align its
// paragraphs; FontPlus and FontMinus change its size by one point, and do nothing when it
// mixes sizes. Returns false for a key that is not a formatting key.
bool FormatLetter(ui::RichTextBox& box, const QString& key);
