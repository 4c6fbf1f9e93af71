#pragma once

#include "core/model/JobOrderLine.h"

class IPurchaseOrderEntry {
public:
    virtual ~IPurchaseOrderEntry() = default;
    // Loads the editor as a new order raised from a job and fills it from `line`.
    virtual void RaiseFromJob(const JobOrderLine& line) = 0;
};
