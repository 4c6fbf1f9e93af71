#pragma once

#include "platform/shell/Shell.h"

#include <QSet>
#include <QStringList>
#include <QUrl>
#include <memory>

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

// A FakeShell as the desktop for as long as it lives.
class FakeDesktop {
public:
    FakeDesktop() {
        auto fake = std::make_unique<FakeShell>();
        m_shell = fake.get();
        shell::SetShellBackend(std::move(fake));
    }
    ~FakeDesktop() { shell::SetShellBackend(nullptr); }
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    FakeShell& shell() { return *m_shell; }

private:
    FakeShell* m_shell = nullptr; // owned by the shell backend
};

} // namespace test
