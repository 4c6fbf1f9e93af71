// Enter in a picker chooses the row its text names and stops there: the dialog's default
// button is not pressed and the dialog stays open. Text that matches several rows leaves
// them listed to choose from; Alt+Down, F4 and Down open the list as any drop-down does.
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
        {"record picker, the start of one name", true, "ada", "adams", 1},
        {"record picker, the start of two names", true, "smi", "smi", 0},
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

// Each key that opens a drop-down opens the picker's list of the rows for the typed text;
// Down and Enter in the list choose a row, Esc closes it and leaves the text as typed.
TEST_F(PickerKeysTest, TheListOpensFromTheKeyboardAndARowIsChosenInIt) {
    ui::InstallDesktopKeys();
    addPerson(1, "Smith");
    addPerson(2, "Smithers");
    addPerson(3, "adams");
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } opening[] = {{"Alt+Down", Qt::Key_Down, Qt::AltModifier},
                   {"F4", Qt::Key_F4, Qt::NoModifier},
                   {"Down", Qt::Key_Down, Qt::NoModifier}};
    for (const auto& o : opening)
        for (const char* typed : {"", "smi"}) {
            SCOPED_TRACE(std::string(o.name) + " after '" + typed + "'");
            QDialog dialog;
            auto* layout = new QVBoxLayout(&dialog);
            auto* p = new ui::NSDataCombo(&dialog);
            p->SetUp(conn, {{{"Name", 2400}, {"PK", 0}}, "Name, PK", "people", "Name ASC", "PK", "People"});
            QStringList chosen;
            QObject::connect(p, &ui::NSDataCombo::Chosen, &dialog, [&] { chosen << p->Key(); });
            layout->addWidget(p);
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            p->setFocus();
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
            QTest::keyClick(QApplication::focusWidget(), o.key, o.modifiers);
            ASSERT_TRUE(p->IsDroppedDown());
            EXPECT_EQ(p->ListCount(), *typed ? 2 : 3);
            EXPECT_EQ(p->ListText(0, 1), *typed ? "Smith" : "adams");
            // Into the list: Down moves to the second row, Enter takes it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_FALSE(p->IsDroppedDown());
            EXPECT_EQ(chosen, QStringList{*typed ? "2" : "1"});
            EXPECT_EQ(p->Text(), *typed ? "Smithers" : "Smith");
            // Esc closes a list opened again and leaves the box's text.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
            ASSERT_TRUE(p->IsDroppedDown());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_FALSE(p->IsDroppedDown());
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(chosen.size(), 1);
        }
}

} // namespace
