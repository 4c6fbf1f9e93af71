// A window closed with the focus in a box whose handler reads what the window holds (the job
// editor its document, the wizards their item and steps, the sales document its lines, the
// purchase order its store). C++ destroys those members before the window hides, and hiding
// takes the focus from the box: once the window has begun to go, nothing that watches the box
// may hear of it, neither a signal of the box (or of its own parts, a list's line box) nor
// the focus change reaching the box's event filters.
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobLetterViews.h"
#include "sales/SalesForms.h"
#include "sales/frmInvoiceDB.h"
#include "suppliers/frmStockOnOrderAE.h"
#include "tests/support/JobTest.h"
#include "tests/support/WindowKeys.h"
#include "tests/sweep/ItemWizardForJob.h"
#include "wizards/CurtainSteps.h"
#include "wizards/FrmTieBacksWizard.h"
#include "wizards/MainWizard.h"
#include "wizards/WizardCushions.h"
#include "wizards/WizardForBlinds.h"
#include "wizards/WizardNewBlinds.h"
#include "wizards/WizardPelmet.h"
#include "wizards/WizardTemp.h"

#include <QApplication>
#include <QDateEdit>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// What reaches a box from the moment it is set: the signals of the box and of its parts
// (`destroyed` aside, which the end of any object sends) and the focus changes its event
// filters see.
class BoxProbe : public QObject {
public:
    explicit BoxProbe(QWidget& box) {
        box.installEventFilter(this);
        QList<QObject*> objects = box.findChildren<QObject*>();
        objects.prepend(&box);
        for (QObject* o : objects) {
            const QMetaObject* meta = o->metaObject();
            for (int i = 0; i < meta->methodCount(); ++i) {
                const QMetaMethod m = meta->method(i);
                if (m.methodType() != QMetaMethod::Signal || m.name() == "destroyed")
                    continue;
                auto spy = std::make_unique<QSignalSpy>(o, m);
                if (spy->isValid())
                    m_spies.push_back(
                        {o->metaObject()->className() + QStringLiteral("::") + QString::fromLatin1(m.name()),
                         std::move(spy)});
            }
        }
    }

    QStringList Heard() const {
        QStringList out = m_focus;
        for (const auto& [name, spy] : m_spies)
            if (!spy->isEmpty())
                out << name;
        return out;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut || event->type() == QEvent::FocusIn)
            m_focus << QStringLiteral("focus change");
        return QObject::eventFilter(watched, event);
    }

private:
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> m_spies;
    QStringList m_focus;
};

class WindowTeardownTest : public test::JobTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(JobTest::SetUp());
        registerForms(RegisterSalesForms, SalesFormNames());
        start();
        CurrentUser.PK = 1;
        setNextJobNumber(41);
        job = std::make_unique<FrmCurtainsAE>();
        ASSERT_TRUE(job->Form_Load());
        prompts().clear();
    }
    void TearDown() override {
        job.reset();
        JobTest::TearDown();
    }

public:
    // The job the wizards hand their items to.
    std::unique_ptr<FrmCurtainsAE> job;
};

// A window as its opener makes it, the box the focus is left in, and how that box is
// brought into view when a step of its own holds it (its pages are brought forward anyway).
struct Closing {
    std::string name;
    std::function<QWidget*(WindowTeardownTest&)> make;
    std::function<QWidget*(QWidget&)> box;
    std::function<void(QWidget&, QWidget&)> reveal = {};
};

// The pages round the box brought forward.
void ShowPages(QWidget& window, QWidget& box) {
    for (QWidget* w = &box; w && w != &window; w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!stack)
            continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(w);
        else
            stack->setCurrentWidget(w);
    }
}

// The curtain wizard's steps walked with its Next button until the box shows.
void ToStepOf(QWidget& window, QWidget& box) {
    auto& w = static_cast<MainWizard&>(window);
    for (int step = 0; !box.isVisible() && w.NextStep->isEnabled() && step < 7; ++step)
        w.NextStep_Click();
}

template <class W> std::function<QWidget*(WindowTeardownTest&)> Loaded() {
    return [](WindowTeardownTest&) {
        auto* w = new W;
        w->Form_Load();
        return w;
    };
}

template <class W> std::function<QWidget*(WindowTeardownTest&)> Item() {
    return [](WindowTeardownTest& t) { return ItemWizardForJob<W>(*t.job); };
}

template <class W> QWidget* Metres(QWidget& w) {
    return static_cast<W&>(w).Text17;
}

const std::vector<Closing>& Closings() {
    static const std::vector<Closing> closings = {
        {"JobEditorDeposit", Loaded<FrmCurtainsAE>(),
         [](QWidget& w) { return static_cast<FrmCurtainsAE&>(w).EstimateLetter->cbDisc; }},
        {"CurtainWizardBorderCut", Item<MainWizard>(),
         [](QWidget& w) { return static_cast<MainWizard&>(w).trimStep().TxtBorderCutSize; }, ToStepOf},
        {"CurtainWizardLabourHours", Item<MainWizard>(),
         [](QWidget& w) { return static_cast<MainWizard&>(w).labourStep().Combo3; }, ToStepOf},
        {"CurtainWizardVatRate", Item<MainWizard>(),
         [](QWidget& w) { return static_cast<MainWizard&>(w).summaryStep().TxtVatRate; }, ToStepOf},
        {"SalesDocumentDiscount", Loaded<frmInvoiceDB>(),
         [](QWidget& w) { return static_cast<frmInvoiceDB&>(w).cbDisc; }},
        {"SalesDocumentPrice", Loaded<frmInvoiceDB>(),
         [](QWidget& w) { return static_cast<frmInvoiceDB&>(w).TxtSP; }},
        {"PurchaseOrderDate", Loaded<frmStockOnOrderAE>(),
         [](QWidget& w) { return static_cast<frmStockOnOrderAE&>(w).DTPicker1; }},
        {"WizardTempMetres", Item<WizardTemp>(), Metres<WizardTemp>},
        {"WizardForBlindsMetres", Item<WizardForBlinds>(), Metres<WizardForBlinds>},
        {"WizardNewBlindsMetres", Item<WizardNewBlinds>(), Metres<WizardNewBlinds>},
        {"WizardCushionsMetres", Item<WizardCushions>(), Metres<WizardCushions>},
        {"WizardPelmetMetres", Item<WizardPelmet>(), Metres<WizardPelmet>},
        {"FrmTieBacksWizardMetres", Item<FrmTieBacksWizard>(), Metres<FrmTieBacksWizard>},
    };
    return closings;
}

class ClosingWithTheFocusInABox : public WindowTeardownTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(ClosingWithTheFocusInABox, NothingWatchingTheBoxRunsOnceTheWindowGoes) {
    const Closing& c = Closings()[GetParam()];
    auto* window = c.make(*this);
    ASSERT_NE(window, nullptr);
    test::ShowActive(*window);
    QWidget* box = c.box(*window);
    if (c.reveal)
        c.reveal(*window, *box);
    ShowPages(*window, *box);
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus()) << "the focus in " << box->objectName().toStdString() << " shown "
                                 << box->isVisible() << " enabled " << box->isEnabled() << " read-only "
                                 << box->property("readOnly").toBool();
    // Typed and not yet left: leaving it would take what was typed.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("7"));
    prompts().clear();

    BoxProbe probe(*box);
    delete window;
    EXPECT_EQ(probe.Heard(), QStringList());
    EXPECT_EQ(prompts().messages(), QStringList()) << "a message while the window went";
}

INSTANTIATE_TEST_SUITE_P(EveryWindowWithADocument, ClosingWithTheFocusInABox,
                         ::testing::Range(size_t(0), Closings().size()),
                         [](const ::testing::TestParamInfo<size_t>& param) {
                             return Closings()[param.param].name;
                         });

} // namespace
