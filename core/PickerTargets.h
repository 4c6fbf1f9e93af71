#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QMetaType>
#include <QPointer>
#include <QString>

// What the small pickers write their choice into. The window that opens a picker hands it
// one of these before showing it; a picker never loads another window to reach it.

// The date boxes of the job editor: mode 0 the completion date, 1 the fitting date, 2 the
// document date. A written date disables the editor's Cancel button, its sign of a changed job.
class IDateTarget {
public:
    virtual ~IDateTarget() = default;
    // nullptr when the window has no box for that mode.
    virtual QLineEdit* DateBox(int mode) = 0;
    virtual QAbstractButton* CancelButton() = 0;
};

// An IDateTarget for a window that simply hands over its boxes.
class DateBoxes final : public IDateTarget {
public:
    DateBoxes(QLineEdit* completion, QLineEdit* fitting, QLineEdit* document, QAbstractButton* cancel)
        : m_boxes{completion, fitting, document}, m_cancel(cancel) {}
    QLineEdit* DateBox(int mode) override { return mode >= 0 && mode < 3 ? m_boxes[mode].data() : nullptr; }
    QAbstractButton* CancelButton() override { return m_cancel; }

private:
    QPointer<QLineEdit> m_boxes[3];
    QPointer<QAbstractButton> m_cancel;
};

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
