/*
 * Tests the engine that records the position and size of each named control on a form on its first
 * call and, on later calls, scales them by how far the form has grown or shrunk since. Positions
 * are counted in twips, 15 to a pixel here (600 px is 9000 twips), and divided as integers, so a
 * control can land a pixel short. The cases cover controls parked far off the form, windows parked
 * off the screen, a resize raised from inside the engine's own work, an MDI child window, and
 * placement saved and restored.
 */
#include "platform/ui/Resize.h"
#include "platform/ui/LineControl.h"
#include "platform/ui/ctrlLiner.h"
#include "tests/support/ProgramFolderTest.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A control that runs some code whenever it is resized, as a window's own resize
// handler would.
class ResizeWatcher : public QWidget {
public:
    using QWidget::QWidget;
    // Empty until a test sets it, so resizeEvent does nothing before then.
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent*) override {
        if (onResize)
            onResize();
    }
};

class ResizeTest : public test::ProgramFolderTest {
protected:
    // gtest builds a fresh fixture for each test, so every test starts with an engine that has
    // recorded no forms.
    ui::ResizeEngine engine;

    // A window 600 x 400 pixels (9000 x 6000 twips).
    std::unique_ptr<QWidget> form(const QString& name) {
        auto w = std::make_unique<QWidget>();
        w->setObjectName(name);
        w->resize(600, 400);
        return w;
    }
    // The parent owns the new control through Qt's parent chain, so the raw pointer needs no
    // delete. T must take a QWidget* parent.
    template <class T = QWidget> T* control(QWidget* parent, const QString& name, const QRect& pixels) {
        auto* c = new T(parent);
        c->setObjectName(name);
        c->setGeometry(pixels);
        return c;
    }
    // Processing events lets the show and its geometry settle before the engine reads any sizes.
    static void show(QWidget* w) {
        w->show();
        QApplication::processEvents();
    }
};

TEST_F(ResizeTest, ControlsKeepTheirProportionsWithIntegerDivision) {
    auto f = form("frmEditor");
    QWidget* text = control(f.get(), "txtEntry", QRect(66, 30, 40, 20)); // left 990, top 450 twips
    text->setProperty("Index", 0);
    QWidget* second = control(f.get(), "txtEntry", QRect(300, 200, 60, 40));
    second->setProperty("Index", 1);
    auto* line = new ui::LineControl(f.get());
    line->setObjectName("Line3");
    line->SetPoints(0, 1500, 9000, 1500);
    auto* liner = control<ui::ctrlLiner>(f.get(), "ctrlLiner1", QRect(0, 90, 600, 2));
    // A child with no object name is not recorded, as the expected list below shows.
    new QWidget(f.get()); // unnamed: not a control
    show(f.get());

    engine.ResizeForm(f.get()); // records; nothing moves
    EXPECT_EQ(text->geometry(), QRect(66, 30, 40, 20));
    QStringList recorded;
    for (const ui::ControlLayoutRec& r : engine.Controls())
        recorded << QStringLiteral("%1(%2)").arg(r.name).arg(r.index);
    // Each control with an Index property records that value; the others record -1. Controls are
    // listed in the order they were created.
    EXPECT_EQ(recorded, (QStringList{"txtEntry(0)", "txtEntry(1)", "Line3(-1)", "ctrlLiner1(-1)"}));

    f->resize(300, 300); // 50 % wide, 75 % high
    engine.ResizeForm(f.get());
    // left 990 * 50 \ 100 = 495 twips; top 450 * 75 \ 100 = 337; width 300; height 225.
    EXPECT_EQ(text->geometry(), QRect(33, 22, 20, 15));
    // The second box: its left of 4500 twips times 50 gives 2250 twips, or 150 px, and its top of
    // 3000 twips times 75 also gives 2250 twips, or 150 px.
    EXPECT_EQ(second->geometry(), QRect(150, 150, 30, 30));
    EXPECT_EQ(line->X2(), 4500);
    EXPECT_EQ(line->Y1(), 1125);
    EXPECT_EQ(liner->width(), 300);
    EXPECT_EQ(liner->Line2->X2(), 4500); // the liner's own lines follow its width

    f->resize(600, 400);
    engine.ResizeForm(f.get());
    // The exact first geometry comes back because each call scales the values recorded first, not
    // the shrunken ones. Starting from 33 px would lose the pixels cut off above.
    EXPECT_EQ(text->geometry(), QRect(66, 30, 40, 20));
    EXPECT_EQ(second->geometry(), QRect(300, 200, 60, 40));
}

TEST_F(ResizeTest, AParkedControlStaysParked) {
    auto f = form("frmParked");
    // -4980 px is -74700 twips.
    QWidget* hidden = control(f.get(), "cmdHidden", QRect(-4980, 30, 40, 20)); // left -74700 twips
    show(f.get());
    engine.ResizeForm(f.get());
    // The record holds a left of 300 twips, not -74700, so a parked control is not recorded at its
    // real place.
    EXPECT_EQ(engine.Controls().front().left, 300);

    // Shrinking, growing, near-zero and original sizes all leave the control far off the form.
    for (const QSize& size : {QSize(300, 400), QSize(1200, 400), QSize(30, 40), QSize(600, 400)}) {
        f->resize(size);
        engine.ResizeForm(f.get());
        EXPECT_LT(hidden->x(), -4900) << size.width();
    }
    EXPECT_EQ(hidden->x(), -4980);
}

TEST_F(ResizeTest, AResizeRaisedWhileTheEngineWorksDoesNotReEnter) {
    auto f = form("frmOuter");
    auto other = form("frmOther");
    auto* watcher = control<ResizeWatcher>(f.get(), "picWatch", QRect(0, 0, 100, 100));
    show(f.get());
    engine.ResizeForm(f.get());

    bool busySeen = false;
    // This runs while the engine is resizing picWatch. The nested ResizeForm must return without
    // recording the other form.
    watcher->onResize = [&] {
        busySeen = engine.Busy();
        engine.ResizeForm(other.get()); // would record the other window if it ran
    };
    f->resize(300, 200);
    engine.ResizeForm(f.get());
    EXPECT_TRUE(busySeen);
    // -1 means the other form was never recorded.
    EXPECT_EQ(engine.FindForm(other.get()), -1);
    EXPECT_FALSE(engine.Busy());
    // 100 x 100 at half width (300/600) and half height (200/400) gives 50 x 50.
    EXPECT_EQ(watcher->size(), QSize(50, 50));
}

TEST_F(ResizeTest, AParkedWindowIsLeftAloneAndTheEngineStaysUsable) {
    auto f = form("frmOffScreen");
    QWidget* text = control(f.get(), "txtName", QRect(60, 30, 40, 20));
    show(f.get());
    // 2100 px is 31500 twips.
    f->move(0, 2100); // top 31500 twips
    engine.ResizeForm(f.get());
    // A window parked this low is not recorded. Busy is false afterwards, so the engine is not
    // left blocked.
    EXPECT_EQ(engine.FindForm(f.get()), -1);
    EXPECT_FALSE(engine.Busy());

    f->move(0, 10);
    engine.ResizeForm(f.get());
    // Index 0, since this is the first form the engine records.
    EXPECT_EQ(engine.FindForm(f.get()), 0);
    f->resize(300, 400);
    engine.ResizeForm(f.get());
    // 60 px at half width gives 30 px.
    EXPECT_EQ(text->x(), 30);
}

TEST_F(ResizeTest, AChildWindowGrowsItsControlsToFillIt) {
    QMdiArea area;
    area.resize(900, 700);
    auto f = form("frmChild");
    QWidget* text = control(f.get(), "txtName", QRect(30, 30, 60, 30));
    // addSubWindow takes ownership, so the unique_ptr gives it up.
    QMdiSubWindow* sub = area.addSubWindow(f.release());
    sub->resize(600, 400);
    show(&area);
    QWidget* child = sub->widget();

    engine.ResizeForm(child);
    // Recorded at the area its controls take, then given back its own size.
    EXPECT_EQ(sub->size(), QSize(600, 400));
    // The controls grew well past their 60 px width and 30 px left, so they were recorded at a
    // smaller area than the window now has.
    EXPECT_GT(text->width(), 180);
    EXPECT_GT(text->x(), 90);
    const QRect placed = text->geometry();
    // With no size change since the last call, the controls stay where they were put.
    engine.ResizeForm(child);
    EXPECT_EQ(text->geometry(), placed);
}

TEST_F(ResizeTest, PlacementIsRestoredOrMaximised) {
    auto f = form("frmPlaced");
    show(f.get());
    // The form is registered before its placement can be saved.
    engine.RegisterForm(f.get());
    f->move(100, 120);
    engine.SaveFormPlacement(f.get());
    f->move(300, 300);
    engine.RestoreFormPlacement(f.get());
    EXPECT_EQ(f->frameGeometry().topLeft(), QPoint(100, 120));
    EXPECT_FALSE(f->isMaximized());

    // A saved top above the screen makes the restore maximise the window rather than move it.
    f->move(100, -10); // a window above the screen's top comes back maximised
    engine.SaveFormPlacement(f.get());
    engine.RestoreFormPlacement(f.get());
    EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
}

TEST_F(ResizeTest, TheLinerIsAnEtchedLine30TwipsHigh) {
    QWidget parent;
    auto* liner = new ui::ctrlLiner(&parent);
    liner->resize(200, liner->height());
    show(&parent);
    // The liner holds itself at 2 px (30 twips) whatever height it is given.
    EXPECT_EQ(liner->height(), 2);
    EXPECT_EQ(liner->Line1->Y1(), 0);
    EXPECT_EQ(liner->Line2->Y1(), 20);
    // 3000 twips is the liner's 200 px width.
    EXPECT_EQ(liner->Line1->X2(), 3000);
    // A dark line above a light one gives the etched look.
    EXPECT_EQ(liner->Line1->BorderColor(), liner->palette().color(QPalette::Dark));
    EXPECT_EQ(liner->Line2->BorderColor(), liner->palette().color(QPalette::Light));
    EXPECT_FALSE(liner->autoFillBackground()); // the window's own background shows
}

} // namespace
