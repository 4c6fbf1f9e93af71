#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// Every control carries a free text `Tag`, kept as a dynamic property so that any
// widget can hold one.
namespace ui {

inline QString Tag(const QObject* control) {
    return control ? control->property("Tag").toString() : QString();
}

inline void SetTag(QObject* control, const QString& tag) {
    if (control)
        control->setProperty("Tag", tag);
}

} // namespace ui
