/*
 * Checks the registry of loaded windows: it keeps the order of first registration, finds a window
 * by name without regard to case, finds the dialog by its type, drops a destroyed widget on its
 * own, and returns null for an unknown name without loading anything.
 */
#include "platform/ui/FormRegistry.h"
#include "tests/support/ProgramFolderTest.h"

#include <QDialog>
#include <memory>

using FormRegistryTest = test::ProgramFolderTest;

TEST_F(FormRegistryTest, KeepsLoadOrderAndForgetsDestroyedWindows) {
    QWidget main;
    main.setObjectName(QStringLiteral("Main"));
    auto list = std::make_unique<QWidget>();
    list->setObjectName(QStringLiteral("frmJobList"));
    QDialog editor;
    editor.setObjectName(QStringLiteral("frmCustomerAE"));

    ui::RegisterForm(&main);
    ui::RegisterForm(list.get());
    ui::RegisterForm(&editor);
    ui::RegisterForm(&main); // registering again keeps the first place
    EXPECT_EQ(ui::LoadedForms(), QList<QWidget*>({&main, list.get(), &editor}));
    EXPECT_EQ(ui::FindForm(QStringLiteral("FRMJOBLIST")), list.get());
    EXPECT_EQ(ui::FindForm<QDialog>(), &editor);

    // Only the widget is destroyed here, with no call to unregister it, yet LoadedForms must still
    // drop it.
    list.reset();
    EXPECT_EQ(ui::LoadedForms(), QList<QWidget*>({&main, &editor}));
    EXPECT_EQ(ui::FindForm(QStringLiteral("frmJobList")), nullptr);

    // Looking up a window that is not loaded loads nothing.
    EXPECT_EQ(ui::FindForm(QStringLiteral("frmSupplierList")), nullptr);
    EXPECT_EQ(ui::LoadedForms().size(), 2);

    // Unregistering a window that still exists removes it as well.
    ui::UnregisterForm(&editor);
    EXPECT_EQ(ui::LoadedForms(), QList<QWidget*>({&main}));
}
