#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class Main;

// What the program does between making its QApplication and running its event loop: the
// program folder chosen from `arguments` and filled from `resources`, its database files
// made or brought up to date, every window registered, and the main window loaded on its
// own data layer. Nothing when the program cannot start (the reason has been shown).
std::unique_ptr<Main> StartProgram(const QStringList& arguments, const QString& resources);
