/*
 * Builds a dialog of twelve text boxes bound to the keys CheckList1 to CheckList12 of the
 * CheckList section of one INI file, with any notes stacked above them. The constructor lays out
 * the notes, labels, boxes and two buttons, then calls Form_Load, which reads every key into its
 * box and records what it read in m_read. Command2_Click pairs each key's read value with the
 * box's one-line text and writes the twelve together through WriteINIChanges. On success, Saved
 * receives the entries the write reported and the dialog closes accepted.
 */
#include "jobs/SettingsListDialog.h"

#include "core/data/EditorControls.h"
#include "platform/files/Ini.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/TextFile.h"
#include "platform/ui/FileNotSaved.h"
#include "platform/ui/Prompts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kSection = QStringLiteral("CheckList");

// Keys are numbered from 1: index 0 gives CheckList1 and index 11 gives CheckList12.
QString key(int i) {
    return QStringLiteral("CheckList%1").arg(i + 1);
}

} // namespace

SettingsListDialog::SettingsListDialog(const QString& name, const QString& caption, const QString& file,
                                       const QString& boxCaption, const QStringList& notes, QWidget* parent)
    : QDialog(parent), m_file(file) {
    setObjectName(name);
    setWindowTitle(caption);
    auto* layout = new QGridLayout(this);
    int row = 0;
    for (const QString& note : notes) {
        auto* text = new QLabel(note, this);
        text->setWordWrap(true);
        layout->addWidget(text, row++, 0, 1, 4);
    }
    // The boxes fill two columns of six below the notes: box 7 (i = 6) sits in the first row after
    // the notes, with its label in column 2 and its box in column 3.
    for (int i = 0; i < 12; ++i) {
        Text1[size_t(i)] = NewTextBox(this, QStringLiteral("Text1"), i);
        layout->addWidget(new QLabel(QStringLiteral("%1 %2").arg(boxCaption).arg(i + 1), this), row + i % 6,
                          (i / 6) * 2);
        layout->addWidget(Text1[size_t(i)], row + i % 6, (i / 6) * 2 + 1);
    }
    Command2 = NewButton(this, QStringLiteral("Command2"), QStringLiteral("&Save"));
    Command1 = NewButton(this, QStringLiteral("Command1"), QStringLiteral("&Cancel"));
    layout->addWidget(Command2, row + 6, 2);
    layout->addWidget(Command1, row + 6, 3);
    connect(Command2, &QPushButton::clicked, this, &SettingsListDialog::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &SettingsListDialog::Command1_Click);
    Form_Load();
}

void SettingsListDialog::Form_Load() {
    // Cleared first so that a repeat call still leaves exactly twelve entries, aligned by index
    // with the boxes.
    m_read.clear();
    for (int i = 0; i < 12; ++i) {
        m_read << ReadINI(kSection, key(i), m_file);
        Text1[size_t(i)]->setText(m_read.last());
    }
}

void SettingsListDialog::Command2_Click() {
    // Each change carries the key, the value read at load (m_read.value gives an empty text for a
    // missing index) and the box text flattened to one line.
    QList<IniChange> keys;
    for (int i = 0; i < 12; ++i)
        keys.append({key(i), m_read.value(i), rt::OneLine(Text1[size_t(i)]->text())});
    // The changes are written all or none: never half of them beside the old half.
    QStringList entries;
    rt::ErrorInfo error;
    // On failure the dialog stays open with the typed text, and the report names the resolved path
    // of the file.
    if (!WriteINIChanges(kSection, keys, m_file, &entries, &error)) {
        ReportFileNotSaved(QStringLiteral("The list could not be saved."), rt::ResolvePath(m_file), error,
                           vb::vbExclamation);
        return;
    }
    Saved(entries);
    MsgBox(QStringLiteral("Update Completed."), vb::vbInformation);
    accept();
}

void SettingsListDialog::Command1_Click() {
    reject();
}

// Does nothing by default; a derived dialog overriding this virtual gets the entries the write
// reported.
void SettingsListDialog::Saved(const QStringList&) {}
