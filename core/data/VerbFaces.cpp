/*
 * Relabels the main window's verb buttons and their "&Action" items. kUsualFaces ties each
 * relabelled button to its menu item's object name and to its usual face. ShowVerbFaces writes the
 * given faces through the host's toolbar and action menu. RestoreVerbFaces maps each given button
 * back to its usual face and shows those faces.
 */
#include "core/data/VerbFaces.h"

#include "platform/ui/IMdiHost.h"
#include "platform/ui/KeyedToolBar.h"

#include <QAction>
#include <QMenu>

namespace {

// The "&Action" item of each verb button that lists relabel, and the button's usual face.
struct UsualFace {
    const char* item;
    VerbFace face;
};

const UsualFace kUsualFaces[] = {
    {"mnuRACN", {3, QStringLiteral("New"), 1, QStringLiteral("Create New")}},
    {"mnuRAES", {4, QStringLiteral("Edit"), 2, QStringLiteral("Edit Selected")}},
    {"mnuRADS", {6, QStringLiteral("Delete"), 4, QStringLiteral("Delete Selected")}},
};

// Looks a button up among the usual faces. Any other number gives null, so ShowVerbFaces leaves
// that button's menu item alone and RestoreVerbFaces skips it.
const UsualFace* usualFace(int button) {
    for (const UsualFace& u : kUsualFaces)
        if (u.face.button == button)
            return &u;
    return nullptr;
}

QAction* actionItem(QMenu* menu, int button) {
    const UsualFace* usual = usualFace(button);
    if (!menu || !usual)
        return nullptr;
    // Items are found by object name, so a menu item under another name is simply not relabelled.
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String(usual->item))
            return a;
    return nullptr;
}

} // namespace

void ShowVerbFaces(const QList<VerbFace>& faces) {
    ui::IMdiHost* host = ui::MdiHost();
    if (!host)
        return;
    for (const VerbFace& f : faces) {
        // The toolbar is fetched for each face. A missing bar or button still lets the menu item
        // be relabelled below.
        if (ui::KeyedToolBar* bar = host->ToolBar(); bar && bar->Button(f.button)) {
            bar->Button(f.button)->setText(f.caption);
            bar->SetImage(f.button, f.picture);
        }
        if (QAction* item = actionItem(host->ActionMenu(), f.button))
            item->setText(f.itemCaption);
    }
}

void RestoreVerbFaces(const QList<VerbFace>& faces) {
    QList<VerbFace> usual;
    for (const VerbFace& f : faces)
        if (const UsualFace* u = usualFace(f.button))
            usual << u->face;
    ShowVerbFaces(usual);
}
