#pragma once

#include <QList>
#include <QString>

// A verb as the main toolbar and the "&Action" menu show it. A list window that gives a verb
// a meaning of its own while it is active (tick commands, "Void") relabels the verb's button
// and item; the verb they send stays the button's own.
struct VerbFace {
    int button; // the toolbar button as ui::KeyedToolBar numbers it: 3 New, 4 Edit, 6 Delete
    QString caption;
    int picture; // in the toolbar's image list
    QString itemCaption;
};

// Shows `faces` on the main window's toolbar and "&Action" menu; nothing without a main window.
void ShowVerbFaces(const QList<VerbFace>& faces);
// Gives each button that `faces` relabels its usual caption, picture and item back.
void RestoreVerbFaces(const QList<VerbFace>& faces);
