// A window opened from another belongs to it and opens over it: the job editor over the
// main window, what the editor opens over the editor, and what the curtain wizard opens
// (its messages included) over the wizard. Each window is shown as the program shows it,
// so the window system is told which window it is kept over.
#include "jobs/FrmCurtains.h"
#include "jobs/JobInvoiceView.h"
#include "jobs/JobItemsView.h"
#include "jobs/JobLetterViews.h"
#include "jobs/JobPaymentsView.h"
#include "platform/ui/ModalRunner.h"
#include "reports/frmPrinterSetUp.h"
#include "sales/SalesForms.h"
#include "tests/support/Keyboard.h"
#include "tests/support/PrintTest.h"
#include "tests/wizards/CurtainWizardTest.h"
#include "wizards/WizardsForms.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class WindowOwnersTest : public test::CurtainWizardTest {
protected:
    void SetUp() override {
        CurtainWizardTest::SetUp();
        registerForms(RegisterWizardsForms, {"MainWizard", "FrmConvert"});
        registerForms(RegisterSalesForms, SalesFormNames());
        ASSERT_NO_FATAL_FAILURE(test::PrintTest::SetUpPrinting());
        prompts().clear(); // the start's own questions
    }
    void TearDown() override {
        test::PrintTest::TearDownPrinting();
        CurtainWizardTest::TearDown();
    }

    // The window `w`, shown, is owned by `opener` and kept over it, and the opener is still
    // up behind it.
    static void expectOver(QWidget& w, QWidget& opener) {
        SCOPED_TRACE(w.objectName().toStdString() + " over " + opener.objectName().toStdString());
        EXPECT_EQ(w.parentWidget(), &opener);
        ASSERT_NE(w.windowHandle(), nullptr);
        EXPECT_EQ(w.windowHandle()->transientParent(), opener.windowHandle());
        EXPECT_TRUE(opener.isVisible());
    }
    // The next modal window must be `name`: shown, it must open over `opener`; then `act`
    // ends it (by default it is closed).
    static void expectWindow(const QString& name, QWidget& opener, std::function<int(QDialog&)> act = {}) {
        ui::PushModalHandler([name, &opener, act](QDialog& d) {
            EXPECT_EQ(d.objectName(), name);
            d.show();
            QApplication::processEvents();
            expectOver(d, opener);
            const int result = act ? act(d) : int(QDialog::Rejected);
            d.hide();
            return result;
        });
    }
    // The next message box, a real one: it must open over `opener`, then Esc answers it.
    static void expectMessageOver(QWidget& opener, bool& came) {
        test::WhenModal(
            [&opener, &came](QWidget& box) {
                came = true;
                expectOver(box, opener);
                QTest::keyClick(&box, Qt::Key_Escape);
            },
            &opener);
    }
};

TEST_F(WindowOwnersTest, EveryWindowOpensOverTheWindowItIsOpenedFrom) {
    main->show();
    main->MenuItem("mnuOrders")->trigger();
    auto* list = qobject_cast<FrmCurtains*>(main->ActiveChild());
    ASSERT_NE(list, nullptr);

    // What the curtain wizard opens, from inside it.
    const auto inTheWizard = [](QDialog& wizardWindow) {
        auto& w = dynamic_cast<MainWizard&>(wizardWindow);
        expectWindow("FrmConvert", w);
        w.CmdConverter->click();

        bool asked = false;
        auto scripted = ui::SetPromptBackend(nullptr);
        expectMessageOver(w, asked);
        w.CmdClose->click(); // "Closing wizard. Are you sure?.", answered No
        ui::SetPromptBackend(std::move(scripted));
        EXPECT_TRUE(asked) << "the wizard's question";
        EXPECT_TRUE(w.isVisible());

        walkTo(w, 6);
        w.summaryStep().CmdGetInfo->click();
        expectWindow("FrmPrintDB", w);
        w.summaryStep().CmdPrint->click();
        return int(QDialog::Rejected);
    };

    struct Case {
        const char* action; // what the user does in the job editor
        std::function<void(FrmCurtainsAE&)> act;
        // The windows that come, in order, each with what ends it.
        std::vector<std::pair<const char*, std::function<int(QDialog&)>>> windows;
    };
    const auto cancel = [](QDialog& d) {
        dynamic_cast<frmPrinterSetUp&>(d).cmdQuit->click();
        return int(QDialog::Rejected);
    };
    const auto preview = [](QDialog& d) {
        dynamic_cast<frmPrinterSetUp&>(d).cmdPreview->click();
        return int(QDialog::Accepted);
    };
    const Case cases[] = {
        {"Add Payment...",
         [](FrmCurtainsAE& e) { e.Payments->CmdPaymentHis[0]->click(); },
         {{"frmPaymentsDB", {}}}},
        {"Print Document",
         [](FrmCurtainsAE& e) { e.Invoice->Command25->click(); },
         {{"frmPrinterSetUp", cancel}}},
        {"Print Summary With Prices",
         [](FrmCurtainsAE& e) {
             e.SSTab1->setCurrentWidget(e.Invoice); // the summary is compiled for the tab
             e.Invoice->CmdPrintSummaryLandscape->click();
         },
         {{"frmPrinterSetUp", preview}, {"frmMultiPgPreview", {}}}},
        {"Print Estimate Letter",
         [](FrmCurtainsAE& e) { e.EstimateLetter->Command13->click(); },
         {{"frmPreview", {}}}},
        {"Curtain Wizard",
         [](FrmCurtainsAE& e) { e.Items->CmdAddItem[0]->click(); },
         {{"MainWizard", inTheWizard}}},
    };

    bool opened = false;
    ui::PushModalHandler([&](QDialog& d) {
        opened = true;
        auto& editor = dynamic_cast<FrmCurtainsAE&>(d);
        editor.show();
        QApplication::processEvents();
        expectOver(editor, *main);
        editor.Invoice->txtDate->setText("05-Mar-2026");
        editor.Invoice->Combo2->setEditText("INVOICE");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.action);
            for (const auto& [name, end] : c.windows)
                expectWindow(QString::fromLatin1(name), editor, end);
            c.act(editor);
            EXPECT_EQ(ui::PendingModalHandlers(), 0) << "a window did not come";
            EXPECT_TRUE(editor.isVisible());
        }
        return int(QDialog::Rejected);
    });
    list->CommandPass("New");
    EXPECT_TRUE(opened);
}

} // namespace
