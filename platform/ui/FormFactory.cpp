#include "platform/ui/FormFactory.h"

#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ui {

namespace {
QHash<QString, FormMaker>& makers() {
    static QHash<QString, FormMaker> table;
    return table;
}
} // namespace

void SetFormFactory(const QString& name, FormMaker make) {
    if (make)
        makers().insert(name.toLower(), std::move(make));
    else
        makers().remove(name.toLower());
}

bool HasFormFactory(const QString& name) {
    return makers().contains(name.toLower());
}

void SetDefaultFormFactory(const QString& name, FormMaker make) {
    if (!HasFormFactory(name))
        SetFormFactory(name, std::move(make));
}

QWidget* CreateForm(const QString& name) {
    const auto it = makers().constFind(name.toLower());
    return it == makers().constEnd() ? nullptr : (*it)();
}

void SetFormValue(QWidget& form, const char* name, const QVariant& value) {
    const QString boxName = QString::fromLatin1(name);
    if (auto* box = form.findChild<QLineEdit*>(boxName))
        box->setText(value.toString());
    else if (auto* text = form.findChild<QTextEdit*>(boxName))
        text->setPlainText(value.toString());
    else if (auto* plain = form.findChild<QPlainTextEdit*>(boxName))
        plain->setPlainText(value.toString());
    else
        form.setProperty(name, value);
}

} // namespace ui
