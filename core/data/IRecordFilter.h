#pragma once

#include <QString>

// A window whose records the search dialogs narrow: every list window.
class IRecordFilter {
public:
    virtual ~IRecordFilter() = default;
    // Shows the records that meet the condition (a WHERE condition without the word).
    virtual void FilterRecord(const QString& srcCondition) = 0;
};
