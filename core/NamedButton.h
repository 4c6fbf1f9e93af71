#pragma once

#include <QPushButton>

// A push button with its control name, which never becomes the default button by focus:
// Enter in a box does not press a button the user did not choose.
inline QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}
