#pragma once

// The catalogue sits in core/data, where the list-window base reads each window's
// caption, verb mask and show mode from it.
#include "core/data/FormCatalog.h"
