/*
 * Opens web pages, mail addresses, local files and folders, and starts programs named in
 * veltora.ini. It does all of this through one replaceable backend held in a function-local
 * static. Every public call reaches the desktop only through backend(), so a backend installed by
 * SetShellBackend handles every later call. The store starts as the desktop backend and is never
 * left empty. When a local file or folder fails to open, the reason goes to the caller through
 * rt::Fail; when a program fails to start, the user is told in a message box.
 */
#include "platform/shell/Shell.h"

#include "platform/files/Ini.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/Prompts.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace shell {

namespace {

const QString kSettings = QStringLiteral("veltora.ini");

class DesktopBackend final : public ShellBackend {
public:
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
    bool startDetached(const QString& program, const QStringList& arguments) override {
        return QProcess::startDetached(program, arguments);
    }
    QString findExecutable(const QString& name) override { return QStandardPaths::findExecutable(name); }
};

// The store is built on first use, and it is returned by reference so that SetShellBackend can
// swap the owning pointer in place.
std::unique_ptr<ShellBackend>& backendStore() {
    static std::unique_ptr<ShellBackend> backend = std::make_unique<DesktopBackend>();
    return backend;
}

ShellBackend& backend() {
    return *backendStore();
}

// The kind is checked before the desktop is asked, so a folder passed to OpenDocument is reported
// as a missing file (and a file passed to OpenFolder as a missing folder); the message names the
// resolved path.
bool openLocal(const QString& path, bool folder, rt::ErrorInfo* error) {
    const QString full = rt::ResolvePath(path);
    const QFileInfo info(full);
    const bool found = folder ? info.isDir() : info.isFile();
    if (!found)
        return rt::Fail(error, (folder ? QStringLiteral("The folder ") : QStringLiteral("The file ")) + full +
                                   QStringLiteral(" does not exist."));
    if (!backend().openUrl(QUrl::fromLocalFile(full)))
        return rt::Fail(error, QStringLiteral("No program could open ") + full + QLatin1Char('.'));
    return true;
}

// An empty command means nothing is configured; any other command was configured but failed. The
// placeholders differ: the name is %1 in the first message, while the command is %1 and the name
// %2 in the second.
void reportProgram(const QString& name, const QString& command) {
    const QString text =
        command.isEmpty()
            ? QStringLiteral(
                  "No program is set for %1. Enter one in veltora.ini, section [Programs], key %1.")
                  .arg(name)
            : QStringLiteral(
                  "The program \"%1\" could not be started. Check %2 in veltora.ini, section [Programs].")
                  .arg(command, name);
    MsgBox(text, vb::vbExclamation);
}

} // namespace

std::unique_ptr<ShellBackend> SetShellBackend(std::unique_ptr<ShellBackend> replacement) {
    // The old backend is moved out first so the caller receives it. A null replacement installs a
    // fresh desktop backend, so backend() never dereferences an empty pointer.
    std::unique_ptr<ShellBackend> old = std::move(backendStore());
    backendStore() = replacement ? std::move(replacement) : std::make_unique<DesktopBackend>();
    return old;
}

bool OpenWebPage(const QString& address) {
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    return url.isValid() && backend().openUrl(url);
}

bool OpenMail(const QString& address) {
    QUrl url;
    // An empty address is not rejected; a mailto URL without a recipient is still handed to the
    // backend.
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address.trimmed());
    return backend().openUrl(url);
}

bool OpenDocument(const QString& path, rt::ErrorInfo* error) {
    return openLocal(path, false, error);
}

bool OpenFolder(const QString& path, rt::ErrorInfo* error) {
    return openLocal(path, true, error);
}

QString VendorHost() {
    return ReadINI(QStringLiteral("Web"), QStringLiteral("Host"), kSettings).trimmed();
}

QString VendorSupportEmail() {
    return ReadINI(QStringLiteral("Web"), QStringLiteral("SupportEmail"), kSettings).trimmed();
}

bool OpenVendorPage(const QString& path) {
    QString host = VendorHost();
    if (host.isEmpty()) {
        MsgBox(QStringLiteral("No web address is set for this service. Enter the web address in veltora.ini, "
                              "section [Web], key Host."),
               vb::vbInformation);
        return false;
    }
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return OpenWebPage(host + path);
}

bool StartProgram(const QString& name, const QString& argument) {
    // A configured command wins over the built-in default for every name, Calculator included.
    const QString command = ReadINI(QStringLiteral("Programs"), name, kSettings).trimmed();
    if (!command.isEmpty()) {
        // splitCommand honours quotes, so `"/opt/my calc/calc" --x` gives program "/opt/my
        // calc/calc" and argument "--x". The caller's argument is appended last as one item and is
        // never split.
        QStringList parts = QProcess::splitCommand(command);
        // If splitting leaves nothing or the start fails, the report names the configured command,
        // and the defaults are not tried.
        if (!parts.isEmpty()) {
            const QString program = parts.takeFirst();
            if (!argument.isEmpty())
                parts.append(argument);
            if (backend().startDetached(program, parts))
                return true;
        }
        reportProgram(name, command);
        return false;
    }

    if (name.compare(QLatin1String("Calculator"), Qt::CaseInsensitive) == 0) {
        // The candidates are tried in order, and only the first one found on PATH is started. If
        // it fails to start, the rest are skipped and the report names its full path.
        for (const char* candidate : {"gnome-calculator", "kcalc", "galculator", "xcalc"}) {
            const QString found = backend().findExecutable(QString::fromLatin1(candidate));
            if (found.isEmpty())
                continue;
            if (backend().startDetached(found, argument.isEmpty() ? QStringList() : QStringList{argument}))
                return true;
            reportProgram(name, found);
            return false;
        }
    } else if (name.compare(QLatin1String("TextEditor"), Qt::CaseInsensitive) == 0 && !argument.isEmpty()) {
        rt::ErrorInfo error;
        if (OpenDocument(argument, &error))
            return true;
        MsgBox(error.description, vb::vbExclamation);
        return false;
    } else if (name.compare(QLatin1String("FileManager"), Qt::CaseInsensitive) == 0) {
        rt::ErrorInfo error;
        if (OpenFolder(argument.isEmpty() ? QDir::homePath() : argument, &error))
            return true;
        MsgBox(error.description, vb::vbExclamation);
        return false;
    }
    // Reached by unknown names, by TextEditor without an argument, and by Calculator when no
    // candidate is installed.
    reportProgram(name, QString());
    return false;
}

} // namespace shell
