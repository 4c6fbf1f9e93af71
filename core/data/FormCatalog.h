#pragma once

#include <QList>
#include <QString>

// The windows the main window opens, with their captions, verb masks and how the menus
// show them: the one place for these facts. A window whose own code is not registered
// yet (ui::SetFormFactory) opens as a PlaceholderForm built from its entry here; a list
// window built on ListWindow takes its caption and mask from here too.
enum class ShowMode {
    Child,    // a list window shown as a maximised child
    Modeless, // a list window shown as a child at its designed size
    Modal,    // a dialog
};

struct FormInfo {
    QString name;
    QString caption;
    QString mask; // verb mask on activation; "" for a window without verbs
    ShowMode mode;
};

const QList<FormInfo>& FormCatalog();

// nullptr when the name is not in the catalogue (names match without regard to case).
const FormInfo* FindFormInfo(const QString& name);
