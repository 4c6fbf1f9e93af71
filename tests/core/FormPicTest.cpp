// The picture picker and viewer.
#include "tests/support/Keyboard.h"
#include "tests/support/MainFixture.h"

#include "core/FormPic.h"
#include "core/PickerTargets.h"
#include "platform/ui/FileListBoxes.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The product editor's picture boxes.
struct FakeProduct final : IPictureTarget {
    // Each hand-over appends two entries, the file name and then the folder, so one hand-over
    // gives a list of two.
    QStringList taken; // name, folder of each hand-over
    void TakePicture(const QString& fileName, const QString& folder) override { taken << fileName << folder; }
};

const QString kCopyQuestion =
    QStringLiteral("This image is not in your image folder. Do you want me to copy it to this folder?");
const QString kBadPicture = QStringLiteral("There is a Problem with this Picture!");

// Builds three folders for the picker: store/images with one picture, photos with pictures, a
// broken file and non-pictures, and pictureviewer with one picture for the viewer.
class FormPicTest : public test::MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        picture("store/images/inside.png", Qt::red);
        picture("photos/Sofa.PNG", Qt::blue);
        picture("photos/chair.bmp", Qt::green);
        picture("pictureviewer/show.jpg", Qt::yellow);
        file("photos/Broken.jpg", "not a picture");
        file("photos/chart.WMF", "a metafile");
        file("photos/notes.txt", "text");
    }

    // Saves a 40 by 30 image filled with one colour, so the colour of pixel (0,0) later shows
    // which picture is on display.
    void picture(const QString& relative, Qt::GlobalColor colour) {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path(relative)));
    }
    // Writes raw bytes. This gives files with picture extensions that cannot be read as pictures,
    // and files that are not pictures at all.
    void file(const QString& relative, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Returns the marker "<missing>" when the file cannot be opened, so a missing file never
    // matches real contents.
    QByteArray bytes(const QString& relative) {
        QFile f(path(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // A picker for the product, shown and activated.
    std::unique_ptr<FormPic> picker() {
        auto p = std::make_unique<FormPic>();
        p->srcTarget = &product;
        p->show();
        return p;
    }
    // Chooses the file as a click in the file list would, in the folder given.
    static void choose(FormPic& p, const QString& folder, const QString& name) {
        ASSERT_TRUE(p.Dir1->SetPath(folder));
        ASSERT_TRUE(p.File1->SetPath(folder));
        const auto found = p.File1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        p.File1->setCurrentItem(found[0]);
    }
    // The image folder with a trailing slash, the form in which it is handed to TakePicture.
    QString images() const { return path("store/images") + QLatin1Char('/'); }

    FakeProduct product;
};

} // namespace

// The picker opens at store/images and offers Use (Command2) and Delete. The viewer opens
// maximised at pictureviewer and hides both of them.
TEST_F(FormPicTest, PickerOpensAtTheImageFolderAndViewerMaximisedAtItsOwnWithoutUseOrDelete) {
    auto p = picker();
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Veltora Picture Viewer"));
    EXPECT_EQ(p->Dir1->Path(), path("store/images"));
    EXPECT_EQ(p->Drive1->Drive(), QStringLiteral("/"));
    EXPECT_EQ(p->File1->FileNames(), QStringList{"inside.png"});
    EXPECT_FALSE(p->Command2->isHidden());
    EXPECT_FALSE(p->CMDDELETE->isHidden());
    for (QLineEdit* hidden : {p->Text1, p->Text2})
        EXPECT_TRUE(hidden->isHidden());

    // Every picture format whatever the case of its name; other files are not listed.
    p->Dir1->SetPath(path("photos"));
    p->File1->SetPath(path("photos"));
    // Names are sorted without regard to case, and matched against picture extensions in any case.
    // notes.txt is left out.
    EXPECT_EQ(p->File1->FileNames(), QStringList({"Broken.jpg", "chair.bmp", "chart.WMF", "Sofa.PNG"}));

    FormPic viewer;
    viewer.OpenAsViewer();
    viewer.show();
    EXPECT_EQ(viewer.Dir1->Path(), path("pictureviewer"));
    EXPECT_EQ(viewer.File1->FileNames(), QStringList{"show.jpg"});
    EXPECT_TRUE(viewer.Command2->isHidden());
    EXPECT_TRUE(viewer.CMDDELETE->isHidden());
    EXPECT_TRUE(viewer.windowState() & Qt::WindowMaximized);

    // A folder that is not there leaves the lists at the program folder.
    QDir(path("pictureviewer")).removeRecursively();
    FormPic noFolder;
    noFolder.OpenAsViewer();
    noFolder.show();
    EXPECT_EQ(noFolder.Dir1->Path(), home());
}

// Broken.jpg raises one OK-only message. Its name is still recorded, and since nothing was shown
// before it the picture stays empty.
TEST_F(FormPicTest, AChosenPictureIsShownAndOneThatCannotBeReadKeepsThePictureBefore) {
    auto p = picker();
    prompts().answerMsg(vb::vbOK);
    choose(*p, path("photos"), QStringLiteral("Broken.jpg"));
    EXPECT_EQ(p->Text2->text(), QStringLiteral("Broken.jpg"));
    EXPECT_TRUE(p->Open->pixmap().isNull());

    // The down arrow shows the next picture.
    QTest::keyClick(p->File1, Qt::Key_Down);
    EXPECT_EQ(p->lblFile->text(), path("photos/chair.bmp"));
    EXPECT_EQ(p->Text1->text(), path("photos") + QLatin1Char('/'));
    EXPECT_EQ(p->Text2->text(), QStringLiteral("chair.bmp"));
    ASSERT_FALSE(p->Open->pixmap().isNull());
    EXPECT_EQ(p->Open->pixmap().toImage().pixelColor(0, 0), QColor(Qt::green));

    // A metafile cannot be shown here: the chair stays.
    prompts().answerMsg(vb::vbOK);
    QTest::keyClick(p->File1, Qt::Key_Down);
    EXPECT_EQ(p->Text2->text(), QStringLiteral("chart.WMF"));
    EXPECT_EQ(p->lblFile->text(), path("photos/chart.WMF"));
    EXPECT_EQ(p->Open->pixmap().toImage().pixelColor(0, 0), QColor(Qt::green));

    EXPECT_EQ(prompts().messages(), QStringList({kBadPicture, kBadPicture}));
    EXPECT_EQ(prompts().shown()[0].style, vb::vbOKOnly);
}

// A picture already in store/images is handed over at once, with no question, and the picker
// closes as Accepted.
TEST_F(FormPicTest, APictureInTheImageFolderIsUsedWithoutAQuestion) {
    auto p = picker();
    choose(*p, path("store/images"), QStringLiteral("inside.png"));
    p->Command2->click();
    EXPECT_EQ(product.taken, QStringList({"inside.png", images()}));
    EXPECT_EQ(p->result(), QDialog::Accepted);
    EXPECT_TRUE(prompts().shown().empty());

    // The same folder reached through a link is the image folder too.
    product.taken.clear();
    // alias is a link to store/images. The picture still counts as in the image folder, and the
    // folder is handed on as the alias path, not the resolved one.
    QFile::link(path("store/images"), path("alias"));
    auto q = picker();
    choose(*q, path("alias"), QStringLiteral("inside.png"));
    q->Command2_Click();
    EXPECT_EQ(product.taken, QStringList({"inside.png", path("alias/")}));
    EXPECT_TRUE(prompts().shown().empty());
}

// No to the copy question copies nothing and leaves the picker open. Yes copies the file byte for
// byte, hands over the image folder, and hides the picker.
TEST_F(FormPicTest, APictureFromElsewhereIsCopiedAfterYesAndTheProductNamesTheCopy) {
    auto p = picker();
    choose(*p, path("photos"), QStringLiteral("Sofa.PNG"));
    prompts().answerMsg(vb::vbNo);
    p->Command2_Click();
    EXPECT_EQ(prompts().shown().back().prompt, kCopyQuestion);
    EXPECT_EQ(prompts().shown().back().title, QStringLiteral("Transfer Image"));
    EXPECT_EQ(prompts().shown().back().style, vb::vbQuestion | vb::vbYesNo | vb::vbDefaultButton2);
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(product.taken.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path("store/images/Sofa.PNG")));

    prompts().answerMsg(vb::vbYes);
    p->Command2_Click();
    EXPECT_EQ(bytes("store/images/Sofa.PNG"), bytes("photos/Sofa.PNG"));
    EXPECT_EQ(product.taken, QStringList({"Sofa.PNG", images()}));
    EXPECT_FALSE(p->isVisible());

    // A first picture makes the image folder.
    QDir(path("store/images")).removeRecursively();
    product.taken.clear();
    auto q = picker();
    choose(*q, path("photos"), QStringLiteral("chair.bmp"));
    prompts().answerMsg(vb::vbYes);
    q->Command2_Click();
    EXPECT_EQ(bytes("store/images/chair.bmp"), bytes("photos/chair.bmp"));
    EXPECT_EQ(product.taken, QStringList({"chair.bmp", images()}));
}

// A name clash asks a second question. Yes then No keeps the old bytes. Yes twice replaces the
// file.
TEST_F(FormPicTest, ASameNamedPictureInTheImageFolderIsReplacedOnlyAfterASecondYes) {
    file("store/images/Sofa.PNG", "the old sofa");
    const QString replace =
        QStringLiteral("There is already a picture called \"Sofa.PNG\" in your image folder. "
                       "Do you want to replace it with this one?");
    auto p = picker();
    choose(*p, path("photos"), QStringLiteral("Sofa.PNG"));
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbNo);
    p->Command2_Click();
    EXPECT_EQ(prompts().messages(), QStringList({kCopyQuestion, replace}));
    EXPECT_EQ(prompts().shown()[1].style, vb::vbQuestion | vb::vbYesNo | vb::vbDefaultButton2);
    EXPECT_EQ(bytes("store/images/Sofa.PNG"), QByteArray("the old sofa"));
    EXPECT_TRUE(product.taken.isEmpty());
    EXPECT_TRUE(p->isVisible());

    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbYes);
    p->Command2_Click();
    EXPECT_EQ(bytes("store/images/Sofa.PNG"), bytes("photos/Sofa.PNG"));
    EXPECT_EQ(product.taken, QStringList({"Sofa.PNG", images()}));
}

// Each case resets store, makes Sofa.PNG again and chooses it, then spoils the copy after the
// choice so the list still holds the file. The copy question gets Yes, and the failure gets a
// critical message whose text starts with the fixed line and a newline.
TEST_F(FormPicTest, AFailedCopyIsReportedAndTheProductKeepsItsPicture) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"the picture went away", [this] { QFile::remove(path("photos/Sofa.PNG")); }},
        {"the image folder cannot be made",
         [this] {
             QDir(path("store")).removeRecursively();
             // A plain file named store stands where the folder is needed, so the image folder
             // cannot be made.
             file("store", "a file where the folder should be");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(path("store")).removeRecursively();
        QFile::remove(path("store"));
        picture("photos/Sofa.PNG", Qt::blue);
        prompts().clear();
        product.taken.clear();
        auto p = picker();
        choose(*p, path("photos"), QStringLiteral("Sofa.PNG"));
        c.spoil();
        prompts().answerMsg(vb::vbYes);
        prompts().answerMsg(vb::vbOK);
        p->Command2_Click();
        ASSERT_EQ(prompts().shown().size(), 2u);
        EXPECT_TRUE(prompts().shown()[1].prompt.startsWith(
            QStringLiteral("The picture could not be copied to your image folder.\n")));
        EXPECT_EQ(prompts().shown()[1].style, vb::vbCritical);
        EXPECT_TRUE(product.taken.isEmpty());
        EXPECT_TRUE(p->isVisible());
        EXPECT_FALSE(QFileInfo(path("store/images/Sofa.PNG")).isFile());
    }
}

// photos/inside.png links to the picture already in the image folder. Yes is queued in case the
// copy question appears. The target's bytes must be unchanged, and the image folder is handed
// over.
TEST_F(FormPicTest, APictureLinkedIntoTheImageFolderUnderItsOwnNameIsNotCopiedOntoItself) {
    QFile::link(path("store/images/inside.png"), path("photos/inside.png"));
    const QByteArray before = bytes("store/images/inside.png");
    auto p = picker();
    choose(*p, path("photos"), QStringLiteral("inside.png"));
    prompts().answerMsg(vb::vbYes);
    p->Command2_Click();
    EXPECT_EQ(bytes("store/images/inside.png"), before);
    EXPECT_EQ(product.taken, QStringList({"inside.png", images()}));
}

// No keeps the file. Yes deletes it, shows an information message, removes it from the list and
// clears the picture. A file removed from under the list produces a critical message and leaves
// the Sofa picture on display.
TEST_F(FormPicTest, DeleteAsksThenConfirmsAndAFailureIsReported) {
    auto p = picker();
    choose(*p, path("photos"), QStringLiteral("chair.bmp"));
    prompts().answerMsg(vb::vbNo);
    p->CMDDELETE->click();
    EXPECT_TRUE(QFileInfo::exists(path("photos/chair.bmp")));
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].prompt, QStringLiteral("Delete this image. Are you sure?"));
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Delete Image"));
    EXPECT_EQ(prompts().shown()[0].style, vb::vbQuestion | vb::vbYesNo | vb::vbDefaultButton2);

    prompts().clear();
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    p->CMDDELETE_Click();
    EXPECT_FALSE(QFileInfo::exists(path("photos/chair.bmp")));
    EXPECT_EQ(prompts().messages(), QStringList({"Delete this image. Are you sure?", "Image deleted"}));
    EXPECT_EQ(prompts().shown()[1].style, vb::vbInformation);
    EXPECT_FALSE(p->File1->FileNames().contains(QStringLiteral("chair.bmp")));
    EXPECT_TRUE(p->Open->pixmap().isNull());
    EXPECT_TRUE(p->isVisible());

    // A picture that cannot be deleted is reported and stays listed.
    prompts().clear();
    choose(*p, path("photos"), QStringLiteral("Sofa.PNG"));
    QFile::remove(path("photos/Sofa.PNG"));
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    p->CMDDELETE_Click();
    ASSERT_EQ(prompts().shown().size(), 2u);
    EXPECT_TRUE(prompts().shown()[1].prompt.startsWith(QStringLiteral("The image could not be deleted.\n")));
    EXPECT_EQ(prompts().shown()[1].style, vb::vbCritical);
    EXPECT_FALSE(p->Open->pixmap().isNull());
}

// The menu opens the viewer through the modal handler. WhenModal runs inside exec, and Alt+C
// presses "&Close", which ends exec. No handler left over shows that the viewer was opened.
TEST_F(FormPicTest, TheMenuOpensTheViewerAndTheKeysWalkThroughThePictures) {
    start();
    ui::PushModalHandler([this](QDialog& d) {
        test::WhenModal([this](QWidget& w) {
            auto& pic = static_cast<FormPic&>(w);
            EXPECT_TRUE(pic.IsViewer());
            EXPECT_TRUE(pic.isMaximized());
            EXPECT_TRUE(pic.Command2->isHidden());
            pic.File1->setFocus();
            QTest::keyClick(pic.File1, Qt::Key_Down);
            EXPECT_EQ(pic.lblFile->text(), path("pictureviewer/show.jpg"));
            EXPECT_FALSE(pic.Open->pixmap().isNull());
            QTest::keyClick(&pic, Qt::Key_C, Qt::AltModifier); // "&Close"
        });
        return d.exec();
    });
    main->mnuShowPictures_Click();
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
}
