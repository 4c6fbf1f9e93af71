#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

// The shell: web pages, mail addresses, documents and folders open with the desktop's
// own programs (QDesktopServices); programs started by name come from veltora.ini,
// section [Programs], with Linux defaults. Tests replace the backend.
namespace shell {

class ShellBackend {
public:
    virtual ~ShellBackend() = default;
    virtual bool openUrl(const QUrl& url) = 0;
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
    // The full path of a program found on PATH, or "".
    virtual QString findExecutable(const QString& name) = 0;
};

// Installs a backend (tests); nullptr restores the desktop one. Returns the old one.
std::unique_ptr<ShellBackend> SetShellBackend(std::unique_ptr<ShellBackend> backend);

// "www.example.com/a b" or a full address; parts are percent-encoded. False when the
// desktop could not open it.
bool OpenWebPage(const QString& address);
bool OpenMail(const QString& address);

// A file or folder opened with the desktop's default program. A relative Windows-style
// name is found below the program folder. On failure `error` says why.
bool OpenDocument(const QString& path, rt::ErrorInfo* error = nullptr);
bool OpenFolder(const QString& path, rt::ErrorInfo* error = nullptr);

// The vendor's web host, veltora.ini [Web] Host ("" when not set).
QString VendorHost();
// The vendor's support e-mail address, veltora.ini [Web] SupportEmail ("" when not set).
QString VendorSupportEmail();
// The vendor's page `path` ("/support/"; "" for the home page). While no host is set
// the user is told so and nothing opens.
bool OpenVendorPage(const QString& path);

// Starts the program named in veltora.ini [Programs] under `name` ("Calculator",
// "TextEditor", "FileManager", "ImportExport"), or its default, with `argument` (a file
// or folder) when given. Defaults: Calculator the first of gnome-calculator, kcalc,
// galculator, xcalc that is installed; TextEditor and FileManager open the file or
// folder with the desktop's default program (FileManager without a folder opens the home
// folder); ImportExport none. A program that cannot be started is reported in a message
// box; the result says whether it started.
bool StartProgram(const QString& name, const QString& argument = QString());

} // namespace shell
