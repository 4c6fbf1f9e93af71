#pragma once

#include "core/data/WindowOpenings.h"

#include <QString>

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// What the editors' windows share: their boxes and buttons made alike, and the e-mail and
// map buttons' behaviour.

// A text box named `name` (an element `index` of a control array when index >= 0).
QLineEdit* NewTextBox(QWidget* parent, const QString& name, int index = -1);
// A button that is never the default by itself (Enter goes to the editor's "Save").
QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption, bool visible = true);

// An editor's "Browse" beside its address: the entry picked from the post-code book, once
// `show` (which opens the book to pick from and runs it) has closed it Accepted, goes into
// the editor's own two address boxes and post-code box; nothing changes otherwise.
void TakePostCode(const std::function<void(const std::function<void(QWidget&)>& prepare)>& show,
                  QLineEdit* line1, QLineEdit* line2, QLineEdit* postCode);

// A date picker showing "dd-MMM-yyyy" with a drop-down calendar, set to today.
QDateEdit* NewDatePicker(QWidget* parent, const QString& name);

// Several-line texts are stored with CR LF line breaks; a text box holds line feeds.
QString BoxLines(const QString& stored);
QString StoredLines(const QString& boxText);
// Inserts `lines` (stored form) at the box's caret, at the start of any selected text,
// which is kept (a click into a box selects all of it); the caret stays before them, so
// lines inserted later stand first.
void InsertAtCaret(QPlainTextEdit* box, const QString& lines);

// The e-mail button: without an address beeps and asks for one; otherwise opens a new
// mail to it, and says so when no mail program could be started.
void SendMailTo(const QString& address);
// The map button: without a post code beeps and asks for one; otherwise puts the post
// code on the clipboard, says so and opens `mapAddress` (a failure is not reported).
void ShowPostCodeOnMap(const QString& postCode, const QString& mapAddress);
