#pragma once

// Registers the company set-up windows (business details, company chooser, backup,
// curtain preferences) by name, each unless a maker of that name is registered already.
void RegisterSetupForms();
