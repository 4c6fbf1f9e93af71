// The help window.
#include "tests/support/MainFixture.h"

#include "core/frmHelpFiles.h"
#include "core/frmSplash.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

namespace {

class HelpFilesTest : public test::MainFixture {
protected:
    // The main window started, with the help window open as its active child.
    frmHelpFiles& openHelp() {
        start();
        main->ShowChild(QStringLiteral("frmHelpFiles"));
        auto* help = qobject_cast<frmHelpFiles*>(ui::FindForm(QStringLiteral("frmHelpFiles")));
        EXPECT_NE(help, nullptr);
        EXPECT_EQ(main->ActiveChild(), help);
        return *help;
    }

    QStringList openedFormKeys() const {
        QStringList keys;
        for (int i = 0; i < main->lvWin->topLevelItemCount(); ++i)
            keys << main->lvWin->topLevelItem(i)->data(0, Qt::UserRole).toString();
        return keys;
    }

    // Captions and pictures of the toolbar's New and Edit buttons, captions of their "&Action" items.
    QStringList faces() const {
        return {main->tbMenu->Button(3)->text(), QString::number(main->tbMenu->Image(3)),
                main->tbMenu->Button(4)->text(), QString::number(main->tbMenu->Image(4)),
                main->mnuRACN->text(),           main->mnuRAES->text()};
    }

    QStringList visibleButtons() const {
        QStringList shown;
        for (int b = 3; b <= 9; ++b)
            if (main->tbMenu->Button(b)->isVisible())
                shown << main->tbMenu->Key(b);
        return shown;
    }

    const QStringList guideFaces = {"User's Guide", "18", "About", "11", "User's Guide", "About"};
    const QStringList plainFaces = {"New", "1", "Edit", "2", "Create New", "Edit Selected"};
};

struct Document {
    int index;
    QString caption;
    QString file;
};

const Document kDocuments[] = {
    {0, "General", "General.RTF"},
    {1, "Getting Started", "Getting Started.RTF"},
    {4, "Estimating Database", "Estimating and Orders.RTF"},
    {5, "Sales Invoicing", "Sales Invoicing.RTF"},
    {6, "What's New", "Whats new.RTF"},
    {8, "Suppilers Database", "Suppliers Database.RTF"},
    {9, "Suppliers Books", "Suppliers Books.RTF"},
    {10, "Using Wizards", "Using Wizards.RTF"},
    {11, "Business Info", "Business Info.RTF"},
    {12, "Pricing Groups", "pricing groups.RTF"},
};

} // namespace

TEST_F(HelpFilesTest, EveryDocumentOpensFromItsButton) {
    seedResources();
    frmHelpFiles help;
    EXPECT_EQ(help.Command1.keys(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12}));
    EXPECT_EQ(help.Command1[2]->text(), QStringLiteral("ONLINE HELP"));
    EXPECT_EQ(help.Command1[3]->text(), QStringLiteral("Online Support"));
    const QString opened = help.RichTextBox2->Text();
    for (const Document& d : kDocuments) {
        SCOPED_TRACE(d.file.toStdString());
        ui::RichTextBox expected;
        ASSERT_TRUE(expected.LoadFile(path(QStringLiteral("HELP/") + d.file)));
        ASSERT_FALSE(expected.Text().trimmed().isEmpty());
        if (d.index == 0) {
            EXPECT_EQ(opened, expected.Text()); // the window opens on the general page
        }
        EXPECT_EQ(help.Command1[d.index]->text(), d.caption);
        help.Command1[d.index]->click();
        EXPECT_EQ(help.RichTextBox2->Text(), expected.Text());
    }
}

TEST_F(HelpFilesTest, MissingDocumentSaysSo) {
    seedResources();
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("HELP/General.RTF"))));
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("HELP/Sales Invoicing.RTF"))));
    frmHelpFiles help; // opening on a missing page asks nothing
    EXPECT_TRUE(help.RichTextBox2->Text().startsWith(
        QStringLiteral("The help document \"HELP\\General.RTF\" could not be opened: ")));
    help.Command1[5]->click();
    EXPECT_TRUE(help.RichTextBox2->Text().startsWith(
        QStringLiteral("The help document \"HELP\\Sales Invoicing.RTF\" could not be opened: ")));
    help.Command1[1]->click(); // the others still open
    EXPECT_FALSE(help.RichTextBox2->Text().contains(QStringLiteral("could not be opened")));
}

TEST_F(HelpFilesTest, WebButtonsOpenTheVendorPages) {
    WriteINI(QStringLiteral("Web"), QStringLiteral("Host"), QStringLiteral("vendor.test"),
             QStringLiteral("veltora.ini"));
    frmHelpFiles help;
    const QString shown = help.RichTextBox2->Text();
    help.Command1[2]->click();
    help.Command1[3]->click();
    EXPECT_EQ(shellFake->urls, (QStringList{QStringLiteral("http://vendor.test/veltora2.htm"),
                                            QStringLiteral("http://vendor.test/faqs.htm")}));
    EXPECT_EQ(help.RichTextBox2->Text(), shown);
}

TEST_F(HelpFilesTest, KeepsItsMinimumSize) {
    struct Case {
        QSize asked, kept; // twips
    };
    const Case cases[] = {
        {{5000, 3000}, {9195, 4500}},
        {{12000, 3000}, {12000, 4500}},
        {{5000, 6000}, {9195, 6000}},
        {{12000, 6000}, {12000, 6000}},
    };
    frmHelpFiles help;
    help.show();
    for (const Case& c : cases) {
        help.resize(ui::TwipsToPixels(c.asked));
        EXPECT_EQ(help.size(), ui::TwipsToPixels(c.kept)) << c.asked.width() << "x" << c.asked.height();
    }
}

TEST_F(HelpFilesTest, KeepsItsMinimumSizeInTheMainWindow) {
    frmHelpFiles& help = openHelp();
    auto* frame = qobject_cast<QMdiSubWindow*>(help.parentWidget());
    ASSERT_NE(frame, nullptr);
    // A main window with room for it (NothingIsCutAtTheLeastSize tries one without).
    main->showNormal();
    main->resize(1400, 1000);
    frame->showNormal();
    frame->resize(ui::TwipsToPixels(QSize(5000, 3000)));
    EXPECT_EQ(frame->size(), ui::TwipsToPixels(QSize(9195, 4500)));
}

// At its least size the window shows all it holds: alone it is no smaller than its
// controls need, and in the main window it also stays inside the client area, where a
// frame reaching past the edge would cut the document's text off.
TEST_F(HelpFilesTest, NothingIsCutAtTheLeastSize) {
    seedResources();
    const auto expectWhole = [](const QWidget& window) {
        EXPECT_GE(window.width(), window.minimumSizeHint().width());
        EXPECT_GE(window.height(), window.minimumSizeHint().height());
        for (const QWidget* w : window.findChildren<QPushButton*>()) {
            SCOPED_TRACE(w->objectName().toStdString());
            EXPECT_GE(w->width(), w->minimumSizeHint().width());
            EXPECT_TRUE(window.rect().contains(QRect(w->mapTo(&window, QPoint(0, 0)), w->size())));
        }
    };
    frmHelpFiles alone;
    alone.show();
    alone.resize(ui::TwipsToPixels(QSize(5000, 3000)));
    {
        SCOPED_TRACE("alone");
        expectWhole(alone);
    }

    frmHelpFiles& help = openHelp();
    auto* frame = qobject_cast<QMdiSubWindow*>(help.parentWidget());
    ASSERT_NE(frame, nullptr);
    QWidget* area = frame->mdiArea()->viewport();
    // A main window narrower than the help window's least size, as on a small screen.
    main->showNormal();
    main->resize(main->width() - area->width() + ui::TwipsToPixels(QSize(7000, 0)).width(), main->height());
    frame->showNormal();
    frame->move(0, 0);
    frame->resize(ui::TwipsToPixels(QSize(5000, 3000)));
    QApplication::processEvents();
    SCOPED_TRACE("in the main window");
    EXPECT_TRUE(area->rect().contains(frame->geometry()))
        << frame->geometry().right() << " past " << area->rect().right();
    expectWhole(help);
}

TEST_F(HelpFilesTest, LendsGuideAndAboutWhileActive) {
    frmHelpFiles& help = openHelp();
    EXPECT_EQ(openedFormKeys().count(QStringLiteral("frmHelpFiles")), 1);
    EXPECT_EQ(main->lvWin->currentItem()->text(0), QStringLiteral("Help Files"));
    EXPECT_EQ(visibleButtons(), (QStringList{"Edit", "Close"}));
    EXPECT_EQ(faces(), guideFaces);

    // Another child becomes active: its own verbs, the plain faces.
    main->ShowChild(QStringLiteral("frmProduct"));
    EXPECT_EQ(faces(), plainFaces);
    EXPECT_EQ(visibleButtons(), (QStringList{"New", "Edit", "Search", "Delete", "Refresh", "Close"}));

    // Its "Opened Forms" entry brings it back.
    main->lvWin->setCurrentItem(main->lvWin->topLevelItem(openedFormKeys().indexOf("frmHelpFiles")));
    main->lvWin_Click();
    EXPECT_EQ(main->ActiveChild(), &help);
    EXPECT_EQ(faces(), guideFaces);
    EXPECT_EQ(visibleButtons(), (QStringList{"Edit", "Close"}));
}

TEST_F(HelpFilesTest, Verbs) {
    frmHelpFiles& help = openHelp();
    const QString shown = help.RichTextBox2->Text();

    // "New" and verbs it does not know do nothing.
    for (const char* verb : {"New", "Search", "Delete", "Refresh", "Print"})
        help.CommandPass(QString::fromLatin1(verb));
    EXPECT_EQ(help.RichTextBox2->Text(), shown);
    EXPECT_TRUE(shellFake->urls.isEmpty());

    // "Edit" (the About button) shows the splash as an about box.
    closeModal(QStringLiteral("frmSplash"), [](QDialog& d) {
        auto& splash = static_cast<frmSplash&>(d);
        EXPECT_TRUE(splash.DisableLoader);
        EXPECT_FALSE(splash.tmrUnload.isActive());
    });
    main->tbMenu->Button(4)->trigger();
    EXPECT_EQ(main->ActiveChild(), &help);

    // "Close" unloads it with its "Opened Forms" entry, so the entry cannot reopen it.
    main->tbMenu->Button(9)->trigger();
    settle();
    EXPECT_EQ(ui::FindForm(QStringLiteral("frmHelpFiles")), nullptr);
    EXPECT_FALSE(openedFormKeys().contains(QStringLiteral("frmHelpFiles")));
}

TEST_F(HelpFilesTest, UnloadingGivesThePlainFacesBack) {
    // Without the shortcut window nothing else takes the verbs when the help window goes.
    build();
    main->show();
    main->ShowChild(QStringLiteral("frmHelpFiles"));
    QWidget* help = ui::FindForm(QStringLiteral("frmHelpFiles"));
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(faces(), guideFaces);
    main->tbMenu->Button(9)->trigger();
    settle();
    EXPECT_EQ(ui::FindForm(QStringLiteral("frmHelpFiles")), nullptr);
    EXPECT_EQ(faces(), plainFaces);
    EXPECT_TRUE(visibleButtons().isEmpty());
    EXPECT_FALSE(openedFormKeys().contains(QStringLiteral("frmHelpFiles")));
}
