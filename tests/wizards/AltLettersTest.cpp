// Every button of the job editor and of the wizards is reached by Alt and a letter of its own:
// a button the window shows, on any of its pages, carries an access-key letter, and no two
// controls of one window share a letter (Alt would then only move between them). A button
// with no letter in its caption ("...", "+") is a small tool beside its box and is left out.
#include "jobs/FrmCurtainsAE.h"
#include "tests/wizards/CurtainWizardTest.h"
#include "wizards/FrmConvert.h"
#include "wizards/FrmGoblet.h"
#include "wizards/FrmTieBacksWizard.h"
#include "wizards/WizardCushions.h"
#include "wizards/WizardForBlinds.h"
#include "wizards/WizardLabour.h"
#include "wizards/WizardNewBlinds.h"
#include "wizards/WizardPelmet.h"
#include "wizards/WizardTemp.h"
#include "wizards/model/CurtainRecord.h"

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The access-key letter of a caption ("&&" is a plain "&"), or a null character.
QChar accessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toUpper();
        ++i;
    }
    return {};
}

// Shown on one of the window's pages: nothing between it and the window is hidden but a page
// of a stack (a tab page, a wizard step) waiting its turn.
bool onAPage(const QWidget* w, const QWidget* window) {
    for (; w && w != window; w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget()))
            return false;
    return true;
}

// Each button without its letter, and each letter two controls of the window share.
void expectOwnLetters(const QWidget& window) {
    SCOPED_TRACE(window.objectName().toStdString());
    QHash<QChar, QString> taken;
    const auto take = [&taken](QChar key, const QString& caption) {
        if (key.isNull())
            return;
        EXPECT_FALSE(taken.contains(key))
            << "Alt+" << QString(key).toStdString() << ": \"" << taken.value(key).toStdString() << "\" and \""
            << caption.toStdString() << "\"";
        taken.insert(key, caption);
    };
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (!onAPage(b, &window))
            continue;
        const QString caption = b->text();
        const bool command = qobject_cast<const QPushButton*>(b) || qobject_cast<const QToolButton*>(b);
        const bool lettered =
            std::any_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetter(); });
        if (command && lettered) {
            EXPECT_FALSE(accessKey(caption).isNull())
                << "\"" << caption.toStdString() << "\" has no Alt letter (" << b->objectName().toStdString()
                << ")";
        }
        take(accessKey(b->text()), b->text());
    }
    for (const QLabel* l : window.findChildren<QLabel*>())
        if (l->buddy() && onAPage(l, &window))
            take(accessKey(l->text()), l->text());
    for (const QTabBar* t : window.findChildren<QTabBar*>())
        if (onAPage(t, &window))
            for (int i = 0; i < t->count(); ++i)
                take(accessKey(t->tabText(i)), t->tabText(i));
}

class AltLettersTest : public test::CurtainWizardTest {};

TEST_F(AltLettersTest, EveryButtonOfTheJobEditorAndTheWizardsHasALetterOfItsOwn) {
    for (int state : {0, 1}) {
        auto job = std::make_unique<FrmCurtainsAE>();
        if (state == 1) {
            addJob(12, "Ann Smith");
            job->PK = 12;
        }
        job->State = state;
        ASSERT_TRUE(job->Form_Load());
        job->Form_Activate();
        expectOwnLetters(*job);
    }

    // Each wizard as the job opens it for a new item and for one of its items, with every
    // save button shown.
    FrmCurtainsAE job;
    ASSERT_TRUE(job.Form_Load());
    for (OpenMode mode : {OpenMode::New, OpenMode::Edit}) {
        const ItemWizardOpening opening =
            ItemWizardOpening::Of(&job.ItemSink(), mode, 1, curtainrecord::Write(QStringList(62)));
        expectOwnLetters(*wizard(opening));
        const std::function<std::unique_ptr<ItemWizardBase>()> items[] = {[] { return std::make_unique<WizardForBlinds>(); },
                                                                          [] { return std::make_unique<WizardNewBlinds>(); },
                                                                          [] { return std::make_unique<WizardCushions>(); },
                                                                          [] { return std::make_unique<WizardPelmet>(); },
                                                                          [] { return std::make_unique<FrmTieBacksWizard>(); },
                                                                          [] { return std::make_unique<WizardTemp>(); }};
        for (const auto& make : items) {
            std::unique_ptr<ItemWizardBase> w = make();
            w->OpenForJob(ItemWizardOpening::Of(&job.ItemSink(), mode, 1, QStringLiteral("~~~~~")));
            w->PrepareWizardMode();
            expectOwnLetters(*w);
        }
    }
    auto curtains = wizard();
    expectOwnLetters(WizardLabour());
    expectOwnLetters(FrmGoblet(curtains.get()));
    expectOwnLetters(FrmConvert());
}

} // namespace
