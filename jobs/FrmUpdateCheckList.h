#pragma once

#include "jobs/SettingsListDialog.h"

class IJobSettings;

// "Update Check List": the captions of the job check list (checklist.ini), the same for
// every job. The job editor that opens it sets srcEditor, which takes the new captions.
class FrmUpdateCheckList : public SettingsListDialog {
    Q_OBJECT
public:
    explicit FrmUpdateCheckList(QWidget* parent = nullptr);

    IJobSettings* srcEditor = nullptr;

protected:
    void Saved(const QStringList& entries) override;
};
