#pragma once

#include <QString>
#include <QStringList>

// The open job editor as the settings dialogs it opens see it: the deposit percentage
// and the check-list captions they change for it once their file is written.
class IJobSettings {
public:
    virtual ~IJobSettings() = default;
    virtual QString DepositPercent() const = 0;
    // Sets the percentage and works the deposit out again.
    virtual void SetDepositPercent(const QString& percent) = 0;
    // The twelve captions of the check list, in order.
    virtual void SetCheckListCaptions(const QStringList& captions) = 0;
};
