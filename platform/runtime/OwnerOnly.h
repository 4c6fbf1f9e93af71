#pragma once

#include <QFileDevice>
#include <QString>

// What the program makes for a company (databases, settings, letters, templates, logs,
// exports, the folders that hold them) holds its customers' names and addresses: every such
// file is readable and writable by its owner alone (0600) and every such folder usable by its
// owner alone (0700), whatever the umask. The file writers and copiers of the runtime set it
// on each file they make; folders are made through MakeOwnerOnlyPath.
namespace rt {

inline constexpr QFileDevice::Permissions kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
inline constexpr QFileDevice::Permissions kOwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Makes the folder and every missing folder above it, each new one owner-only; a folder that
// already exists is left as it is. True when the folder exists afterwards.
bool MakeOwnerOnlyPath(const QString& folder);

// Files and folders the process makes from now on without a mode of their own (lock files,
// a printer's file, a library's temporary) are owner-only too: the umask for the program.
void KeepNewFilesOwnerOnly();

} // namespace rt
