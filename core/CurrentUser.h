#pragma once

#include "core/data/Session.h"

// The logged-in user of the session.
extern CurrentUserRecord& CurrentUser;
