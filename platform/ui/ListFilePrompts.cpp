/*
 * Wraps the list-file loader and saver from the files layer with message boxes. Each call passes
 * an rt::ErrorInfo to the underlying function, shows the failure on error, and confirms a save
 * that worked. The QListWidget overloads move entries between a list box and a QStringList, so
 * list boxes go through the same reporting paths.
 */
#include "platform/ui/ListFilePrompts.h"

#include "platform/files/ListFile.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/FileNotSaved.h"
#include "platform/ui/Prompts.h"

#include <QListWidget>

namespace {

void showError(const QString& description) {
    MsgBox(QStringLiteral("An error has occured ") + description, vb::vbOKOnly);
}

void reportNotSaved(const QString& fileName, const rt::ErrorInfo& error) {
    // Unlike a load error, a save error goes through ReportFileNotSaved with the path from
    // rt::ResolvePath rather than the name as given.
    ReportFileNotSaved(QStringLiteral("An error has occured "), rt::ResolvePath(fileName), error,
                       vb::vbOKOnly);
}

} // namespace

bool LoadListFile(const QString& fileName, QStringList& entries) {
    rt::ErrorInfo error;
    // Calls the three-argument overload from the files layer; this one only adds the message on
    // failure.
    if (!LoadListFile(fileName, entries, &error)) {
        showError(error.description);
        return false;
    }
    return true;
}

bool SaveListFile(const QString& fileName, const QStringList& entries) {
    rt::ErrorInfo error;
    if (!SaveListFile(fileName, entries, &error)) {
        reportNotSaved(fileName, error);
        return false;
    }
    MsgBox(QStringLiteral("List has been saved"), vb::vbInformation, QStringLiteral("Veltora Lists"));
    return true;
}

void LoadListFile(const QString& fileName, QListWidget* list) {
    // The box is cleared first, so a failed load leaves it empty; the QStringList overload has
    // already shown the error.
    list->clear();
    QStringList entries;
    LoadListFile(fileName, entries);
    list->addItems(entries);
}

QStringList ListEntries(const QListWidget* list) {
    QStringList entries;
    entries.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->item(i)->text());
    return entries;
}

void SaveListFile(const QString& fileName, QListWidget* list) {
    SaveListFile(fileName, ListEntries(list));
}

bool SaveListChanges(const QString& fileName, QStringList& read, QListWidget* list) {
    rt::ErrorInfo error;
    QStringList written;
    // The list box's current items are compared against `read`, the baseline from the last load or
    // save, and `written` receives what the file holds afterwards.
    if (!SaveListChanges(fileName, read, ListEntries(list), written, &error)) {
        reportNotSaved(fileName, error);
        return false;
    }
    // `written` becomes the baseline for the next call. The box is refilled only when it differs,
    // so an unchanged box keeps its selection and scroll position.
    read = written;
    if (written != ListEntries(list)) {
        list->clear();
        list->addItems(written);
    }
    MsgBox(QStringLiteral("List has been saved"), vb::vbInformation, QStringLiteral("Veltora Lists"));
    return true;
}
