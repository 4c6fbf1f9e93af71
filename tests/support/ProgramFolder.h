#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace test {

// Thrown by EndProgram while a program folder is in place.
struct ProgramEnded {};

// A temporary program folder (rt::AppPath()) with its own TMP and settings file, and
// EndProgram throwing ProgramEnded instead of ending the test program; all put back on
// destruction. Needs no Widgets. A folder that cannot be made fails the test (fatally).
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    // The program folder as the program sees it now.
    QString home() const;
    // A path below the program folder ("Dat/first.txt").
    QString path(const QString& relative) const;
    // Copies the shipped resources into the program folder, as the first start does.
    void seedResources() const;

private:
    void create(); // a function of its own: a fatal failure returns from it

    QTemporaryDir m_dir;
    QByteArray m_oldTmp;
};

} // namespace test
