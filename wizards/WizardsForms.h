#pragma once

// Makes the main window open the wizards subsystem's own windows instead of their
// placeholders. Called once at start, before the main window loads.
void RegisterWizardsForms();
