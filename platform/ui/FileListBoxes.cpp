/*
 * Drive, folder and file lists that follow one another. DirListBox shows the chain of folders from
 * the root down to its folder, then that folder's subfolders; each item carries its cleaned
 * absolute path as user data. FileListBox lists the files of its folder that match its patterns.
 * LinkFileLists wires a user's drive change to the folder list and a folder change to the file
 * list, and shows a no-access message on failure. MoveTo sets all three from one folder, starting
 * with the folder list, which checks the path.
 */
#include "platform/ui/FileListBoxes.h"

#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace ui {

namespace {

// A folder the boxes can list: it exists and its entries can be read.
QString readableFolder(const QString& path) {
    const QFileInfo info(path);
    // Empty, missing, non-folder and unreadable paths give "", which callers treat as failure.
    // Listing the entries of a folder on POSIX systems needs both read and execute permission.
    if (path.isEmpty() || !info.isDir() || !info.isReadable() || !info.isExecutable())
        return QString();
    return QDir::cleanPath(info.absoluteFilePath());
}

QString rootOf(const QString& path) {
    // Climbing until cdUp fails leaves the top of the path, so "/home/a/b" gives "/". This matches
    // the cleaned drive roots stored as item data.
    QDir dir(QFileInfo(path).absoluteFilePath());
    while (dir.cdUp()) {
    }
    return QDir::cleanPath(dir.absolutePath());
}

} // namespace

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) {
    for (const QFileInfo& drive : QDir::drives())
        addItem(QDir::toNativeSeparators(drive.absoluteFilePath()),
                QDir::cleanPath(drive.absoluteFilePath()));
    // activated fires only on user picks, so SetDrive called from MoveTo or from the failure path
    // in LinkFileLists never emits Change.
    connect(this, &QComboBox::activated, this, &DriveListBox::Change);
}

QString DriveListBox::Drive() const {
    return currentData().toString();
}

void DriveListBox::SetDrive(const QString& path) {
    const int index = findData(rootOf(path));
    // A root with no drive entry leaves the selection as it was.
    if (index >= 0)
        setCurrentIndex(index);
}

DirListBox::DirListBox(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(12);
    connect(this, &QTreeWidget::itemActivated, this, &DirListBox::entryActivated);
}

bool DirListBox::SetPath(const QString& path) {
    const QString folder = readableFolder(path);
    if (folder.isEmpty())
        return false;
    m_path = folder;
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The chain from the root down to the folder, each entry under the one before.
    QStringList chain;
    // Prepending while climbing puts the root first: "/home/a" gives "/", "/home", "/home/a".
    for (QDir dir(folder);;) {
        chain.prepend(QDir::cleanPath(dir.absolutePath()));
        if (!dir.cdUp())
            break;
    }
    QTreeWidgetItem* parentItem = nullptr;
    for (const QString& step : chain) {
        const QString name = QFileInfo(step).fileName();
        auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(this);
        // The root's fileName is empty, so the root shows its native path instead.
        item->setText(0, name.isEmpty() ? QDir::toNativeSeparators(step) : name);
        item->setData(0, Qt::UserRole, step);
        item->setIcon(0, open);
        item->setExpanded(true);
        parentItem = item;
    }
    // The chain always holds at least the folder itself, so parentItem is set here. Subfolders go
    // under it, sorted by name with case ignored.
    const QFileInfoList children =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& child : children) {
        auto* item = new QTreeWidgetItem(parentItem);
        item->setText(0, child.fileName());
        item->setData(0, Qt::UserRole, QDir::cleanPath(child.absoluteFilePath()));
        item->setIcon(0, closed);
    }
    parentItem->setExpanded(true);
    setCurrentItem(parentItem);
    return true;
}

QStringList DirListBox::EntryPaths() const {
    QStringList paths;
    // The iterator needs a non-const tree. It walks depth-first, so the chain comes first, then
    // the subfolders of the current folder.
    for (QTreeWidgetItemIterator it(const_cast<DirListBox*>(this)); *it; ++it)
        paths << (*it)->data(0, Qt::UserRole).toString();
    return paths;
}

void DirListBox::entryActivated(QTreeWidgetItem* item) {
    if (!item)
        return;
    const QString target = item->data(0, Qt::UserRole).toString();
    // Activating the current folder does nothing. Any other entry rebuilds the tree around itself,
    // an ancestor moving up and a subfolder moving down.
    if (target == m_path)
        return;
    if (SetPath(target))
        Q_EMIT Change();
    else
        Q_EMIT AccessFailed();
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    // Clearing to no row gives -1 and so reports no Click.
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            Q_EMIT Click();
    });
}

bool FileListBox::SetPath(const QString& path) {
    const QString folder = readableFolder(path);
    if (folder.isEmpty())
        return false;
    m_path = folder;
    Refresh();
    return true;
}

void FileListBox::SetPattern(const QString& pattern) {
    m_pattern = pattern;
    m_patterns.clear();
    // "*.*" is dropped because the regular expression made from it would reject names without a
    // dot. An empty pattern list matches every file. For example, "*.txt; *.csv" gives two
    // case-insensitive whole-name expressions.
    for (const QString& part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString one = part.trimmed();
        if (one.isEmpty() || one == QLatin1String("*.*"))
            continue;
        m_patterns << QRegularExpression(QRegularExpression::wildcardToRegularExpression(one),
                                         QRegularExpression::CaseInsensitiveOption);
    }
    // Before any path is set there is nothing to list, so there is no refresh.
    if (!m_path.isEmpty())
        Refresh();
}

bool FileListBox::matches(const QString& name) const {
    if (m_patterns.isEmpty())
        return true;
    for (const QRegularExpression& re : m_patterns)
        if (re.match(name).hasMatch())
            return true;
    return false;
}

QString FileListBox::FileName() const {
    const QListWidgetItem* item = currentItem();
    return item ? item->text() : QString();
}

QString FileListBox::FilePath() const {
    const QString name = FileName();
    // The name is joined to the listed folder, not to the working directory.
    return name.isEmpty() ? QString() : QDir(m_path).filePath(name);
}

QStringList FileListBox::FileNames() const {
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names << item(i)->text();
    return names;
}

void FileListBox::Refresh() {
    // The blocker keeps clear and setCurrentRow(-1) from emitting currentRowChanged, so a refresh
    // never reports a Click.
    const QSignalBlocker quiet(this);
    clear();
    if (m_path.isEmpty())
        return;
    const QFileInfoList files = QDir(m_path).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files)
        if (matches(file.fileName()))
            addItem(file.fileName());
    setCurrentRow(-1);
}

void LinkFileLists(DriveListBox* drive, DirListBox* dir, FileListBox* file) {
    const auto noAccess = [] { MsgBox(kNoDriveAccess); };
    QObject::connect(drive, &DriveListBox::Change, dir, [=] {
        // The file list is tried only if the folder list moved. On failure the drive list is set
        // back from the folder still shown; SetDrive does not emit Change, so this does not
        // re-enter.
        if (dir->SetPath(drive->Drive()) && file->SetPath(dir->Path()))
            return;
        drive->SetDrive(dir->Path());
        noAccess();
    });
    QObject::connect(dir, &DirListBox::Change, file, [=] {
        if (!file->SetPath(dir->Path()))
            noAccess();
    });
    QObject::connect(dir, &DirListBox::AccessFailed, dir, noAccess);
}

bool FileLists::MoveTo(const QString& folder) const {
    // Dir1 goes first as the check, and on failure none of the three lists change. The result of
    // File1->SetPath is not checked.
    if (!Dir1->SetPath(folder))
        return false;
    Drive1->SetDrive(Dir1->Path());
    File1->SetPath(Dir1->Path());
    return true;
}

FileLists MakeFileLists(QWidget* parent, const QString& folder) {
    // All three are children of `parent`, and their object names let them be found by name.
    const FileLists lists{new DriveListBox(parent), new DirListBox(parent), new FileListBox(parent)};
    lists.Drive1->setObjectName(QStringLiteral("Drive1"));
    lists.Dir1->setObjectName(QStringLiteral("Dir1"));
    lists.File1->setObjectName(QStringLiteral("File1"));
    LinkFileLists(lists.Drive1, lists.Dir1, lists.File1);
    // An unlistable starting folder leaves the drive list on its first drive and the folder and
    // file lists empty.
    lists.MoveTo(folder);
    return lists;
}

} // namespace ui
