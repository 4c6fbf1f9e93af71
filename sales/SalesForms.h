#pragma once

// Makes the main window open the sales subsystem's own windows instead of their
// placeholders. Called once at start, before the main window loads.
void RegisterSalesForms();

// The names RegisterSalesForms registers.
const char* const* SalesFormNames();
