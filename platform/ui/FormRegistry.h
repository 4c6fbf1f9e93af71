#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// The loaded windows in load order. Windows are loaded, shown and unloaded
// explicitly; looking a window up never loads it.
namespace ui {

// Adds a window (by its objectName) when it loads; it leaves by itself when destroyed.
void RegisterForm(QWidget* form);
void UnregisterForm(QWidget* form);

// The loaded windows, oldest first (destroyed ones are left out).
QList<QWidget*> LoadedForms();

// The first loaded window with this objectName (case-insensitive), or nullptr.
QWidget* FindForm(const QString& name);

template <class T> T* FindForm() {
    for (QWidget* w : LoadedForms())
        if (auto* t = qobject_cast<T*>(w))
            return t;
    return nullptr;
}

bool IsLoaded(const QString& name);

} // namespace ui
