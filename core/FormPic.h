#pragma once

#include <QDialog>
#include <QPixmap>

class IPictureTarget;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class DirListBox;
class DriveListBox;
class FileListBox;
} // namespace ui

// "Veltora Picture Viewer". As a picker it opens at the online store's
// image folder and "&Use Photo" hands the chosen picture to the product editor (srcTarget),
// first copying it into that folder when it lives elsewhere. As a viewer (OpenAsViewer) it
// opens maximised at the picture-viewer folder, without "&Use Photo" and "&Delete".
class FormPic : public QDialog {
    Q_OBJECT
public:
    explicit FormPic(QWidget* parent = nullptr);

    IPictureTarget* srcTarget = nullptr;

    ui::DriveListBox* Drive1;
    ui::DirListBox* Dir1;
    ui::FileListBox* File1;
    QLabel* Open; // the picture
    QLabel* lblFile;
    QLabel* Label1;
    QPushButton* Command2;  // "&Use Photo"
    QPushButton* CMDDELETE; // "&Delete"
    QPushButton* Command1;  // "&Close"
    QPushButton* Command3;  // "Help"
    QLineEdit* Text1;       // hidden: the chosen picture's folder, ending in a separator
    QLineEdit* Text2;       // hidden: the chosen picture's file name

    // The online store's picture folder below the program folder, ending in a separator.
    static QString ImagesFolder();
    // Opens as the viewer rather than the picker; called before the window is shown.
    void OpenAsViewer();
    bool IsViewer() const { return m_viewer; }

    void Form_Activate();
    void File1_Click();
    void Command2_Click();
    void CMDDELETE_Click();
    void Command1_Click();
    void Command3_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_viewer = false;
    void showPicture();
    bool inImagesFolder() const;
    void handOver(const QString& fileName, const QString& folder);

    QPixmap m_picture;
    bool m_activated = false;
};
