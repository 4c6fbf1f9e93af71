#pragma once

// Makes the main window open the user and administrator-lock windows instead of their
// placeholders: the log-in, the user list and editor with its password prompt, the name
// prompt and the two key-code locks. A maker already registered (a test's) is kept.
void RegisterUserForms();
