#pragma once

#include "platform/ui/WaitCursor.h"

class QLabel;
class QProgressBar;
class QWidget;

namespace reports {

// The "Compiling:" caption and the progress bar beside it that a list window shows while
// a printout of its rows is drawn; both hidden until then.
struct CompilingProgress {
    QLabel* label = nullptr;
    QProgressBar* bar = nullptr;
};
CompilingProgress NewCompilingProgress(QWidget* parent);

// One drawing pass (the preview's, then the printer's): the caption and the bar shown from
// 0 of `rows`, with the hourglass pointer, until the pass ends, also by a failure.
class CompilingPass {
public:
    CompilingPass(const CompilingProgress& progress, int rows);
    ~CompilingPass();
    CompilingPass(const CompilingPass&) = delete;
    CompilingPass& operator=(const CompilingPass&) = delete;
    // `drawn` rows are drawn.
    void Step(int drawn);

private:
    CompilingProgress m_progress;
    ui::WaitCursor m_wait;
};

} // namespace reports
