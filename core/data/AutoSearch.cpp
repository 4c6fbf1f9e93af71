/*
 * Makes the preset search windows. The plain one searches with "contains" and the job date
 * substitutions, and its first showing queues one automatic OK so that the search applies itself.
 */
#include "core/data/AutoSearch.h"

#include <QTimer>

AutoSearch::AutoSearch(QWidget* parent)
    : AutoSearch(QStringLiteral("AutoSearch"), QStringLiteral("Auto Search"), kOpContains,
                 JobDateSubstitutions(), parent) {}

AutoSearch::AutoSearch(const QString& name, const QString& caption, int firstOperation,
                       const QList<FieldSubstitution>& substitutions, QWidget* parent)
    : SearchDialog(name, caption, firstOperation, substitutions, parent) {}

void AutoSearch::Form_Activate() {
    cmdOk_Click();
}

void AutoSearch::showEvent(QShowEvent* event) {
    SearchDialog::showEvent(event);
    // Only the first showing acts, so a window shown again does not search again.
    if (m_activated)
        return;
    m_activated = true;
    // After the modal loop has started, so that closing ends it.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            Form_Activate();
    });
}
