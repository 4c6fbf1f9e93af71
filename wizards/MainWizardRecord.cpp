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
    return {{&R::room, m_roomStep.TxtRoom},
            {&R::style, m_roomStep.CboCurtainStyle},
            {&R::description, m_roomStep.TxtDescription},
            {&R::track, m_measureStep.Text1},
            {&R::drop, m_measureStep.Text4},
            {&R::fabricWidth, m_measureStep.Text2},
            {&R::fullness, m_measureStep.Text3},
            {&R::repeat, m_measureStep.Text5},
            {&R::patternsPerDrop, m_measureStep.Text6},
            {&R::widths, m_measureStep.Text7},
            {&R::totalInches, m_measureStep.Text8},
            {&R::hem, m_measureStep.Text9},
            {&R::trackMetric, m_measureStep.Text11},
            {&R::fabricWidthMetric, m_measureStep.Text12},
            {&R::dropMetric, m_measureStep.Text13},
            {&R::repeatMetric, m_measureStep.Text14},
            {&R::fabricName, m_roomStep.Text16},
            {&R::hemMetric, m_measureStep.Text19},
            {&R::fullnessMetric, m_measureStep.Text20},
            {&R::cutDrop, m_measureStep.Text40},
            {&R::cutDropMetric, m_measureStep.Text41},
            {&R::inchesInput, m_measureStep.Check1},
            {&R::liningByMetres, m_liningStep.Check3},
            {&R::allSides, m_trimStep.Check5},
            {&R::top, m_trimStep.Check6},
            {&R::bottom, m_trimStep.Check7},
            {&R::twoSides, m_trimStep.Check8},
            {&R::fourSides, m_trimStep.Check9},
            {&R::lining, m_liningStep.Check11},
            {&R::interlining, m_liningStep.Check12},
            {&R::fabricPrice, m_roomStep.Combo1},
            {&R::tapePrice, m_tapeStep.Combo2},
            {&R::labourPrice, m_labourStep.Combo3},
            {&R::trimPrice, m_trimStep.Combo7},
            {&R::tieBackStyle, m_tapeStep.Combo9},
            {&R::trimKind, m_trimStep.Combo11},
            {&R::noTieBacks, m_tapeStep.Option1},
            {&R::tieBacks, m_tapeStep.Option2},
            {&R::tieBackSize, m_tapeStep.CboTieBacks},
            {&R::tieBackCount, m_tapeStep.TxtNoOfTieBacks},
            {&R::tieBackPrice, m_tapeStep.TxtTieBacksUnitPrice},
            {&R::trimDescription, m_trimStep.CboTrims},
            {&R::trimName, m_trimStep.FText46},
            {&R::metres, m_measureStep.Text10},
            {&R::autoTrack, m_measureStep.TxtAutoTrack},
            {&R::timesTwoAndHalf, m_measureStep.Option3},
            {&R::timesThree, m_measureStep.Option4},
            {&R::cancelAutoMeasure, m_measureStep.OptionCancel},
            {&R::borderCutSize, m_trimStep.TxtBorderCutSize},
            {&R::trimCostMetres, m_trimStep.Text28},
            {&R::trimInches, m_trimStep.TxtAmountInches},
            {&R::trimMetres, m_trimStep.TxtAmountMetres},
            {&R::trimCost, m_trimStep.Text29},
            {&R::tieBackLabour, m_labourStep.Text31},
            {&R::labourDescription, m_labourStep.Text32},
            {&R::extraLabour, m_labourStep.Text35},
            {&R::centimetres, m_measureStep.Option11[0]},
            {&R::millimetres, m_measureStep.Option11[1]},
            {&R::autoRoundUp, m_measureStep.Check13},
            {&R::liningPrice, m_liningStep.Combo4},
            {&R::interliningPrice, m_liningStep.Combo12},
            {&R::vatRate, m_summaryStep.TxtVatRate}};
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
        m_roomStep.HPtxtFields[1]->setText(m_sink->ItemLine(row).value(4));
    m_state.loadingRecord = true;
    applyRecord(CurtainRecord::Read(Txtinfo->text()));
    m_state.loadingRecord = false;
    m_state.keepStored = true;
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
    m_state.unit = m_measureStep.Option11[1]->isChecked() ? costing::MetricUnit::Millimetres
                                                          : costing::MetricUnit::Centimetres;
    for (R::Field field : R::ReadOrder()) {
        const QString& value = r.*field;
        if (field == &R::room) {
            m_roomStep.TxtRoom->setText(value.isEmpty() ? QStringLiteral("Room No") : value);
        } else if (field == &R::centimetres) {
            if (value == QLatin1String("True") || value.isEmpty())
                m_state.unit = costing::MetricUnit::Centimetres;
        } else if (field == &R::millimetres) {
            if (value == QLatin1String("True"))
                m_state.unit = costing::MetricUnit::Millimetres;
            // The unit as stored: the metric boxes already hold their values in it.
            setOption(m_measureStep.Option11[0], m_state.unit == costing::MetricUnit::Centimetres);
            setOption(m_measureStep.Option11[1], m_state.unit == costing::MetricUnit::Millimetres);
            for (QLabel* l : {m_measureStep.Label60, m_measureStep.Label62})
                l->setText(costing::UnitCaption(m_state.unit));
        } else if (field == &R::autoRoundUp) {
            if (value == QLatin1String("1"))
                m_measureStep.Check13->setChecked(true);
        } else {
            setRecordText(boxOf(field), value);
        }
        if (field == &R::trimKind && value == QLatin1String("Trimming")) {
            m_trimStep.Frame10->setVisible(true);
            m_trimStep.Frame8->setVisible(false);
        }
        // The stored option sets the mode the next calculation uses; the stored figures stand.
        const std::pair<R::Field, const char*> modes[] = {
            {&R::timesTwoAndHalf, "2.5"}, {&R::timesThree, "3"}, {&R::cancelAutoMeasure, "1"}};
        for (const auto& [option, mode] : modes)
            if (field == option && value == QLatin1String("True"))
                m_measureStep.TxtMTrack->setText(QString::fromLatin1(mode));
    }
    // What the ticks and options set from the record open up, as their clicks would.
    if (m_tapeStep.Option2->isChecked())
        m_tapeStep.Option2_Click();
    else
        m_tapeStep.Option1_Click();
    m_liningStep.Check11_Click();
    m_liningStep.Check12_Click();
    if (m_trimStep.Check5->isChecked())
        m_trimStep.Placement_Click(m_trimStep.Check5);
    m_trimStep.Command9->setEnabled(m_trimStep.Check5->isChecked() || m_trimStep.Check6->isChecked() ||
                                    m_trimStep.Check7->isChecked() || m_trimStep.Check8->isChecked() ||
                                    m_trimStep.Check9->isChecked());
    m_liningStep.Check3->setText(m_liningStep.Check3->isChecked() ? QStringLiteral("Metres")
                                                                  : QStringLiteral("Widths"));
    m_measureStep.Check1_Click();
    m_summaryStep.ApplyVatRate();
}

// --- Curtain files -------------------------------------------------------------------------------------

namespace {

const QString kVexFilter = QStringLiteral("Veltora Files (*.vex)");

} // namespace

// Each value of the curtain file and the box it is read from and set back into.
std::vector<std::pair<QString curtainfile::Values::*, QWidget*>> MainWizard::fileBoxes() const {
    using V = curtainfile::Values;
    return {{&V::track, m_measureStep.Text1},
            {&V::fabricWidth, m_measureStep.Text2},
            {&V::fullness, m_measureStep.Text3},
            {&V::drop, m_measureStep.Text4},
            {&V::repeat, m_measureStep.Text5},
            {&V::patternsPerDrop, m_measureStep.Text6},
            {&V::widths, m_measureStep.Text7},
            {&V::totalInches, m_measureStep.Text8},
            {&V::hem, m_measureStep.Text9},
            {&V::metres, m_measureStep.Text10},
            {&V::cutDrop, m_measureStep.Text40},
            {&V::cutDropMetric, m_measureStep.Text41},
            {&V::timesThree, m_measureStep.Option4},
            {&V::checkListOption, Option5},
            {&V::cancelAutoMeasure, m_measureStep.OptionCancel},
            {&V::autoTrack, m_measureStep.TxtAutoTrack},
            {&V::fabricName, m_roomStep.Text16},
            {&V::fabricPrice, m_roomStep.Combo1},
            {&V::tapePrice, m_tapeStep.Combo2},
            {&V::noTieBacks, m_tapeStep.Option1},
            {&V::tieBacks, m_tapeStep.Option2},
            {&V::tieBackSize, m_tapeStep.CboTieBacks},
            {&V::tieBackCount, m_tapeStep.TxtNoOfTieBacks},
            {&V::tieBackPrice, m_tapeStep.TxtTieBacksUnitPrice},
            {&V::tieBackStyle, m_tapeStep.Combo9},
            {&V::lining, m_liningStep.Check11},
            {&V::interlining, m_liningStep.Check12},
            {&V::liningPrice, m_liningStep.Combo4},
            {&V::interliningPrice, m_liningStep.Combo12},
            {&V::trimKind, m_trimStep.Combo11},
            {&V::trimDescription, m_trimStep.CboTrims},
            {&V::allSides, m_trimStep.Check5},
            {&V::top, m_trimStep.Check6},
            {&V::bottom, m_trimStep.Check7},
            {&V::twoSides, m_trimStep.Check8},
            {&V::fourSides, m_trimStep.Check9},
            {&V::trimName, m_trimStep.FText46},
            {&V::borderCutSize, m_trimStep.TxtBorderCutSize},
            {&V::labourPrice, m_labourStep.Combo3}};
}

QStringList MainWizard::CurtainFileValues() const {
    curtainfile::Values v;
    for (const auto& [field, box] : fileBoxes())
        v.*field = recordText(box);
    return curtainfile::LinesOf(v);
}

void MainWizard::ApplyCurtainFile(const QStringList& lines) {
    using V = curtainfile::Values;
    const V v = curtainfile::ValuesOf(lines);
    const auto bound = fileBoxes();
    // Sets the boxes of `fields` in turn, each as the user would.
    const auto set = [&](std::initializer_list<QString V::*> fields) {
        for (QString V::*field : fields)
            setRecordText(
                std::find_if(bound.begin(), bound.end(), [field](const auto& b) { return b.first == field; })
                    ->second,
                v.*field);
    };
    const auto on = [](const QString& value) { return value == QLatin1String("True"); };
    set({&V::track, &V::fabricWidth, &V::fullness, &V::drop, &V::repeat, &V::patternsPerDrop, &V::widths,
         &V::totalInches, &V::hem, &V::metres, &V::cutDrop, &V::cutDropMetric, &V::timesThree});
    if (on(v.timesThree))
        m_measureStep.AutoMeasure_Click(costing::AutoMeasure::TimesThree);
    set({&V::checkListOption});
    if (on(v.checkListOption))
        ListOption_Click(Option5);
    set({&V::cancelAutoMeasure});
    if (on(v.cancelAutoMeasure))
        m_measureStep.AutoMeasure_Click(costing::AutoMeasure::Cancel);
    set({&V::autoTrack, &V::fabricName, &V::fabricPrice, &V::tapePrice, &V::noTieBacks, &V::tieBacks,
         &V::tieBackSize, &V::tieBackCount, &V::tieBackPrice, &V::tieBackStyle, &V::lining, &V::interlining,
         &V::liningPrice, &V::interliningPrice});
    m_liningStep.CalculateLining();
    set({&V::trimKind, &V::trimDescription, &V::allSides, &V::top, &V::bottom, &V::twoSides, &V::fourSides});
    m_trimStep.Command9->setEnabled(m_trimStep.Check5->isChecked() || m_trimStep.Check6->isChecked() ||
                                    m_trimStep.Check7->isChecked() || m_trimStep.Check8->isChecked() ||
                                    m_trimStep.Check9->isChecked());
    set({&V::trimName, &V::borderCutSize, &V::labourPrice});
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
    if (m_measureStep.Text1->text().isEmpty())
        m_measureStep.Text1->setText(QStringLiteral("0"));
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
