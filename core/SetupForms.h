#pragma once

#include "platform/ui/FormFactory.h"

#include <functional>

// Registers the company set-up windows (business details, company chooser, backup,
// curtain preferences) by name through `add`, the main window's registration.
void RegisterSetupForms(const std::function<void(const char*, ui::FormMaker)>& add);
