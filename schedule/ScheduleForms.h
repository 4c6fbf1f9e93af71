#pragma once

// Makes the main window open the planner instead of its placeholder. Called once at
// start, before the main window loads.
void RegisterScheduleForms();
