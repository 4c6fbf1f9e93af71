// The item wizards as the job editor opens them, worked with real keys and their own buttons:
// the price a wizard hands to the job is the one it works out from the boxes it shows, a
// figure has one reading for its check, its price and its record, Enter in a price list keeps
// the price it shows, and a wizard closed or deleted while it holds a refused figure runs no
// check on the way out.
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobItemsView.h"
#include "jobs/JobTotalsView.h"
#include "platform/files/ListFile.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/NSDataCombo.h"
#include "tests/support/JobTest.h"
#include "tests/support/UnsavedWork.h"
#include "tests/support/WindowKeys.h"
#include "wizards/FrmTieBacksWizard.h"
#include "wizards/MainWizard.h"
#include "wizards/WizardCushions.h"
#include "wizards/WizardForBlinds.h"
#include "wizards/WizardLabour.h"
#include "wizards/WizardNewBlinds.h"
#include "wizards/WizardPelmet.h"
#include "wizards/WizardTemp.h"
#include "wizards/WizardsForms.h"
#include "wizards/model/WizardItems.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A box of a window by its name, and its index for a member of a control array.
struct Box {
    const char* name;
    int index = -1;
};

// What the user types into a box.
struct Typed {
    Box box;
    const char* text;
};

QWidget* control(QWidget& window, const Box& box) {
    for (QWidget* w : window.findChildren<QWidget*>(QString::fromLatin1(box.name)))
        if (box.index < 0 || w->property("Index").toInt() == box.index)
            return w;
    ADD_FAILURE() << "no control " << box.name << "(" << box.index << ")";
    return &window;
}

QString textOf(QWidget* w) {
    if (auto* list = qobject_cast<QComboBox*>(w))
        return list->currentText();
    return static_cast<QLineEdit*>(w)->text();
}

// Into the box as Tab brings the user there (its text selected), the keys over its text, and
// Tab out of it.
void typeOver(QWidget& window, const Box& box, const QString& text) {
    QWidget* w = control(window, box);
    // A line of the advanced blinds sits on the second page.
    if (auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab1")); tabs && !w->isVisible()) {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    }
    w->setFocus(Qt::TabFocusReason);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_EQ(test::ControlOf(focus), w) << box.name;
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

void typeAll(QWidget& window, const std::vector<Typed>& typed) {
    for (const Typed& t : typed)
        typeOver(window, t.box, QString::fromLatin1(t.text));
}

void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

const QString kNotANumber = QStringLiteral("The amount in \"%1\" must be a number: \"%2\" cannot be used.");

// A tie-backs row only the template wizard opens: a reopened row, saved as a new item.
const QString kTemplateRow = QStringLiteral(
    "56.00|Tie backs|~~~~~TBS1~Tie Backs~~2~~3~24.00~8.00~0.00~4.00~56.00~|wizardtemp|TBS1||\n");

class ItemWizardsInTheJobTest : public test::JobTest {
protected:
    void SetUp() override {
        JobTest::SetUp();
        start();
        setNextJobNumber(41);
        RegisterWizardsForms();
        editor = std::make_unique<FrmCurtainsAE>();
        ASSERT_TRUE(editor->Form_Load());
        editor->Form_Activate();
        prompts().clear();
    }

    // The wizard the job editor opens next, shown and worked by `act` as the user would. The
    // editor deletes it when `act` is done, shown or not, as the program does.
    static void inWizard(std::function<void(QDialog&)> act) {
        ui::PushModalHandler([act = std::move(act)](QDialog& d) {
            test::ShowActive(d);
            act(d);
            return d.result();
        });
    }
    // The job editor's button for a new item of wizard `index`; the template wizard (-1) is
    // reached through "Edit Item" on a row of its own, as the job has no button for it.
    void openNew(int index) {
        if (index >= 0) {
            editor->Items->CmdAddItem[size_t(index)]->click();
            return;
        }
        setItems(*editor, editor->TxtList2->toPlainText() + kTemplateRow);
        editItem(rows());
    }
    // The row picked in the job's item list, as a click on it picks it, and "Edit Item".
    void editItem(int row) {
        ui::FlexGrid* grid = editor->Items->MSFlexGrid2;
        grid->setCurrentCell(row, 0);
        Q_EMIT grid->cellClicked(row, 0);
        ASSERT_TRUE(editor->Items->Command8->isEnabled());
        editor->Items->Command8->click();
    }
    QString cell(int row, int column) const { return editor->Items->MSFlexGrid2->TextMatrix(row, column); }
    int rows() const { return editor->Items->MSFlexGrid2->Rows() - 1; }

    std::unique_ptr<FrmCurtainsAE> editor;
};

// One item of each wizard, the boxes it is priced from and the price they make.
struct ItemCase {
    const char* window;
    int addButton; // -1: the template wizard
    std::vector<Typed> typed;
    // The worked results the user tries to type over.
    std::vector<Box> results;
    const char* price;
};

const std::vector<ItemCase>& itemCases() {
    static const std::vector<ItemCase> cases = {
        {"WizardForBlinds",
         1,
         {{{"Text17"}, "2"},
          {{"Combo1"}, "12.50"},
          {{"TxtDeliveryCosting"}, "40"},
          {{"TxtLabour"}, "5"},
          {{"Text1"}, "10"},
          {{"TxtNoOfTieBacks"}, "2"}},
         {{"Text18"}, {"TxtSubTotal"}, {"TxtGrandTotal"}},
         "160.00"},
        {"FrmTieBacksWizard",
         2,
         {{{"Combo1"}, "6"}, {{"TxtDeliveryCosting"}, "1"}, {{"TxtLabour"}, "3"}},
         {{"Text18"}, {"TxtGrandTotal"}},
         "20.00"},
        {"WizardPelmet",
         3,
         {{{"Text17"}, "2"},
          {{"Combo1"}, "15"},
          {{"TxtDeliveryCosting"}, "5"},
          {{"TxtLabour"}, "20"},
          {{"Text1"}, "15"}},
         {{"Text18"}, {"TxtGrandTotal"}},
         "70.00"},
        {"WizardCushions",
         4,
         {{{"Combo1"}, "10"},
          {{"TxtDeliveryCosting"}, "2.50"},
          {{"TxtLabour"}, "5"},
          {{"HPtxtFields", 10}, "1.25"},
          {{"TxtNoOfTieBacks"}, "3"}},
         {{"Text18"}, {"TxtSubTotal"}, {"TxtGrandTotal"}},
         "56.25"},
        {"WizardNewBlinds",
         6,
         {{{"TxtItemQty", 0}, "2"},
          {{"TxtSubTotalForItem", 0}, "35.50"},
          {{"TxtItemQty", 2}, "1"},
          {{"TxtSubTotalForItem", 2}, "20"}},
         {{"TxtItemTotal", 0}, {"TxtGrandTotal"}},
         "91.00"},
        {"WizardTemp",
         -1,
         {{{"Text17"}, "3"}, {{"Combo1"}, "8"}, {{"TxtLabour"}, "4"}},
         {{"Text18"}, {"TxtGrandTotal"}},
         "56.00"},
    };
    return cases;
}

// A cost or total box shows a result: typed over, it keeps what the boxes work out, and the
// job gets that price from the new item's save, from "Edit Item" and its update, and keeps it
// when the job is saved. A typed cost, or a total typed as "-50", once became the item's price.
TEST_F(ItemWizardsInTheJobTest, TheJobGetsThePriceWorkedOutFromTheBoxes) {
    QStringList prices;
    for (const ItemCase& c : itemCases()) {
        SCOPED_TRACE(c.window);
        const int before = rows();
        inWizard([&c](QDialog& w) {
            EXPECT_EQ(w.objectName(), c.window);
            typeAll(w, c.typed);
            for (const Box& result : c.results)
                typeOver(w, result, result.name == QLatin1String("TxtGrandTotal") ? "-50" : "1.00");
            EXPECT_EQ(textOf(control(w, {"TxtGrandTotal"})), c.price);
            click(static_cast<ItemWizardBase&>(w).CmdFinishTwo);
        });
        openNew(c.addButton);
        ASSERT_EQ(rows(), before + 1 + (c.addButton < 0 ? 1 : 0));
        const int row = rows();
        EXPECT_EQ(cell(row, 1), c.price);

        // Reopened, its results typed over, and updated (the template's row reopens in the
        // tie-backs wizard, which prices the same boxes).
        inWizard([&c](QDialog& w) {
            for (const Box& result : c.results)
                typeOver(w, result, "1.00");
            EXPECT_EQ(textOf(control(w, {"TxtGrandTotal"})), c.price);
            click(static_cast<ItemWizardBase&>(w).CmdUpdateAndClose);
        });
        editItem(row);
        EXPECT_EQ(rows(), row);
        EXPECT_EQ(cell(row, 1), c.price);
        prices << c.price;
    }
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_EQ(editor->Totals->TxtTotal2->text(), "509.25");
    editor->cmdSave_Click();
    ASSERT_EQ(editor->result(), QDialog::Accepted);
    QStringList stored;
    for (const QString& line : job(41, "Memo2").split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        stored << line.section(QLatin1Char('|'), 0, 0);
    // The template's own row, before the tie-backs item saved from it, keeps its stored price.
    prices.insert(prices.size() - 1, QStringLiteral("56.00"));
    EXPECT_EQ(stored, prices);
}

// An item a wizard saves into a new job is a change of the job: Esc on the editor asks whether
// to save it, after every wizard that adds one (Esc once did nothing after a wizard's item).
TEST_F(ItemWizardsInTheJobTest, EscAsksToSaveAJobAWizardAddedAnItemTo) {
    int next = 50;
    for (const ItemCase& c : itemCases()) {
        SCOPED_TRACE(c.window);
        setNextJobNumber(next++);
        editor = std::make_unique<FrmCurtainsAE>();
        ASSERT_TRUE(editor->Form_Load());
        editor->Form_Activate();
        test::ShowActive(*editor);
        inWizard([&c](QDialog& w) {
            typeAll(w, c.typed);
            click(static_cast<ItemWizardBase&>(w).CmdFinishTwo);
        });
        openNew(c.addButton);
        ASSERT_EQ(cell(rows(), 1), c.price);
        prompts().clear();
        prompts().answerMsg(vb::vbCancel);
        QTest::keyClick(editor.get(), Qt::Key_Escape);
        EXPECT_EQ(prompts().messages(),
                  QStringList{QStringLiteral("Information has changed. Do you want to save this estimate?")});
        EXPECT_TRUE(editor->isVisible()) << "Cancel keeps the job open";
    }
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
}

// A figure typed into one box of a new item, after a usable one, and what the item then shows:
// refused by its caption, or taken and kept in a field (from 1) of the record.
struct FigureCase {
    int addButton;
    Typed before;
    Typed figure;
    const char* refusedAs;
    const char* cost; // the fabric cost, or the line total of the advanced blinds
    const char* price;
    int field;
    const char* recorded;
};
FigureCase refused(int add, Typed before, Typed figure, const char* caption, const char* cost,
                   const char* price) {
    return {add, before, figure, caption, cost, price, 0, nullptr};
}
FigureCase taken(int add, Typed before, Typed figure, const char* cost, const char* price, int field,
                 const char* recorded) {
    return {add, before, figure, nullptr, cost, price, field, recorded};
}

// A figure has one reading: what the check refuses prices nothing and reaches no job ("1,0,0"
// was refused while the fabric cost took it as 100), and what it takes is the number the
// price uses and the record keeps ("1,000" is a thousand).
TEST_F(ItemWizardsInTheJobTest, AFigureIsReadOneWayForItsCheckItsPriceAndItsRecord) {
    const FigureCase cases[] = {
        refused(1, {{"Combo1"}, "12.50"}, {{"Text17"}, "1,0,0"}, "Metres Needed", "0.00", "0.00"),
        taken(1, {{"Combo1"}, "12.50"}, {{"Text17"}, "1,000"}, "12500.00", "12500.00", 11, "1,000"),
        refused(1, {{"Text17"}, "2"}, {{"Combo1"}, "1,0,0"}, "Price Per Metre Inc Vat/Tax", "0.00", "0.00"),
        refused(1, {{"Combo1"}, "40"}, {{"TxtNoOfTieBacks"}, "1,0,0"}, "Qty", "40.00", "0.00"),
        taken(1, {{"Combo1"}, "40"}, {{"TxtNoOfTieBacks"}, "1,000"}, "40.00", "40000.00", 9, "1,000"),
        refused(4, {{"TxtLabour"}, "5"}, {{"TxtNoOfTieBacks"}, "1,0,0"}, "Qty", "0.00", "0.00"),
        refused(4, {{"TxtLabour"}, "5"}, {{"HPtxtFields", 10}, "1,0,0"}, "Trim Costing", "0.00", "5.00"),
        refused(2, {{"TxtLabour"}, "5"}, {{"TxtNoOfTieBacks"}, "1,0,0"}, "Qty", "0.00", "0.00"),
        taken(2, {{"Combo1"}, "3"}, {{"Text17"}, "1,000"}, "3000.00", "6000.00", 11, "1,000"),
        refused(3, {{"TxtLabour"}, "5"}, {{"TxtNoOfTieBacks"}, "1,0,0"}, "Qty", "0.00", "5.00"),
        refused(6, {{"TxtSubTotalForItem", 0}, "2"}, {{"TxtItemQty", 0}, "1,0,0"}, "Line 1 Qty", "0.00",
                "0.00"),
        taken(6, {{"TxtSubTotalForItem", 0}, "2"}, {{"TxtItemQty", 0}, "1,000"}, "2000.00", "2000.00", 34,
              "1000"),
        refused(-1, {{"Combo1"}, "4"}, {{"TxtNoOfTieBacks"}, "1,0,0"}, "Qty", "12.00", "0.00"),
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.addButton) + " " + c.figure.box.name + " " + c.figure.text);
        setItems(*editor, QString());
        const QString refusal = c.refusedAs ? kNotANumber.arg(QString::fromLatin1(c.refusedAs),
                                                              QString::fromLatin1(c.figure.text))
                                            : QString();
        inWizard([&](QDialog& d) {
            auto& w = static_cast<ItemWizardBase&>(d);
            typeOver(w, c.before.box, QString::fromLatin1(c.before.text));
            prompts().clear();
            if (c.refusedAs)
                prompts().answerMsg(vb::vbOK);
            typeOver(w, c.figure.box, QString::fromLatin1(c.figure.text));
            EXPECT_EQ(prompts().messages(), c.refusedAs ? QStringList{refusal} : QStringList());
            const bool lines = w.objectName() == QLatin1String("WizardNewBlinds");
            EXPECT_EQ(textOf(control(w, lines ? Box{"TxtItemTotal", 0} : Box{"Text18"})), c.cost);
            EXPECT_EQ(w.TxtGrandTotal->text(), c.price);
            prompts().clear();
            if (c.refusedAs)
                prompts().answerMsg(vb::vbOK);
            click(w.CmdFinishTwo);
            EXPECT_EQ(prompts().messages(), c.refusedAs ? QStringList{refusal} : QStringList());
            if (w.isVisible())
                click(w.Command1);
        });
        openNew(c.addButton);
        const int saved = c.addButton < 0 ? 2 : 1;
        if (!c.refusedAs) {
            ASSERT_EQ(rows(), saved);
            EXPECT_EQ(cell(saved, 1), c.price);
            EXPECT_EQ(wizarditems::ReadRecord(cell(saved, 3), 60).value(c.field - 1), c.recorded);
        } else {
            EXPECT_EQ(rows(), saved - 1);
        }
    }
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
}

// A quantity, or a line, whose price passes the largest figure is refused by the name of the
// result it would make, when its box is left and when the item is saved.
TEST_F(ItemWizardsInTheJobTest, APricePastTheLargestFigureIsRefusedByName) {
    const QString pastLimit = QStringLiteral("The amount in \"%1\" must be a number from 0 to "
                                             "1,000,000,000,000.00: \"%2\" cannot be used.");
    const struct {
        int addButton;
        std::vector<Typed> typed; // the last one is past the limit
        const char* result;
        const char* worked;
    } cases[] = {
        {1,
         {{{"Combo1"}, "10"}, {{"TxtNoOfTieBacks"}, "1e12"}},
         "Grand Total Price Inc Vat/Tax",
         "10,000,000,000,000.00"},
        {4,
         {{{"TxtLabour"}, "600000000000"}, {{"TxtDeliveryCosting"}, "600000000000"}},
         "Sub Total",
         "1,200,000,000,000.00"},
        {3, {{{"Combo1"}, "1000"}, {{"Text17"}, "2000000000"}}, "Cost", "2,000,000,000,000.00"},
        {6,
         {{{"TxtSubTotalForItem", 1}, "10"}, {{"TxtItemQty", 1}, "1e12"}},
         "Line 2 Total",
         "10,000,000,000,000.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        const QString refusal = pastLimit.arg(QString::fromLatin1(c.result), QString::fromLatin1(c.worked));
        inWizard([&](QDialog& d) {
            auto& w = static_cast<ItemWizardBase&>(d);
            prompts().clear();
            prompts().answerMsg(vb::vbOK);
            typeAll(w, c.typed);
            EXPECT_EQ(prompts().messages(), QStringList{refusal});
            prompts().clear();
            prompts().answerMsg(vb::vbOK);
            click(w.CmdFinishTwo);
            EXPECT_EQ(prompts().messages(), QStringList{refusal});
            click(w.Command1);
        });
        openNew(c.addButton);
        EXPECT_EQ(rows(), 0);
    }
}

// Enter in a price list keeps the price it shows, put there by the program (a picked product,
// the preferences, a reopened item) or typed; it once put back the list's selected entry,
// "0.00", and the item went to the job without the cost of its fabric or tape.
TEST_F(ItemWizardsInTheJobTest, EnterInAPriceListKeepsThePriceItShows) {
    CN.Execute(
        QStringLiteral("INSERT INTO tbl_AR_Products (SName, ProductNameCode, Category, SellingPrice) VALUES "
                       "('Velvet', 'V1', 'Fabric', '12.5')"));
    rt::ErrorInfo error;
    // Labour 15.00, lining 5.50, interlining 3.25, tape 0.75.
    ASSERT_TRUE(SaveListFile(QStringLiteral("Options.dat"),
                             {"0.0", "15.00", "5.50", "3.25", "0.75", "2.0", "9.0", "20.00"}, &error));
    // A list, the result it prices and what may enable it on its step of the curtain wizard.
    struct PriceList {
        Box list;
        Box result;
        const char* tick = nullptr;
    };
    const std::vector<PriceList> itemLists = {{{"Combo1"}, {"Text18"}}};
    const std::vector<PriceList> curtainLists = {{{"Combo1"}, {"Text18"}},
                                                 {{"Combo2"}, {"Text21"}},
                                                 {{"Combo4"}, {"Text23"}, "Check11"},
                                                 {{"Combo12"}, {"Text43"}, "Check12"},
                                                 {{"Combo7"}, {"Text29"}},
                                                 {{"Combo3"}, {"Text30"}}};
    // Walks the curtain wizard by its own Next button to the step that shows the list.
    const auto reach = [](QDialog& w, const PriceList& l) {
        auto* next = w.findChild<QPushButton*>(QStringLiteral("NextStep"));
        QWidget* list = control(w, l.list);
        while (!list->isVisible() && next && next->isEnabled())
            click(next);
        if (l.tick) {
            auto* tick = w.findChild<QCheckBox*>(QString::fromLatin1(l.tick));
            if (!tick->isChecked()) {
                tick->setFocus(Qt::TabFocusReason);
                QTest::keyClick(tick, Qt::Key_Space);
            }
            ASSERT_TRUE(list->isEnabled());
        }
    };
    const auto enterKeeps = [&reach](const std::vector<PriceList>& lists, const char* typed) {
        return [lists = &lists, &reach, typed](QDialog& w) {
            for (const PriceList& l : *lists) {
                SCOPED_TRACE(l.list.name);
                reach(w, l);
                if (typed)
                    typeOver(w, l.list, QString::fromLatin1(typed));
                QWidget* list = control(w, l.list);
                const QString shown = textOf(list);
                const QString result = textOf(control(w, l.result));
                list->setFocus(Qt::TabFocusReason);
                ASSERT_EQ(test::ControlOf(QApplication::focusWidget()), list);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                EXPECT_EQ(textOf(list), shown);
                EXPECT_EQ(textOf(control(w, l.result)), result);
            }
            w.hide();
        };
    };
    const struct {
        const char* name;
        int addButton;
        std::function<void(QDialog&)> prepare;
        const std::vector<PriceList>* lists;
        const char* typed; // typed into each list first, or nullptr
    } cases[] = {
        {"new blind, a product picked", 1,
         [](QDialog& w) {
             auto* picker = w.findChild<ui::NSDataCombo*>(QStringLiteral("nsdProduct"));
             picker->SetText("Vel");
             ASSERT_EQ(picker->DropDown(), 1);
             picker->ChooseRow(0);
         },
         &itemLists, nullptr},
        {"new cushion, a price typed", 4, {}, &itemLists, "7.25"},
        {"new curtain, the preferences' prices", 0, {}, &curtainLists, nullptr},
        {"new curtain, prices typed", 0, {}, &curtainLists, "7.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        inWizard([&](QDialog& w) {
            if (c.prepare)
                c.prepare(w);
            enterKeeps(*c.lists, c.typed)(w);
        });
        openNew(c.addButton);
    }

    // Reopened items: a blind, the template's tie-backs, and a curtain with every price.
    auto blind = std::make_unique<WizardForBlinds>();
    blind->Text17->setText("2");
    blind->Combo1->setEditText("20.00");
    auto curtain = std::make_unique<MainWizard>();
    for (const auto& [list, price] :
         std::initializer_list<std::pair<QComboBox*, const char*>>{{curtain->roomStep().Combo1, "20.00"},
                                                                   {curtain->tapeStep().Combo2, "0.75"},
                                                                   {curtain->labourStep().Combo3, "15.00"},
                                                                   {curtain->liningStep().Combo4, "5.50"},
                                                                   {curtain->liningStep().Combo12, "3.25"},
                                                                   {curtain->trimStep().Combo7, "2.50"}})
        list->setEditText(QString::fromLatin1(price));
    curtain->measureStep().Text1->setText("100");
    curtain->measureStep().Text4->setText("90");
    setItems(*editor, "40.00|Blind|" + blind->Record() + "|BlindsWizard|SB1||\n" + "200.00|Curtain|" +
                          curtain->Record() + "|CurtainWizard|C1||\n" + kTemplateRow);
    const struct {
        int row;
        const std::vector<PriceList>* lists;
    } reopened[] = {{1, &itemLists}, {3, &itemLists}, {2, &curtainLists}};
    for (const auto& r : reopened) {
        SCOPED_TRACE(r.row);
        inWizard(enterKeeps(*r.lists, nullptr));
        editItem(r.row);
    }
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
    EXPECT_TRUE(prompts().shown().empty());
}

// A bad figure is refused in the same words by the curtain wizard, as Next leaves its step, and
// by an item wizard, as Tab leaves the box: the box named by its label, what was typed quoted.
TEST_F(ItemWizardsInTheJobTest, TheCurtainAndTheItemWizardsRefuseABadFigureAlike) {
    const QString belowZero =
        QStringLiteral("The amount in \"%1\" must be a number of 0 or more: \"%2\" cannot be used.");
    const QString tooLarge = QStringLiteral(
        "The amount in \"%1\" must be a number from 0 to 1,000,000,000,000.00: \"%2\" cannot be used.");
    const struct {
        const char* typed;
        const QString* refusal;
    } figures[] = {{"abc", &kNotANumber},
                   {"1,0,0", &kNotANumber},
                   {"12abc", &kNotANumber},
                   {"-12", &belowZero},
                   {"2e12", &tooLarge}};
    const struct {
        int addButton;
        const char* caption; // the label of the price box, "Combo1" in both
    } windows[] = {{0, "Price per Metre"}, {1, "Price Per Metre Inc Vat/Tax"}};
    for (const auto& f : figures) {
        for (const auto& w : windows) {
            SCOPED_TRACE(std::string(f.typed) + " in wizard " + std::to_string(w.addButton));
            inWizard([&](QDialog& d) {
                prompts().clear();
                prompts().answerMsg(vb::vbOK);
                typeOver(d, {"Combo1"}, QString::fromLatin1(f.typed));
                if (auto* curtain = qobject_cast<MainWizard*>(&d)) {
                    const QString help = curtain->HelpLabel->text();
                    click(curtain->NextStep);
                    EXPECT_EQ(curtain->HelpLabel->text(), help) << "held on the step";
                }
                EXPECT_EQ(prompts().messages(), QStringList{f.refusal->arg(QString::fromLatin1(w.caption),
                                                                           QString::fromLatin1(f.typed))});
            });
            openNew(w.addButton);
        }
    }
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
}

// A wizard holding a refused figure (its save refused, the focus back in the refused box)
// closes by Esc, the close box or Cancel without refusing it again, and the job editor deletes
// it while still shown without running a handler on what is already gone.
TEST_F(ItemWizardsInTheJobTest, AWizardHoldingARefusedFigureClosesAndIsDeletedQuietly) {
    const struct {
        int addButton;
        Typed refused;
        const char* caption;
    } wizards[] = {{1, {{"TxtLabour"}, "-5"}, "Delivery Costing"},
                   {2, {{"TxtNoOfTieBacks"}, "many"}, "Qty"},
                   {3, {{"Text1"}, "lots"}, "Fitting Costing"},
                   {4, {{"HPtxtFields", 10}, "-1"}, "Trim Costing"},
                   {6, {{"TxtItemQty", 3}, "two"}, "Line 4 Qty"},
                   {-1, {{"Combo1"}, "cheap"}, "Price Per Metre Inc Vat/Tax"}};
    enum class Way { Esc, CloseBox, Cancel, StaysOpen };
    for (const auto& c : wizards) {
        for (Way way : {Way::Esc, Way::CloseBox, Way::Cancel, Way::StaysOpen}) {
            SCOPED_TRACE(std::string(c.refused.box.name) + " way " + std::to_string(int(way)));
            setItems(*editor, QString());
            inWizard([&](QDialog& d) {
                auto& w = static_cast<ItemWizardBase&>(d);
                prompts().clear();
                prompts().answerMsg(vb::vbOK);
                prompts().answerMsg(vb::vbOK);
                typeOver(w, c.refused.box, QString::fromLatin1(c.refused.text));
                click(w.CmdFinishTwo);
                ASSERT_EQ(prompts().messages().size(), 2);
                EXPECT_TRUE(prompts().messages()[0].contains(QString::fromLatin1(c.caption)));
                EXPECT_EQ(test::ControlOf(QApplication::focusWidget()), control(w, c.refused.box));
                prompts().clear();
                // Closing asks whether to lose what was typed; the answer closes.
                if (way == Way::Esc || way == Way::CloseBox)
                    prompts().answerMsg(vb::vbYes);
                if (way == Way::Esc)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                else if (way == Way::CloseBox)
                    w.close();
                else if (way == Way::Cancel)
                    click(w.Command1);
                EXPECT_EQ(w.isVisible(), way == Way::StaysOpen);
                EXPECT_EQ(prompts().messages(), way == Way::Esc || way == Way::CloseBox
                                                    ? QStringList{test::kLoseTypedWork}
                                                    : QStringList());
            });
            openNew(c.addButton);
            EXPECT_TRUE(prompts().unexpected().isEmpty());
            EXPECT_EQ(rows(), c.addButton < 0 ? 1 : 0);
        }
    }
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
}

// The labour calculator checks its boxes the same way: left holding a refused figure, it
// closes by Esc or Cancel, or is deleted while shown, without refusing it again.
TEST_F(ItemWizardsInTheJobTest, TheLabourCalculatorClosesQuietlyOverARefusedFigure) {
    const QString refusal = QStringLiteral("The amount in \"Estimated Hours\" must be a number of 0 or more: "
                                           "\"-2\" cannot be used.");
    enum class Way { Esc, Cancel, StaysOpen };
    for (Way way : {Way::Esc, Way::Cancel, Way::StaysOpen}) {
        SCOPED_TRACE(int(way));
        inWizard([&](QDialog& w) {
            EXPECT_EQ(w.objectName(), "WizardLabour");
            prompts().clear();
            prompts().answerMsg(vb::vbOK);
            typeOver(w, {"Combo1"}, QStringLiteral("-2"));
            EXPECT_EQ(prompts().messages(), QStringList{refusal});
            // Back into the refused box, as Shift+Tab takes the user there.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            ASSERT_EQ(test::ControlOf(QApplication::focusWidget()), control(w, {"Combo1"}));
            prompts().clear();
            if (way == Way::Esc) {
                prompts().answerMsg(vb::vbYes);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            } else if (way == Way::Cancel) {
                click(w.findChild<QPushButton*>(QStringLiteral("Command1")));
            }
            EXPECT_EQ(w.isVisible(), way == Way::StaysOpen);
            EXPECT_EQ(prompts().messages(),
                      way == Way::Esc ? QStringList{test::kLoseTypedWork} : QStringList());
        });
        openNew(5);
        EXPECT_TRUE(prompts().unexpected().isEmpty());
    }
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
}

// Esc asks before losing what was typed, and only then: Tab round a new or a reopened item,
// through its metres, price per metre and quantity (which show a stored "5" again as "5.00"),
// asks nothing and closes; a digit typed asks, No keeps the wizard open and the close box with
// Yes closes it. Nothing of it reaches the job.
TEST_F(ItemWizardsInTheJobTest, OnlyWhatWasTypedIsAskedAboutOnClosing) {
    enum class Then { TabAndEsc, TypeAndEsc };
    const auto close = [this](Then then) {
        inWizard([this, then](QDialog& w) {
            prompts().clear();
            test::WalkTabRound(w);
            if (then == Then::TypeAndEsc) {
                typeOver(w, {"HPtxtFields", 2}, QStringLiteral("7"));
                prompts().answerMsg(vb::vbNo);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            const bool asked = then == Then::TypeAndEsc;
            EXPECT_EQ(prompts().messages(), asked ? QStringList{test::kLoseTypedWork} : QStringList());
            EXPECT_EQ(w.isVisible(), asked);
            if (asked) {
                prompts().answerMsg(vb::vbYes);
                w.close();
                EXPECT_FALSE(w.isVisible());
            }
        });
    };
    for (const ItemCase& c : itemCases()) {
        SCOPED_TRACE(c.window);
        setItems(*editor, QString());
        // A new item (the template wizard's only opening is a reopened row).
        for (Then then : {Then::TabAndEsc, Then::TypeAndEsc}) {
            SCOPED_TRACE(int(then));
            close(then);
            openNew(c.addButton);
        }
        const int before = rows();
        // Saved with figures typed plainly ("5", "15"), and reopened.
        inWizard([&c](QDialog& w) {
            typeAll(w, c.typed);
            click(static_cast<ItemWizardBase&>(w).CmdFinishTwo);
        });
        openNew(c.addButton);
        ASSERT_EQ(rows(), before + 1 + (c.addButton < 0 ? 1 : 0));
        const int row = rows();
        const QString line = editor->Items->MSFlexGrid2->TextMatrix(row, 3);
        for (Then then : {Then::TabAndEsc, Then::TypeAndEsc}) {
            SCOPED_TRACE(int(then));
            close(then);
            editItem(row);
            EXPECT_EQ(rows(), row);
            EXPECT_EQ(editor->Items->MSFlexGrid2->TextMatrix(row, 3), line) << "the row is as it was";
        }
        EXPECT_TRUE(prompts().unexpected().isEmpty());
    }
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
}

// The pelmet's fitting cost is shown as its delivery and make-up are, with two decimals, and
// the job gets the price they make.
TEST_F(ItemWizardsInTheJobTest, ThePelmetsFittingCostIsShownAsItsSiblings) {
    inWizard([](QDialog& w) {
        typeAll(w, {{{"TxtDeliveryCosting"}, "5"}, {{"TxtLabour"}, "20"}, {{"Text1"}, "15"}});
        EXPECT_EQ(QStringList({textOf(control(w, {"TxtDeliveryCosting"})), textOf(control(w, {"TxtLabour"})),
                               textOf(control(w, {"Text1"}))}),
                  QStringList({"5.00", "20.00", "15.00"}));
        EXPECT_EQ(textOf(control(w, {"TxtGrandTotal"})), "40.00");
        click(static_cast<ItemWizardBase&>(w).CmdFinishTwo);
    });
    openNew(3);
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(cell(1, 1), "40.00");
    EXPECT_EQ(wizarditems::ReadRecord(cell(1, 3), 30).value(20), "15.00");
}

} // namespace
