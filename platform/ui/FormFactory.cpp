/*
 * Keeps window makers in one table keyed by the lowercased name, so every lookup ignores case;
 * CreateForm calls the maker anew each time, giving a new window per call.
 */
#include "platform/ui/FormFactory.h"

#include <QHash>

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

} // namespace ui
