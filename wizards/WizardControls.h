#pragma once

#include "platform/runtime/VbFormat.h"
#include "platform/ui/EditableList.h"
#include "platform/ui/NSDataCombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QStringList>

// The small helpers the wizards' windows and steps share: control makers and the like.
namespace wizardcontrols {

inline QLineEdit* box(QWidget* parent, const QString& name, const QString& text = QString()) {
    auto* b = new QLineEdit(text, parent);
    b->setObjectName(name);
    return b;
}

// A list that can be typed over (every price and style list of the wizards): Enter keeps the
// figure or text it shows.
inline QComboBox* combo(QWidget* parent, const QString& name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    ui::KeepShownTextOnEnter(*c);
    // A text put in by the program shows from its start, as a narrow box would otherwise show
    // only its end; the user's own typing (the modified flag) keeps the cursor where it is.
    QLineEdit* edit = c->lineEdit();
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] {
        if (!edit->isModified())
            edit->setCursorPosition(0);
    });
    return c;
}

template <typename T> T* named(QWidget* parent, const QString& name, const QString& caption) {
    auto* w = new T(caption, parent);
    w->setObjectName(name);
    return w;
}

// A price list from `from` to `to` by `step`, each entry in `format`.
inline void fillNumbers(QComboBox* list, double from, double to, double step, const QString& format) {
    // Every opening of a wizard fills the same lists: each is made once, and put in at once
    // (item by item, the lists took most of a wizard's opening).
    static QHash<QString, QStringList> made;
    QStringList& entries = made[QStringLiteral("%1|%2|%3|%4").arg(from).arg(to).arg(step).arg(format)];
    if (entries.isEmpty())
        for (int i = 0; from + i * step <= to + 1e-9; ++i)
            entries << rt::Format(from + i * step, format);
    list->clear();
    list->addItems(entries);
}

// A built-in list's entries.
template <size_t N> QStringList builtInList(const char* const (&entries)[N]) {
    QStringList list;
    for (const char* e : entries)
        list << QString::fromLatin1(e);
    return list;
}

// An option button set or cleared without its group forcing another on.
inline void setOption(QRadioButton* option, bool on) {
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(on);
    option->setAutoExclusive(exclusive);
}

// A list's "click or Enter": an entry chosen from it, or Enter pressed on the typed text.
template <typename F> void onChoose(QComboBox* list, QObject* context, F handler) {
    QObject::connect(list, &QComboBox::activated, context, handler);
    QObject::connect(list->lineEdit(), &QLineEdit::returnPressed, context, handler);
}

// A summary box's text with the CR LF line ends it was built with (the box keeps bare LFs).
inline QString crlf(QString text) {
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

// A product's name as the wizard writes it: the name, and its code after " - " when it has one.
inline QString productName(const ui::NSDataCombo& picker) {
    const QString code = picker.Column(2);
    return code.isEmpty() ? picker.Column(1) : picker.Column(1) + QStringLiteral(" - ") + code;
}

} // namespace wizardcontrols
