#include "wizards/MainWizard.h"

#include "platform/runtime/AppPath.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "wizards/WizardControls.h"
#include "wizards/model/CurtainFile.h"
#include "wizards/model/CurtainRecord.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

// The curtain wizard's stored forms: the item record a job line keeps, and curtain files.

using namespace wizardcontrols;

namespace {

// A box's text as the curtain record holds it, and the box set from it.
QString recordText(const QWidget* box) {
    if (const auto* c = qobject_cast<const QCheckBox*>(box))
        return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto* o = qobject_cast<const QRadioButton*>(box))
        return o->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    if (const auto* l = qobject_cast<const QComboBox*>(box))
        return l->currentText();
    return static_cast<const QLineEdit*>(box)->text();
}

void setRecordText(QWidget* box, const QString& text) {
    if (auto* c = qobject_cast<QCheckBox*>(box))
        c->setChecked(int(rt::Val(text)) != 0);
    else if (auto* o = qobject_cast<QRadioButton*>(box))
        setOption(o, text == QLatin1String("True"));
    else if (auto* l = qobject_cast<QComboBox*>(box))
        l->setEditText(text);
    else
        static_cast<QLineEdit*>(box)->setText(text);
}

} // namespace

// --- Record ---------------------------------------------------------------------------------------

// Each record field and the box it is read from and set back into.
std::vector<std::pair<CurtainRecord::Field, QWidget*>> MainWizard::recordBoxes() const {
    using R = CurtainRecord;
    return {{&R::room, TxtRoom},
            {&R::style, CboCurtainStyle},
            {&R::description, TxtDescription},
            {&R::track, Text1},
            {&R::drop, Text4},
            {&R::fabricWidth, Text2},
            {&R::fullness, Text3},
            {&R::repeat, Text5},
            {&R::patternsPerDrop, Text6},
            {&R::widths, Text7},
            {&R::totalInches, Text8},
            {&R::hem, Text9},
            {&R::trackMetric, Text11},
            {&R::fabricWidthMetric, Text12},
            {&R::dropMetric, Text13},
            {&R::repeatMetric, Text14},
            {&R::fabricName, Text16},
            {&R::hemMetric, Text19},
            {&R::fullnessMetric, Text20},
            {&R::cutDrop, Text40},
            {&R::cutDropMetric, Text41},
            {&R::inchesInput, Check1},
            {&R::liningByMetres, Check3},
            {&R::allSides, Check5},
            {&R::top, Check6},
            {&R::bottom, Check7},
            {&R::twoSides, Check8},
            {&R::fourSides, Check9},
            {&R::lining, Check11},
            {&R::interlining, Check12},
            {&R::fabricPrice, Combo1},
            {&R::tapePrice, Combo2},
            {&R::labourPrice, Combo3},
            {&R::trimPrice, Combo7},
            {&R::tieBackStyle, Combo9},
            {&R::trimKind, Combo11},
            {&R::noTieBacks, Option1},
            {&R::tieBacks, Option2},
            {&R::tieBackSize, CboTieBacks},
            {&R::tieBackCount, TxtNoOfTieBacks},
            {&R::tieBackPrice, TxtTieBacksUnitPrice},
            {&R::trimDescription, CboTrims},
            {&R::trimName, FText46},
            {&R::metres, Text10},
            {&R::autoTrack, TxtAutoTrack},
            {&R::timesTwoAndHalf, Option3},
            {&R::timesThree, Option4},
            {&R::cancelAutoMeasure, OptionCancel},
            {&R::borderCutSize, TxtBorderCutSize},
            {&R::trimCostMetres, Text28},
            {&R::trimInches, TxtAmountInches},
            {&R::trimMetres, TxtAmountMetres},
            {&R::trimCost, Text29},
            {&R::tieBackLabour, Text31},
            {&R::labourDescription, Text32},
            {&R::extraLabour, Text35},
            {&R::centimetres, Option11[0]},
            {&R::millimetres, Option11[1]},
            {&R::autoRoundUp, Check13},
            {&R::liningPrice, Combo4},
            {&R::interliningPrice, Combo12},
            {&R::vatRate, TxtVatRate}};
}

CurtainRecord MainWizard::CurtainRecordOfBoxes() const {
    CurtainRecord r;
    for (const auto& [field, box] : recordBoxes())
        r.*field = recordText(box);
    return r;
}

QString MainWizard::Record() const {
    return CurtainRecordOfBoxes().Write();
}

void MainWizard::CompileTxtInfo() {
    if (State == 1)
        NewItemNumber();
    Txtinfo->setText(Record());
}

void MainWizard::LoadWizardRecord() {
    const int row = int(rt::Val(TxtRow->text()));
    if (m_sink && row >= 1 && row <= m_sink->ItemCount())
        HPtxtFields[1]->setText(m_sink->ItemLine(row).value(4));
    m_loadingRecord = true;
    applyRecord(CurtainRecord::Read(Txtinfo->text()));
    m_loadingRecord = false;
    m_keepStored = true;
}

// Sets the boxes in the record's read order; each box's own behaviour runs as it would when
// the user set it, so later fields are worked out with the earlier ones in place.
void MainWizard::applyRecord(const CurtainRecord& r) {
    using R = CurtainRecord;
    const auto bound = recordBoxes();
    const auto boxOf = [&bound](R::Field field) {
        return std::find_if(bound.begin(), bound.end(), [field](const auto& b) { return b.first == field; })
            ->second;
    };
    // A record that selects neither unit leaves the options as they were.
    m_unit = Option11[1]->isChecked() ? costing::MetricUnit::Millimetres : costing::MetricUnit::Centimetres;
    for (R::Field field : R::ReadOrder()) {
        const QString& value = r.*field;
        if (field == &R::room) {
            TxtRoom->setText(value.isEmpty() ? QStringLiteral("Room No") : value);
        } else if (field == &R::centimetres) {
            if (value == QLatin1String("True") || value.isEmpty())
                m_unit = costing::MetricUnit::Centimetres;
        } else if (field == &R::millimetres) {
            if (value == QLatin1String("True"))
                m_unit = costing::MetricUnit::Millimetres;
            // The unit as stored: the metric boxes already hold their values in it.
            setOption(Option11[0], m_unit == costing::MetricUnit::Centimetres);
            setOption(Option11[1], m_unit == costing::MetricUnit::Millimetres);
            for (QLabel* l : {Label60, Label62})
                l->setText(costing::UnitCaption(m_unit));
        } else if (field == &R::autoRoundUp) {
            if (value == QLatin1String("1"))
                Check13->setChecked(true);
        } else {
            setRecordText(boxOf(field), value);
        }
        if (field == &R::trimKind && value == QLatin1String("Trimming")) {
            Frame10->setVisible(true);
            Frame8->setVisible(false);
        }
        // The stored option sets the mode the next calculation uses; the stored figures stand.
        const std::pair<R::Field, const char*> modes[] = {
            {&R::timesTwoAndHalf, "2.5"}, {&R::timesThree, "3"}, {&R::cancelAutoMeasure, "1"}};
        for (const auto& [option, mode] : modes)
            if (field == option && value == QLatin1String("True"))
                TxtMTrack->setText(QString::fromLatin1(mode));
    }
    // What the ticks and options set from the record open up, as their clicks would.
    if (Option2->isChecked())
        m_tapeStep.Option2_Click();
    else
        m_tapeStep.Option1_Click();
    m_liningStep.Check11_Click();
    m_liningStep.Check12_Click();
    if (Check5->isChecked())
        m_trimStep.Placement_Click(Check5);
    Command9->setEnabled(Check5->isChecked() || Check6->isChecked() || Check7->isChecked() ||
                         Check8->isChecked() || Check9->isChecked());
    Check3->setText(Check3->isChecked() ? QStringLiteral("Metres") : QStringLiteral("Widths"));
    m_measureStep.Check1_Click();
    m_summaryStep.ApplyVatRate();
}

// --- Curtain files -------------------------------------------------------------------------------------

namespace {

const QString kVexFilter = QStringLiteral("Veltora Files (*.vex)");

} // namespace

// The text boxes of lines 1 to 12.
std::array<QLineEdit*, 12> MainWizard::fileTextBoxes() const {
    return {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text40, Text41};
}

QStringList MainWizard::CurtainFileValues() const {
    QStringList v;
    for (const QLineEdit* b : fileTextBoxes())
        v << b->text();
    v << recordText(Option4) << recordText(Option5) << recordText(OptionCancel) << TxtAutoTrack->text()
      << Text16->text() << Combo1->currentText() << Combo2->currentText() << recordText(Option1)
      << recordText(Option2) << CboTieBacks->currentText() << TxtNoOfTieBacks->text()
      << TxtTieBacksUnitPrice->text() << Combo9->currentText() << recordText(Check11) << recordText(Check12)
      << Combo4->currentText() << Combo12->currentText() << Combo11->currentText() << CboTrims->currentText();
    for (const QCheckBox* c : {Check5, Check6, Check7, Check8, Check9})
        v << recordText(c);
    v << FText46->text() << TxtBorderCutSize->text() << Combo3->currentText() << Combo3->currentText();
    return v;
}

void MainWizard::ApplyCurtainFile(const QStringList& v) {
    auto on = [&v](int line) { return v.value(line - 1) == QLatin1String("True"); };
    auto ticked = [&v](int line) { return v.value(line - 1).toInt() != 0; };
    const std::array<QLineEdit*, 12> texts = fileTextBoxes();
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i]->setText(v.value(int(i)));
    setOption(Option4, on(13));
    if (on(13))
        m_measureStep.AutoMeasure_Click(costing::AutoMeasure::TimesThree);
    setOption(Option5, on(14));
    if (on(14))
        ListOption_Click(Option5);
    setOption(OptionCancel, on(15));
    if (on(15))
        m_measureStep.AutoMeasure_Click(costing::AutoMeasure::Cancel);
    TxtAutoTrack->setText(v.value(15));
    Text16->setText(v.value(16));
    Combo1->setEditText(v.value(17));
    Combo2->setEditText(v.value(18));
    setOption(Option1, on(20));
    setOption(Option2, on(21));
    CboTieBacks->setEditText(v.value(21));
    TxtNoOfTieBacks->setText(v.value(22));
    TxtTieBacksUnitPrice->setText(v.value(23));
    Combo9->setEditText(v.value(24));
    Check11->setChecked(ticked(26));
    Check12->setChecked(ticked(27));
    Combo4->setEditText(v.value(27));
    Combo12->setEditText(v.value(28));
    m_liningStep.CalculateLining();
    Combo11->setEditText(v.value(29));
    CboTrims->setEditText(v.value(30));
    QCheckBox* const placements[] = {Check5, Check6, Check7, Check8, Check9};
    for (int i = 0; i < 5; ++i)
        placements[i]->setChecked(ticked(32 + i));
    Command9->setEnabled(Check5->isChecked() || Check6->isChecked() || Check7->isChecked() ||
                         Check8->isChecked() || Check9->isChecked());
    FText46->setText(v.value(36));
    TxtBorderCutSize->setText(v.value(37));
    Combo3->setEditText(v.value(38));
    Combo3->setEditText(v.value(39));
}

void MainWizard::OpenCurtainFile() {
    Cmdwizard_Click();
    const QString folder = m_curtainFile.isEmpty() ? rt::AppPath() : QFileInfo(m_curtainFile).absolutePath();
    const QString path = GetOpenFileName(QStringLiteral("Open Link..."), folder, kVexFilter);
    if (path.isEmpty())
        return;
    QStringList values;
    rt::ErrorInfo error;
    // Every line is checked before any box changes: a bad file leaves the wizard as it was.
    if (!curtainfile::Read(path, values, &error)) {
        MsgBox(QStringLiteral("Error:  ") + error.description);
        return;
    }
    m_curtainFile = path;
    ApplyCurtainFile(values);
}

bool MainWizard::writeCurtainFile(const QString& chosen, bool beepOnError) {
    QString path = chosen;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".vex");
    if (Text1->text().isEmpty())
        Text1->setText(QStringLiteral("0"));
    rt::ErrorInfo error;
    if (!curtainfile::Write(path, CurtainFileValues(), &error)) {
        if (beepOnError)
            QApplication::beep();
        MsgBox(QStringLiteral("Error:  ") + error.description);
        return false;
    }
    m_curtainFile = path;
    return true;
}

void MainWizard::SaveCurtainFile() {
    Cmdwizard_Click();
    QString path = m_curtainFile;
    if (path.isEmpty())
        path = GetSaveFileName(QStringLiteral("Save..."), rt::AppPath(), kVexFilter);
    if (!path.isEmpty())
        writeCurtainFile(path, false);
}

void MainWizard::SaveCurtainFileAs() {
    Cmdwizard_Click();
    const QString path = GetSaveFileName(QStringLiteral("Save As..."),
                                         m_curtainFile.isEmpty() ? rt::AppPath() : m_curtainFile, kVexFilter);
    if (!path.isEmpty())
        writeCurtainFile(path, true);
}
