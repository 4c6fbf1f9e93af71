#pragma once

#include <QMetaType>
#include <QString>

// What the small pickers hand their choice to. The window that opens a picker hands it
// one of these before showing it; a picker never loads another window to reach it.

// The job editor's date the date picker is opened for.
enum class DateFor { Completion, Fitting, Document };

// The product editor's picture: the file name (its Image column) and the folder that holds
// it, ending in a separator (its ImagePath column).
class IPictureTarget {
public:
    virtual ~IPictureTarget() = default;
    virtual void TakePicture(const QString& fileName, const QString& folder) = 0;
};

// The window that asked the file browser for a file: the chosen file's full path.
class IFileTarget {
public:
    virtual ~IFileTarget() = default;
    virtual void TakeFile(const QString& path) = 0;
};
