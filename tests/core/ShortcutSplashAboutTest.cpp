// The shortcut window, the splash and the about box.
#include "tests/support/MainFixture.h"

#include "core/frmAbout.h"
#include "core/frmShortcuts.h"
#include "core/frmSplash.h"
#include "platform/runtime/AppInfo.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KeyedToolBar.h"

#include <QAction>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>

using test::MainFixture;

namespace {

// Looks the shortcut window up in the form registry by name; the cast yields null when no form of
// that name, or one of another type, is found.
frmShortcuts* shortcutWindow() {
    return qobject_cast<frmShortcuts*>(ui::FindForm(QStringLiteral("frmShortcuts")));
}

// One toolbar button as the tests see it: caption, image index and key; the defaulted == lets
// EXPECT_EQ compare whole faces.
struct ButtonFace {
    QString caption;
    int image;
    QString key;
    bool operator==(const ButtonFace&) const = default;
};

// Reads the three parts from the main window's toolbar for the given button index.
ButtonFace face(Main& main, int button) {
    return {main.tbMenu->Button(button)->text(), main.tbMenu->Image(button), main.tbMenu->Key(button)};
}

} // namespace

// Each entry is recorded as key, caption and image index joined by "|", in list order, so the test
// checks order as well as content.
TEST_F(MainFixture, ShortcutEntries) {
    start();
    const QListWidget* list = shortcutWindow()->lvMenu;
    QStringList got;
    for (int i = 0; i < list->count(); ++i)
        got << QStringLiteral("%1|%2|%3")
                   .arg(frmShortcuts::EntryKey(list->item(i)), list->item(i)->text())
                   .arg(frmShortcuts::EntryImage(list->item(i)));
    EXPECT_EQ(got, (QStringList{"FrmCurtains|Orders F2|16", "frmProduct|Product List F3|6",
                                "frmCustomer|Customer Records F4|1", "frmSupplier|Suppliers Records F5|21",
                                "frmCategories|Description List|5", "frmDiary|Curtain Pricing Groups|34"}));

    // A double-click opens the entry's window as a maximised child.
    shortcutWindow()->lvMenu_DblClick(list->item(2));
    QWidget* customers = ui::FindForm(QStringLiteral("frmCustomer"));
    ASSERT_NE(customers, nullptr);
    EXPECT_EQ(main->ActiveChild(), customers);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(customers->parentWidget())->isMaximized());
}

// In each view the arrow keys move between the icons and Enter opens the chosen one, as a
// double-click does: the two windows no menu item opens are reached by keys alone.
TEST_F(MainFixture, ShortcutIconsAreChosenWithTheArrowsAndOpenedWithEnter) {
    start();
    frmShortcuts& window = *shortcutWindow();
    QListWidget* list = window.lvMenu;
    // The arrow that heads from one icon towards another, as the user sees them.
    const auto arrowTowards = [list](const QListWidgetItem* from, const QListWidgetItem* to) {
        const QPoint a = list->visualItemRect(from).center();
        const QPoint b = list->visualItemRect(to).center();
        if (std::abs(b.y() - a.y()) > list->visualItemRect(from).height() / 2)
            return b.y() > a.y() ? Qt::Key_Down : Qt::Key_Up;
        return b.x() > a.x() ? Qt::Key_Right : Qt::Key_Left;
    };
    // Every view and both entries are tried, so movement is checked in each layout.
    for (auto view : {frmShortcuts::lvwIcon, frmShortcuts::lvwSmallIcon, frmShortcuts::lvwList}) {
        for (const char* key : {"frmCategories", "frmDiary"}) {
            SCOPED_TRACE(testing::Message() << "view " << view << ", " << key);
            // Ctrl+F1 brings the shortcut window back to the front after the previous pass opened
            // another window.
            press(QKeySequence(QStringLiteral("Ctrl+F1"))); // "Show Shortcut Menu"
            ASSERT_EQ(main->ActiveChild(), &window);
            window.SetView(view);
            settle();
            QWidget* keys = QApplication::focusWidget();
            // Key presses go to whatever has focus, so the list itself must hold it for the arrows
            // to reach it.
            ASSERT_EQ(keys, list);
            QListWidgetItem* target = nullptr;
            for (int i = 0; i < list->count(); ++i)
                if (frmShortcuts::EntryKey(list->item(i)) == QLatin1String(key))
                    target = list->item(i);
            ASSERT_NE(target, nullptr);
            // At most ten presses, and each must change the current item, so an arrow that goes
            // nowhere or wanders fails the test instead of looping.
            for (int presses = 0; list->currentItem() != target && presses < 10; ++presses) {
                QListWidgetItem* before = list->currentItem();
                ASSERT_NE(before, nullptr);
                QTest::keyClick(keys, arrowTowards(before, target));
                ASSERT_NE(list->currentItem(), before) << "the arrow moved nowhere";
            }
            ASSERT_EQ(list->currentItem(), target);
            // Return on the chosen icon must open the window named by its key and make it active.
            QTest::keyClick(keys, Qt::Key_Return);
            QWidget* opened = ui::FindForm(QString::fromLatin1(key));
            ASSERT_NE(opened, nullptr);
            EXPECT_EQ(main->ActiveChild(), opened);
        }
    }
}

// Each view draws every picture at its own size, and the large-icon view gives every
// caption room for two whole lines instead of cutting it short.
TEST_F(MainFixture, ShortcutViewsDrawWholePicturesAndCaptions) {
    start();
    frmShortcuts& window = *shortcutWindow();
    QListWidget* list = window.lvMenu;
    for (auto view : {frmShortcuts::lvwIcon, frmShortcuts::lvwSmallIcon, frmShortcuts::lvwList}) {
        window.SetView(view);
        // QIcon::actualSize never returns more than the requested size, so equality means each
        // picture fills the view's icon size.
        const QSize iconSize = list->iconSize();
        for (int i = 0; i < list->count(); ++i)
            EXPECT_EQ(list->item(i)->icon().actualSize(iconSize), iconSize)
                << "view " << view << ", " << list->item(i)->text().toStdString();
    }

    window.SetView(frmShortcuts::lvwIcon);
    EXPECT_TRUE(list->wordWrap());
    const QSize grid = list->gridSize();
    const QFontMetrics metrics = list->fontMetrics();
    for (int i = 0; i < list->count(); ++i) {
        const QString text = list->item(i)->text();
        // The caption is measured wrapped to the grid width less 4 pixels inside a tall rectangle,
        // giving the height the wrapped text needs; together with the icon's height it must fit in
        // the grid cell.
        const QRect needed = metrics.boundingRect(QRect(0, 0, grid.width() - 4, 1000),
                                                  Qt::TextWordWrap | Qt::AlignHCenter, text);
        EXPECT_LE(needed.width(), grid.width() - 4) << text.toStdString();
        EXPECT_LE(list->iconSize().height() + needed.height(), grid.height()) << text.toStdString();
    }
}

TEST_F(MainFixture, ShortcutWindowLendsTwoVerbsWhileActive) {
    start();
    EXPECT_EQ(main->ActiveChild(), shortcutWindow());
    // While the shortcut window is active, buttons 3 and 4 keep their keys "New" and "Edit" but
    // show the guide and the about box with images 18 and 11.
    EXPECT_EQ(face(*main, 3), (ButtonFace{QStringLiteral("User's Guide"), 18, QStringLiteral("New")}));
    EXPECT_EQ(face(*main, 4), (ButtonFace{QStringLiteral("About"), 11, QStringLiteral("Edit")}));
    // The guide's picture asks a question; it is not in the red of an error.
    const QImage guide = main->tbMenu->Button(3)->icon().pixmap(16, 16).toImage();
    ASSERT_FALSE(guide.isNull());
    // Counts opaque, strongly red pixels; the 16 by 16 picture must hold fewer than a twentieth of
    // its 256 pixels that way, that is fewer than 12.
    int red = 0;
    for (int y = 0; y < guide.height(); ++y)
        for (int x = 0; x < guide.width(); ++x) {
            const QColor c = guide.pixelColor(x, y);
            red += c.alpha() > 128 && c.red() > 150 && c.green() < 110 && c.blue() < 110;
        }
    EXPECT_LT(red, guide.width() * guide.height() / 20);
    EXPECT_EQ(main->mnuRACN->text(), QStringLiteral("User's Guide"));
    EXPECT_EQ(main->mnuRAES->text(), QStringLiteral("About"));
    // Buttons 5 to 9 stay hidden while the shortcut window is active.
    for (int b = 5; b <= 9; ++b)
        EXPECT_FALSE(main->tbMenu->Button(b)->isVisible()) << b;

    // Ctrl+F2 opens the user's guide, Ctrl+F3 the splash as an about box.
    WriteINI(QStringLiteral("Web"), QStringLiteral("Host"), QStringLiteral("vendor.test"),
             QStringLiteral("veltora.ini"));
    // The Web Host setting written to veltora.ini just above becomes the host of the support
    // address the shell fake receives.
    press(QKeySequence(QStringLiteral("Ctrl+F2")));
    EXPECT_EQ(shellFake->urls, QStringList{QStringLiteral("http://vendor.test/support/")});
    // The check on the splash is set up before Ctrl+F3 shows it; as an about box its loader is
    // off, its unload timer idle and its first button hidden.
    closeModal(QStringLiteral("frmSplash"), [](QDialog& d) {
        auto& splash = static_cast<frmSplash&>(d);
        EXPECT_TRUE(splash.DisableLoader);
        EXPECT_FALSE(splash.tmrUnload.isActive());
        EXPECT_FALSE(splash.Command1->isVisible());
    });
    press(QKeySequence(QStringLiteral("Ctrl+F3")));

    // Another child becomes active: the plain faces come back, the captions without "&".
    main->ShowChild(QStringLiteral("frmProduct"));
    EXPECT_EQ(face(*main, 3), (ButtonFace{QStringLiteral("New"), 1, QStringLiteral("New")}));
    EXPECT_EQ(face(*main, 4), (ButtonFace{QStringLiteral("Edit"), 2, QStringLiteral("Edit")}));
    EXPECT_EQ(main->mnuRACN->text(), QStringLiteral("Create New"));
    EXPECT_EQ(main->mnuRAES->text(), QStringLiteral("Edit Selected"));
    EXPECT_TRUE(main->tbMenu->Button(5)->isVisible()); // the product list's own verbs
}

TEST_F(MainFixture, ShortcutWindowCannotBeClosed) {
    start();
    // The MDI frame refuses to close and has no minimise button; closing all children with
    // UnloadChilds also leaves the window registered.
    auto* frame = qobject_cast<QMdiSubWindow*>(shortcutWindow()->parentWidget());
    EXPECT_FALSE(frame->close());
    settle();
    ASSERT_NE(shortcutWindow(), nullptr);
    EXPECT_TRUE(shortcutWindow()->isVisible());
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
    main->UnloadChilds();
    settle();
    EXPECT_NE(shortcutWindow(), nullptr);
}

TEST_F(MainFixture, HelpMenuShowsTheSplash) {
    start();
    // Two splashes are handled in turn, the menu item's and the credits item's; Credits on the
    // latter raises an information message, the second message shown.
    closeModal(QStringLiteral("frmSplash"), [](QDialog& d) {
        auto& splash = static_cast<frmSplash&>(d);
        EXPECT_TRUE(splash.DisableLoader);
        EXPECT_FALSE(splash.Command1->isVisible());
    });
    main->MenuItem(QStringLiteral("mnuShowSplash"))->trigger();
    closeModal(QStringLiteral("frmSplash"), [this](QDialog& d) {
        auto& splash = static_cast<frmSplash&>(d);
        EXPECT_TRUE(splash.DisableLoader);
        EXPECT_FALSE(splash.Command1->isHidden());
        // Answered before the click so the credits message returns at once.
        prompts().answerMsg(vb::vbOK);
        splash.Command1->click(); // "Credits"
    });
    main->mnuAboutCredits_Click();
    ASSERT_EQ(prompts().shown().size(), 2u);
    EXPECT_EQ(prompts().shown()[1].style, vb::vbInformation);
}

// Form_Load fills in the version and starts the 6000 ms unload timer; the first tick only counts,
// and the second closes the splash, stops the timer and sets the count back to 0, about twelve
// seconds after loading.
TEST(Splash, ClosesItselfAtTheSecondTick) {
    frmSplash splash;
    int closed = 0;
    QObject::connect(&splash, &QDialog::finished, &splash, [&closed] { ++closed; });
    splash.Form_Load();
    EXPECT_EQ(splash.lblVersion->text(), QStringLiteral("Version ") + rt::AppVersion());
    EXPECT_TRUE(splash.tmrUnload.isActive());
    EXPECT_EQ(splash.tmrUnload.interval(), 6000);
    splash.tmrUnload_Timer();
    EXPECT_EQ(closed, 0);
    splash.tmrUnload_Timer();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(splash.tmrUnload.isActive());
    EXPECT_EQ(splash.Ticks(), 0);
}

// With DisableLoader set before Form_Load the timer never starts, and even ticks delivered by hand
// do not close the box.
TEST(Splash, ShownAsAboutBoxStaysPastTwelveSeconds) {
    frmSplash splash;
    int closed = 0;
    QObject::connect(&splash, &QDialog::finished, &splash, [&closed] { ++closed; });
    splash.DisableLoader = true;
    splash.Form_Load();
    EXPECT_FALSE(splash.tmrUnload.isActive());
    for (int i = 0; i < 3; ++i)
        splash.tmrUnload_Timer();
    EXPECT_EQ(closed, 0);
}

// A mouse release, a key release and the second button each close the splash exactly once and stop
// its timer; a fresh splash is built for each way.
TEST(Splash, ClickKeyOrClearClosesAtOnce) {
    const std::function<void(frmSplash&)> ways[] = {
        [](frmSplash& s) {
            QMouseEvent click(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                              Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&s, &click);
        },
        [](frmSplash& s) {
            QKeyEvent key(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QApplication::sendEvent(&s, &key);
        },
        [](frmSplash& s) { s.Command2->click(); },
    };
    for (const auto& way : ways) {
        frmSplash splash;
        int closed = 0;
        QObject::connect(&splash, &QDialog::finished, &splash, [&closed] { ++closed; });
        splash.Form_Load();
        way(splash);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(splash.tmrUnload.isActive());
    }
}

// A fixed-size white dialog with no minimise or maximise button; 4500 x 4320 twips at 15 twips per
// pixel are 300 x 288. A plain key press leaves it open, while Escape finishes it once and hides
// it.
TEST(About, FixedWhiteBoxThatEscCloses) {
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(about.size(), QSize(300, 288)); // 4500 x 4320 twips
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_FALSE(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(about.palette().color(QPalette::Window), QColor(Qt::white));
    about.show();
    int closed = 0;
    QObject::connect(&about, &QDialog::finished, &about, [&closed] { ++closed; });
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&about, &other);
    EXPECT_EQ(closed, 0);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&about, &esc);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(about.isVisible());
}
