#pragma once

// The box is shared by every editor, the user editor of core included.
#include "core/data/ModificationHistory.h"
