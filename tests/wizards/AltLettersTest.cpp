// Every button of the job editor and of the wizards is reached by Alt and a letter of its own:
// a button the window shows, on any of its pages, carries an access-key letter, and no two
// controls of one window share a letter (Alt would then only move between them). A button
// with no letter in its caption ("...", "+") is a small tool beside its box and is left out.
#include "tests/support/AltLetters.h"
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

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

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
        test::ExpectOwnLetters(*job);
    }

    // Each wizard as the job opens it for a new item and for one of its items, with every
    // save button shown.
    FrmCurtainsAE job;
    ASSERT_TRUE(job.Form_Load());
    for (OpenMode mode : {OpenMode::New, OpenMode::Edit}) {
        const ItemWizardOpening opening =
            ItemWizardOpening::Of(&job.ItemSink(), mode, 1, curtainrecord::Write(QStringList(62)));
        test::ExpectOwnLetters(*wizard(opening));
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
            test::ExpectOwnLetters(*w);
        }
    }
    auto curtains = wizard();
    test::ExpectOwnLetters(WizardLabour());
    test::ExpectOwnLetters(FrmGoblet(curtains.get()));
    test::ExpectOwnLetters(FrmConvert());
}

} // namespace
