/*
 * Moves the wizard's state between its boxes and two stored forms: the job line's record and
 * curtain files. recordBoxes gathers every step's field-to-box bindings, and Text, Set,
 * CurtainRecordOfBoxes and Record all go through it, so each field is read and written through the
 * box its step binds. LoadWizardRecord replays a stored record through each step's restore
 * behaviour and marks the shared state so the stored figures stand. Curtain files use the same
 * bindings, and ApplyCurtainFile sets values in groups with the measure, lining and trim work run
 * between them.
 */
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

// --- Record ---------------------------------------------------------------------------------------

// Each record field and the box it is read from and set back into: every step's own.
std::vector<CurtainStep::Binding> MainWizard::recordBoxes() const {
    // Bindings are collected in step order, then in each step's own binding order. A binding with
    // a null field names no record field and is left out.
    std::vector<CurtainStep::Binding> all;
    for (const CurtainStep* step : Steps())
        for (const CurtainStep::Binding& b : step->Bindings())
            if (b.field)
                all.push_back(b);
    return all;
}

QWidget* MainWizard::boxOf(CurtainRecord::Field field) const {
    // A linear search over a freshly built list, where the first binding for a field wins. An
    // unbound field yields nullptr, which Text and Set pass on to BoxText and SetBoxText as it is.
    for (const CurtainStep::Binding& b : recordBoxes())
        if (b.field == field)
            return b.box;
    return nullptr;
}

QString MainWizard::Text(CurtainRecord::Field field) const {
    return CurtainStep::BoxText(boxOf(field));
}

void MainWizard::Set(CurtainRecord::Field field, const QString& text) {
    CurtainStep::SetBoxText(boxOf(field), text);
}

CurtainRecord MainWizard::CurtainRecordOfBoxes() const {
    // Fields that no box binds keep the defaults of a fresh CurtainRecord.
    CurtainRecord r;
    for (const CurtainStep::Binding& b : recordBoxes())
        r.*b.field = CurtainStep::BoxText(b.box);
    return r;
}

QString MainWizard::Record() const {
    return CurtainRecordOfBoxes().Write();
}

void MainWizard::LoadWizardRecord() {
    // The item number is taken from column 4 of the job's line. This happens only with a sink and
    // a row within 1..ItemCount(). QStringList::value gives an empty string when the line has
    // fewer columns.
    if (m_sink && m_row >= 1 && m_row <= m_sink->ItemCount())
        m_roomStep.SetItemNumber(m_sink->ItemLine(m_row).value(4));
    // loadingRecord is set only while the record is applied. keepStored stays set afterwards, so
    // MeasureStep::Entering does not recalculate the fabric until the user clicks Calculate.
    m_state.loadingRecord = true;
    applyRecord(CurtainRecord::Read(m_storedRecord));
    m_state.loadingRecord = false;
    m_state.keepStored = true;
}

// Sets the boxes in the record's read order; each box's own behaviour runs as it would when
// the user set it, so later fields are worked out with the earlier ones in place.
void MainWizard::applyRecord(const CurtainRecord& r) {
    // Each field is offered to the steps in turn. std::none_of stops at the first step whose
    // Restore takes it, and only when no step takes it is the value put straight into the bound
    // box.
    for (CurtainRecord::Field field : CurtainRecord::ReadOrder()) {
        const QString& value = r.*field;
        const auto steps = Steps();
        if (std::none_of(steps.begin(), steps.end(),
                         [&](CurtainStep* step) { return step->Restore(field, value); }))
            CurtainStep::SetBoxText(boxOf(field), value);
    }
    // Restored runs once per step after every field is in place, so work that needs the whole
    // record, such as the measure step repainting its input boxes, sees it complete.
    for (CurtainStep* step : Steps())
        step->Restored();
}

// --- Curtain files -------------------------------------------------------------------------------------

namespace {

const QString kVexFilter = QStringLiteral("Veltora Files (*.vex)");

// The record field each value of a curtain file holds (the pick-list option is no field).
CurtainRecord::Field recordFieldOf(QString curtainfile::Values::*value) {
    using V = curtainfile::Values;
    using R = CurtainRecord;
    // Maps each curtain-file value to the record field of the same name by pointer-to-member.
    // checkListOption is absent from the table, so it maps to nullptr.
    static const std::pair<QString V::*, R::Field> fields[] = {
        {&V::track, &R::track},
        {&V::fabricWidth, &R::fabricWidth},
        {&V::fullness, &R::fullness},
        {&V::drop, &R::drop},
        {&V::repeat, &R::repeat},
        {&V::patternsPerDrop, &R::patternsPerDrop},
        {&V::widths, &R::widths},
        {&V::totalInches, &R::totalInches},
        {&V::hem, &R::hem},
        {&V::metres, &R::metres},
        {&V::cutDrop, &R::cutDrop},
        {&V::cutDropMetric, &R::cutDropMetric},
        {&V::timesThree, &R::timesThree},
        {&V::cancelAutoMeasure, &R::cancelAutoMeasure},
        {&V::autoTrack, &R::autoTrack},
        {&V::fabricName, &R::fabricName},
        {&V::fabricPrice, &R::fabricPrice},
        {&V::tapePrice, &R::tapePrice},
        {&V::noTieBacks, &R::noTieBacks},
        {&V::tieBacks, &R::tieBacks},
        {&V::tieBackSize, &R::tieBackSize},
        {&V::tieBackCount, &R::tieBackCount},
        {&V::tieBackPrice, &R::tieBackPrice},
        {&V::tieBackStyle, &R::tieBackStyle},
        {&V::lining, &R::lining},
        {&V::interlining, &R::interlining},
        {&V::liningPrice, &R::liningPrice},
        {&V::interliningPrice, &R::interliningPrice},
        {&V::trimKind, &R::trimKind},
        {&V::trimDescription, &R::trimDescription},
        {&V::allSides, &R::allSides},
        {&V::top, &R::top},
        {&V::bottom, &R::bottom},
        {&V::twoSides, &R::twoSides},
        {&V::fourSides, &R::fourSides},
        {&V::trimName, &R::trimName},
        {&V::borderCutSize, &R::borderCutSize},
        {&V::labourPrice, &R::labourPrice},
    };
    for (const auto& [v, r] : fields)
        if (v == value)
            return r;
    return nullptr;
}

} // namespace

QStringList MainWizard::CurtainFileValues() const {
    // The check-list option's state is the one file value outside the record, so it is passed in
    // beside the document.
    return curtainfile::LinesOf(Document().FileValues(CurtainStep::BoxText(Option5)));
}

void MainWizard::ApplyCurtainFile(const QStringList& lines) {
    using V = curtainfile::Values;
    // Values are set in groups so that each piece of work runs with the fields it reads already in
    // place.
    const V v = curtainfile::ValuesOf(lines);
    // Sets the boxes of `fields` in turn, each as the user would: a value of the file is the
    // record field of the same name, bound to its box by the step that shows it.
    const auto set = [&](std::initializer_list<QString V::*> fields) {
        for (QString V::*field : fields)
            CurtainStep::SetBoxText(field == &V::checkListOption ? Option5 : boxOf(recordFieldOf(field)),
                                    v.*field);
    };
    // Only the exact text "True" counts as set.
    const auto on = [](const QString& value) { return value == QLatin1String("True"); };
    set({&V::track, &V::fabricWidth, &V::fullness, &V::drop, &V::repeat, &V::patternsPerDrop, &V::widths,
         &V::totalInches, &V::hem, &V::metres, &V::cutDrop, &V::cutDropMetric, &V::timesThree});
    // With the times-three flag set, auto-measure runs again on the measurements just set, working
    // out the multiplied track and fabric.
    if (on(v.timesThree))
        m_measureStep.AutoMeasure_Click(costing::AutoMeasure::TimesThree);
    set({&V::checkListOption});
    // A ticked check-list option acts as a click: it shows its warning and loads that list.
    if (on(v.checkListOption))
        ListOption_Click(Option5);
    set({&V::cancelAutoMeasure});
    if (on(v.cancelAutoMeasure))
        m_measureStep.AutoMeasure_Click(costing::AutoMeasure::Cancel);
    set({&V::autoTrack, &V::fabricName, &V::fabricPrice, &V::tapePrice, &V::noTieBacks, &V::tieBacks,
         &V::tieBackSize, &V::tieBackCount, &V::tieBackPrice, &V::tieBackStyle, &V::lining, &V::interlining,
         &V::liningPrice, &V::interliningPrice});
    // The lining is worked out once its kinds and prices are set, before the trims.
    m_liningStep.CalculateLining();
    set({&V::trimKind, &V::trimDescription, &V::allSides, &V::top, &V::bottom, &V::twoSides, &V::fourSides});
    // Placements are processed once all the placement boxes hold their file values, before the
    // trim name, border cut size and labour.
    m_trimStep.PlacementsChanged();
    set({&V::trimName, &V::borderCutSize, &V::labourPrice});
}

void MainWizard::OpenCurtainFile() {
    Cmdwizard_Click();
    // The dialog opens in the folder of the last curtain file, or in the application path when
    // there is none.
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
    // The path is remembered only after a successful read, so a later Save writes back to the same
    // file.
    m_curtainFile = path;
    ApplyCurtainFile(values);
}

bool MainWizard::writeCurtainFile(const QString& chosen, bool beepOnError) {
    QString path = chosen;
    // A name without an extension gets ".vex": "bay" becomes "bay.vex", while "bay.txt" is kept as
    // it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".vex");
    // An empty track is set to "0" through Set, so the box shows it too, and the file holds a
    // number there.
    if (Text(&CurtainRecord::track).isEmpty())
        Set(&CurtainRecord::track, QStringLiteral("0"));
    rt::ErrorInfo error;
    if (!curtainfile::Write(path, CurtainFileValues(), &error)) {
        if (beepOnError)
            QApplication::beep();
        MsgBox(QStringLiteral("Error:  ") + error.description);
        return false;
    }
    // Like a read, only a successful write changes the remembered file.
    m_curtainFile = path;
    return true;
}

void MainWizard::SaveCurtainFile() {
    Cmdwizard_Click();
    // Save reuses the remembered path without asking, and asks only when there is none. It does
    // not beep on error.
    QString path = m_curtainFile;
    if (path.isEmpty())
        path = GetSaveFileName(QStringLiteral("Save..."), rt::AppPath(), kVexFilter);
    if (!path.isEmpty())
        writeCurtainFile(path, false);
}

void MainWizard::SaveCurtainFileAs() {
    Cmdwizard_Click();
    // Save As always asks, starting at the last file, and beeps before an error message.
    const QString path = GetSaveFileName(QStringLiteral("Save As..."),
                                         m_curtainFile.isEmpty() ? rt::AppPath() : m_curtainFile, kVexFilter);
    if (!path.isEmpty())
        writeCurtainFile(path, true);
}
