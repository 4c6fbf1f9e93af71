#pragma once

// Registers the product windows with the form registry, so the main window and other
// windows open them by name.
void RegisterProductsForms();
