#pragma once

#include "core/model/Session.h"

// The workroom's company details of the session.
extern BusinessInfoRecord& BusinessInfo;
