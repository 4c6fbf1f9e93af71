#pragma once

#include "jobs/FrmCurtainsAE.h"

#include <QWidget>

// An item wizard of type W opened for the job, as the job's item buttons open it.
template <class W> QWidget* ItemWizardForJob(FrmCurtainsAE& job) {
    auto* w = new W;
    ItemWizardOpening opening;
    opening.sink = &job.ItemSink();
    w->OpenForJob(opening);
    w->PrepareWizardMode();
    return w;
}
