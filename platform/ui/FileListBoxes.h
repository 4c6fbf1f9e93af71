#pragma once

#include <QComboBox>
#include <QList>
#include <QListWidget>
#include <QRegularExpression>
#include <QString>
#include <QTreeWidget>

// The drive, folder and file list boxes of the picker windows. Each box reads its folder
// when told to, at once (no watcher thread), so what it shows is known when the call
// returns. Linux has one file-system root where Windows has drives, so the drive list
// offers the roots QDir knows ("/" alone).
namespace ui {

// What a window shows when a drive or folder cannot be read.
inline const QString kNoDriveAccess = QStringLiteral("No access to this drive");

class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveListBox(QWidget* parent = nullptr);

    QString Drive() const;
    // Selects the drive (root) that holds `path`.
    void SetDrive(const QString& path);

Q_SIGNALS:
    // The user chose another drive.
    void Change();
};

// The folder tree: the folders from the root down to the current one, then the folders in
// it. Activating an entry (double-click or Enter) moves there.
class DirListBox : public QTreeWidget {
    Q_OBJECT
public:
    explicit DirListBox(QWidget* parent = nullptr);

    QString Path() const { return m_path; }
    // Moves to the folder and lists it. False, staying where it was, when it is not a folder
    // that can be read.
    bool SetPath(const QString& path);
    // The folder each entry stands for, top to bottom.
    QStringList EntryPaths() const;

Q_SIGNALS:
    // The user moved to another folder.
    void Change();
    // The user chose a folder that cannot be read; the box stayed where it was.
    void AccessFailed();

private:
    void entryActivated(QTreeWidgetItem* item);

    QString m_path;
};

// The files of one folder whose names match the pattern, sorted by name. Moving the
// selection, with the mouse or the arrow keys, raises Click.
class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    QString Path() const { return m_path; }
    // False, keeping the old list, when it is not a folder that can be read.
    bool SetPath(const QString& path);
    // Patterns separated by ";" ("*.bmp;*.jpg"), matched without regard to case; "" or
    // "*.*" lists every file.
    QString Pattern() const { return m_pattern; }
    void SetPattern(const QString& pattern);
    // The selected file's name, "" when none is selected.
    QString FileName() const;
    // The selected file's full path, "" when none is selected.
    QString FilePath() const;
    // The names listed, top to bottom.
    QStringList FileNames() const;
    // Reads the folder again; the selection is cleared.
    void Refresh();

Q_SIGNALS:
    void Click();

private:
    bool matches(const QString& name) const;

    QString m_path;
    QString m_pattern;
    QList<QRegularExpression> m_patterns;
};

// Links the three boxes as the picker windows use them: choosing a drive moves the folder
// tree to its root, moving the folder tree moves the file list. A drive or folder that
// cannot be read shows kNoDriveAccess and leaves the boxes where they were.
void LinkFileLists(DriveListBox* drive, DirListBox* dir, FileListBox* file);

// The three boxes of a picker window, named Drive1, Dir1 and File1 as the windows know them.
struct FileLists {
    DriveListBox* Drive1;
    DirListBox* Dir1;
    FileListBox* File1;
    // Moves all three to the folder; false, leaving them where they were, when it cannot be read.
    bool MoveTo(const QString& folder) const;
};

// New boxes in `parent`, linked, at `folder`.
FileLists MakeFileLists(QWidget* parent, const QString& folder);

} // namespace ui
