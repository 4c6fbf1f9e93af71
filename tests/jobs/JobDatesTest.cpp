// The job editor's dates typed by hand: each is read as a date, strictly, or refused by its
// caption when Tab leaves its box and again by the save or the print, with nothing stored.
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobDetailsView.h"
#include "jobs/JobInvoiceView.h"
#include "jobs/JobTotalsView.h"
#include "tests/support/JobTest.h"
#include "tests/support/WindowKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kRefusal =
    QStringLiteral("The date in \"%1\" must be a date such as 15-Mar-2026: \"%2\" cannot be used.");

class JobDatesTest : public test::JobTest {
protected:
    void SetUp() override {
        JobTest::SetUp();
        start();
        CurrentUser.PK = 3;
        setNextJobNumber(12);
        setCompanyRate("20");
    }
    // A new job's editor, shown and active, on its first page of tabs ("Details").
    std::unique_ptr<FrmCurtainsAE> editor() { return shownNewJob(); }
    // The box's text replaced by `text`, typed.
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
};

TEST_F(JobDatesTest, ADateThatIsNoDateIsRefusedByItsNameAndNothingIsStored) {
    const char* const typed[] = {"31/02/2026", "2026-13-01", "yesterday", "29-Feb-2025",     "12/25/2026",
                                 "1e13",       "abc",        "0",         "2026-02-30 10:00"};
    auto e = editor();
    for (const DateBox& date : e->Details->DateBoxes()) {
        auto* box = static_cast<QLineEdit*>(date.box);
        for (const char* text : typed) {
            SCOPED_TRACE((date.caption + ": " + text).toStdString());
            const QString message = kRefusal.arg(date.caption, QString::fromLatin1(text));
            type(box, QString::fromLatin1(text));
            prompts().answerMsg(vb::vbOK);
            QTest::keyClick(box, Qt::Key_Tab);
            EXPECT_EQ(prompts().messages(), QStringList({message}));
            EXPECT_EQ(box->text(), text) << "left as typed";
            prompts().clear();
            prompts().answerMsg(vb::vbOK);
            QTest::mouseClick(e->Totals->cmdSave, Qt::LeftButton);
            EXPECT_EQ(prompts().messages(), QStringList({message}));
            EXPECT_EQ(QApplication::focusWidget(), box) << "the save shows the box to put right";
            EXPECT_TRUE(e->isVisible());
            EXPECT_EQ(job(12, "PK"), "<no row>");
            prompts().clear();
        }
        type(box, QString());
    }
}

// A date read is shown and stored as every date is, whichever way it was typed.
TEST_F(JobDatesTest, ADateTypedAnyWayTheReaderTakesIsStoredAsDdMmmYyyy) {
    auto e = editor();
    type(e->Details->TxtCompletionDate, "1/3/2026");
    QTest::keyClick(e->Details->TxtCompletionDate, Qt::Key_Tab);
    EXPECT_EQ(e->Details->TxtCompletionDate->text(), "01-Mar-2026");
    type(e->Details->TxtFittingDate, " 2026-03-05 ");
    QTest::mouseClick(e->Totals->cmdSave, Qt::LeftButton);
    EXPECT_EQ(prompts().messages(), QStringList());
    EXPECT_EQ(job(12, "Ext15 || '|' || Ext16"), "01-Mar-2026|05-Mar-2026");
}

// The document date is printed, not stored: a printout is refused while it is no date.
TEST_F(JobDatesTest, TheDocumentIsNotPrintedWithADateThatIsNoDate) {
    auto e = editor();
    e->SSTab1->setCurrentWidget(e->Invoice);
    prompts().clear();
    QLineEdit* box = e->Invoice->txtDate;
    const QString message = kRefusal.arg("Document  Date", "yesterday");
    type(box, "yesterday");
    prompts().answerMsg(vb::vbOK);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(prompts().messages(), QStringList({message}));
    prompts().clear();
    prompts().answerMsg(vb::vbOK);
    QTest::mouseClick(e->Invoice->Command25, Qt::LeftButton);
    EXPECT_EQ(prompts().messages(), QStringList({message})) << "and nothing is printed";
    EXPECT_EQ(box->text(), "yesterday");
}

} // namespace
