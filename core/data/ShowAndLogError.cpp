#include "core/data/ShowAndLogError.h"

#include "platform/runtime/AppPath.h"
#include "platform/runtime/TextFile.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/Prompts.h"

#include <QDateTime>
#include <QStringList>
#include <QtDebug>

void ShowAndLogError(const rt::ErrorInfo& error, const QString& source, const QString& procedure) {
    const QString number = QString::number(error.number);
    MsgBox(QStringLiteral("Error From: ") + source + QStringLiteral("\r\nOccur In: ") + procedure +
               QStringLiteral("\r\nError Number: ") + number + QStringLiteral("\r\nDescription: ") +
               error.description,
           vb::vbCritical | vb::vbOKOnly, QStringLiteral("Application Error"));
    LogError(error, source, procedure);
}

void LogError(const rt::ErrorInfo& error, const QString& source, const QString& procedure) {
    const QString number = QString::number(error.number);
    const QDateTime now = QDateTime::currentDateTime();
    const QStringList fields = {rt::FormatDate(now, QStringLiteral("dd-MMM-yyyy")),
                                rt::FormatDate(now, QStringLiteral("hh:nn:ss")),
                                number,
                                error.description,
                                source,
                                procedure};
    const QString path = rt::ResolvePath(QStringLiteral("Error.log"));
    rt::ErrorInfo failure;
    if (!rt::AppendTextLine(path, rt::OneLine(fields.join(QStringLiteral("~~~~~"))), &failure))
        qWarning().noquote() << "Error.log could not be written:" << path << failure.description;
}

void InstallPlatformErrorReport() {
    ui::SetErrorReport(ShowAndLogError);
}
