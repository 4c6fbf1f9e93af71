#pragma once

#include "core/model/Session.h"

// The logged-in user of the session.
extern CurrentUserRecord& CurrentUser;
