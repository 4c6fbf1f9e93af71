// The planner as the main window opens it, through its hidden button.
#include "core/Main.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/FormFactory.h"
#include "schedule/FrmDataEntry2.h"
#include "schedule/ScheduleForms.h"
#include "tests/support/MainFixture.h"
#include "tests/support/ProgramDatabases.h"

#include <QComboBox>
#include <QPushButton>

namespace {

class PlannerFromMainTest : public test::MainFixture {
protected:
    // The main window is destroyed before the FrmDataEntry2 factory entry is emptied; emptying it
    // undoes the registration made during the test, so later tests do not open this planner.
    void TearDown() override {
        main.reset();
        ui::SetFormFactory(QStringLiteral("FrmDataEntry2"), {});
        MainFixture::TearDown();
    }
};

TEST_F(PlannerFromMainTest, TheHiddenButtonOpensThePlannerOnItsStaff) {
    // The salesman is written into the copied staff.mdb before start(), so the planner can list
    // him when it opens.
    ASSERT_NO_FATAL_FAILURE(test::CopyProgramDatabases());
    db::Connection staff;
    staff.OpenOrCreate(rt::ResolvePath("Data\\staff.mdb"));
    staff.Execute("INSERT INTO tbl_AR_Salesman (SalesmanID, Name) VALUES ('SM-00012', 'Al')");
    staff.Close();
    RegisterScheduleForms();
    start();
    bool opened = false;
    // The handler is set up before the click because the planner opens modally from it; the combo
    // entry joins the staff ID and name with " - ".
    closeModal(QStringLiteral("FrmDataEntry2"), [&](QDialog& d) {
        auto* planner = dynamic_cast<FrmDataEntry2*>(&d);
        ASSERT_NE(planner, nullptr);
        EXPECT_EQ(planner->Combo1->currentText(), "SM-00012 - Al");
        opened = true;
    });
    main->Command1->click();
    EXPECT_TRUE(opened);
}

} // namespace
