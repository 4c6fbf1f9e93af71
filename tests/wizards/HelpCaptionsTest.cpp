// The help pages quote the program as the user sees it: every caption a page sets in bold or
// in double quotes is a caption of the windows the pages describe (a button, label, check box
// in either state, group, tab, list entry or menu item of the real window), or one of the few
// words the page names that are no caption (keys, tags, printed texts, other help pages).
#include "core/FrmSReg.h"
#include "core/Main.h"
#include "core/data/ListWindow.h"
#include "core/frmBackupDba.h"
#include "core/frmBusinessInfo.h"
#include "core/frmSplash.h"
#include "jobs/FrmAdjustDeposit.h"
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobDetailsView.h"
#include "jobs/JobItemsView.h"
#include "jobs/JobLetterViews.h"
#include "jobs/JobTotalsView.h"
#include "platform/files/Ini.h"
#include "platform/files/ListFile.h"
#include "platform/rtf/RtfReader.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TabOrder.h"
#include "sales/frmPaymentsDB.h"
#include "sales/frmSalesmanAE.h"
#include "sales/frmSelectBankAdd.h"
#include "suppliers/SuppliersForms.h"
#include "suppliers/frmSupplierAE.h"
#include "suppliers/frmSuppliersBookAE.h"
#include "suppliers/frmSuppliersViewer.h"
#include "tests/support/SupplierRows.h"
#include "tests/support/WindowKeys.h"
#include "tests/wizards/CurtainWizardTest.h"
#include "wizards/MainWizard.h"
#include "wizards/WizardsForms.h"
#include "wizards/frmDiary.h"
#include "wizards/frmDiaryAE.h"
#include "wizards/model/WizardItems.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>

namespace {

// A caption as a sentence names it: without its access-key "&", blanks around it or a colon
// after it.
QString plain(QString text) {
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text = text.simplified();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

void addMenu(const QList<QAction*>& actions, QSet<QString>& captions) {
    for (QAction* a : actions) {
        captions << plain(a->text());
        if (a->menu())
            addMenu(a->menu()->actions(), captions);
    }
}

// Every caption the window shows now.
void addCaptions(const QWidget& window, QSet<QString>& captions) {
    captions << plain(window.windowTitle());
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
        captions << plain(b->text());
    for (const QLabel* l : window.findChildren<QLabel*>())
        captions << plain(l->text());
    for (const QGroupBox* g : window.findChildren<QGroupBox*>())
        captions << plain(g->title());
    for (const QTabBar* t : window.findChildren<QTabBar*>())
        for (int i = 0; i < t->count(); ++i)
            captions << plain(t->tabText(i));
    for (const QComboBox* c : window.findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i)
            captions << plain(c->itemText(i));
    for (const QMenuBar* m : window.findChildren<QMenuBar*>())
        addMenu(m->actions(), captions);
    for (const QListWidget* l : window.findChildren<QListWidget*>())
        for (int i = 0; i < l->count(); ++i)
            captions << plain(l->item(i)->text());
    for (const QTreeWidget* t : window.findChildren<QTreeWidget*>())
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            captions << plain(t->topLevelItem(i)->text(0));
}

// The captions of a window in each state of its check boxes: a box whose caption follows its
// tick is quoted in both.
void addCaptionsTicked(QWidget& window, QSet<QString>& captions) {
    addCaptions(window, captions);
    for (QCheckBox* c : window.findChildren<QCheckBox*>()) {
        c->click();
        captions << plain(c->text());
        c->click();
    }
}

void readPage(const QString& page, QTextDocument& doc) {
    QFile file(QStringLiteral(VELTORA_RESOURCES_DIR "/HELP/") + page);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
    rtf::Read(file.readAll(), doc);
}

// What a help page sets in bold inside its sentences (not its headings) and in double quotes.
QStringList quotedIn(const QString& page) {
    QTextDocument doc;
    readPage(page, doc);
    QStringList quoted;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QString whole = block.text().trimmed();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().fontWeight() >= QFont::Bold && f.text().trimmed() != whole)
                quoted << f.text().trimmed();
        }
        static const QRegularExpression quotes(QStringLiteral("\"([^\"]+)\""));
        for (auto m = quotes.globalMatch(block.text()); m.hasNext();)
            quoted << m.next().captured(1);
    }
    quoted.removeDuplicates();
    return quoted;
}

class HelpCaptionsTest : public test::CurtainWizardTest {};

TEST_F(HelpCaptionsTest, EveryCaptionAPageQuotesIsTheProgramsOwn) {
    // The windows the pages describe, as the program shows them.
    Main& window = start();
    window.ShowChild(QStringLiteral("frmHelpFiles"));
    QSet<QString> captions;
    addCaptions(window, captions);
    auto curtains = wizard();
    addCaptionsTicked(*curtains, captions);
    auto job = std::make_unique<FrmCurtainsAE>();
    job->State = 0;
    ASSERT_TRUE(job->Form_Load());
    addCaptions(*job, captions);
    // The supplier editor as its list opens it, for a new supplier and for one to change.
    test::SupplierRows::addSupplier(1, QStringLiteral("Silks Ltd"));
    for (int state : {0, 1}) {
        frmSupplierAE supplier;
        supplier.OpenFor({state, 1, SupplierOpener::SupplierList});
        ASSERT_TRUE(supplier.Form_Load());
        addCaptions(supplier, captions);
    }
    FrmAdjustDeposit deposit;
    frmBusinessInfo business;
    FrmSReg welcome;
    frmSplash splash;
    frmDiaryAE pricingGroup;
    frmPaymentsDB payment;
    frmBackupDba backup;
    frmSuppliersViewer supplierAccount;
    frmSuppliersBookAE book;
    for (const QWidget* w :
         std::initializer_list<const QWidget*>{&deposit, &business, &welcome, &splash, &pricingGroup,
                                               &payment, &backup, &supplierAccount, &book})
        addCaptions(*w, captions);

    // Per page, what it sets in bold or quotes that is no caption: keys, tags, texts printed or
    // asked, its own headings, names of kinds of things. Another page is named by its button.
    const QStringList tags = {"#FullName#",          "#FirstName#",
                              "#AccountNumber#",     "#Address#",
                              "#Address1#",          "#Address2#",
                              "#PostCode1#",         "#Total#",
                              "#Deposit#",           "#EstRef#",
                              "#ToDaysDate#",        "#StaffName#",
                              "#MyCompanyName#",     "#MyCompanyaddress1#",
                              "#MyCompanyAddress2#", "#MyCompanyAddress3#",
                              "#MyCompanyPostcode#", "#MyCompanyTelephone#",
                              "#MyCompanyFax#",      "#MyCompanyWebsite#",
                              "#MyCompanyEmail#",    "#MyCompanyVatNumber#",
                              "#CurrencySymbol#"};
    struct Page {
        const char* file;
        QStringList noCaptions;
    };
    const Page pages[] = {
        {"Using Wizards.RTF", {"pricing group", "abc", "-5"}},
        {"Business Info.RTF", QStringList{"Ctrl+I", "Total inc VAT"} + tags},
        {"Estimating and Orders.RTF", QStringList{"Enter", "Alt+Down", "F4", "pole"} + tags},
        {"General.RTF",
         {"Ctrl+F2", "Ctrl+F3", "Ctrl+F4", "Ctrl+F5", "F12", "F1",
          "Information has changed. Do you want to save this estimate?"}},
        {"Getting Started.RTF",
         {"Enter", "Alt+Down", "F4", "Down", "Esc", "F2", "F3", "F5", "F12", "pole",
          "Picking a customer or a product", "Letters and terms", "Do you want to Refresh Records?"}},
        {"Sales Invoicing.RTF",
         {"invoice", "estimate", "quote", "pro-forma", "statement", "open", "Ctrl+A",
          "Only admin users can access these records."}},
        {"pricing groups.RTF", {"Pencil pleat lined"}},
        {"Suppliers Database.RTF", {"F5", "Ctrl+W"}},
        {"Suppliers Books.RTF", {"Ctrl+O", "IN SHOP"}},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.file);
        const QStringList quoted = quotedIn(QString::fromLatin1(page.file));
        EXPECT_GT(quoted.size(), 5);
        const auto shown = [&captions](const QString& caption) { return captions.contains(plain(caption)); };
        for (const QString& q : quoted) {
            if (page.noCaptions.contains(q))
                continue;
            // A menu path names each menu in turn: "Records, System Manager, Business Information".
            const QStringList path = q.split(QStringLiteral(", "));
            EXPECT_TRUE(shown(q) || (path.size() > 1 && std::all_of(path.begin(), path.end(), shown)))
                << "\"" << q.toStdString() << "\" is no caption of the program";
        }
    }
}

// The passage of a help page from the words `from` to the words `to`, as the page reads.
QString passage(const QString& page, const QString& from, const QString& to) {
    QTextDocument doc;
    readPage(page, doc);
    const QString text = doc.toPlainText().simplified();
    const qsizetype start = text.indexOf(from);
    const qsizetype end = start < 0 ? -1 : text.indexOf(to, start);
    EXPECT_GE(end, 0) << page.toStdString() << " no longer says \"" << from.toStdString() << " ... "
                      << to.toStdString() << "\"";
    return end < 0 ? QString() : text.mid(start, end + to.size() - start);
}

// The passage of a page from `from` to `to` read by `pattern`, whose groups take what it says.
QRegularExpressionMatch saying(const QString& page, const QString& from, const QString& to,
                               const QString& pattern) {
    const QString says = passage(page, from, to);
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(says);
    EXPECT_TRUE(m.hasMatch()) << says.toStdString();
    return m;
}

// What the pages say a button checks, a tick does, Esc asks and a job keeps, each tried on the
// window it is said of, with keys and clicks: a page that parts from its program fails here.
class HelpClaimsTest : public test::CurtainWizardTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CurtainWizardTest::SetUp());
        RegisterWizardsForms();
        // No make-up prices, so that an item's price is its fabric's alone.
        rt::ErrorInfo error;
        ASSERT_TRUE(SaveListFile(QStringLiteral("Options.dat"),
                                 {"0.0", "0.00", "0.00", "0.00", "0.00", "2.0", "9.0", "20.00"}, &error));
        prompts().clear();
    }
    // A new job (OR-00041) in its editor, shown.
    std::unique_ptr<FrmCurtainsAE> newJob() {
        setNextJobNumber(41);
        return shownNewJob();
    }
    // The curtain wizard from the job's "Curtain Wizard" button, worked by `act`.
    static void inCurtainWizard(FrmCurtainsAE& editor, const std::function<void(MainWizard&)>& act) {
        ui::PushModalHandler([&act](QDialog& d) {
            test::ShowActive(d);
            act(static_cast<MainWizard&>(d));
            return d.result();
        });
        QTest::mouseClick(editor.Items->CmdAddItem[0], Qt::LeftButton);
        EXPECT_EQ(ui::PendingModalHandlers(), 0);
    }
    // The keys over a box's text, as Tab brings the user there, and Tab out of it.
    static void typeOver(QWidget* box, const QString& text) {
        box->setFocus(Qt::TabFocusReason);
        QWidget* keys = QApplication::focusWidget();
        ASSERT_NE(keys, nullptr);
        QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(keys, Qt::Key_Delete);
        else
            QTest::keyClicks(keys, text);
        QTest::keyClick(keys, Qt::Key_Tab);
    }
    static void press(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void space(QCheckBox* tick) {
        tick->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tick, Qt::Key_Space);
    }
};

// Using Wizards: "Next >> checks the figures you can type on the step you are on ...".
TEST_F(HelpClaimsTest, NextRefusesAFigureByTheNameOfItsBoxAndCountsAnEmptyBoxAs0) {
    const QRegularExpressionMatch m =
        saying(QStringLiteral("Using Wizards.RTF"), QStringLiteral("Next >> checks the figures"),
               QStringLiteral("lets you on."),
               QStringLiteral("such as \"([^\"]+)\" or \"([^\"]+)\".*an empty box counts as 0"));
    ASSERT_TRUE(m.hasMatch());
    for (const QString& typed : {m.captured(1), m.captured(2)}) {
        SCOPED_TRACE(typed.toStdString());
        auto w = wizard();
        test::ShowActive(*w);
        press(w->NextStep);
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        prompts().answerMsg(vb::vbOK);
        typeOver(w->measureStep().Text11, typed);
        press(w->NextStep);
        ASSERT_FALSE(prompts().messages().isEmpty()) << "refused";
        for (const QString& message : prompts().messages())
            EXPECT_TRUE(message.contains(QStringLiteral("\"Track Width (Cms)\"")) &&
                        message.contains(QLatin1Char('"') + typed + QLatin1Char('"')))
                << message.toStdString();
        EXPECT_EQ(w->HelpLabel->text(), "Step 2 Costing for Fabric.") << "stays on the step";
    }
    // Every box a step lets the user empty, emptied: Next goes on to the summary.
    auto w = wizard();
    test::ShowActive(*w);
    prompts().clear();
    for (int step = 0; step < 6; ++step) {
        for (QWidget* box : test::Boxes(*w))
            if (w->Frame[size_t(step)]->isAncestorOf(box) && ui::IsChangeableBox(box))
                typeOver(box, QString());
        press(w->NextStep);
    }
    EXPECT_EQ(w->HelpLabel->text(), "Step 7 Printing or saving the information.");
    for (const QString& message : prompts().messages())
        EXPECT_FALSE(message.contains(QStringLiteral("cannot be used"))) << message.toStdString();
}

// Using Wizards: "Tick Price includes Vat/Tax when the fabric price you typed includes VAT: ...":
// the tick once did nothing, and the VAT was charged on top of a price that held it.
TEST_F(HelpClaimsTest, ThePriceIncludesVatTickTakesTheBusinessRateOffOnce) {
    const QRegularExpressionMatch m =
        saying(QStringLiteral("Using Wizards.RTF"), QStringLiteral("Tick Price includes Vat/Tax"),
               QStringLiteral("as you typed it."),
               QStringLiteral("([0-9]+\\.[0-9]{2}) at ([0-9.]+)% becomes ([0-9]+\\.[0-9]{2})"));
    ASSERT_TRUE(m.hasMatch());
    const QString typed = m.captured(1), rate = m.captured(2), net = m.captured(3);
    setCompanyRate(rate);
    auto editor = newJob();
    inCurtainWizard(*editor, [&](MainWizard& w) {
        typeOver(w.roomStep().Combo1, typed);
        press(w.NextStep);
        // One width of 39.5 inches cut: one metre of fabric.
        space(w.measureStep().Check1);
        typeOver(w.measureStep().Text1, QStringLiteral("10"));
        typeOver(w.measureStep().Text4, QStringLiteral("30.5"));
        QCheckBox* vat = w.measureStep().Check4;
        space(vat);
        EXPECT_TRUE(vat->isChecked());
        EXPECT_EQ(w.roomStep().Combo1->currentText(), net);
        space(vat);
        EXPECT_EQ(w.roomStep().Combo1->currentText(), typed) << "unticked: the price as typed";
        space(vat);
        EXPECT_EQ(w.roomStep().Combo1->currentText(), net) << "ticked again: divided once";
        while (w.NextStep->isEnabled())
            press(w.NextStep);
        EXPECT_EQ(w.measureStep().Text10->text(), "1.0");
        press(w.summaryStep().CmdGetInfo);
        press(w.CmdFinishTwo);
    });
    press(editor->Totals->cmdSave);
    const QString line = job(41, "Memo2").section(QStringLiteral("\r\n"), 0, 0);
    EXPECT_EQ(line.section(QLatin1Char('|'), 0, 0), net) << "one metre at the price without VAT";
    EXPECT_EQ(wizarditems::ReadRecord(line.section(QLatin1Char('|'), 2, 2), 62).value(30), net);
}

// General: "Esc or its close box asks "Information has changed. ..."", an item a wizard added
// among the changes (Esc once did nothing then).
TEST_F(HelpClaimsTest, EscAndTheCloseBoxAskToSaveAJobAWizardAddedAnItemTo) {
    const QRegularExpressionMatch m =
        saying(QStringLiteral("General.RTF"), QStringLiteral("The job editor has Save and Close"),
               QStringLiteral("keeps it open."), QStringLiteral("an item a wizard added.*asks \"([^\"]+)\""));
    ASSERT_TRUE(m.hasMatch());
    struct Case {
        const char* name;
        bool esc; // else the close box
        int answer;
        bool open;
        bool saved;
    };
    for (const Case& c :
         {Case{"Esc, Cancel", true, vb::vbCancel, true, false}, Case{"Esc, No", true, vb::vbNo, false, false},
          Case{"close box, Yes", false, vb::vbYes, false, true}}) {
        SCOPED_TRACE(c.name);
        CN.Execute(QStringLiteral("DELETE FROM tbl_AR_Curtains"));
        auto editor = newJob();
        inCurtainWizard(*editor, [](MainWizard& w) {
            while (w.NextStep->isEnabled())
                press(w.NextStep);
            press(w.summaryStep().CmdGetInfo);
            press(w.CmdFinishTwo);
        });
        ASSERT_EQ(editor->Document().Items().size(), 1);
        prompts().clear();
        prompts().answerMsg(c.answer);
        if (c.esc)
            QTest::keyClick(editor.get(), Qt::Key_Escape);
        else
            editor->close();
        EXPECT_EQ(prompts().messages(), QStringList{m.captured(1)});
        EXPECT_EQ(editor->isVisible(), c.open);
        EXPECT_EQ(job(41, "Memo2").contains(QStringLiteral("CurtainWizard")), c.saved);
    }
}

// Estimating and Orders: "The job does not keep it: ...".
TEST_F(HelpClaimsTest, TheDepositPercentageIsNotKeptWithTheJob) {
    ASSERT_TRUE(saying(QStringLiteral("Estimating and Orders.RTF"),
                       QStringLiteral("The job does not keep it"), QStringLiteral("puts the default back."),
                       QStringLiteral("the next time the job is opened the percentage is the default again.*"
                                      "opening the Estimate Letter tab again also puts the default back"))
                    .hasMatch());
    addJob(12, QStringLiteral("Ann Smith"));
    setJob(12, QStringLiteral("Memo2"), QStringLiteral("100.00|Curtains|||||\r\n"));
    setJob(12, QStringLiteral("Ext20"), QStringLiteral("0"));
    const auto open = [] {
        auto e = std::make_unique<FrmCurtainsAE>();
        e->State = 1;
        e->PK = 12;
        EXPECT_TRUE(e->Form_Load());
        e->Form_Activate();
        test::ShowActive(*e);
        return e;
    };
    // The tab holding the view, clicked.
    const auto tab = [](FrmCurtainsAE& e, QWidget* view) {
        int index = 0;
        while (index < e.SSTab1->count() && !e.SSTab1->widget(index)->isAncestorOf(view))
            ++index;
        QTabBar* bar = e.SSTab1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        ASSERT_EQ(e.SSTab1->currentIndex(), index);
    };
    for (const char* saved : {"", "40"}) {
        SCOPED_TRACE(saved);
        const QString fallback = *saved ? QString::fromLatin1(saved) : QStringLiteral("50");
        if (*saved) {
            ASSERT_TRUE(WriteINI(QStringLiteral("deposit"), QStringLiteral("cbDisc"), fallback,
                                 QStringLiteral("deposit.ini")));
        }
        auto e = open();
        tab(*e, e->EstimateLetter);
        typeOver(e->EstimateLetter->cbDisc, QStringLiteral("30"));
        EXPECT_EQ(e->EstimateLetter->TxtDeposit->text(), "30.00") << "for this job, at once";
        tab(*e, e->Details);
        tab(*e, e->EstimateLetter);
        EXPECT_EQ(e->EstimateLetter->cbDisc->currentText(), *saved ? fallback : QStringLiteral("30"))
            << "the tab opened again";
        typeOver(e->EstimateLetter->cbDisc, QStringLiteral("30"));
        press(e->Totals->cmdSave);
        ASSERT_FALSE(e->isVisible());
        auto again = open();
        tab(*again, again->EstimateLetter);
        EXPECT_EQ(again->EstimateLetter->cbDisc->currentText(), fallback) << "the job opened again";
        again->reject();
    }
}

// Using Wizards: step 5 names the trim kinds "Trim Kind" offers, no more (a frill and a manual
// entry were once named, which it does not offer).
TEST_F(HelpClaimsTest, TheTrimStepNamesTheTrimKindsTheWizardOffers) {
    const QString says = passage(QStringLiteral("Using Wizards.RTF"), QStringLiteral("Borders and Trims:"),
                                 QStringLiteral("Trim Cost."));
    QStringList named;
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
    for (const QRegularExpressionMatch& m : quoted.globalMatch(says))
        named << m.captured(1);
    for (const char* gone : {"frill", "manual"})
        EXPECT_FALSE(says.contains(QLatin1String(gone), Qt::CaseInsensitive)) << says.toStdString();
    auto w = wizard();
    walkTo(*w, 4);
    QStringList offered;
    for (int i = 0; i < w->trimStep().Combo11->count(); ++i)
        offered << w->trimStep().Combo11->itemText(i);
    EXPECT_EQ(named, offered);
}

// Using Wizards: what the "Price includes Vat/Tax" passage says of a picked product and of an
// item being changed. The tick on a typed price is tried above; the program keeps a picked
// product's price and an edited item's price as said here (the wizard's pricing tests).
TEST_F(HelpClaimsTest, ThePriceIncludesVatPassageKeepsAPickedProductsPriceAndAnEditedItemsPrice) {
    EXPECT_TRUE(
        saying(QStringLiteral("Using Wizards.RTF"), QStringLiteral("Tick Price includes Vat/Tax"),
               QStringLiteral("changes no price."),
               QStringLiteral("A fabric picked from your product list keeps the price stored with it, "
                              "which is before VAT as the product editor says, and Price includes "
                              "Vat/Tax stays clear\\. While you change an existing item with Edit "
                              "Item, ticking or unticking the box changes no price\\."))
            .hasMatch());
}

// Pricing Groups and General: "Deleting needs the "Admin" level ... so every user can delete a
// group": the program as started runs at that level, and the list's Delete removes the group.
TEST_F(HelpClaimsTest, EveryUserDeletesAPricingGroupAtTheLevelTheProgramStartsAt) {
    const QRegularExpressionMatch m =
        saying(QStringLiteral("pricing groups.RTF"), QStringLiteral("To delete a group"),
               QStringLiteral("can delete a group."),
               QStringLiteral("Deleting needs the \"([^\"]+)\" level.*runs at that level from its start"));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_TRUE(saying(QStringLiteral("General.RTF"), QStringLiteral("Some deletions need"),
                       QStringLiteral("from its start."),
                       QStringLiteral("need the %1 level that the status bar shows, and the program runs at "
                                      "that level from its start")
                           .arg(m.captured(1)))
                    .hasMatch());
    EXPECT_EQ(main->StatusBar1->PanelText(4), m.captured(1));
    CN.Execute(QStringLiteral("INSERT INTO tbl_AP_Database1 (PK, Reference) VALUES (7, 'Velvet')"));
    main->ShowChild(QStringLiteral("frmDiary"));
    auto* groups = qobject_cast<frmDiary*>(ui::FindForm(QStringLiteral("frmDiary")));
    ASSERT_NE(groups, nullptr);
    groups->ListControl()->ListItems().Item(1)->SetSelected(true);
    prompts().clear();
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    main->tbMenu_ButtonClick(QStringLiteral("Delete"));
    EXPECT_EQ(prompts().shown().front().title, "Confirm Record Delete");
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM tbl_AP_Database1")), QStringList{"0"});
}

// Suppliers Database: the supplier window's captions, and its account history button's, as "New"
// and "Edit" of the suppliers list open it.
TEST_F(HelpClaimsTest, TheSupplierWindowIsCaptionedAsThePageSays) {
    const QRegularExpressionMatch m = saying(QStringLiteral("Suppliers Database.RTF"),
                                             QStringLiteral("The supplier window"), QStringLiteral("holds:"),
                                             QStringLiteral("captioned \"([^\"]+)\" for a new supplier and "
                                                            "\"([^\"]+)\" for the one you change"));
    ASSERT_TRUE(m.hasMatch());
    const QRegularExpressionMatch history =
        saying(QStringLiteral("Suppliers Database.RTF"), QStringLiteral("Account History"),
               QStringLiteral("button shows"), QStringLiteral("^(.+) button shows"));
    ASSERT_TRUE(history.hasMatch());
    registerForms(RegisterSuppliersForms, {"frmSupplier"});
    test::SupplierRows::addSupplier(1, QStringLiteral("Silks Ltd"));
    main->ShowChild(QStringLiteral("frmSupplier"));
    auto* list = qobject_cast<ListWindow*>(ui::FindForm(QStringLiteral("frmSupplier")));
    ASSERT_NE(list, nullptr);
    for (const char* verb : {"New", "Edit"}) {
        SCOPED_TRACE(verb);
        QString caption;
        QString button;
        ui::PushModalHandler([&caption, &button](QDialog& d) {
            caption = d.windowTitle();
            button = static_cast<frmSupplierAE&>(d).cmdPH->text();
            return QDialog::Rejected;
        });
        list->ListControl()->ListItems().Item(1)->SetSelected(true);
        prompts().clear();
        main->tbMenu_ButtonClick(QString::fromLatin1(verb));
        EXPECT_EQ(ui::PendingModalHandlers(), 0);
        EXPECT_EQ(caption, m.captured(*verb == 'N' ? 1 : 2));
        EXPECT_EQ(button, history.captured(1));
    }
}

// Sales Invoicing: "Manage Salesman" is on the menu, and choosing it, as the program runs from its
// start, says what the page quotes.
TEST_F(HelpClaimsTest, ManageSalesmanSaysWhatThePageSays) {
    const QRegularExpressionMatch m =
        saying(QStringLiteral("Sales Invoicing.RTF"), QStringLiteral("Manage Salesman"),
               QStringLiteral("records.\""),
               QStringLiteral("^Manage Salesman \\(under ([^)]+)\\).*choosing it says \"([^\"]+)\"$"));
    ASSERT_TRUE(m.hasMatch());
    QAction* item = main->MenuItem(QStringLiteral("mnuManageSalesman"));
    EXPECT_TRUE(item->isVisible() && item->isEnabled());
    EXPECT_EQ(m.captured(1), QStringLiteral("Records, System Manager"));
    prompts().clear();
    prompts().answerMsg(vb::vbOK);
    item->trigger();
    EXPECT_EQ(prompts().messages(), QStringList{m.captured(2)});
}

// README: no editor in reach opens the post-code book to pick a post code. The customer and
// supplier editors, as their lists open them, keep their buttons for it hidden; the salesperson
// and bank editors show theirs, and the README names them out of reach.
TEST_F(HelpClaimsTest, TheReadmeSaysWhichEditorsPickAPostCode) {
    QFile readme(QStringLiteral(VELTORA_SOURCE_DIR "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll()).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral(
        "No editor in reach opens the book to pick a post code either: the customer editor's \"Browse...\" "
        "and the supplier editor's \"...\" are hidden, and the salesperson and bank editors, which show "
        "their \"Browse...\", are themselves out of reach (above)")));
    for (const char* shown :
         {"the salesperson list (\"Salesman Records\") with its editor", "the bank list and its editor"})
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown;

    registerForms(RegisterSuppliersForms, {"frmSupplier"});
    const struct {
        const char* list;
        const char* button;
        const char* caption;
    } lists[] = {{"frmCustomer", "cmdBrowse", "Browse..."}, {"frmSupplier", "cmdBrowser", "..."}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.list);
        main->ShowChild(QString::fromLatin1(l.list));
        bool seen = false;
        ui::PushModalHandler([&](QDialog& d) {
            test::ShowActive(d);
            auto* button = d.findChild<QPushButton*>(QString::fromLatin1(l.button));
            seen = button != nullptr;
            EXPECT_TRUE(button && button->text() == QLatin1String(l.caption) && !button->isVisible());
            return QDialog::Rejected;
        });
        prompts().clear();
        main->tbMenu_ButtonClick(QStringLiteral("New"));
        EXPECT_TRUE(seen);
        main->UnloadChilds();
    }
    frmSalesmanAE salesperson;
    frmSelectBankAdd bank;
    for (QDialog* editor : std::initializer_list<QDialog*>{&salesperson, &bank}) {
        SCOPED_TRACE(editor->objectName().toStdString());
        test::ShowActive(*editor);
        auto* button = editor->findChild<QPushButton*>(QStringLiteral("cmdBrowse"));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->text(), "Browse...");
        editor->hide();
    }
}

} // namespace
