// The product list opened by F3: columns, paging, the editor behind New, delete, the quick
// searches, the export and the cart file.
#include "products/frmProduct.h"
#include "core/data/AutoSearch.h"
#include "core/model/EditorMessages.h"
#include "platform/print/Fonts.h"
#include "platform/print/Printer.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "products/FrmProductsEA.h"
#include "tests/products/ProductsFixture.h"
#include "tests/support/ReportTest.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Opens the product list by pressing F3 to the main window, as a user would, and takes the active
// child.
class ProductListTest : public test::ProductsFixture {
protected:
    frmProduct& open() {
        press(QKeySequence(Qt::Key_F3));
        auto* list = qobject_cast<frmProduct*>(main->ActiveChild());
        EXPECT_NE(list, nullptr);
        return *list;
    }
    // One column of the rows on screen (1 = SName ... 13 = PK).
    static QStringList column(const frmProduct& list, int n) {
        QStringList out;
        // value(n - 1) gives an empty string for a short row instead of reading past its end.
        for (const QStringList& row : list.RowsOnView())
            out << row.value(n - 1);
        return out;
    }
};

TEST_F(ProductListTest, F3OpensTheListWithItsFieldColumnsAndPageSizes) {
    addProduct(1, "Zeta", "Lily 3", "R2", "10.00");
    addProduct(2, "Acme", "Rose 12", "R1", "20.00");
    frmProduct& list = open();
    EXPECT_EQ(list.windowTitle(), "Product List");
    QStringList headers;
    for (int i = 1; i <= list.lvList->ColumnHeaders().Count(); ++i)
        headers << list.lvList->ColumnHeaders().Item(i)->Text();
    EXPECT_EQ(headers, QStringList({"PK", "SName", "ProductNameCode", "ProductReference", "Description",
                                    "Category", "BookName", "SellingPrice", "YourCode", "Width", "PRepeat",
                                    "RepeatInfo", "FullPhotoPath", "PK"}));
    EXPECT_EQ(list.Combo1->count(), 40);
    EXPECT_EQ(list.Combo1->itemText(39), "20000");
    EXPECT_EQ(list.Combo1->currentText(), "500");
    // Acme comes before Zeta even though Zeta has the lower PK: rows are sorted by SName, so
    // column 13 shows PK 2 and then PK 1.
    EXPECT_EQ(column(list, 1), QStringList({"Acme", "Zeta"}));
    EXPECT_EQ(column(list, 13), QStringList({"2", "1"}));
}

// What a workroom does by hand: a product made from the list appears in it.
TEST_F(ProductListTest, ANewProductFromTheListAppearsInIt) {
    frmProduct& list = open();
    ui::PushModalHandler([](QDialog& d) {
        auto& editor = dynamic_cast<FrmProductsEA&>(d);
        EXPECT_EQ(editor.State, 0);
        editor.txtEntry[1]->setText("Rose 12");
        // These two boxes end up in ProductNameCode and ProductReference, which are columns 2 and
        // 3 of the list checked below.
        editor.txtEntry[15]->setText("R1");
        editor.cmdSave_Click();
        return editor.result();
    });
    for (int answer : {vb::vbOK, vb::vbNo, vb::vbYes}) // saved, no other, refresh
        prompts().answerMsg(answer);
    list.CommandPass("New");
    EXPECT_EQ(column(list, 2), QStringList({"Rose 12"}));
    EXPECT_EQ(column(list, 3), QStringList({"R1"}));
}

TEST_F(ProductListTest, DeleteIsForAdministratorsOnly) {
    frmProduct& list = open();
    setLevel("User");
    prompts().answerMsg(vb::vbOK);
    list.CommandPass("Delete");
    // The User level is refused before any row is looked at; Admin gets past that check and
    // reaches the empty-list message.
    EXPECT_EQ(messages(), QStringList({msg::kAdminNeeded}));
    setLevel("Admin");
    prompts().clear();
    prompts().answerMsg(vb::vbOK);
    list.CommandPass("Delete");
    EXPECT_EQ(messages(), QStringList({"No record to delete."}));
    addProduct(1, "Acme", "Rose 12", "R1", "20.00");
    list.RefreshRecords();
    // After the refresh the only row is selected; Yes confirms the delete and OK closes the
    // success message.
    list.lvList->ListItems().Item(1)->SetSelected(true);
    prompts().clear();
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    list.CommandPass("Delete");
    EXPECT_EQ(messages().last(), "Record has been successfully deleted.");
    // stored gives "<no row>" once the PK is gone from the table.
    EXPECT_EQ(stored(1, "PK"), "<no row>");
}

TEST_F(ProductListTest, QuickSearchesFilterByTheirFieldWithTheTextBound) {
    addProduct(1, "Acme", "Rose 12", "R1", "20.00");
    // The apostrophes in the name and the reference check that the search text is bound as a value
    // rather than pasted into the SQL.
    addProduct(2, "O'Neil", "Lily 3", "R'2", "10.00");
    frmProduct& list = open();
    auto expectSearch = [](const QString& field, const QString& value) {
        ui::PushModalHandler([field, value](QDialog& d) {
            auto& search = dynamic_cast<AutoSearch&>(d);
            EXPECT_EQ(search.cmbFields->currentText(), field);
            EXPECT_FALSE(search.cmbFields->isEnabled());
            EXPECT_EQ(search.cmbOperation[0]->currentText(), "contains");
            EXPECT_EQ(search.txtFilter[0]->text(), value);
            search.Form_Activate();
            return search.result();
        });
    };
    list.Text3->setText("Acme");
    // The blanks around R'2 are trimmed before the search, since expectSearch expects exactly R'2.
    list.Text2->setText(" R'2 ");
    expectSearch("ProductReference", "R'2");
    // A key press on box 2 searches ProductReference, then empties box 2 and leaves box 3 as it
    // was.
    list.Text_KeyPress(2);
    EXPECT_EQ(column(list, 1), QStringList({"O'Neil"}));
    EXPECT_EQ(list.Text2->text(), "");
    EXPECT_EQ(list.Text3->text(), "Acme");
    expectSearch("SName", "Acme");
    // Box 3 searches SName, and its text stays in the box after the search.
    list.Text_KeyPress(3);
    EXPECT_EQ(column(list, 1), QStringList({"Acme"}));
    EXPECT_EQ(list.Text3->text(), "Acme");
}

TEST_F(ProductListTest, APrintoutShowsCompilingAndTheRowsDrawnWhileItIsDrawn) {
    print::InstallFontSubstitutions();
    // No printers are installed and a recorder takes the reports, so printing runs without any
    // device.
    print::SetInstalledPrintersSource([] { return QStringList(); });
    print::ResetCurrentPrinter();
    test::ReportRecorder reports;
    reports.Install();
    for (int pk = 1; pk <= 3; ++pk)
        addProduct(pk, "Acme", QStringLiteral("Rose %1").arg(pk), QStringLiteral("R%1").arg(pk), "20.00");
    frmProduct& list = open();
    EXPECT_EQ(list.lblCompiling->text(), "Compiling:");
    EXPECT_TRUE(list.lblCompiling->isHidden());
    EXPECT_TRUE(list.ProgressBar1->isHidden());
    QStringList seen; // what the window shows as each row is drawn
    // Each progress change records whether the label and the bar were both visible, the value and
    // the maximum; "+1/3" means both were shown with one of three rows drawn.
    QObject::connect(list.ProgressBar1, &QProgressBar::valueChanged, &list, [&](int drawn) {
        seen << QStringLiteral("%1%2/%3")
                    .arg(list.lblCompiling->isVisibleTo(&list) && list.ProgressBar1->isVisibleTo(&list) ? "+"
                                                                                                        : "-")
                    .arg(drawn)
                    .arg(list.ProgressBar1->maximum());
    });
    // One preview answer is queued for the single printout.
    reports.preview().answers.push_back(false);
    list.PrintReport2();
    // The bar goes from 0, before any row, up to 3, the row count, with the label and the bar
    // shown at every step; both are hidden again afterwards.
    EXPECT_EQ(seen, (QStringList{"+0/3", "+1/3", "+2/3", "+3/3"}));
    EXPECT_TRUE(list.lblCompiling->isHidden());
    EXPECT_TRUE(list.ProgressBar1->isHidden());
    reports.Remove();
    print::ResetCurrentPrinter();
    print::SetInstalledPrintersSource(nullptr);
}

// Each printout of the list, and the PDF file offered for it, is named after what it is
// and the day it was printed.
TEST_F(ProductListTest, EachPrintoutIsNamedAfterWhatItIs) {
    print::InstallFontSubstitutions();
    print::SetInstalledPrintersSource([] { return QStringList(); });
    print::ResetCurrentPrinter();
    test::ReportRecorder reports;
    reports.Install();
    addProduct(1, "Acme", "Rose 1", "R1", "20.00");
    frmProduct& list = open();
    // The date uses the dd-mmm-yyyy format, so each name ends with the day it was printed.
    const QString today = rt::FormatDate(QDate::currentDate(), QStringLiteral("dd-mmm-yyyy"));
    const struct {
        std::function<void()> print;
        QString name;
    } cases[] = {
        {[&] { list.PrintReport2(); }, "Product List " + today},
        {[&] { list.cmdPrintLarge_Click(); }, "Your Code's Printed Out Large " + today},
        {[&] { list.cmdPrintSmall_Click(); }, "Your Code's Printed Out Small " + today},
    };
    // A preview answer is queued before each printout; docs().back() is the document that printout
    // just made.
    for (const auto& c : cases) {
        reports.preview().answers.push_back(false);
        c.print();
        ASSERT_FALSE(reports.docs().empty());
        EXPECT_EQ(reports.docs().back().name, c.name);
    }
    reports.Remove();
    print::ResetCurrentPrinter();
    print::SetInstalledPrintersSource(nullptr);
}

TEST_F(ProductListTest, TheCartFileNeedsACategoryAndTakesTheRowsOnView) {
    // The price has a thousands separator, which the file writes as 1234.50.
    addProduct(1, "Acme", "Rose 12", "R1", "1,234.50", "Print");
    frmProduct& list = open();
    prompts().answerMsg(vb::vbOK);
    // Without a category index the file is not made, and only the message is shown.
    list.MakeFile_Click();
    EXPECT_EQ(messages(), QStringList({"Enter Category Index id number"}));
    EXPECT_FALSE(QFile::exists(path("Product-list.txt")));
    prompts().clear();
    list.TxtCat->setText("3");
    prompts().answerMsg(vb::vbOK);
    list.MakeFile_Click();
    EXPECT_EQ(messages(), QStringList({"Done"}));
    QFile f(path("Product-list.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // The line holds the row's values in SQL form; the cart text joins the supplier, the name code
    // and the description in brackets, and the category index 3 follows it.
    EXPECT_TRUE(text.contains(
        "VALUES (NULL , 'R1', '1', 'Rose 12', '', '0', '1234.50', 'Acme Rose 12 (Print)', '3',"))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(");\r\n"));
}

// The cart file goes to the same store as the category file: a supplier name beyond ASCII is
// written in UTF-8, never as a single Windows-1252 byte.
TEST_F(ProductListTest, TheCartFileIsWrittenInUtf8) {
    addProduct(1, QStringLiteral(u"\u00C9TOILE FABRICS"), "Rose 12", "R1", "20.00", "Print");
    frmProduct& list = open();
    list.TxtCat->setText("3");
    prompts().answerMsg(vb::vbOK);
    list.MakeFile->click();
    EXPECT_EQ(messages(), QStringList({"Done"}));
    QFile f(path("Product-list.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains("'\xC3\x89TOILE FABRICS Rose 12 (Print)'")) << bytes.toStdString();
    // A lone 0xC9 byte is that letter in Windows-1252, so it must not appear anywhere among the
    // UTF-8 bytes.
    EXPECT_FALSE(bytes.contains('\xC9'));
}

// The list's hidden buttons keep their work out of reach; the README says so.
TEST_F(ProductListTest, TheCartFileAndYourCodePrintoutsWaitBehindHiddenButtonsAsTheReadmeSays) {
    frmProduct& list = open();
    // Each button is checked for being hidden, and a failure names that button.
    for (QPushButton* button : {list.cmdPrintLarge, list.cmdPrintSmall, list.MakeFile})
        EXPECT_TRUE(button->isHidden()) << button->objectName().toStdString();
    QFile readme(QStringLiteral(VELTORA_SOURCE_DIR "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll()).simplified();
    // Only the text from the heading onward is searched, so the sentence must appear in that
    // section; simplified() folds line breaks, so how the file wraps does not matter.
    EXPECT_TRUE(
        text.mid(text.indexOf(QStringLiteral("## What it does not do")))
            .contains(QStringLiteral("the cart export and the \"Your Code\" printouts (large and small): "
                                     "their buttons on the product list are hidden")));
}

TEST_F(ProductListTest, ExportNeedsRows) {
    frmProduct& list = open();
    prompts().answerMsg(vb::vbOK);
    // With no products in the list, the export stops at its message.
    list.CmdExport_Click();
    EXPECT_EQ(messages(), QStringList({"Nothing to export!"}));
}

} // namespace
