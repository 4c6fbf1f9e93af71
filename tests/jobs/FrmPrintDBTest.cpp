// The document print window: the text it is handed, its preview and print, the word
// processor hand-off and the formatting toolbar.
#include "jobs/FrmPrintDB.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/RichTextBox.h"
#include "tests/jobs/LettersFixture.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTreeWidget>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

const QString kSummary = QStringLiteral("Curtain summary\nLined curtains, 2 widths\nPrice: 120.00");

class FrmPrintDBTest : public test::LettersFixture {
protected:
    void TearDown() override {
        qunsetenv("XDG_DATA_HOME");
        LettersFixture::TearDown();
    }
    // The window as the curtain wizard opens it: the mode and the summary, then shown;
    // `act` runs on it while it is open.
    void openFromWizard(const std::function<void(FrmPrintDB&)>& act) {
        ui::PushModalHandler([&act](QDialog& d) {
            auto& print = dynamic_cast<FrmPrintDB&>(d);
            print.show();
            act(print);
            print.Command1->click();
            return print.result();
        });
        main->ShowModalForm(QStringLiteral("FrmPrintDB"), [](QWidget& w) {
            qobject_cast<FrmPrintDB*>(&w)->OpenFor(QStringLiteral("curtainwizard"));
            w.findChild<ui::RichTextBox*>(QStringLiteral("RichTextBox1"))->SetText(kSummary);
        });
    }
    QStringList openedFiles() const {
        QStringList out;
        for (const QString& url : shellFake->urls)
            out << QUrl(url).toLocalFile();
        return out;
    }
};

TEST_F(FrmPrintDBTest, TheOpenerHandsTheModeAndPlainText) {
    FrmPrintDB print;
    print.OpenFor(QStringLiteral("curtainwizard"),
                  QStringLiteral("Customers Name: <b>A & B</b>\r\n\r\nOffice Use"));
    EXPECT_EQ(print.TxtTab->text(), "curtainwizard");
    // Markup-like characters stay as typed.
    EXPECT_EQ(print.RichTextBox1->toPlainText(),
              QStringLiteral("Customers Name: <b>A & B</b>\n\nOffice Use"));
}

TEST_F(FrmPrintDBTest, TheHandedTextStaysAndPrintsThroughThePreview) {
    const QString pdf = tmp(QStringLiteral("summary.pdf"));
    openFromWizard([&](FrmPrintDB& print) {
        EXPECT_EQ(print.windowTitle(), QStringLiteral("Print"));
        EXPECT_EQ(print.TxtTab->text(), QStringLiteral("curtainwizard"));
        EXPECT_FALSE(print.TxtTab->isVisible());
        EXPECT_EQ(print.RichTextBox1->Text(), kSummary);
        EXPECT_EQ(print.RichTextBox1->DefaultFont().family(), QStringLiteral("Arial"));
        EXPECT_EQ(print.RichTextBox1->DefaultFont().pointSize(), 9);
        // One preview: its print button prints this text; closing it shows nothing more.
        expectPreview([&](frmPreview& p) {
            EXPECT_EQ(p.btnPreview[0]->text(), QStringLiteral("Print Letter"));
            EXPECT_NEAR(InkOrigin(p.PageImage(0)).x(), 1400, 25);
            printFrom(p, pdf);
        });
        print.CmdPreviewPrint->click();
        EXPECT_EQ(print.RichTextBox1->Text(), kSummary);
    });
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Lined curtains, 2 widths"))) << text.toStdString();
    EXPECT_NEAR(InkOrigin(PdfPage(pdf)).x(), 1440, 25);
    // Printing opens no window, so "Opened Forms" gains no entry.
    EXPECT_TRUE(
        main->lvWin->findItems(QStringLiteral("Printing Editing Module"), Qt::MatchExactly).isEmpty());
}

// The name the opener hands is the one the printed document, and the PDF file offered for
// it, go by.
TEST_F(FrmPrintDBTest, TheHandedNameNamesThePrintedDocument) {
    const QString pdf = tmp(QStringLiteral("sheet.pdf"));
    ui::PushModalHandler([&](QDialog& d) {
        auto& print = dynamic_cast<FrmPrintDB&>(d);
        print.show();
        expectPreview([&](frmPreview& p) { printFrom(p, pdf); });
        print.CmdPreviewPrint->click();
        print.Command1->click();
        return print.result();
    });
    main->ShowModalForm(QStringLiteral("FrmPrintDB"), [](QWidget& w) {
        qobject_cast<FrmPrintDB*>(&w)->OpenFor(QStringLiteral("curtainwizard"), kSummary,
                                               QStringLiteral("Costing Sheet C20240315-57"));
    });
    EXPECT_EQ(prompts().savedFileNames(), QStringList{"Costing Sheet C20240315-57.pdf"});
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Lined curtains, 2 widths")));
}

// Formatting acts on the box, and the toolbar's Print previews what the box now holds.
TEST_F(FrmPrintDBTest, ToolbarFormatsTheBoxAndPreviewsIt) {
    FrmPrintDB print;
    print.RichTextBox1->SetText(QStringLiteral("Bold line"));
    QImage plain;
    expectPreview([&](frmPreview& p) { plain = p.PageImage(0).copy(); });
    print.tbToolBar->findChild<QAction*>(QStringLiteral("Print"))->trigger();
    print.RichTextBox1->SetSelStart(0);
    print.RichTextBox1->SetSelLength(4);
    print.tbToolBar->findChild<QAction*>(QStringLiteral("Bold"))->trigger();
    EXPECT_EQ(print.RichTextBox1->SelBold(), std::optional<bool>(true));
    QImage bold;
    expectPreview([&](frmPreview& p) { bold = p.PageImage(0).copy(); });
    print.tbToolBar->findChild<QAction*>(QStringLiteral("Print"))->trigger();
    EXPECT_GT(test::InkIn(bold, bold.rect()), test::InkIn(plain, plain.rect()));
    for (const char* key : {"New", "Open", "Save", "Save As", "Cut", "Copy", "Paste"})
        print.tbToolBar->findChild<QAction*>(QString::fromLatin1(key))->trigger();
    EXPECT_EQ(print.RichTextBox1->Text(), QStringLiteral("Bold line"));
}

TEST_F(FrmPrintDBTest, WordProcessorGetsThePlainTextEachTime) {
    FrmPrintDB print;
    print.RichTextBox1->SetText(QStringLiteral("Dear Zo\u00eb\r\nThank you"));
    print.RichTextBox1->SetSelStart(0);
    print.RichTextBox1->SetSelLength(4);
    print.RichTextBox1->SetSelBold(true);
    print.Command2->click();
    const QString file = path(QStringLiteral("temp.doc"));
    EXPECT_EQ(readFile(file), QByteArray("Dear Zo\xc3\xab\r\nThank you\r\n"));
    print.RichTextBox1->SetText(QStringLiteral("Second"));
    print.Command2->click();
    EXPECT_EQ(readFile(file), QByteArray("Second\r\n"));
    EXPECT_EQ(openedFiles(), QStringList({file, file}));
    // It holds a customer's name and address: only its owner reads it, even where an older
    // copy was readable by all.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    EXPECT_EQ(QFile::permissions(file) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), ownerOnly);
    ASSERT_TRUE(QFile::setPermissions(file, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    print.Command2->click();
    EXPECT_EQ(QFile::permissions(file) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), ownerOnly);
}

// A program folder that cannot take the file sends it to the user's own folder; when
// neither can, or no program opens it, the user is told.
TEST_F(FrmPrintDBTest, HandOffFailuresAreReported) {
    const QString user = tmp(QStringLiteral("data"));
    qputenv("XDG_DATA_HOME", user.toLocal8Bit());
    ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("temp.doc"))); // a folder in the file's place
    FrmPrintDB print;
    print.RichTextBox1->SetText(QStringLiteral("Letter"));
    print.Command2->click();
    const QString moved = user + QStringLiteral("/veltora-orvil/temp.doc");
    EXPECT_EQ(readFile(moved), QByteArray("Letter\r\n"));
    EXPECT_EQ(openedFiles(), QStringList{moved});

    ASSERT_TRUE(QFile::remove(moved));
    ASSERT_TRUE(QDir().mkpath(moved));
    prompts().answerMsg(vb::vbOK);
    print.Command2->click();
    EXPECT_TRUE(
        lastPrompt().startsWith(QStringLiteral("The document could not be written for the word processor: ")))
        << lastPrompt().toStdString();
    EXPECT_EQ(shellFake->urls.size(), 1);

    ASSERT_TRUE(QDir(moved).removeRecursively());
    shellFake->opens = false;
    prompts().answerMsg(vb::vbOK);
    print.Command2->click();
    EXPECT_TRUE(lastPrompt().startsWith(QStringLiteral("No program could open ") + moved));
}

} // namespace
