#pragma once

#include "core/data/SearchDialog.h"

class QShowEvent;

// "Auto Search": a preset search ("contains") that applies itself as soon as it is
// activated; with an empty value it stays open as an ordinary search.
class AutoSearch : public SearchDialog {
    Q_OBJECT
public:
    explicit AutoSearch(QWidget* parent = nullptr);
    void Form_Activate();

protected:
    AutoSearch(const QString& name, const QString& caption, int firstOperation,
               const QList<FieldSubstitution>& substitutions, QWidget* parent);
    void showEvent(QShowEvent* event) override;

private:
    bool m_activated = false;
};
