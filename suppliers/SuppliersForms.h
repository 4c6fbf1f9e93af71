#pragma once

// Makes the main window open the suppliers subsystem's own windows instead of their
// placeholders. Called once at start, before the main window loads.
void RegisterSuppliersForms();
