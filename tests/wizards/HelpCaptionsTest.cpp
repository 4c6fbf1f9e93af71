// The help pages quote the program as the user sees it: every caption a page sets in bold or
// in double quotes is a caption of the windows the pages describe (a button, label, check box
// in either state, group, tab, list entry or menu item of the real window), or one of the few
// words the page names that are no caption (keys, tags, printed texts, other help pages).
#include "core/FrmSReg.h"
#include "core/Main.h"
#include "core/frmBackupDba.h"
#include "core/frmBusinessInfo.h"
#include "core/frmSplash.h"
#include "jobs/FrmAdjustDeposit.h"
#include "jobs/FrmCurtainsAE.h"
#include "platform/rtf/RtfReader.h"
#include "sales/frmPaymentsDB.h"
#include "suppliers/frmSupplierAE.h"
#include "suppliers/frmSuppliersBookAE.h"
#include "suppliers/frmSuppliersViewer.h"
#include "tests/wizards/CurtainWizardTest.h"
#include "wizards/MainWizard.h"
#include "wizards/frmDiaryAE.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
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

// What a help page sets in bold inside its sentences (not its headings) and in double quotes.
QStringList quotedIn(const QString& page) {
    QFile file(QStringLiteral(VELTORA_RESOURCES_DIR "/HELP/") + page);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
    QTextDocument doc;
    rtf::Read(file.readAll(), doc);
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
    FrmAdjustDeposit deposit;
    frmBusinessInfo business;
    FrmSReg welcome;
    frmSplash splash;
    frmDiaryAE pricingGroup;
    frmPaymentsDB payment;
    frmBackupDba backup;
    frmSupplierAE supplier;
    frmSuppliersViewer supplierAccount;
    frmSuppliersBookAE book;
    for (const QWidget* w :
         std::initializer_list<const QWidget*>{&deposit, &business, &welcome, &splash, &pricingGroup,
                                               &payment, &backup, &supplier, &supplierAccount, &book})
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
        {"Using Wizards.RTF", {"pricing group"}},
        {"Business Info.RTF", QStringList{"Ctrl+I", "Total inc VAT"} + tags},
        {"Estimating and Orders.RTF", QStringList{"Enter", "Alt+Down", "F4", "pole"} + tags},
        {"General.RTF", {"Ctrl+F2", "Ctrl+F3", "Ctrl+F4", "Ctrl+F5", "F12", "F1"}},
        {"Getting Started.RTF",
         {"Enter", "Alt+Down", "F4", "Down", "Esc", "F2", "F3", "F5", "F12", "pole",
          "Picking a customer or a product", "Letters and terms", "Do you want to Refresh Records?"}},
        {"Sales Invoicing.RTF", {"invoice", "estimate", "quote", "pro-forma", "statement", "open", "Ctrl+A"}},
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

} // namespace
