// The job editor's letters: the tab dispatch, the estimate and terms letters filled from
// their templates, and their printing.
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobDetailsView.h"

#include "core/model/BusinessInfo.h"
#include "core/model/Values.h"
#include "jobs/model/LetterTags.h"
#include "platform/files/Ini.h"
#include "platform/rtf/TagFiller.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/RichTextBox.h"
#include "reports/modPrinting.h"

#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

constexpr int kCompileTab = 4;
constexpr int kEstimateTab = 5;
constexpr int kTermsTab = 6;

// The letters' templates in the program folder.
const QString kEstimateLetter = QStringLiteral("DefaultEstimateLetter.RTF");
const QString kTermsLetter = QStringLiteral("DefaultTAC.RTF");

// A template of the program folder into the box; a missing or unreadable one leaves the
// box as it was.
void loadTemplate(ui::RichTextBox& box, const QString& name) {
    box.LoadFile(rt::ResolvePath(name));
}

} // namespace

void FrmCurtainsAE::buildLetters() {
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setVisible(false);

    for (int i = 0; i < 2; ++i)
        connect(Command13[size_t(i)], &QPushButton::clicked, this, [this, i] { Command13_Click(i); });
    // Also a tab chosen by the program opens it as a click would.
    connect(SSTab1, &QTabWidget::currentChanged, this, &FrmCurtainsAE::SSTab1_Click);
    connect(TabStrip1, &QTabBar::currentChanged, this, &FrmCurtainsAE::TabStrip1_Click);
}

void FrmCurtainsAE::SSTab1_Click(int tab) {
    switch (tab) {
    case kCompileTab:
        CompileSummary();
        break;
    case kEstimateTab:
        ReadDeposit(); // which fills the letter again
        break;
    case kTermsTab:
        loadTemplate(*RichTextBox2, kTermsLetter);
        fillTAC();
        break;
    default:
        break;
    }
}

void FrmCurtainsAE::ReloadEstimateLetter() {
    loadTemplate(*RichTextBox1, kEstimateLetter);
    fillestimate();
}

void FrmCurtainsAE::fillestimate() {
    fillLetter(*RichTextBox1);
}

void FrmCurtainsAE::fillTAC() {
    fillLetter(*RichTextBox2);
}

void FrmCurtainsAE::fillLetter(ui::RichTextBox& box) {
    const ui::IMdiHost* host = ui::MdiHost();
    JobLetterValues job;
    job.customerID = Details->CusID->text();
    job.name = Details->txtEntry[1]->text();
    job.delHouseNo = Details->DelHouseNo->text();
    job.delAddress1 = Details->DelAddress1->text();
    job.delAddress2 = Details->DelAddress2->text();
    job.delAddress3 = Details->DelAddress3->text();
    job.delPostCode = Details->DelPostCode->text();
    job.staffName = host ? host->PanelText(3) : QString();
    job.deposit = FormatMoney(m_document.Deposit(cbDisc->currentText()));
    job.total = FormatMoney(m_document.Totals().grandTotal);
    job.orderID = Details->txtEntry[0]->text();
    rtf::FillTags(*box.document(), JobLetterTags(QDate::currentDate(), job, BusinessInfo));
}

// A letter is printed under its template's name and the job's number.
QString FrmCurtainsAE::letterName(const QString& templateFile) const {
    return QFileInfo(templateFile).completeBaseName() + QLatin1Char(' ') + Details->txtEntry[0]->text();
}

void FrmCurtainsAE::Command13_Click(int index) {
    if (index == 0)
        PreviewLetter(*RichTextBox1, QStringLiteral("Print Est"), letterName(kEstimateLetter));
    else
        PreviewLetter(*RichTextBox2, QStringLiteral("Print Terms"), letterName(kTermsLetter));
}

// The strip's frame is never shown, so its tabs have nothing to switch.
void FrmCurtainsAE::TabStrip1_Click(int) {}
