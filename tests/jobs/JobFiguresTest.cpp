// Every figure the job editor takes, typed with real keys and committed as the user commits
// it: a product line's quantity and unit price (the entry and the line's own window), and the
// job's VAT rate with the totals it makes. Each is checked as typed, read the one way its check
// reads it, and stored as a figure.
#include "jobs/FrmCurtainsAE.h"
#include "jobs/FrmCurtainsAEUpdate.h"
#include "jobs/JobDetailsView.h"
#include "jobs/JobPaymentsView.h"
#include "jobs/JobProductEntryView.h"
#include "jobs/JobProductsView.h"
#include "jobs/JobTotalsView.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ModalRunner.h"
#include "tests/jobs/JobEditorTest.h"
#include "tests/support/Keyboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The longest hostile figure, and how a refusal quotes it: shortened.
const QString kNines(400, QLatin1Char('9'));
const QString kNinesQuoted = QString(21, QLatin1Char('9')) + QStringLiteral("...");

// A line's quantity is refused as a quantity, its prices and amounts as amounts.
QString noun(const QString& box) {
    return box == QLatin1String("Qty") ? QStringLiteral("quantity") : QStringLiteral("amount");
}
QString noNumber(const QString& box, const QString& typed) {
    return QStringLiteral("The %1 in \"%2\" must be a number: \"%3\" cannot be used.")
        .arg(noun(box), box, typed);
}
QString pastTheLimit(const QString& box, const QString& typed) {
    return QStringLiteral("The %1 in \"%2\" must be a number from -1,000,000,000,000.00 to "
                          "1,000,000,000,000.00: \"%3\" cannot be used.")
        .arg(noun(box), box, typed);
}
QString noRate(const QString& typed) {
    return QStringLiteral("The rate in \"VAT\" must be a number: \"%1\" cannot be used.").arg(typed);
}
QString rateOutOfRange(const QString& typed) {
    return QStringLiteral("The rate in \"VAT\" must be a number from 0 to 100: \"%1\" cannot be used.")
        .arg(typed);
}

class JobFiguresTest : public test::JobEditorTest {
protected:
    // A new job's editor, numbered `pk`, shown (on its products page) as the user has it in
    // front of them.
    std::unique_ptr<FrmCurtainsAE> shownJob(int pk, bool onProducts = false) {
        setNextJobNumber(pk);
        auto e = editor(0);
        e->show();
        e->activateWindow();
        QApplication::setActiveWindow(e.get());
        if (onProducts)
            e->SSTab1->setCurrentWidget(e->Products);
        QApplication::processEvents();
        return e;
    }
    // The box's text replaced as the user replaces it: focus, select all, type.
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    static QStringList expected(const QString& message) {
        return message.isEmpty() ? QStringList() : QStringList{message};
    }
};

// A product line typed into the entry: a figure its check refuses is named with what was typed
// (shortened when long), left as typed (leaving Unit Price does not turn it into 0.00) and adds
// nothing; a usable line is added with its price to the penny and the amount its figures make,
// "1,000" counting a thousand, and the job is saved with the lines added.
TEST_F(JobFiguresTest, AProductLineIsCheckedAsTypedAndReadOneWay) {
    struct Case {
        QString qty;
        QString price;
        QString message; // empty: the line is added
        QString line;    // as the job keeps it
    };
    const Case cases[] = {
        {"2", "inf", noNumber("Unit Price", "inf"), {}},
        {"2", "nan", noNumber("Unit Price", "nan"), {}},
        {"2", "1e400", pastTheLimit("Unit Price", "1e400"), {}},
        {"2", "1e308", pastTheLimit("Unit Price", "1e308"), {}},
        {"2", kNines, pastTheLimit("Unit Price", kNinesQuoted), {}},
        {"2", "1,0,0", noNumber("Unit Price", "1,0,0"), {}},
        {"2", "abc", noNumber("Unit Price", "abc"), {}},
        {"2", "12abc", noNumber("Unit Price", "12abc"), {}},
        {"2", "0x10", noNumber("Unit Price", "0x10"), {}},
        {"inf", "10", noNumber("Qty", "inf"), {}},
        {"nan", "10", noNumber("Qty", "nan"), {}},
        {"1e400", "10", pastTheLimit("Qty", "1e400"), {}},
        {kNines, "10", pastTheLimit("Qty", kNinesQuoted), {}},
        {"1,0,0", "0.10", noNumber("Qty", "1,0,0"), {}},
        {"abc", "0.10", noNumber("Qty", "abc"), {}},
        {"12abc", "0.10", noNumber("Qty", "12abc"), {}},
        {"0x10", "0.10", noNumber("Qty", "0x10"), {}},
        // Figures within the limit whose amount is past it.
        {"2", "1e12", pastTheLimit("Amount", "2000000000000.00"), {}},
        {"1e12", "10", pastTheLimit("Amount", "10000000000000.00"), {}},
        {"999999999999", "999999.99", pastTheLimit("Amount", "999999989998999936.00"), {}},
        // A figure below 0 takes the line off the job.
        {"-1", "10", {}, "Track pole|-1|10.00|-10.00||"},
        {"2", "-1", {}, "Track pole|2|-1.00|-2.00||"},
        {"1,000", "0.10", {}, "Track pole|1,000|0.10|100.00||"},
        {"1,250.50", "2", {}, "Track pole|1,250.50|2.00|2501.00||"},
        {"0.10", "1,250.50", {}, "Track pole|0.10|1250.50|125.05||"},
        {"2", "1,000", {}, "Track pole|2|1000.00|2000.00||"},
        {"1e12", "0.5", {}, "Track pole|1e12|0.50|500000000000.00||"},
    };
    // A line is stored with each figure in its stored form: a quantity as few places as it needs.
    const QMap<QString, QString> storedAs = {
        {"Track pole|1,000|0.10|100.00||", "Track pole|1000|0.10|100.00||"},
        {"Track pole|1,250.50|2.00|2501.00||", "Track pole|1250.5|2.00|2501.00||"},
        {"Track pole|0.10|1250.50|125.05||", "Track pole|0.1|1250.50|125.05||"},
        {"Track pole|1e12|0.50|500000000000.00||", "Track pole|1000000000000|0.50|500000000000.00||"}};
    struct Way {
        const char* name;
        bool enter;
    };
    int pk = 20;
    for (const Way way : {Way{"Tab out of Unit Price, then Add", false}, Way{"Enter in Unit Price", true}}) {
        SCOPED_TRACE(way.name);
        auto e = shownJob(pk, true);
        JobProductEntryView& entry = *e->Products->Entry;
        QString saved;
        for (const Case& c : cases) {
            SCOPED_TRACE((c.qty + " x " + c.price).left(40).toStdString());
            prompts().clear();
            if (!c.message.isEmpty())
                prompts().answerMsg(vb::vbOK);
            const int rows = e->Products->MSFlexGrid1->Rows();
            type(entry.TxtProDes, "Track pole");
            type(entry.txtTQty, c.qty);
            type(entry.txtSP, c.price);
            if (way.enter) {
                QTest::keyClick(entry.txtSP, Qt::Key_Return);
            } else {
                QTest::keyClick(entry.txtSP, Qt::Key_Tab);
                QTest::mouseClick(entry.btnSold, Qt::LeftButton);
            }
            EXPECT_EQ(prompts().messages(), expected(c.message));
            if (c.line.isEmpty()) {
                EXPECT_EQ(e->Products->MSFlexGrid1->Rows(), rows);
                EXPECT_EQ(entry.txtTQty->text(), c.qty);
                if (c.message.contains(QLatin1String("\"Unit Price\""))) {
                    EXPECT_EQ(entry.txtSP->text(), c.price) << "left as typed";
                }
                QTest::mouseClick(entry.Command5, Qt::LeftButton); // "Reset"
            } else {
                ASSERT_EQ(e->Products->MSFlexGrid1->Rows(), rows + 1);
                EXPECT_EQ(e->TxtList->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).last(),
                          c.line);
                saved += storedAs.value(c.line, c.line) + QStringLiteral("\r\n");
            }
        }
        prompts().clear();
        QTest::mouseClick(e->Totals->cmdSave, Qt::LeftButton);
        EXPECT_EQ(prompts().messages(), QStringList());
        EXPECT_EQ(job(pk, "Memo1"), saved);
        ++pk;
    }
}

// The line's own window ("Edit Item") takes its quantity and selling price as the entry does:
// a refusal names the box, keeps the window open and the line as it was.
TEST_F(JobFiguresTest, ALineChangedInItsWindowIsCheckedAsTyped) {
    const QString before = QStringLiteral("Track pole|2|10.00|20.00||");
    struct Case {
        QLineEdit* FrmCurtainsAEUpdate::*box;
        QString typed;
        QString message;
        QString line; // the job's line afterwards
    };
    const Case cases[] = {
        {&FrmCurtainsAEUpdate::Text2, "inf", noNumber("Qty", "inf"), before},
        {&FrmCurtainsAEUpdate::Text2, "1e400", pastTheLimit("Qty", "1e400"), before},
        {&FrmCurtainsAEUpdate::Text2, kNines, pastTheLimit("Qty", kNinesQuoted), before},
        {&FrmCurtainsAEUpdate::Text2, "1,0,0", noNumber("Qty", "1,0,0"), before},
        {&FrmCurtainsAEUpdate::Text2, "abc", noNumber("Qty", "abc"), before},
        {&FrmCurtainsAEUpdate::Text2, "12abc", noNumber("Qty", "12abc"), before},
        {&FrmCurtainsAEUpdate::Text2, "1e12", pastTheLimit("Total", "10000000000000.00"), before},
        {&FrmCurtainsAEUpdate::Text3, "nan", noNumber("Selling Price", "nan"), before},
        {&FrmCurtainsAEUpdate::Text3, "1e400", pastTheLimit("Selling Price", "1e400"), before},
        {&FrmCurtainsAEUpdate::Text3, "1e308", pastTheLimit("Selling Price", "1e308"), before},
        {&FrmCurtainsAEUpdate::Text3, kNines, pastTheLimit("Selling Price", kNinesQuoted), before},
        {&FrmCurtainsAEUpdate::Text3, "0x10", noNumber("Selling Price", "0x10"), before},
        {&FrmCurtainsAEUpdate::Text3, "1e12", pastTheLimit("Total", "2000000000000.00"), before},
        {&FrmCurtainsAEUpdate::Text2, "-1", {}, "Track pole|-1|10.00|-10.00||"},
        {&FrmCurtainsAEUpdate::Text2, "1,000", {}, "Track pole|1,000|10.00|10000.00||"},
        {&FrmCurtainsAEUpdate::Text3, "1,250.50", {}, "Track pole|2|1250.50|2501.00||"},
        {&FrmCurtainsAEUpdate::Text3, "0.10", {}, "Track pole|2|0.10|0.20||"},
    };
    auto e = shownJob(20, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.left(40).toStdString());
        setProducts(*e, before + QStringLiteral("\r\n"));
        e->Products->MSFlexGrid1->setCurrentCell(1, 0);
        e->Products->MSFlexGrid1_Click();
        prompts().clear();
        if (!c.message.isEmpty())
            prompts().answerMsg(vb::vbOK);
        bool keptOpen = false;
        ui::PushModalHandler([&c, &keptOpen](QDialog& d) {
            test::WhenModal([&c, &keptOpen](QWidget& w) {
                auto& window = dynamic_cast<FrmCurtainsAEUpdate&>(w);
                type(window.*c.box, c.typed);
                QTest::keyClick(window.*c.box, Qt::Key_Tab);
                QTest::mouseClick(window.CmdProcess, Qt::LeftButton);
                keptOpen = window.isVisible();
                if (keptOpen) {
                    if (!c.message.contains(QLatin1String("\"Total\""))) {
                        EXPECT_EQ((window.*c.box)->text(), c.typed) << "left as typed";
                    }
                    QTest::mouseClick(window.CmdClose, Qt::LeftButton);
                }
            });
            return d.exec();
        });
        QTest::mouseClick(e->Products->CmdRooms[1], Qt::LeftButton); // "Edit Item"
        EXPECT_EQ(prompts().messages(), expected(c.message));
        EXPECT_EQ(keptOpen, !c.message.isEmpty());
        EXPECT_EQ(e->TxtList->toPlainText(), c.line + QLatin1Char('\n'));
    }
}

// A stored product line whose figure fields are no figures opens as stored: the grid shows the
// texts, the sub-total says which field holds what rather than count it 0, the line's window
// refuses the text by its caption, and a save of another box writes every line back byte for
// byte and leaves the stored total as it was. The figures typed over it replace that line only,
// and the total is worked out again.
TEST_F(JobFiguresTest, AStoredProductLineThatIsNoFigureIsShownCountedNothingAndKept) {
    const QString track = QStringLiteral("Track|1,000|0.05|50.00|Acme, Ltd|\r\n");
    const QString discount = QStringLiteral("Discount|1|-2.50|-2.50||\r\n");
    const QString stored = track + QStringLiteral("Odd|abc|1e400|12abc||\r\n") + discount;
    addJob(60, "Smith", "50.00");
    setJob(60, "Memo1", stored);
    // The line's window opened on the odd line ("Edit Item"), `typed` typed into its boxes, then
    // "&Update"; what the window showed when it opened.
    const auto editOddLine = [](FrmCurtainsAE& e,
                                const QList<std::pair<QLineEdit * FrmCurtainsAEUpdate::*, QString>>& typed) {
        QStringList shown;
        e.Products->MSFlexGrid1->setCurrentCell(2, 0);
        e.Products->MSFlexGrid1_Click();
        ui::PushModalHandler([&](QDialog& d) {
            test::WhenModal([&](QWidget& w) {
                auto& window = dynamic_cast<FrmCurtainsAEUpdate&>(w);
                for (QLineEdit* box : {window.Text1, window.Text2, window.Text3, window.Text4})
                    shown << box->text();
                for (const auto& [box, text] : typed) {
                    type(window.*box, text);
                    QTest::keyClick(window.*box, Qt::Key_Tab);
                }
                QTest::mouseClick(window.CmdProcess, Qt::LeftButton);
                if (window.isVisible())
                    QTest::mouseClick(window.CmdClose, Qt::LeftButton);
            });
            return d.exec();
        });
        QTest::mouseClick(e.Products->CmdRooms[1], Qt::LeftButton); // "Edit Item"
        return shown;
    };
    {
        auto e = editor(1, 60);
        e->show();
        e->SSTab1->setCurrentWidget(e->Products);
        QApplication::processEvents();
        const ui::FlexGrid& grid = *e->Products->MSFlexGrid1;
        EXPECT_EQ((QStringList{grid.TextMatrix(2, 2), grid.TextMatrix(2, 3), grid.TextMatrix(2, 4)}),
                  (QStringList{"abc", "1e400", "12abc"}));
        EXPECT_EQ(e->Totals->TxtSubTotal->text(), "product line 2 \"Qty\": \"abc\"");
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        EXPECT_EQ(editOddLine(*e, {}), (QStringList{"Odd", "abc", "1e400", "12abc"}));
        EXPECT_EQ(prompts().messages(), QStringList{noNumber("Qty", "abc")});
        prompts().clear();
        type(e->Details->txtEntry[1], QStringLiteral("Smyth"));
        QTest::mouseClick(e->Totals->cmdSave, Qt::LeftButton);
        EXPECT_EQ(prompts().messages(), QStringList());
    }
    EXPECT_EQ(job(60, "Name"), "Smyth");
    EXPECT_EQ(job(60, "Memo1"), stored);
    EXPECT_EQ(job(60, "TotalPrice"), "50.00");

    auto e = editor(1, 60);
    e->show();
    e->SSTab1->setCurrentWidget(e->Products);
    QApplication::processEvents();
    prompts().clear();
    editOddLine(*e, {{&FrmCurtainsAEUpdate::Text2, QStringLiteral("3")},
                     {&FrmCurtainsAEUpdate::Text3, QStringLiteral("-4")}});
    EXPECT_EQ(prompts().messages(), QStringList());
    EXPECT_EQ(e->Totals->TxtSubTotal->text(), "35.50");
    QTest::mouseClick(e->Totals->cmdSave, Qt::LeftButton);
    EXPECT_EQ(prompts().messages(), QStringList());
    EXPECT_EQ(job(60, "Memo1"), track + QStringLiteral("Odd|3|-4.00|-12.00||\r\n") + discount);
    EXPECT_EQ(job(60, "TotalPrice"), "35.50");
}

// The job's VAT rate is a rate from 0 to 100, checked as typed when the box is left by Tab and
// when the job is saved (Tab out of the box and "Save", or Enter in it); a refused rate is named,
// stays in the box and nothing is stored. No total past the largest figure is saved either.
TEST_F(JobFiguresTest, TheRateIsCheckedAsTypedAndNoTotalPastTheLimitIsSaved) {
    const QString hundred = QStringLiteral("100.00");
    const QString limit = QStringLiteral("1000000000000.00");
    struct Case {
        QString items; // the wizard items' price
        QString rate;
        QString message;
        QString stored; // Ext20|TotalPrice|Balance
    };
    const Case cases[] = {
        {hundred, "inf", noRate("inf"), "<no row>"},
        {hundred, "nan", noRate("nan"), "<no row>"},
        {hundred, "1e400", rateOutOfRange("1e400"), "<no row>"},
        {hundred, kNines, rateOutOfRange(kNinesQuoted), "<no row>"},
        {hundred, "1e308", rateOutOfRange("1e308"), "<no row>"},
        {hundred, "1e12", rateOutOfRange("1e12"), "<no row>"},
        {hundred, "1,0,0", noRate("1,0,0"), "<no row>"},
        {hundred, "abc", noRate("abc"), "<no row>"},
        {hundred, "12abc", noRate("12abc"), "<no row>"},
        {hundred, "-1", rateOutOfRange("-1"), "<no row>"},
        {hundred, "1,000", rateOutOfRange("1,000"), "<no row>"},
        {hundred, "17.5", {}, "17.5|117.50|117.50"},
        {hundred, "17.5%", {}, "17.5|117.50|117.50"}, // a rate as it is written, stored as its figure
        {hundred, "17.5%%", noRate("17.5%%"), "<no row>"},
        {hundred, "0.10", {}, "0.1|100.10|100.10"},
        {hundred, "100", {}, "100|200.00|200.00"},
        // The largest total is saved; one past it is refused by name whatever made it.
        {limit, "0", {}, "0|1,000,000,000,000.00|1,000,000,000,000.00"},
        {limit, "20", pastTheLimit("Grand Total Price includes Vat/Tax", "1,200,000,000,000.00"), "<no row>"},
    };
    struct Way {
        const char* name;
        bool enter;
    };
    int pk = 20;
    for (const Way way : {Way{"Tab out of the rate, then Save", false}, Way{"Enter in the rate", true}}) {
        SCOPED_TRACE(way.name);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.rate.left(40).toStdString());
            auto e = shownJob(pk);
            setItems(*e, c.items + QStringLiteral("|Curtains|||||\n"));
            prompts().clear();
            // Leaving the box by Tab names a refused rate before the save names it again.
            QStringList messages = expected(c.message);
            if (!way.enter && c.message.startsWith(QLatin1String("The rate")))
                messages << c.message;
            for (qsizetype i = 0; i < messages.size(); ++i)
                prompts().answerMsg(vb::vbOK);
            type(e->Totals->TxtFixedVatRate, c.rate);
            if (way.enter) {
                QTest::keyClick(e->Totals->TxtFixedVatRate, Qt::Key_Return);
            } else {
                QTest::keyClick(e->Totals->TxtFixedVatRate, Qt::Key_Tab);
                QTest::mouseClick(e->Totals->cmdSave, Qt::LeftButton);
            }
            EXPECT_EQ(prompts().messages(), messages);
            EXPECT_EQ(job(pk, "Ext20 || '|' || TotalPrice || '|' || Balance"), c.stored);
            EXPECT_EQ(e->isVisible(), !c.message.isEmpty());
            EXPECT_EQ(e->Totals->TxtFixedVatRate->text(), c.rate);
            ++pk;
        }
    }
}

} // namespace

// A job whose money or rate column holds what is no figure opens with that text in its box, as
// stored. Where the user can reach the box, its save refuses it by the box's caption, as it
// refuses a typed one, the row left as it was, and the figure typed over it is saved; a box out
// of reach keeps the text as stored while the rest of the job is saved.
TEST_F(JobFiguresTest, AStoredFigureThatIsNoneIsShownRefusedByItsBoxAndKept) {
    struct Case {
        const char* column;
        const char* stored;
        QLineEdit* (*box)(FrmCurtainsAE&);
        QString message;
        const char* typed;
        const char* saved;
    };
    const auto vat = [](FrmCurtainsAE& e) { return e.Totals->TxtFixedVatRate; };
    const auto budget = [](FrmCurtainsAE& e) { return e.txtBudget; };
    const auto firstAmount = [](FrmCurtainsAE& e) { return e.Payments->TxtPaymentsAmount[0]; };
    const Case cases[] = {
        {"Ext20", "abc", vat, noRate("abc"), "17.5%", "17.5"},
        {"Ext20", "1e400", vat, rateOutOfRange("1e400"), "5", "5"},
        {"Lock", "12abc", budget, QString(), nullptr, nullptr},
        {"Ext12", "inf", firstAmount, QString(), nullptr, nullptr},
    };
    int pk = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column + std::string(" ") + c.stored);
        addJob(++pk, "Smith");
        setJob(pk, c.column, QString::fromLatin1(c.stored));
        const QString row =
            job(pk, "Name || '|' || Ext20 || '|' || Lock || '|' || Ext12 || '|' || TotalPrice");
        auto e = editor(1, pk);
        e->show();
        QApplication::processEvents();
        QLineEdit* box = c.box(*e);
        EXPECT_EQ(box->text(), c.stored);
        type(e->Details->txtEntry[1], QStringLiteral("Smyth"));
        prompts().clear();
        if (c.message.isEmpty()) {
            QTest::mouseClick(e->Totals->cmdSave, Qt::LeftButton);
            EXPECT_EQ(prompts().messages(), QStringList());
            EXPECT_EQ(job(pk, QStringLiteral("Name || '|' || \"%1\"").arg(QLatin1String(c.column))),
                      QStringLiteral("Smyth|") + QLatin1String(c.stored));
            continue;
        }
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(e->Totals->cmdSave, Qt::LeftButton);
        EXPECT_EQ(prompts().messages(), expected(c.message));
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(job(pk, "Name || '|' || Ext20 || '|' || Lock || '|' || Ext12 || '|' || TotalPrice"), row);
        if (!c.typed)
            continue;
        prompts().clear();
        type(box, QString::fromLatin1(c.typed));
        QTest::mouseClick(e->Totals->cmdSave, Qt::LeftButton);
        EXPECT_EQ(prompts().messages(), QStringList());
        EXPECT_EQ(job(pk, "Name || '|' || Ext20"), QStringLiteral("Smyth|") + QLatin1String(c.saved));
    }
}
