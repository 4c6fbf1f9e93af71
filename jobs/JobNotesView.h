#pragma once

#include <QWidget>

class QPlainTextEdit;

// The job editor's page "Notes": the notes about the order, several lines.
class JobNotesView : public QWidget {
public:
    explicit JobNotesView(QWidget* parent);

    QPlainTextEdit* txtEntry7; // the editor's txtEntry(7)
};
