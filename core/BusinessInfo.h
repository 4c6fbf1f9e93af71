#pragma once

#include "core/data/Session.h"

// The workroom's company details of the session.
extern BusinessInfoRecord& BusinessInfo;
