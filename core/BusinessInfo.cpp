/*
 * Defines the session's single BusinessInfoRecord object, BusinessInfo.
 */
#include "core/BusinessInfo.h"

BusinessInfoRecord BusinessInfo;
