/*
 * Shows a list window's "Compiling:" caption and bar for exactly as long as a CompilingPass lives:
 * NewCompilingProgress makes both hidden, the pass's constructor shows them and starts the bar at
 * 0 of `rows`, Step moves it, and the destructor hides them again, so a pass left early also hides
 * them.
 */
#include "reports/CompilingProgress.h"

#include <QLabel>
#include <QProgressBar>

namespace reports {

CompilingProgress NewCompilingProgress(QWidget* parent) {
    CompilingProgress p;
    p.label = new QLabel(QStringLiteral("Compiling:"), parent);
    p.label->setObjectName(QStringLiteral("lblCompiling"));
    p.bar = new QProgressBar(parent);
    p.bar->setObjectName(QStringLiteral("ProgressBar1"));
    p.label->setVisible(false);
    p.bar->setVisible(false);
    return p;
}

CompilingPass::CompilingPass(const CompilingProgress& progress, int rows) : m_progress(progress) {
    m_progress.label->setVisible(true);
    m_progress.bar->setVisible(true);
    // With `rows` 0 the range is 0 to 0.
    m_progress.bar->setRange(0, rows);
    m_progress.bar->setValue(0);
}

CompilingPass::~CompilingPass() {
    m_progress.label->setVisible(false);
    m_progress.bar->setVisible(false);
}

void CompilingPass::Step(int drawn) {
    m_progress.bar->setValue(drawn);
}

} // namespace reports
