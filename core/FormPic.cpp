/*
 * A picture picker and viewer: drive, folder and file lists on the left and a picture label on the
 * right. Clicking a file loads it into m_picture and stores its folder and name in the hidden
 * Text1 and Text2. "Use Photo" and "Delete" both read the file from those two boxes. "Use Photo"
 * gives the name and a folder to srcTarget, first copying the file into ImagesFolder when it lives
 * elsewhere. Form_Activate runs only on the first showEvent, so OpenAsViewer must be called before
 * the window is shown for the lists to open at the viewer folder.
 */
#include "core/FormPic.h"

#include "core/PickerTargets.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/FileCopy.h"
#include "platform/runtime/OwnerOnly.h"
#include "platform/ui/FileListBoxes.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Every format the picture box reads; ".wmf" stays listed so such a file shows why it cannot be seen.
const QString kPattern = QStringLiteral("*.bmp;*.wmf;*.ico;*.gif;*.jpg;*.jpeg;*.png");
// Shown when QImageReader returns a null image, which is also what a listed but unreadable format
// such as ".wmf" gives.
const QString kBadPicture = QStringLiteral("There is a Problem with this Picture!");
const QString kTransfer = QStringLiteral("Transfer Image");
const QString kDeleteTitle = QStringLiteral("Delete Image");

// Adds a '/' only when one is missing: "a/b" becomes "a/b/" and "a/b/" stays as it is. An empty
// string becomes "/". Text1 and ImagesFolder both pass through here, so folder plus name gives a
// full path and the two folders compare alike.
QString withSeparator(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Auto-default is off, so a button does not become the Enter target just by taking focus.
QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// These boxes are never shown; they only carry state between the click handlers.
QLineEdit* hiddenBox(const char* name, const QString& text, QWidget* parent) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setVisible(false);
    return box;
}

} // namespace

FormPic::FormPic(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormPic"));
    setWindowTitle(QStringLiteral("Veltora Picture Viewer"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    resize(ui::TwipsToPixels(QSize(10200, 6900)));

    // Until the window is activated the lists stand at the program folder.
    const ui::FileLists browse = ui::MakeFileLists(this, rt::AppPath());
    Drive1 = browse.Drive1;
    Dir1 = browse.Dir1;
    File1 = browse.File1;
    Open = new QLabel(this);
    Open->setObjectName(QStringLiteral("Open"));
    Open->setAlignment(Qt::AlignCenter);
    Open->setFrameShape(QFrame::Box);
    Open->setMinimumSize(ui::TwipsToPixels(QSize(4500, 4500)));
    // With the Ignored policy, a large pixmap cannot push the layout or the window wider.
    // showPicture scales the picture to the label instead.
    Open->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    lblFile = new QLabel(this);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    Label1 = new QLabel(QStringLiteral("Select a picture and then use the up and down arrow keys to view the "
                                       "next and previous Pictures."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Command2 = button(QStringLiteral("&Use Photo"), "Command2", this);
    CMDDELETE = button(QStringLiteral("&Delete"), "CMDDELETE", this);
    Command1 = button(QStringLiteral("&Close"), "Command1", this);
    Command3 = button(QStringLiteral("Help"), "Command3", this);
    Text1 = hiddenBox("Text1", QString(), this);
    Text2 = hiddenBox("Text2", QString(), this);

    auto* lists = new QVBoxLayout;
    lists->addWidget(Drive1);
    lists->addWidget(Dir1, 1);
    lists->addWidget(File1, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command2, CMDDELETE, Command1, Command3})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QGridLayout(this);
    layout->addLayout(lists, 0, 0);
    layout->addWidget(Open, 0, 1);
    layout->addWidget(lblFile, 1, 0, 1, 2);
    layout->addWidget(Label1, 2, 0, 1, 2);
    layout->addLayout(buttons, 3, 0, 1, 2);
    // Lists and picture share the width 2:3.
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 3);
    layout->setRowStretch(0, 1);

    connect(File1, &ui::FileListBox::Click, this, &FormPic::File1_Click);
    connect(Command2, &QPushButton::clicked, this, &FormPic::Command2_Click);
    connect(CMDDELETE, &QPushButton::clicked, this, &FormPic::CMDDELETE_Click);
    connect(Command1, &QPushButton::clicked, this, &FormPic::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &FormPic::Command3_Click);
}

QString FormPic::ImagesFolder() {
    return withSeparator(rt::ResolvePath(QStringLiteral("store\\images")));
}

// Only flags the mode and hides the buttons. Form_Activate applies the mode again and picks the
// folder from m_viewer on the first show.
void FormPic::OpenAsViewer() {
    m_viewer = true;
    Command2->setVisible(false);
    CMDDELETE->setVisible(false);
    setWindowState(Qt::WindowMaximized);
}

void FormPic::Form_Activate() {
    Drive1->setEnabled(true);
    Dir1->setEnabled(true);
    if (m_viewer) {
        Command2->setVisible(false);
        CMDDELETE->setVisible(false);
        // Or-ing keeps any other window-state flags that are already set.
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    const QString folder = m_viewer ? rt::ResolvePath(QStringLiteral("pictureviewer")) : ImagesFolder();
    // A missing folder leaves the lists where they were.
    ui::FileLists{Drive1, Dir1, File1}.MoveTo(folder);
    // The pattern is applied after the move, so it filters the folder the lists now stand in.
    File1->SetPattern(kPattern);
}

// The label, Text1 and Text2 are updated even when the picture cannot be read, so "Use Photo" and
// "Delete" act on the clicked file even though the old picture is still on screen.
void FormPic::File1_Click() {
    const QString path = File1->FilePath();
    lblFile->setText(path);
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        // The picture shown before stays.
        QApplication::beep();
        MsgBox(kBadPicture);
    } else {
        m_picture = QPixmap::fromImage(image);
        showPicture();
    }
    // Text1 always ends in a separator, so Text1 + Text2 is the file's full path.
    Text1->setText(withSeparator(File1->Path()));
    Text2->setText(File1->FileName());
}

// Decides whether "Use Photo" can hand the file over as it is or must copy it first.
bool FormPic::inImagesFolder() const {
    return rt::SamePath(Text1->text(), ImagesFolder());
}

// The dialog is accepted even when no target is set.
void FormPic::handOver(const QString& fileName, const QString& folder) {
    if (srcTarget)
        srcTarget->TakePicture(fileName, folder);
    accept();
}

// An empty name does nothing. A file already in the images folder is handed over at once. Any
// other file is copied in only after the user says Yes, and the copy is what gets handed over.
void FormPic::Command2_Click() {
    const QString name = Text2->text().trimmed();
    if (name.isEmpty())
        return;
    if (inImagesFolder()) {
        handOver(name, Text1->text().trimmed());
        return;
    }
    if (MsgBox(QStringLiteral(
                   "This image is not in your image folder. Do you want me to copy it to this folder?"),
               vb::vbQuestion | vb::vbYesNo | vb::vbDefaultButton2, kTransfer) != vb::vbYes)
        return;
    // The source is built from the untrimmed boxes, so it names the file exactly as the list shows
    // it.
    const QString source = Text1->text() + Text2->text();
    const QString images = ImagesFolder();
    // The copy takes the name the product will hold, so the two always match.
    const QString target = images + name;
    // When source and target are the same file, nothing is copied and the user is not asked about
    // replacing.
    if (!rt::IsSameFile(source, target)) {
        // Asked only when a file of that name already exists. "No" abandons the whole hand-over.
        if (QFileInfo::exists(target) &&
            MsgBox(QStringLiteral("There is already a picture called \"%1\" in your image folder. "
                                  "Do you want to replace it with this one?")
                       .arg(name),
                   vb::vbQuestion | vb::vbYesNo | vb::vbDefaultButton2, kTransfer) != vb::vbYes)
            return;
        rt::ErrorInfo error;
        // The folder is made before the copy. Failing to make it fills the same error description
        // a failed copy would.
        if (!rt::MakeOwnerOnlyPath(images))
            error.description =
                QStringLiteral("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(images));
        else
            rt::CopyFileReplacing(source, target, &error);
        // Success is judged by the description staying empty, not by a return value.
        if (!error.description.isEmpty()) {
            // The product keeps its old picture rather than point at one that is not there.
            MsgBox(QStringLiteral("The picture could not be copied to your image folder.\n") +
                       error.description,
                   vb::vbCritical, kTransfer);
            return;
        }
    }
    // The images folder is passed, not the source folder, so the product refers to the copy.
    handOver(name, images);
}

// After a delete, Text2 is cleared but Text1 keeps the folder. "Use Photo" and "Delete" then do
// nothing until another file is clicked.
void FormPic::CMDDELETE_Click() {
    if (Text2->text().isEmpty())
        return;
    if (MsgBox(QStringLiteral("Delete this image. Are you sure?"),
               vb::vbQuestion | vb::vbYesNo | vb::vbDefaultButton2, kDeleteTitle) != vb::vbYes)
        return;
    QFile file(Text1->text() + Text2->text());
    // remove() fails when, for example, the file is already gone. errorString gives the reason.
    if (!file.remove()) {
        MsgBox(QStringLiteral("The image could not be deleted.\n") + file.errorString(), vb::vbCritical,
               kDeleteTitle);
        return;
    }
    MsgBox(QStringLiteral("Image deleted"), vb::vbInformation);
    File1->Refresh();
    m_picture = QPixmap();
    Open->clear();
    lblFile->clear();
    Text2->clear();
}

void FormPic::Command1_Click() {
    reject();
}

void FormPic::Command3_Click() {
    // Help has no page of its own.
}

// Form_Activate runs only once. Showing the dialog again leaves the lists where the user left
// them.
void FormPic::showEvent(QShowEvent* event) {
    if (!m_activated) {
        m_activated = true;
        Form_Activate();
    }
    QDialog::showEvent(event);
}

void FormPic::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Rescales the picture on every size change.
    showPicture();
}

// The original stays in m_picture and each call scales from it, so repeated resizes never lose
// quality. For example, 800x600 in a 400x400 box becomes 400x300, while 200x100 is shown unscaled.
void FormPic::showPicture() {
    if (m_picture.isNull())
        return;
    // Shown whole, shrunk to the box when larger, never enlarged.
    const QSize room = Open->contentsRect().size();
    // An empty box, such as one not yet laid out, shows the picture at full size.
    if (!room.isEmpty() && (m_picture.width() > room.width() || m_picture.height() > room.height()))
        Open->setPixmap(m_picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        Open->setPixmap(m_picture);
}
