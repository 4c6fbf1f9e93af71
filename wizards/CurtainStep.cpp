#include "wizards/CurtainSteps.h"

#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QPalette>
#include <QWidget>

void ShowListText(QComboBox* list, const QString& text) {
    const int item = list->findText(text);
    if (item >= 0)
        list->setCurrentIndex(item);
    list->setEditText(text);
}

void CurtainStep::enableBoxes(std::initializer_list<QWidget*> boxes, bool enabled) {
    const QPalette& window = w.Window().palette();
    for (QWidget* b : boxes) {
        b->setEnabled(enabled);
        QPalette colours = b->palette();
        colours.setColor(QPalette::Base,
                         enabled ? window.color(QPalette::Base) : window.color(QPalette::Button));
        b->setPalette(colours);
    }
}

void CurtainStep::showMessage(const QString& text, int icon, const QString& title) {
    if (!text.isEmpty() && !w.Shared().loadingRecord)
        MsgBox(text, icon, title);
}

double CurtainStep::figure(const QString& text, FigureKind kind) {
    return ReadFigure(text, kind).value;
}
