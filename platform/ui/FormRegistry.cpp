/*
 * Tracks loaded windows as guarded pointers: a destroyed window turns its pointer null, and prune
 * drops those before each add or listing, so callers see only live windows in the order they were
 * added.
 */
#include "platform/ui/FormRegistry.h"

#include <QObject>

namespace ui {

namespace {
QList<QPointer<QWidget>>& forms() {
    static QList<QPointer<QWidget>> list;
    return list;
}
void prune() {
    forms().removeIf([](const QPointer<QWidget>& p) { return p.isNull(); });
}
} // namespace

void RegisterForm(QWidget* form) {
    if (!form)
        return;
    prune();
    // A window already listed is not added twice and keeps its first place.
    for (const auto& p : forms())
        if (p == form)
            return;
    forms().append(form);
}

void UnregisterForm(QWidget* form) {
    forms().removeIf([form](const QPointer<QWidget>& p) { return p.isNull() || p == form; });
}

QList<QWidget*> LoadedForms() {
    prune();
    QList<QWidget*> out;
    for (const auto& p : forms())
        out.append(p.data());
    return out;
}

QWidget* FindForm(const QString& name) {
    for (QWidget* w : LoadedForms())
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

bool IsLoaded(const QString& name) {
    return FindForm(name) != nullptr;
}

} // namespace ui
