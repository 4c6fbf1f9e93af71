// Enter in a picker chooses the row its text names (or, failing that, the first row the
// text begins) and stops there: the dialog's default button is not pressed and the
// dialog stays open.
#include "platform/ui/DataCombo.h"
#include "platform/ui/DesktopKeys.h"
#include "platform/ui/NSDataCombo.h"
#include "tests/support/DbTestFile.h"
#include "tests/support/ProgramFolderTest.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using PickerKeysTest = test::DbTestOn<test::ProgramFolderTest>;

TEST_F(PickerKeysTest, EnterChoosesTheTypedRowAndNeverPressesTheDefaultButton) {
    ui::InstallDesktopKeys();
    addPerson(1, "Smith");
    addPerson(2, "Smithers");
    addPerson(3, "adams");
    struct Case {
        const char* name;
        bool record; // the record picker, else the data-bound combo
        const char* typed;
        const char* shown;
        int chosen;
    };
    const Case cases[] = {
        {"record picker, a whole name", true, "Smithers", "Smithers", 1},
        {"record picker, the start of a name", true, "smi", "Smith", 1},
        {"record picker, nothing matching", true, "Zed", "Zed", 0},
        {"data combo, a whole name, kept as typed", false, "completed", "completed", 1},
        {"data combo, the start of a name", false, "Job", "Job Live / Edit Mode", 1},
        {"data combo, nothing matching", false, "Zed", "Zed", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        int chosen = 0;
        QWidget* picker = nullptr;
        std::function<QString()> shown;
        if (c.record) {
            auto* p = new ui::NSDataCombo(&dialog);
            p->SetUp(conn, {{{"Name", 2400}, {"PK", 0}}, "Name, PK", "people", "Name ASC", "PK", "People"});
            QObject::connect(p, &ui::NSDataCombo::Chosen, &dialog, [&chosen] { ++chosen; });
            shown = [p] { return p->Text(); };
            picker = p;
        } else {
            auto* p = new ui::DataCombo(&dialog);
            p->SetRowSource({"PK", "StatusName"}, {{3, "Job Live / Edit Mode"}, {7, "Completed"}});
            p->SetListField("StatusName");
            p->SetBoundColumn("PK");
            QObject::connect(p, &ui::DataCombo::Click, &dialog, [&chosen] { ++chosen; });
            shown = [p] { return p->Text(); };
            picker = p;
        }
        auto* save = new QPushButton(QStringLiteral("Save"), &dialog);
        save->setDefault(true);
        bool saved = false;
        QObject::connect(save, &QPushButton::clicked, &dialog, [&saved] { saved = true; });
        layout->addWidget(picker);
        layout->addWidget(save);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        picker->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_FALSE(saved);
        EXPECT_TRUE(dialog.isVisible());
    }
}

} // namespace
