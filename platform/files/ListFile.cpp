#include "platform/files/ListFile.h"

#include "platform/runtime/AppPath.h"
#include "platform/runtime/TextFile.h"

bool LoadListFile(const QString& fileName, QStringList& entries, rt::ErrorInfo* error) {
    entries.clear();
    if (!rt::ReadTextLines(rt::ResolvePath(fileName), entries, error)) {
        return false;
    }
    return true;
}

bool SaveListFile(const QString& fileName, const QStringList& entries, rt::ErrorInfo* error) {
    if (!rt::WriteTextLines(rt::ResolvePath(fileName), entries, error)) {
        return false;
    }
    return true;
}
