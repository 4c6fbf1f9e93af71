// The figure boxes of the sales document's lines, its line editor and the job's product lines:
// a figure further from 0 than the largest the program shows to the penny, or one spelled as
// endless, is refused by the box's name and nothing is added.
#include "jobs/FrmCurtainsAE.h"
#include "platform/ui/FlexGrid.h"
#include "sales/frmInvoiceAEUpdate.h"
#include "sales/frmInvoiceDB.h"
#include "tests/sales/InvoiceTest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

namespace {

using FigureLimitTest = test::InvoiceTest;

// %1 takes the box's caption and %2 the text typed, both filled by arg in the checks below.
const QString kRange = QStringLiteral("The amount in \"%1\" must be a number from -1,000,000,000,000.00 to "
                                      "1,000,000,000,000.00: \"%2\" cannot be used.");
// A figure spelled as endless is no number at all.
const QString kNoNumber = QStringLiteral("The amount in \"%1\" must be a number: \"%2\" cannot be used.");
// A line's quantity is called a quantity.
const QString kQuantityRange =
    QStringLiteral("The quantity in \"%1\" must be a number from -1,000,000,000,000.00 "
                   "to 1,000,000,000,000.00: \"%2\" cannot be used.");

// For each case: open the editor, set the quantity to 2, type the bad figure, press the button and
// expect one message and no new line; then type 3 and expect one line more.
TEST_F(FigureLimitTest, EveryEditorFigureBoxRefusesOnePastTheLimitByName) {
    // Each editor: the boxes by name, the user's button that takes the line, and the lines held.
    struct Editor {
        const char* name;
        std::function<QWidget*()> open;
        const char* button;
        std::function<int(QWidget&)> lines;
        std::function<void(QWidget&)> press;
    };
    // Both editors are owned here across cases; each open replaces the previous one of its kind,
    // destroying it.
    std::unique_ptr<frmInvoiceDB> document;
    std::unique_ptr<FrmCurtainsAE> job;
    const auto child = [](QWidget& w, const char* name) {
        return w.findChild<QLineEdit*>(QString::fromLatin1(name));
    };
    // The document's line count is its grid's rows less one, taken the same way for the job's
    // table below.
    const Editor documentLines{"sales document line",
                               [&] {
                                   document = editor();
                                   document->TxtProDes->setText(QStringLiteral("Pole"));
                                   return static_cast<QWidget*>(document.get());
                               },
                               "cmdAdd", [&](QWidget&) { return document->MSFlexGrid1->Rows() - 1; },
                               [&](QWidget&) { document->cmdAdd_Click(); }};
    const Editor jobProducts{
        "job product line",
        [&] {
            job = std::make_unique<FrmCurtainsAE>();
            EXPECT_TRUE(job->Form_Load());
            job->findChild<QLineEdit*>(QStringLiteral("TxtProDes"))->setText(QStringLiteral("Hooks"));
            return static_cast<QWidget*>(job.get());
        },
        "btnSold",
        [](QWidget& w) { return w.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"))->rowCount() - 1; },
        [](QWidget& w) { w.findChild<QPushButton*>(QStringLiteral("btnSold"))->click(); }};
    // 1e308 is far past the limit, -1000000000000.01 is one penny below -1,000,000,000,000.00, inf
    // gets the no-number message, and 1e13 is ten times the limit.
    const struct {
        const Editor* editor;
        const char* box;
        const char* caption;
        const char* typed;
        const QString* says;
    } cases[] = {{&documentLines, "TxtTQty", "Qty", "1e308", &kQuantityRange},
                 {&documentLines, "TxtSP", "Price", "-1000000000000.01", &kRange},
                 {&documentLines, "TxtSP", "Price", "inf", &kNoNumber},
                 {&jobProducts, "txtTQty", "Qty", "1e13", &kQuantityRange},
                 {&jobProducts, "txtSP", "Unit Price", "1e308", &kRange}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.editor->name) + " " + c.box + " " + c.typed);
        QWidget* w = c.editor->open();
        QLineEdit* box = child(*w, c.box);
        ASSERT_NE(box, nullptr);
        // The quantity is set to 2 first so only the box under test holds a bad figure; in a
        // quantity case the bad text then overwrites it.
        child(*w, c.editor == &documentLines ? "TxtTQty" : "txtTQty")->setText(QStringLiteral("2"));
        box->setText(QString::fromLatin1(c.typed));
        const int before = c.editor->lines(*w);
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        c.editor->press(*w);
        EXPECT_EQ(prompts().messages(),
                  QStringList{c.says->arg(QString::fromLatin1(c.caption), QString::fromLatin1(c.typed))});
        EXPECT_EQ(c.editor->lines(*w), before);
        // Mended, the line goes in.
        prompts().clear();
        // With 3 in the box, a quantity case adds a line of 3 and a price case a line of 2 at 3.
        box->setText(QStringLiteral("3"));
        c.editor->press(*w);
        EXPECT_EQ(c.editor->lines(*w), before + 1);
    }
}

// The document's line editor refuses the same figures before it changes the line.
TEST_F(FigureLimitTest, TheLineEditorRefusesOnePastTheLimitByName) {
    // The line is 2 of Track at 10, stored as "Track|2|10.00|20.00|" with the total 2 × 10 =
    // 20.00.
    auto e = editor();
    addLine(*e, "Track", "2", "10");
    const struct {
        const char* box;
        const char* caption;
        const char* typed;
        const QString* says;
    } cases[] = {{"Text2", "Qty", "2e12", &kQuantityRange},
                 {"Text3", "Price", "1e308", &kRange},
                 {"Text3", "Price", "nan", &kNoNumber}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        // Selecting row 1 and calling the click handler picks the Track line for updating.
        e->MSFlexGrid1->setCurrentCell(1, 1);
        e->MSFlexGrid1_Click();
        prompts().clear();
        // The handler types the bad figure into the update dialog and presses process; the dialog
        // must not be accepted.
        withModal<frmInvoiceAEUpdate>([&](frmInvoiceAEUpdate& item) {
            item.findChild<QLineEdit*>(QString::fromLatin1(c.box))->setText(QString::fromLatin1(c.typed));
            prompts().answerMsg(vb::vbOK);
            item.CmdProcess->click();
            EXPECT_EQ(item.result(), 0);
        });
        // This opens the update dialog, where the handler above runs.
        e->cmdUpdateItem_Click();
        EXPECT_EQ(prompts().messages(),
                  QStringList{c.says->arg(QString::fromLatin1(c.caption), QString::fromLatin1(c.typed))});
        // The stored line is unchanged after each refused figure.
        EXPECT_EQ(e->TxtList, "Track|2|10.00|20.00|\r\n");
    }
}

} // namespace
