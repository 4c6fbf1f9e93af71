#pragma once

#include <QByteArray>
#include <QMultiHash>
#include <QString>
#include <QStringList>

namespace rt {

// The program folder: every file the program keeps lives below it.
// Chosen by ChooseProgramFolder from `--home DIR`, else VELTORA_HOME, else
// $XDG_DATA_HOME/veltora-orvil (normally ~/.local/share/veltora-orvil).
QString AppPath();
void SetAppPath(const QString& folder);

// Picks the folder from the command line and the environment (does not create it).
QString ChooseProgramFolder(const QStringList& arguments);

// The forms a shipped file had in earlier versions of the program: its name as shipped
// (relative to the resources folder, "HELP/General.RTF") and the SHA-256 of each earlier form,
// in lower-case hex.
using EarlierShipped = QMultiHash<QString, QByteArray>;

// Creates the folder if needed and copies every file of `resourcesDir` that is not
// there yet; each folder and file made is owner-only (OwnerOnly.h). An existing file is
// never overwritten, unless it is byte for byte an earlier form of the file shipped now
// (`earlier`): nobody changed it, so the file shipped now takes its place. Returns false when
// the folder cannot be created or a file could not be copied (the others are still copied).
bool SeedProgramFolder(const QString& folder, const QString& resourcesDir,
                       const EarlierShipped& earlier = {});

// The folder of the files the program ships (templates, help documents, pick lists,
// icons): "resources" beside the program, else the installed data folder
// `installedData` (relative to the program's folder), else `builtIn`, the source tree's
// folder the program was built from. "" when none of them exists.
QString FindResourcesDir(const QString& programDir, const QString& installedData, const QString& builtIn);

// Resolves a Windows-style name such as "Dat\first.txt" below the program folder
// (or below `base` when given): "\" becomes "/", and each existing file or folder is
// matched without regard to letter case; a part that does not exist keeps the
// spelling given. An absolute Linux path is only case-matched.
QString ResolvePath(const QString& windowsName);
QString ResolvePath(const QString& base, const QString& windowsName);

// Whether two names, each as ResolvePath takes it, stand for the same file or folder: the
// same file once resolved (through links) when both exist, else the same resolved path.
// Every comparison of file names goes through here: a name formed with "\" is another
// name to the file system until it is resolved.
bool SamePath(const QString& a, const QString& b);
// Whether the last parts of two such names are the same file name, in any case.
bool SameFileName(const QString& a, const QString& b);

// The temporary folder: TMP, else TEMP, else the system's.
QString TempPath();

// The program's own temporary folder, for files it keeps under fixed names while it runs
// (the advisory page). Made below TempPath() on first use, under a name nobody can guess
// and readable by its owner only, so nothing planted in the shared folder (a link to
// another file) is ever written through; made again when TempPath() changes or the folder
// has gone, and removed when the program ends. "" when it cannot be made.
QString PrivateTempPath();

} // namespace rt
