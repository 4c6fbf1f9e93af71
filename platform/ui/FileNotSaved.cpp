#include "platform/ui/FileNotSaved.h"

#include "platform/ui/Prompts.h"

#include <QDir>

void ReportFileNotSaved(const QString& message, const QString& path, const rt::ErrorInfo& error, int style) {
    const QString file = QDir::toNativeSeparators(path);
    // A reason that names the file already is not given the name twice.
    const QString reason = error.description.contains(file) ? error.description
                                                            : file + QStringLiteral(": ") + error.description;
    MsgBox(message + QStringLiteral("\r\n") + reason, style);
}
