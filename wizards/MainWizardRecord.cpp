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

// Each value of the curtain file and the box it is read from and set back into.
std::vector<std::pair<QString curtainfile::Values::*, QWidget*>> MainWizard::fileBoxes() const {
    using V = curtainfile::Values;
    return {{&V::track, Text1},
            {&V::fabricWidth, Text2},
            {&V::fullness, Text3},
            {&V::drop, Text4},
            {&V::repeat, Text5},
            {&V::patternsPerDrop, Text6},
            {&V::widths, Text7},
            {&V::totalInches, Text8},
            {&V::hem, Text9},
            {&V::metres, Text10},
            {&V::cutDrop, Text40},
            {&V::cutDropMetric, Text41},
            {&V::timesThree, Option4},
            {&V::checkListOption, Option5},
            {&V::cancelAutoMeasure, OptionCancel},
            {&V::autoTrack, TxtAutoTrack},
            {&V::fabricName, Text16},
            {&V::fabricPrice, Combo1},
            {&V::tapePrice, Combo2},
            {&V::noTieBacks, Option1},
            {&V::tieBacks, Option2},
            {&V::tieBackSize, CboTieBacks},
            {&V::tieBackCount, TxtNoOfTieBacks},
            {&V::tieBackPrice, TxtTieBacksUnitPrice},
            {&V::tieBackStyle, Combo9},
            {&V::lining, Check11},
            {&V::interlining, Check12},
            {&V::liningPrice, Combo4},
            {&V::interliningPrice, Combo12},
            {&V::trimKind, Combo11},
            {&V::trimDescription, CboTrims},
            {&V::allSides, Check5},
            {&V::top, Check6},
            {&V::bottom, Check7},
            {&V::twoSides, Check8},
            {&V::fourSides, Check9},
            {&V::trimName, FText46},
            {&V::borderCutSize, TxtBorderCutSize},
            {&V::labourPrice, Combo3}};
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
    Command9->setEnabled(Check5->isChecked() || Check6->isChecked() || Check7->isChecked() ||
                         Check8->isChecked() || Check9->isChecked());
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
