// The job editor's letters: the tab dispatch and what the letter pages take of the job.
// The letters themselves are their pages' (JobLetterViews.h).
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobDetailsView.h"

#include "jobs/JobInvoiceView.h"
#include "jobs/JobLetterViews.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

namespace {

constexpr int kCompileTab = 4;
constexpr int kEstimateTab = 5;
constexpr int kTermsTab = 6;

} // namespace

void FrmCurtainsAE::buildLetters() {
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setVisible(false);

    // The letters' tags: the customer and both addresses as the boxes hold them now.
    const auto jobValues = [this] {
        JobLetterValues job;
        job.customerID = Details->CusID->text();
        job.name = Details->txtEntry[1]->text();
        job.houseNo = Details->HouseNo->text();
        job.address1 = Details->Address1->text();
        job.address2 = Details->Address2->text();
        job.address3 = Details->Address3->text();
        job.postCode = Details->PostCode->text();
        job.delHouseNo = Details->DelHouseNo->text();
        job.delAddress1 = Details->DelAddress1->text();
        job.delAddress2 = Details->DelAddress2->text();
        job.delAddress3 = Details->DelAddress3->text();
        job.delPostCode = Details->DelPostCode->text();
        job.orderID = Details->txtEntry[0]->text();
        return job;
    };
    EstimateLetter->JobValues = jobValues;
    TermsLetter->JobValues = jobValues;
    // A letter quotes the job's total and deposit: it is refused as the save and the printouts are.
    EstimateLetter->PrintableFigures = [this] { return PrintableFigures(); };
    TermsLetter->PrintableFigures = [this] { return PrintableFigures(); };
    // Also a tab chosen by the program opens it as a click would.
    connect(SSTab1, &QTabWidget::currentChanged, this, &FrmCurtainsAE::SSTab1_Click);
    connect(TabStrip1, &QTabBar::currentChanged, this, &FrmCurtainsAE::TabStrip1_Click);
}

void FrmCurtainsAE::SSTab1_Click(int tab) {
    switch (tab) {
    case kCompileTab:
        Invoice->CompileSummary();
        break;
    case kEstimateTab:
        EstimateLetter->ReadDeposit(); // which fills the letter again
        break;
    case kTermsTab:
        TermsLetter->ReloadTermsLetter();
        break;
    default:
        break;
    }
}

// A letter on show quotes the total and the deposit: a new rate fills it again from its template.
void FrmCurtainsAE::refillShownLetter() {
    if (SSTab1->currentIndex() == kEstimateTab)
        EstimateLetter->ReloadEstimateLetter();
    else if (SSTab1->currentIndex() == kTermsTab)
        TermsLetter->ReloadTermsLetter();
}

// The strip's frame is never shown, so its tabs have nothing to switch.
void FrmCurtainsAE::TabStrip1_Click(int) {}
