/*
 * Defines the session's single CurrentUserRecord object, CurrentUser.
 */
#include "core/CurrentUser.h"

CurrentUserRecord CurrentUser;
