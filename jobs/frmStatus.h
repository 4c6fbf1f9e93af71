#pragma once

#include "core/data/ListWindow.h"

// "Status List": the job status names offered in the jobs' status pick-lists.
class frmStatus : public ListWindow {
    Q_OBJECT
public:
    explicit frmStatus(QWidget* parent = nullptr);

protected:
    void OpenEditor(int state, int pk) override;
    bool DeleteAllowed(int pk) override;
};
