// Figures typed with real keys into the sales document's line entry, its rate box and its line
// editor, and committed as a user does: by Tab and a click on the window's own button, or by
// Enter. Each figure is checked as typed before anything reformats it, a refusal names the box
// and quotes what was typed, and only figures that can be used reach the lines and the stored
// document.
#include "core/model/EditorMessages.h"
#include "platform/ui/FlexGrid.h"
#include "sales/frmInvoiceAEUpdate.h"
#include "sales/frmInvoiceDB.h"
#include "tests/sales/InvoiceTest.h"
#include "tests/support/WindowKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// How a refused figure is named: not a number at all, or outside the box's range.
enum class Refused { No, NotANumber, Amount, Rate };

// A typed text as a refusal quotes it: whole, or its start when long.
QString quoted(const QString& text) {
    return text.size() <= 24 ? text : text.left(21) + QStringLiteral("...");
}

QString refusal(Refused how, const QString& caption, const QString& text) {
    // A line's quantity is called a quantity.
    const QString noun =
        caption == QLatin1String("Qty") ? QStringLiteral("quantity") : QStringLiteral("amount");
    switch (how) {
    case Refused::No:
        return QString();
    case Refused::NotANumber:
        return QStringLiteral("The %1 in \"%2\" must be a number: \"%3\" cannot be used.")
            .arg(caption.startsWith(QLatin1String("Disc")) ? QStringLiteral("rate") : noun, caption,
                 quoted(text));
    case Refused::Amount:
        return QStringLiteral("The %1 in \"%2\" must be a number from -1,000,000,000,000.00 to "
                              "1,000,000,000,000.00: \"%3\" cannot be used.")
            .arg(noun, caption, quoted(text));
    case Refused::Rate:
        return QStringLiteral("The rate in \"%1\" must be a number from 0 to 100: \"%2\" cannot be used.")
            .arg(caption, quoted(text));
    }
    return QString();
}

const QString kNines = QString(400, QLatin1Char('9'));

class TypedFiguresTest : public test::InvoiceTest {
protected:
    // The box holds `text` typed over whatever it held, with the focus in it.
    static void type(QWidget* box, const QString& text) {
        box->setFocus();
        QWidget* keys = QApplication::focusWidget();
        ASSERT_NE(keys, nullptr);
        QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(keys, Qt::Key_Delete);
        QTest::keyClicks(keys, text);
    }
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    static void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Answers OK to each message expected and checks they were the ones shown.
    void expectShown(const std::function<void()>& act, const QStringList& expected) {
        prompts().clear();
        for (int i = 0; i < expected.size(); ++i)
            prompts().answerMsg(vb::vbOK);
        act();
        EXPECT_EQ(prompts().messages(), expected);
    }
    // A new document for Smith, shown and active on its lines page.
    static std::unique_ptr<frmInvoiceDB> shownEditor() {
        auto e = editor();
        e->InvoiceTo->setText(QStringLiteral("Smith"));
        test::ShowActive(*e);
        e->SSTab1->setCurrentIndex(1);
        return e;
    }
    // Saves the document by its own button; the lines and sums as stored.
    QString saved(frmInvoiceDB& e) {
        expectShown([&] { click(e.cmdSave); }, {msg::kNewSaved});
        return invoice(40,
                       "IFNULL(Memo1, '') || '#' || SubTotal || '|' || Discount || '|' || DiscountAmount || "
                       "'|' || Total");
    }
};

// Each figure typed into the quantity or the price of a new line, left by Tab and added by a
// click on "Add": a figure that cannot be used is refused by the box's name on leaving and again
// on adding, stays as typed, and no line is added; a line past the largest amount is refused by
// the name of its amount; every other figure is read one way and stored as a figure.
TEST_F(TypedFiguresTest, TheLineEntryChecksEachFigureAsTyped) {
    enum Box { Qty, Price };
    const struct {
        Box box;
        QString typed;
        Refused refused;
        const char* shown;  // the box once left
        const char* worked; // a refused amount of the line, as quoted; "" when it can be used
        const char* stored; // the line text and sums as stored
    } cases[] = {
        {Qty, "inf", Refused::NotANumber, "inf", "", "#0.00|0|0.00|0.00"},
        {Qty, "nan", Refused::NotANumber, "nan", "", "#0.00|0|0.00|0.00"},
        {Qty, "1e400", Refused::Amount, "1e400", "", "#0.00|0|0.00|0.00"},
        {Qty, kNines, Refused::Amount, "", "", "#0.00|0|0.00|0.00"},
        {Qty, "1e12", Refused::No, "1e12", "2,000,000,000,000.00", "#0.00|0|0.00|0.00"},
        {Qty, "1,0,0", Refused::NotANumber, "1,0,0", "", "#0.00|0|0.00|0.00"},
        {Qty, "abc", Refused::NotANumber, "abc", "", "#0.00|0|0.00|0.00"},
        {Qty, "12abc", Refused::NotANumber, "12abc", "", "#0.00|0|0.00|0.00"},
        {Qty, "0x10", Refused::NotANumber, "0x10", "", "#0.00|0|0.00|0.00"},
        {Qty, "-1", Refused::No, "-1", "", "Pole|-1|2.00|-2.00|\r\n#-2.00|0|0.00|-2.00"},
        {Qty, "1,000", Refused::No, "1,000", "", "Pole|1000|2.00|2000.00|\r\n#2,000.00|0|0.00|2,000.00"},
        {Qty, "1,250.50", Refused::No, "1,250.50", "",
         "Pole|1250.5|2.00|2501.00|\r\n#2,501.00|0|0.00|2,501.00"},
        {Qty, "0.10", Refused::No, "0.10", "", "Pole|0.1|2.00|0.20|\r\n#0.20|0|0.00|0.20"},
        {Price, "inf", Refused::NotANumber, "inf", "", "#0.00|0|0.00|0.00"},
        {Price, "nan", Refused::NotANumber, "nan", "", "#0.00|0|0.00|0.00"},
        {Price, "1e400", Refused::Amount, "1e400", "", "#0.00|0|0.00|0.00"},
        {Price, kNines, Refused::Amount, "", "", "#0.00|0|0.00|0.00"},
        {Price, "1e12", Refused::No, "1000000000000.00", "2,000,000,000,000.00", "#0.00|0|0.00|0.00"},
        {Price, "1,0,0", Refused::NotANumber, "1,0,0", "", "#0.00|0|0.00|0.00"},
        {Price, "abc", Refused::NotANumber, "abc", "", "#0.00|0|0.00|0.00"},
        {Price, "12abc", Refused::NotANumber, "12abc", "", "#0.00|0|0.00|0.00"},
        {Price, "0x10", Refused::NotANumber, "0x10", "", "#0.00|0|0.00|0.00"},
        {Price, "-1", Refused::No, "-1.00", "", "Pole|2|-1.00|-2.00|\r\n#-2.00|0|0.00|-2.00"},
        {Price, "1,000", Refused::No, "1000.00", "", "Pole|2|1000.00|2000.00|\r\n#2,000.00|0|0.00|2,000.00"},
        {Price, "1,250.50", Refused::No, "1250.50", "",
         "Pole|2|1250.50|2501.00|\r\n#2,501.00|0|0.00|2,501.00"},
        {Price, "0.10", Refused::No, "0.10", "", "Pole|2|0.10|0.20|\r\n#0.20|0|0.00|0.20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.box == Qty ? "Qty " : "Price ") + c.typed.left(30).toStdString());
        CN.Execute(QStringLiteral("DELETE FROM tbl_AR_Invoice"));
        setNextInvoiceNumber(40);
        auto e = shownEditor();
        QLineEdit* box = c.box == Qty ? e->TxtTQty : e->TxtSP;
        const QString caption = c.box == Qty ? QStringLiteral("Qty") : QStringLiteral("Price");
        type(e->TxtProDes, QStringLiteral("Pole"));
        type(c.box == Qty ? e->TxtSP : e->TxtTQty, QStringLiteral("2"));
        type(box, c.typed);
        const QString held = box->text(); // the box may take fewer characters than were typed
        const QString refused = refusal(c.refused, caption, held);
        const QStringList once = refused.isEmpty() ? QStringList() : QStringList{refused};
        expectShown([] { press(Qt::Key_Tab); }, once);
        EXPECT_EQ(box->text(), *c.shown ? QString::fromLatin1(c.shown) : held);
        const QStringList onAdding = *c.worked
                                         ? QStringList{refusal(Refused::Amount, QStringLiteral("Amount"),
                                                               QString::fromLatin1(c.worked))}
                                         : once;
        expectShown([&] { click(e->cmdAdd); }, onAdding);
        EXPECT_EQ(e->MSFlexGrid1->Rows(), onAdding.isEmpty() ? 2 : 1);
        EXPECT_EQ(saved(*e), QString::fromLatin1(c.stored));
    }
}

// The discount rate typed into its box and committed by Tab and "&Save", or by Enter: a rate
// runs from 0 to 100, and one that cannot be used is refused by the box's name, stays as typed
// and nothing is stored; a rate that can be used gives the discount of the stored document.
TEST_F(TypedFiguresTest, TheRateIsAFigureFrom0To100) {
    const struct {
        QString typed;
        Refused refused;
        const char* stored; // the sums as stored
    } cases[] = {
        {"inf", Refused::NotANumber, ""},
        {"nan", Refused::NotANumber, ""},
        {"1e400", Refused::Rate, ""},
        {kNines, Refused::Rate, ""},
        {"1e12", Refused::Rate, ""},
        {"150", Refused::Rate, ""},
        {"1,0,0", Refused::NotANumber, ""},
        {"abc", Refused::NotANumber, ""},
        {"12abc", Refused::NotANumber, ""},
        {"-1", Refused::Rate, ""},
        {"1,000", Refused::Rate, ""},
        {"1,250.50", Refused::Rate, ""},
        {"0.10", Refused::No, "1,000.00|0.1|1.00|999.00"},
        {"2.5", Refused::No, "1,000.00|2.5|25.00|975.00"},
        {"100", Refused::No, "1,000.00|100|1,000.00|0.00"},
    };
    for (const bool enter : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE((enter ? "Enter " : "Tab ") + c.typed.left(30).toStdString());
            CN.Execute(QStringLiteral("DELETE FROM tbl_AR_Invoice"));
            setNextInvoiceNumber(40);
            auto e = shownEditor();
            addLine(*e, QStringLiteral("Pole"), QStringLiteral("1"), QStringLiteral("1000"));
            type(e->cbDisc, c.typed);
            const QString held = e->cbDisc->currentText();
            const QString refused = refusal(c.refused, QStringLiteral("Disc.%"), held);
            const QStringList once = refused.isEmpty() ? QStringList() : QStringList{refused};
            if (enter) {
                expectShown([] { press(Qt::Key_Return); },
                            refused.isEmpty() ? QStringList{msg::kNewSaved} : once);
            } else {
                expectShown([] { press(Qt::Key_Tab); }, once);
                expectShown([&] { click(e->cmdSave); },
                            refused.isEmpty() ? QStringList{msg::kNewSaved} : once);
            }
            EXPECT_EQ(e->cbDisc->currentText(), held);
            EXPECT_EQ(invoice(40, "SubTotal || '|' || Discount || '|' || DiscountAmount || '|' || Total"),
                      *c.stored ? QString::fromLatin1(c.stored) : QStringLiteral("<no row>"));
            if (!refused.isEmpty()) {
                EXPECT_EQ(e->focusWidget(), e->cbDisc);
            }
        }
    }
}

// A stored document whose rate is no figure opens with it as stored in "Disc.%"; the save
// refuses it by that name, as it refuses a typed one, and the row is kept. A rate typed over it
// is saved with the sums it makes.
TEST_F(TypedFiguresTest, ARateStoredAsNoFigureIsShownRefusedAndKept) {
    for (const char* stored : {"abc", "1e400", "17.5%%"}) {
        SCOPED_TRACE(stored);
        CN.Execute(QStringLiteral("DELETE FROM tbl_AR_Invoice"));
        addInvoice(40, QStringLiteral("QUOTE"), QStringLiteral("N"), QStringLiteral("1000"),
                   QStringLiteral("Pole|1|1000.00|1000.00|\r\n"));
        CN.Execute(QStringLiteral("UPDATE tbl_AR_Invoice SET Discount = ? WHERE PK = 40"),
                   {QString::fromLatin1(stored)});
        const QString row = invoice(
            40, "SubTotal || '|' || Discount || '|' || DiscountAmount || '|' || Total || '|' || Remarks");
        auto e = editor(1, 40);
        test::ShowActive(*e);
        EXPECT_EQ(e->cbDisc->currentText(), QString::fromLatin1(stored));
        const QString refused = refusal(
            QString::fromLatin1(stored) == QLatin1String("1e400") ? Refused::Rate : Refused::NotANumber,
            QStringLiteral("Disc.%"), QString::fromLatin1(stored));
        expectShown([&] { click(e->cmdSave); }, {refused});
        EXPECT_EQ(invoice(40,
                          "SubTotal || '|' || Discount || '|' || DiscountAmount || '|' || Total || '|' || "
                          "Remarks"),
                  row);
        type(e->cbDisc, QStringLiteral("2.5"));
        expectShown([&] { click(e->cmdSave); }, {msg::kChangesSaved});
        EXPECT_EQ(invoice(40, "SubTotal || '|' || Discount || '|' || DiscountAmount || '|' || Total"),
                  "1,000.00|2.5|25.00|975.00");
    }
}

// A posted document is locked: a rate stored as no figure is out of the user's reach in the
// disabled "Disc.%", so saving the remarks keeps it as stored rather than refusing it.
TEST_F(TypedFiguresTest, APostedDocumentKeepsARateStoredAsNoFigureWhenItsRemarksAreSaved) {
    addInvoice(40, QStringLiteral("INVOICE"), QStringLiteral("Y"), QStringLiteral("1000"),
               QStringLiteral("Pole|1|1000.00|1000.00|\r\n"));
    CN.Execute(QStringLiteral("UPDATE tbl_AR_Invoice SET Discount = 'abc' WHERE PK = 40"));
    prompts().answerMsg(vb::vbOK); // the posted document's notice
    auto e = editor(1, 40);
    test::ShowActive(*e);
    EXPECT_EQ(e->cbDisc->currentText(), QStringLiteral("abc"));
    type(e->txtRemarks, QStringLiteral("Fitted"));
    expectShown([&] { click(e->cmdSave); }, {msg::kChangesSaved});
    EXPECT_EQ(
        invoice(40, "SubTotal || '|' || Discount || '|' || DiscountAmount || '|' || Total || '|' || Remarks"),
        QStringLiteral("1,000.00|abc|0.00|1,000.00|Fitted"));
}

// Each figure typed into the line editor's quantity or price, committed by Tab and "&Update" or
// by a click on "&Update" straight from the box: a figure that cannot be used, or a total past
// the largest amount, is refused by name, the editor stays open and the line is unchanged;
// every other figure rewrites the line.
TEST_F(TypedFiguresTest, TheLineEditorChecksEachFigureAsTyped) {
    enum Box { Qty, Price };
    const struct {
        Box box;
        QString typed;
        Refused refused;
        const char* worked; // a refused total of the line, as quoted; "" when it can be used
        const char* line;   // the line as stored
    } cases[] = {
        {Qty, "inf", Refused::NotANumber, "", "Track|2|10.00|20.00|"},
        {Qty, "nan", Refused::NotANumber, "", "Track|2|10.00|20.00|"},
        {Qty, "1e400", Refused::Amount, "", "Track|2|10.00|20.00|"},
        {Qty, kNines, Refused::Amount, "", "Track|2|10.00|20.00|"},
        {Qty, "1e12", Refused::No, "10,000,000,000,000.00", "Track|2|10.00|20.00|"},
        {Qty, "1,0,0", Refused::NotANumber, "", "Track|2|10.00|20.00|"},
        {Qty, "abc", Refused::NotANumber, "", "Track|2|10.00|20.00|"},
        {Qty, "12abc", Refused::NotANumber, "", "Track|2|10.00|20.00|"},
        {Qty, "-1", Refused::No, "", "Track|-1|10.00|-10.00|"},
        {Qty, "1,000", Refused::No, "", "Track|1000|10.00|10000.00|"},
        {Qty, "1,250.50", Refused::No, "", "Track|1250.5|10.00|12505.00|"},
        {Qty, "0.10", Refused::No, "", "Track|0.1|10.00|1.00|"},
        {Price, "inf", Refused::NotANumber, "", "Track|2|10.00|20.00|"},
        {Price, "nan", Refused::NotANumber, "", "Track|2|10.00|20.00|"},
        {Price, "1e400", Refused::Amount, "", "Track|2|10.00|20.00|"},
        {Price, kNines, Refused::Amount, "", "Track|2|10.00|20.00|"},
        {Price, "1e12", Refused::No, "2,000,000,000,000.00", "Track|2|10.00|20.00|"},
        {Price, "1,0,0", Refused::NotANumber, "", "Track|2|10.00|20.00|"},
        {Price, "abc", Refused::NotANumber, "", "Track|2|10.00|20.00|"},
        {Price, "0x10", Refused::NotANumber, "", "Track|2|10.00|20.00|"},
        {Price, "-1", Refused::No, "", "Track|2|-1.00|-2.00|"},
        {Price, "1,000", Refused::No, "", "Track|2|1000.00|2000.00|"},
        {Price, "1,250.50", Refused::No, "", "Track|2|1250.50|2501.00|"},
        {Price, "0.10", Refused::No, "", "Track|2|0.10|0.20|"},
    };
    for (const bool tab : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE((tab ? "Tab " : "Click ") + std::string(c.box == Qty ? "Qty " : "Price ") +
                         c.typed.left(30).toStdString());
            CN.Execute(QStringLiteral("DELETE FROM tbl_AR_Invoice"));
            setNextInvoiceNumber(40);
            auto e = shownEditor();
            addLine(*e, QStringLiteral("Track"), QStringLiteral("2"), QStringLiteral("10"));
            e->MSFlexGrid1->setCurrentCell(1, 1);
            e->MSFlexGrid1_Click();
            const QString caption = c.box == Qty ? QStringLiteral("Qty") : QStringLiteral("Price");
            withModal<frmInvoiceAEUpdate>([&](frmInvoiceAEUpdate& item) {
                test::ShowActive(item);
                QLineEdit* box = c.box == Qty ? item.Text2 : item.Text3;
                type(box, c.typed);
                const QString held = box->text();
                const QString refused = refusal(c.refused, caption, held);
                const QStringList once = refused.isEmpty() ? QStringList() : QStringList{refused};
                const QStringList onUpdate =
                    *c.worked ? QStringList{refusal(Refused::Amount, QStringLiteral("Total"),
                                                    QString::fromLatin1(c.worked))}
                              : once;
                if (tab)
                    expectShown([] { press(Qt::Key_Tab); }, once);
                if (!refused.isEmpty()) {
                    EXPECT_EQ(box->text(), held);
                }
                expectShown([&] { click(item.CmdProcess); }, onUpdate);
                if (onUpdate.isEmpty())
                    return;
                EXPECT_TRUE(item.isVisible());
                if (!refused.isEmpty()) {
                    EXPECT_EQ(box->text(), held);
                }
                expectShown([&] { click(item.cmdClose); }, {});
            });
            prompts().clear();
            click(e->cmdUpdateItem);
            EXPECT_TRUE(prompts().shown().empty());
            EXPECT_EQ(saved(*e).section(QLatin1Char('#'), 0, 0), QString::fromLatin1(c.line) + "\r\n");
        }
    }
}

// A stored line whose quantity, price or total is no figure opens as stored; a line typed after
// it goes in beside it, and the line editor refuses the stored text by its box's name where it
// makes a figure of it, keeping the line, or works a stored total out anew. While a line's total
// is no figure the sums would count it 0: the save is refused by that cell and its text, and
// nothing is stored; otherwise the document is saved with every stored line as it was.
TEST_F(TypedFiguresTest, AStoredLineThatIsNoFigureIsShownKeptAndRefusedByTheLineEditor) {
    const struct {
        const char* stored; // the second stored line
        Refused refused;
        const char* caption;
        const char* text;    // what the line editor refuses
        const char* updated; // the second line once the editor is done
    } cases[] = {
        {"Hooks|abc|10.00|0.00|", Refused::NotANumber, "Qty", "abc", "Hooks|abc|10.00|0.00|"},
        {"Hooks|1e13|10.00|1e400|", Refused::Amount, "Qty", "1e13", "Hooks|1e13|10.00|1e400|"},
        {"Hooks|2|1,0,0|0.00|", Refused::NotANumber, "Price", "1,0,0", "Hooks|2|1,0,0|0.00|"},
        {"Hooks|2|1e400|0.00|", Refused::Amount, "Price", "1e400", "Hooks|2|1e400|0.00|"},
        {"Hooks|-2|10.00|abc|", Refused::No, "", "", "Hooks|-2|10.00|-20.00|"},
    };
    // Cells as the line text holds them.
    const auto asLine = [](const QStringList& cells) { return cells.join('|') + '|'; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        CN.Execute(QStringLiteral("DELETE FROM tbl_AR_Invoice"));
        const QString stored = QString::fromLatin1(c.stored);
        addInvoice(40, QStringLiteral("QUOTE"), QStringLiteral("N"), QStringLiteral("1000"),
                   "Pole|1|1000.00|1000.00|\r\n" + stored + "\r\n");
        auto e = editor(1, 40);
        test::ShowActive(*e);
        e->SSTab1->setCurrentIndex(1);
        QStringList shown;
        for (int col = 1; col <= 4; ++col)
            shown << e->MSFlexGrid1->TextMatrix(2, col);
        EXPECT_EQ(asLine(shown), stored);
        EXPECT_EQ(e->TxtSubTotal->text(), "1,000.00");

        type(e->TxtProDes, QStringLiteral("Tape"));
        type(e->TxtTQty, QStringLiteral("1,000"));
        type(e->TxtSP, QStringLiteral("2.5"));
        expectShown([] { press(Qt::Key_Tab); }, {});
        expectShown([&] { click(e->cmdAdd); }, {});
        EXPECT_EQ(e->TxtSubTotal->text(), "3,500.00");

        e->MSFlexGrid1->setCurrentCell(2, 1);
        e->MSFlexGrid1_Click();
        withModal<frmInvoiceAEUpdate>([&](frmInvoiceAEUpdate& item) {
            test::ShowActive(item);
            EXPECT_EQ(
                asLine({item.Text1->text(), item.Text2->text(), item.Text3->text(), item.Text4->text()}),
                stored);
            const QString refused =
                refusal(c.refused, QString::fromLatin1(c.caption), QString::fromLatin1(c.text));
            expectShown([&] { click(item.CmdProcess); },
                        refused.isEmpty() ? QStringList() : QStringList{refused});
            if (!refused.isEmpty())
                click(item.cmdClose);
        });
        click(e->cmdUpdateItem);
        // Only a total the sums are worked from stops the save; the line editor keeps this one.
        if (stored.endsWith(QLatin1String("|1e400|"))) {
            const QString unread = QStringLiteral(
                "\"Total\" of line 2 holds \"1e400\", which is not a figure that can be counted. "
                "Put it right before a total worked from it is saved or printed.");
            expectShown([&] { click(e->cmdSave); }, {unread});
            EXPECT_EQ(invoice(40, "Memo1 || '#' || SubTotal"),
                      "Pole|1|1000.00|1000.00|\r\n" + stored + "\r\n#1000");
            continue;
        }
        expectShown([&] { click(e->cmdSave); }, {msg::kChangesSaved});
        const QString updated = QString::fromLatin1(c.updated);
        EXPECT_EQ(invoice(40, "Memo1 || '#' || SubTotal"),
                  "Pole|1|1000.00|1000.00|\r\n" + updated + "\r\nTape|1000|2.50|2500.00|\r\n#" +
                      (c.refused == Refused::No ? "3,480.00" : "3,500.00"));
    }
}

// A line whose amount or whose subtotal would pass the largest amount is refused by that
// amount's name, in the entry and in the line editor, and nothing past it is stored.
TEST_F(TypedFiguresTest, ALineOrSubtotalPastTheLimitIsRefusedByName) {
    auto e = shownEditor();
    addLine(*e, QStringLiteral("Pole"), QStringLiteral("1"), QStringLiteral("1000000000000"));
    const struct {
        const char* qty;
        const char* price;
        const char* caption;
        const char* worked;
    } cases[] = {
        {"999,999,999,999", "999,999.99", "Amount", "999,999,989,998,999,936.00"},
        {"1", "0.01", "Sub Total Inc Vat/Tax", "1,000,000,000,000.01"},
        {"-1", "0.01", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.qty) + " x " + c.price);
        type(e->TxtProDes, QStringLiteral("Hooks"));
        type(e->TxtTQty, QString::fromLatin1(c.qty));
        type(e->TxtSP, QString::fromLatin1(c.price));
        const bool refused = *c.caption != 0;
        const int before = e->MSFlexGrid1->Rows();
        expectShown([&] { click(e->cmdAdd); },
                    refused ? QStringList{refusal(Refused::Amount, QString::fromLatin1(c.caption),
                                                  QString::fromLatin1(c.worked))}
                            : QStringList());
        EXPECT_EQ(e->MSFlexGrid1->Rows(), refused ? before : before + 1);
    }
    EXPECT_EQ(e->TxtSubTotal->text(), "999,999,999,999.99");

    // The line editor: the second line raised past the limit.
    e->MSFlexGrid1->setCurrentCell(2, 1);
    e->MSFlexGrid1_Click();
    withModal<frmInvoiceAEUpdate>([&](frmInvoiceAEUpdate& item) {
        test::ShowActive(item);
        type(item.Text2, QStringLiteral("1"));
        expectShown([&] { click(item.CmdProcess); },
                    {refusal(Refused::Amount, QStringLiteral("Sub Total Inc Vat/Tax"),
                             QStringLiteral("1,000,000,000,000.01"))});
        click(item.cmdClose);
    });
    click(e->cmdUpdateItem);
    EXPECT_EQ(saved(*e), "Pole|1|1000000000000.00|1000000000000.00|\r\nHooks|-1|0.01|-0.01|\r\n"
                         "#999,999,999,999.99|0|0.00|999,999,999,999.99");
}

// Leaving a box with a figure that cannot be used for the window's own buttons, or closing the
// window over it, tells nothing on leaving: the button checks for itself, and a window going
// away has nothing left to check.
TEST_F(TypedFiguresTest, ClosingOverARefusedFigureTellsNothing) {
    auto e = shownEditor();
    addLine(*e, QStringLiteral("Track"), QStringLiteral("2"), QStringLiteral("10"));
    e->MSFlexGrid1->setCurrentCell(1, 1);
    e->MSFlexGrid1_Click();
    const struct {
        const char* name;
        std::function<void(frmInvoiceAEUpdate&)> close;
    } cases[] = {
        {"Close clicked", [](frmInvoiceAEUpdate& item) { click(item.cmdClose); }},
        {"Esc", [](frmInvoiceAEUpdate&) { press(Qt::Key_Escape); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        withModal<frmInvoiceAEUpdate>([&](frmInvoiceAEUpdate& item) {
            test::ShowActive(item);
            type(item.Text3, QStringLiteral("abc"));
            prompts().clear();
            c.close(item);
            EXPECT_FALSE(item.isVisible());
        });
        click(e->cmdUpdateItem);
        EXPECT_TRUE(prompts().shown().empty());
        EXPECT_EQ(e->TxtList, "Track|2|10.00|20.00|\r\n");
    }
}

} // namespace
