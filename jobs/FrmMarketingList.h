#pragma once

#include "jobs/SettingsListDialog.h"

// "Marketing List": the sources a job's "Marketing (Source)" offers (marketinglist.ini).
// Job editors opened afterwards offer the new list.
class FrmMarketingList : public SettingsListDialog {
    Q_OBJECT
public:
    explicit FrmMarketingList(QWidget* parent = nullptr);
};
