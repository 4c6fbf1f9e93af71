#pragma once

#include "core/NameDescriptionEditor.h"

// The editor of one job status, with its modification history.
class frmStatusAE : public NameDescriptionEditor {
    Q_OBJECT
public:
    explicit frmStatusAE(QWidget* parent = nullptr);

    void cmdUsrHistory_Click() override;
};
