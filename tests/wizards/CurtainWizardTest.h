#pragma once

// The curtain wizard's tests: a started program whose item numbers run from 57, and a wizard
// opened and set up as its opener would, dated 15 March 2024.
#include "tests/support/JobTest.h"
#include "wizards/MainWizard.h"

#include <QPushButton>

#include <memory>

namespace test {

// How the curtain wizard refuses an amount typed into the box labelled %1, quoting %2.
inline const QString kBelowZero =
    QStringLiteral("The amount in \"%1\" must be a number of 0 or more: \"%2\" cannot be used.");
inline const QString kTooLarge = QStringLiteral(
    "The amount in \"%1\" must be a number from 0 to 1,000,000,000,000.00: \"%2\" cannot be used.");
inline const QString kNotANumber =
    QStringLiteral("The amount in \"%1\" must be a number: \"%2\" cannot be used.");

class CurtainWizardTest : public JobTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(JobTest::SetUp());
        start();
        CN.Execute(
            QStringLiteral("UPDATE TBL_GENERATOR SET NextNo = 57 WHERE TableName = 'tbl_AR_PaymentHistory'"));
    }
    static std::unique_ptr<MainWizard> wizard(const ItemWizardOpening& opening = {}) {
        auto w = std::make_unique<MainWizard>();
        w->m_today = [] { return QDate(2024, 3, 15); };
        w->OpenForJob(opening);
        w->PrepareWizardMode();
        return w;
    }
    // Next pressed `steps` times (no further than the last step).
    static void walkTo(MainWizard& w, int steps) {
        while (w.NextStep->isEnabled() && steps-- > 0)
            w.NextStep_Click();
    }
};

} // namespace test
