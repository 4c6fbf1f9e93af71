#pragma once

#include "platform/shell/Shell.h"

#include <QSet>
#include <QStringList>
#include <QUrl>

namespace test {

// The desktop in tests: records what would have opened or started.
class FakeShell final : public shell::ShellBackend {
public:
    bool openUrl(const QUrl& url) override {
        urls << url.toString(QUrl::FullyEncoded);
        return opens;
    }
    bool startDetached(const QString& program, const QStringList& arguments) override {
        started << (QStringList{program} + arguments).join(QLatin1Char(' '));
        return starts;
    }
    QString findExecutable(const QString& name) override {
        return installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
    }

    QStringList urls;    // as opened, fully encoded
    QStringList started; // program and arguments joined by blanks
    QSet<QString> installed;
    bool opens = true;
    bool starts = true;
};

} // namespace test
