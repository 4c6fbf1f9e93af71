// Hostile figures put into every box of every window, as a user would: each text typed
// into a box with real keys (pasted when the keys did not get it there, set by insert
// where no key types it), the box left with Tab, Enter pressed in it, and the window's
// own save or OK button clicked, every message answered as its first button and every
// input box with the same text. The boxes are the line, number, date and text boxes and
// the grid cells (through their editors) of every tab page and of every frame a choice of
// the window reveals (each option and radio in turn). Imports and settings files are swept
// the same way. Then every database file and the settings read back: no column the schema
// says holds a figure, and no figure setting, holds a text that is no figure or a figure
// out of its range; no figure was stored as a reading of a text that is no figure (the
// digits of "12abc", 999 for "1e400"), no stored figure was wiped by one, and no window
// said it saved when nothing was stored. Leaving a box with Tab never turns such a text
// into one of its readings before the check, and a window that hands figures to the one
// that opened it hands none that is no figure. What is stored and handed on is the judge.
#include "core/FrmPreferences.h"
#include "core/data/frmFind.h"
#include "core/data/frmSearch.h"
#include "core/model/DatabaseFiles.h"
#include "core/model/PasswordHash.h"
#include "core/model/Values.h"
#include "jobs/FrmAdjustDeposit.h"
#include "jobs/FrmCurtainsAE.h"
#include "jobs/FrmCurtainsAEUpdate.h"
#include "jobs/FrmEstimatingForm1.h"
#include "jobs/JobExchangeView.h"
#include "jobs/frmCustomerAE.h"
#include "jobs/frmStatusAE.h"
#include "platform/db/Recordset.h"
#include "platform/files/Ini.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/Cp1252.h"
#include "platform/runtime/UserSettings.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/ModalRunner.h"
#include "products/FrmProductChange.h"
#include "products/FrmProductsEA.h"
#include "products/ProductsForms.h"
#include "products/frmCategoriesAE.h"
#include "reports/frmPrinterSetUp.h"
#include "sales/SalesForms.h"
#include "sales/frmInvoiceAEUpdate.h"
#include "sales/frmInvoiceDB.h"
#include "sales/frmPaymentsDB.h"
#include "sales/frmSalesmanAE.h"
#include "sales/frmSelectBankAdd.h"
#include "sales/frmSelectZipCodeAdd.h"
#include "schedule/ScheduleForms.h"
#include "suppliers/SuppliersForms.h"
#include "suppliers/frmStockOnOrderAE.h"
#include "suppliers/frmSupplierAE.h"
#include "suppliers/frmSuppliersBookAE.h"
#include "suppliers/frmSuppliersPayments.h"
#include "tests/support/FormNames.h"
#include "tests/support/JobTest.h"
#include "tests/support/WindowKeys.h"
#include "tests/sweep/ItemWizardForJob.h"
#include "wizards/CurtainSteps.h"
#include "wizards/FrmGoblet.h"
#include "wizards/FrmTieBacksWizard.h"
#include "wizards/MainWizard.h"
#include "wizards/WizardCushions.h"
#include "wizards/WizardForBlinds.h"
#include "wizards/WizardLabour.h"
#include "wizards/WizardNewBlinds.h"
#include "wizards/WizardPelmet.h"
#include "wizards/WizardTemp.h"
#include "wizards/WizardsForms.h"
#include "wizards/frmDiaryAE.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sys/stat.h>

namespace {

// What a user may put into a figure's box and no figure may be stored as (only "  7  " and
// "-1" are figures as typed). A text no key types is set by insert.
struct Hostile {
    QString text;
    bool byInsert = false;
};
const QList<Hostile>& HostileTexts() {
    static const QList<Hostile> texts = {
        {QStringLiteral("inf")},          {QStringLiteral("nan")},   {QStringLiteral("1e400")},
        {QString(400, QLatin1Char('9'))}, {QStringLiteral("1e13")},  {QStringLiteral("1,0,0")},
        {QStringLiteral("abc")},          {QStringLiteral("12abc")}, {QStringLiteral("0x10")},
        {QStringLiteral("-1")},           {QString(QChar(0x00BD))},  {QStringLiteral("1e-400")},
        {QStringLiteral("  7  ")},        {QStringLiteral("1 000")}, {QString()},
        {QString(QChar(0x0663)), true}};
    return texts;
}

// A long text as a report shows it: its start and its length.
QString Shown(const QString& text) {
    return text.size() <= 80
               ? QLatin1Char('"') + text + QLatin1Char('"')
               : QStringLiteral("\"%1...\" (%2 characters)").arg(text.left(16)).arg(text.size());
}

// The sorts of stored figures: the schema's, and a count of copies (a whole 1 to 999).
enum class Sort { Amount, SignedAmount, Rate, Count };

Sort SortOf(db::Holds holds) {
    switch (holds) {
    case db::Holds::Rate:
        return Sort::Rate;
    case db::Holds::Amount:
        return Sort::Amount;
    default:
        return Sort::SignedAmount;
    }
}

const QRegularExpression& FigurePattern() {
    static const QRegularExpression figure(QStringLiteral(R"(^-?(\d{1,3}(,\d{3})+|\d+)?(\.\d+)?$)"));
    return figure;
}

// The value of a stored figure in its canonical or "#,##0.00" form; none for anything else.
std::optional<double> FigureValue(const QString& text) {
    if (text.isEmpty() || text == QLatin1String("-") || text == QLatin1String(".") ||
        text == QLatin1String("-.") || !FigurePattern().match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QString(text).remove(QLatin1Char(',')).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Whether a stored text is a figure of the sort, as stored (never with the blanks typed
// round it): digits (thousands commas in threes), an optional decimal part, a sign where
// the sort allows one, within the largest figure (a rate within 0 to 100). An empty text is
// no figure yet and stands for 0.
bool StoredFigure(const QString& text, Sort sort) {
    if (text.isEmpty())
        return true;
    const std::optional<double> value = FigureValue(text);
    if (!value)
        return false;
    switch (sort) {
    case Sort::Rate:
        return *value >= 0 && *value <= 100;
    case Sort::Amount:
        return *value >= 0 && *value <= kLargestFigure;
    case Sort::SignedAmount:
        return std::abs(*value) <= kLargestFigure;
    case Sort::Count:
        return *value >= 1 && *value <= 999 && *value == std::floor(*value);
    }
    return true;
}

// Whether a typed text is a figure as typed: blanks round it are the box's to drop.
// A text the program's one reader takes as a figure: an empty box and "1e-400" are 0, "  7  " is 7.
bool TypedFigure(const QString& typed) {
    return ReadFigure(typed, FigureKind::SignedAmount).usable();
}

// The figures a careless reading makes of a text that is no figure: its digits alone
// ("1,0,0" and "1 000" as 100 and 1000, "12abc" as 12), its leading number ("12abc" as 12,
// "1e13" as 10000000000000), a digit of another script or a fraction sign read as its
// value, a hexadecimal as its value, a number too large for a box cut to the box's
// largest (999, the largest figure). Each with either sign; 0 and 1, which a box left
// empty or an everyday "1" in another box give, are left out.
QList<double> Readings(const QString& typed) {
    QList<double> out;
    const auto add = [&out](double v) {
        if (!std::isfinite(v) || std::abs(v) > 1e300) {
            out << 999 << kLargestFigure;
            return;
        }
        if (std::abs(v) > 999)
            out << 999;
        if (std::abs(v) > kLargestFigure)
            out << kLargestFigure;
        out << v << -v;
    };
    QString digits;
    for (const QChar c : typed)
        if (c.isDigit())
            digits += QChar(u'0' + c.digitValue());
    if (!digits.isEmpty())
        add(digits.toDouble());
    add(rt::Val(typed));
    bool ok = false;
    if (const double v = typed.trimmed().toDouble(&ok); ok)
        add(v);
    if (const qlonglong v = typed.trimmed().toLongLong(&ok, 0); ok)
        add(double(v));
    if (typed.contains(QChar(0x00BD)))
        add(0.5);
    // A whole number typed in digits is shown cut to a count box's largest as it is typed (the
    // printer's copies): the user sees 999, which is no careless reading.
    static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]+$"));
    const bool shownCut = wholeNumber.match(typed).hasMatch();
    QList<double> kept;
    for (double v : out)
        if (std::abs(v) > 1e-9 && std::abs(std::abs(v) - 1) > 1e-9 && !kept.contains(v) &&
            !(shownCut && v == 999))
            kept << v;
    return kept;
}

bool Reads(const QList<double>& readings, double value) {
    return std::any_of(readings.begin(), readings.end(), [value](double r) {
        return std::abs(r - value) <= 1e-9 * std::max(1.0, std::abs(r));
    });
}

// A stored figure, where it is: "file table.column row N" (a field of a line column as
// "... line L field F"), or a settings file's key; and its text as stored.
struct Cell {
    QString value;
    Sort sort;
};
using Cells = QMap<QString, Cell>;

// The columns of a table that hold figures, as its schema declares them, with those its
// later versions add. The estimating pages of a job (Memo3) hold a line a grid row: the
// quantities, prices, amounts and mark-up of the grid are figures, as the schema may not
// say yet.
QMap<QString, QList<db::ColumnDef>> FigureColumns(const db::SchemaDef& schema) {
    QMap<QString, QList<db::ColumnDef>> out;
    const auto take = [&](const QString& table, db::ColumnDef c) {
        if (table == QLatin1String("tbl_AR_Curtains") && c.name == QLatin1String("Memo3") &&
            c.lineFields.isEmpty()) {
            using H = db::Holds;
            c.lineFields = {H::Text,         H::Text,         H::Text,         H::SignedAmount,
                            H::SignedAmount, H::SignedAmount, H::SignedAmount, H::SignedAmount,
                            H::SignedAmount, H::SignedAmount, H::SignedAmount, H::SignedAmount,
                            H::SignedAmount};
        }
        if (c.holds != db::Holds::Text || !c.lineFields.isEmpty())
            out[table].append(c);
    };
    QList<db::TableDef> tables = schema.tables;
    for (const db::SchemaStep& step : schema.steps) {
        tables += step.tables;
        for (const db::AddedColumn& added : step.columns)
            take(added.table, added.column);
    }
    for (const db::TableDef& t : tables)
        for (const db::ColumnDef& c : t.columns)
            take(t.name, c);
    return out;
}

// The figures of a line column's text, each field by its mark, as "where line L field F".
void AddLineCells(const QString& where, const QString& text, const QList<db::Holds>& marks, Cells& out) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int l = 0; l < lines.size(); ++l) {
        const QStringList fields = QString(lines[l]).remove(QLatin1Char('\r')).split(QLatin1Char('|'));
        for (int f = 0; f < marks.size() && f < fields.size(); ++f)
            if (marks[f] != db::Holds::Text)
                out.insert(QStringLiteral("%1 line %2 field %3").arg(where).arg(l + 1).arg(f + 1),
                           {fields[f], SortOf(marks[f])});
    }
}

QString StoredText(const db::Variant& value) {
    switch (value.Kind()) {
    case db::VariantKind::Null:
        return QString();
    case db::VariantKind::Integer:
    case db::VariantKind::Double: {
        const double v = value.ToDouble();
        return std::isfinite(v) && std::abs(v) < 1e15 ? QString::number(v, 'f', 2)
                                                      : QString::number(v, 'g', 17);
    }
    default:
        return value.Text();
    }
}

QString Found(const QString& name);

// The figure settings: the curtain preferences' lines (mark-up, labour, lining,
// interlining, tape, fullness, hem, VAT rate), the printer set-up's copies, the deposit's
// percentage.
void ReadSettings(Cells& out) {
    QFile options(Found(QStringLiteral("Options.dat")));
    if (options.open(QIODevice::ReadOnly)) {
        const QStringList lines = rt::FromCp1252(options.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < 8 && i < lines.size(); ++i)
            out.insert(QStringLiteral("Options.dat line %1").arg(i + 1),
                       {QString(lines[i]).remove(QLatin1Char('\r')), i == 7 ? Sort::Rate : Sort::Amount});
    }
    if (QFileInfo::exists(rt::SettingsFile()))
        out.insert(QStringLiteral("settings.ini [Options] Copies"),
                   {rt::GetSetting(QStringLiteral("Options"), QStringLiteral("Copies")), Sort::Count});
    out.insert(QStringLiteral("deposit.ini [deposit] cbDisc"),
               {ReadINI(QStringLiteral("deposit"), QStringLiteral("cbDisc"), QStringLiteral("deposit.ini")),
                Sort::Rate});
}

// The connections the sweep reads the database files through, kept open while a window is
// swept (opening them for every entry took longer than the entry).
std::map<QString, std::unique_ptr<db::Connection>>& Readers() {
    static std::map<QString, std::unique_ptr<db::Connection>> readers;
    return readers;
}

// What says a file was written: its inode, size and times, the system's to the nanosecond
// (no two entries are judged within one tick of its clock); empty when there is no file.
QByteArray WriteFacts(const QString& name) {
    struct stat st {};
    if (::stat(QFile::encodeName(name).constData(), &st) != 0)
        return QByteArray();
    const qint64 facts[] = {qint64(st.st_ino),         qint64(st.st_size),
                            qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec),
                            qint64(st.st_ctim.tv_sec), qint64(st.st_ctim.tv_nsec)};
    return QByteArray(reinterpret_cast<const char*>(facts), sizeof facts);
}

// The figures read from each database file, and the write facts of the file and of the
// journals beside it when they were read: a file nothing wrote since is not read again
// (most entries write one file of several).
struct ReadFile {
    QByteArray facts;
    Cells cells;
};
std::map<QString, ReadFile>& ReadFiles() {
    static std::map<QString, ReadFile> files;
    return files;
}
// Where each database file that was found lies: it stays there while the test runs (finding
// it lists the folder).
std::map<QString, QString>& FoundFiles() {
    static std::map<QString, QString> found;
    return found;
}
QString Found(const QString& name) {
    QString& path = FoundFiles()[name];
    if (path.isEmpty() || !QFileInfo::exists(path))
        path = rt::ResolvePath(name);
    return path;
}
void CloseReaders() {
    for (auto& [path, conn] : Readers())
        conn->Close();
    Readers().clear();
    ReadFiles().clear();
    FoundFiles().clear();
}

// Every stored figure of the program folder.
Cells StoredFigures() {
    Cells out;
    for (const DatabaseFile& file : ProgramDatabaseFiles()) {
        const QString path = Found(file.name);
        if (!QFileInfo::exists(path))
            continue;
        QByteArray facts;
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            facts += WriteFacts(path + QLatin1String(suffix)) + '|';
        ReadFile& read = ReadFiles()[path];
        if (!read.facts.isEmpty() && read.facts == facts) {
            out.insert(read.cells);
            continue;
        }
        read = {facts, {}};
        Cells& cells = read.cells;
        std::unique_ptr<db::Connection>& reader = Readers()[path];
        if (!reader) {
            reader = std::make_unique<db::Connection>();
            reader->Open(path);
        }
        db::Connection& conn = *reader;
        static std::map<const db::SchemaDef*, QMap<QString, QList<db::ColumnDef>>> figureColumns;
        if (!figureColumns.count(file.schema))
            figureColumns[file.schema] = FigureColumns(*file.schema);
        const QMap<QString, QList<db::ColumnDef>>& columns = figureColumns[file.schema];
        for (auto table = columns.begin(); table != columns.end(); ++table) {
            QStringList names;
            for (const db::ColumnDef& c : table.value())
                names << QLatin1Char('[') + c.name + QLatin1Char(']');
            db::Recordset rs;
            rs.Open(QStringLiteral("SELECT rowid, %1 FROM [%2]")
                        .arg(names.join(QStringLiteral(", ")), table.key()),
                    conn);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                const QString row = rs.Fields(0).Value().Text();
                for (int i = 0; i < table.value().size(); ++i) {
                    const db::ColumnDef& c = table.value()[i];
                    const QString text = StoredText(rs.Fields(i + 1).Value());
                    const QString where =
                        QStringLiteral("%1 %2.%3 row %4").arg(file.name, table.key(), c.name, row);
                    if (c.lineFields.isEmpty())
                        cells.insert(where, {text, SortOf(c.holds)});
                    else
                        AddLineCells(where, text, c.lineFields, cells);
                }
            }
        }
        out.insert(cells);
    }
    ReadSettings(out);
    return out;
}

// The lines the item windows handed the job being filled, not saved yet, each field by the
// mark of the column the job's save stores it in (the product lines in Memo1, the item lines
// in Memo2, the estimating pages in Memo3): judged as they are handed, as stored ones are.
Cells HandedToJob(FrmCurtainsAE* job) {
    Cells out;
    if (!job)
        return out;
    static const QMap<QString, QList<db::Holds>> marks = [] {
        QMap<QString, QList<db::Holds>> m;
        for (const DatabaseFile& file : ProgramDatabaseFiles())
            for (const db::ColumnDef& c :
                 FigureColumns(*file.schema).value(QStringLiteral("tbl_AR_Curtains")))
                if (!c.lineFields.isEmpty())
                    m.insert(c.name, c.lineFields);
        return m;
    }();
    const std::pair<const char*, QString> lines[] = {{"Memo1", job->Document().ProductText()},
                                                     {"Memo2", job->Document().ItemText()},
                                                     {"Memo3", job->TxtListEstPages->toPlainText()}};
    for (const auto& [column, text] : lines)
        if (!text.isEmpty())
            AddLineCells(QStringLiteral("the job being filled, %1").arg(QLatin1String(column)), text,
                         marks.value(QLatin1String(column)), out);
    // A line holds a figure as typed until the save writes it in its stored form: its value is
    // what is judged here ("  7  " is 7), its form when it is stored.
    for (Cell& cell : out)
        if (const Figure f = ReadFigure(cell.value, FigureKind::SignedAmount);
            f.usable() && !cell.value.isEmpty())
            cell.value = QString::number(f.value, 'f', 6);
    return out;
}

Cells Merged(Cells a, const Cells& b) {
    a.insert(b);
    return a;
}

// The stored figures that are no figure of their sort, as "where: value".
QStringList BadFigures(const Cells& cells) {
    QStringList out;
    for (auto it = cells.begin(); it != cells.end(); ++it)
        if (!StoredFigure(it->value, it->sort))
            out << it.key() + QStringLiteral(": ") + Shown(it->value);
    return out;
}

// A digest of everything the program keeps, and when it was written: every file of the
// program folder but the error log, and the user's settings. A file written again with
// the same bytes was stored too; the times are the system's to the nanosecond, and no two
// entries are judged within one tick of its clock.
QByteArray StoredDigest() {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QStringList files;
    for (QDirIterator it(rt::AppPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();)
        files << it.next();
    files.sort();
    files << rt::SettingsFile();
    for (const QString& name : files) {
        struct stat st {};
        if (QFileInfo(name).fileName() == QLatin1String("Error.log") ||
            ::stat(QFile::encodeName(name).constData(), &st) != 0)
            continue;
        hash.addData(name.toUtf8());
        const qint64 facts[] = {qint64(st.st_ino),         qint64(st.st_size),
                                qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec),
                                qint64(st.st_ctim.tv_sec), qint64(st.st_ctim.tv_nsec)};
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(facts), sizeof facts));
    }
    return hash.result();
}

// The messages that say something was kept.
bool SaysSaved(const QString& message) {
    static const QRegularExpression saved(
        QStringLiteral(
            R"(^(Saved Information|Information Saved|File Saved!|.*has been successfully (saved|updated|Added)|)"
            R"(Changes has been successfully saved|.* has been saved!))"),
        QRegularExpression::CaseInsensitiveOption);
    return saved.match(message.trimmed()).hasMatch();
}

// What one entry of `typed` left stored that it must not: a figure that is no figure (or
// out of its range) new or changed; for a text that is no figure, a figure stored as one
// of its readings or a stored figure wiped; a message saying it saved with nothing
// stored. Each as "where: value".
QStringList Judge(const Cells& before, const Cells& after, const QString& typed, const QStringList& messages,
                  bool storedAnything) {
    QStringList out;
    const bool figure = TypedFigure(typed);
    const QList<double> readings = figure ? QList<double>() : Readings(typed);
    for (auto it = after.begin(); it != after.end(); ++it) {
        const auto was = before.constFind(it.key());
        const bool isNew = was == before.constEnd();
        if (!isNew && was->value == it->value)
            continue;
        const QString from = isNew ? QString() : QStringLiteral(" (was %1)").arg(Shown(was->value));
        if (!StoredFigure(it->value, it->sort)) {
            out << QStringLiteral("%1: %2%3").arg(it.key(), Shown(it->value), from);
            continue;
        }
        if (figure)
            continue;
        const std::optional<double> value = FigureValue(it->value);
        // A text that is no figure was stored before as nothing: 0.
        const double old = isNew ? 0 : FigureValue(was->value).value_or(0);
        if (value && !isNew && *value == old)
            continue; // the same figure in another form
        if (value && Reads(readings, *value))
            out << QStringLiteral("%1: %2%3, a reading of what was typed")
                       .arg(it.key(), Shown(it->value), from);
        else if (old != 0 && value.value_or(0) == 0)
            out << QStringLiteral("%1: %2%3, wiped").arg(it.key(), Shown(it->value), from);
    }
    if (!storedAnything)
        for (const QString& m : messages)
            if (SaysSaved(m))
                out << QStringLiteral("said %1 with nothing stored").arg(Shown(m.trimmed()));
    return out;
}

class FigureSweepTest;

// A window of the sweep: how it is made as its opener makes it; its steps, when it shows
// its boxes a step at a time (how many, and how to reach one on a fresh window); what
// keeps what it took (a wizard's item is kept by saving the job that holds it, once every
// text has gone into the box: the items gather in the job, judged as they are handed); how it is
// committed beside its own buttons (a toolbar's command, a button that works out first);
// and what it hands to the window that opened it, as "what: value" for each that is no
// figure.
struct SweptWindow {
    std::string name;
    std::function<QWidget*(FigureSweepTest&)> make;
    std::function<int(QWidget&)> steps = {};
    std::function<void(QWidget&, int)> toStep = {};
    std::function<void(FigureSweepTest&)> keep = {};
    int onlyStep = -1; // a window of many steps is swept a step a case
    std::function<void(QWidget&)> commit = {};
    std::function<QStringList(FigureSweepTest&)> handed = {};
};

const std::vector<SweptWindow>& SweptWindows();

// The buttons that take what was typed, by their captions.
bool Commits(const QPushButton& button) {
    static const QRegularExpression words(
        QStringLiteral(R"(^(save|ok|update|process|apply|finish|add|sold|select|log-?in|change default))"),
        QRegularExpression::CaseInsensitiveOption);
    return words.match(QString(button.text()).remove(QLatin1Char('&')).trimmed()).hasMatch();
}

// The text a box holds.
QString BoxText(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    if (auto* text = qobject_cast<QTextEdit*>(box))
        return text->toPlainText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        return plain->toPlainText();
    return QString();
}

bool IsTextArea(QWidget* box) {
    return qobject_cast<QTextEdit*>(box) || qobject_cast<QPlainTextEdit*>(box);
}

// Puts `h` into the box that has the focus, as a user does: everything in it selected and
// typed over with keys; pasted when the keys did not get the text there (a box that takes
// digits only from the keys); set by insert when no key types it.
void PutText(QWidget* typing, const Hostile& h) {
    QTest::keyClick(typing, Qt::Key_A, Qt::ControlModifier);
    if (h.text.isEmpty()) {
        QTest::keyClick(typing, Qt::Key_Delete);
        return;
    }
    if (h.byInsert) {
        if (auto* line = qobject_cast<QLineEdit*>(typing))
            line->insert(h.text);
        else if (auto* text = qobject_cast<QTextEdit*>(typing))
            text->insertPlainText(h.text);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(typing))
            plain->insertPlainText(h.text);
        return;
    }
    QTest::keyClicks(typing, h.text);
    if (BoxText(typing) == h.text || !typing->isVisible())
        return;
    QGuiApplication::clipboard()->setText(h.text);
    QTest::keyClick(typing, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(typing, Qt::Key_V, Qt::ControlModifier);
}

// The cell a key opens an editor on: the first row below the fixed ones.
int FirstRow(QAbstractItemView& grid) {
    if (auto* flex = qobject_cast<ui::FlexGrid*>(&grid))
        return flex->FixedRows();
    return 0;
}

// Opens the editor of a grid's cell as a user does, by a key on the cell; the editor
// (with the focus), or nullptr when the cell opens none.
QWidget* OpenCellEditor(QAbstractItemView& grid, int col) {
    QAbstractItemModel* model = grid.model();
    const int row = FirstRow(grid);
    if (!model || row >= model->rowCount() || col >= model->columnCount() || !grid.isVisible() ||
        !grid.isEnabled())
        return nullptr;
    grid.setFocus(Qt::TabFocusReason);
    grid.setCurrentIndex(model->index(row, col));
    QTest::keyClick(&grid, Qt::Key_1);
    QWidget* editor = QApplication::focusWidget();
    if (!editor || editor == &grid || !grid.isAncestorOf(editor))
        return nullptr;
    return editor;
}

// The choices of a window that may reveal boxes: the options of its lists that take no
// typing, and its option buttons.
QList<QWidget*> Choosers(QWidget& window) {
    QList<QWidget*> out;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window || !w->isVisibleTo(&window) || !w->isEnabled())
            continue;
        if (auto* list = qobject_cast<QComboBox*>(w); list && !list->isEditable() &&
                                                      !qobject_cast<ui::DataCombo*>(w) && list->count() > 1 &&
                                                      list->count() <= 40)
            out << w;
        else if (qobject_cast<QRadioButton*>(w))
            out << w;
    }
    return out;
}

// Chooses option `option` of a list, or clicks an option button, as a user does.
void Choose(QWidget* chooser, int option) {
    if (auto* list = qobject_cast<QComboBox*>(chooser)) {
        list->setCurrentIndex(option);
        Q_EMIT list->activated(option);
    } else if (auto* radio = qobject_cast<QRadioButton*>(chooser)) {
        radio->click();
    }
    QApplication::processEvents();
}

int OptionCount(QWidget* chooser) {
    if (auto* list = qobject_cast<QComboBox*>(chooser))
        return list->count();
    return 1;
}

// Drops the paint events of every widget: no one looks at the offscreen windows, and the
// thousands of windows the sweep shows spent a tenth of its time drawing themselves. What
// a window keeps does not hang on its being drawn.
class NoPainting : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return event->type() == QEvent::Paint || QObject::eventFilter(watched, event);
    }
};

class FigureSweepTest : public test::JobTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(JobTest::SetUp());
        qApp->installEventFilter(&m_noPainting);
        SetPasswordHashCost(PasswordHashCost::Minimum);
        registerForms(RegisterSalesForms, SalesFormNames());
        registerForms(RegisterProductsForms, test::kProductsFormNames);
        registerForms(RegisterSuppliersForms, test::kSuppliersFormNames);
        registerForms(RegisterWizardsForms, test::kWizardsFormNames);
        registerForms(RegisterScheduleForms, {"FrmDataEntry2"});
        start();
        // Thousands of saves a window: the main file is not synced to the disk after each
        // (what is stored, and what the sweep reads back, is the same).
        CN.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
        CurrentUser.PK = 1;
        setNextJobNumber(41);
        addCustomer(9, QStringLiteral("Smith"));
        addJob(12, QStringLiteral("Smith"), QStringLiteral("450.00"));
        // A product at 100.00 from a supplier's price of 80.00, for the windows that change
        // stored prices.
        CN.Execute(QStringLiteral(
            "INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, Category, SellingPrice, "
            "SuppliersPrice, "
            "OnlinePrice) VALUES (3, 'Curtain pole', 'CP', 'Poles', '100.00', '80.00', '100.00')"));
        CN.Execute(QStringLiteral(
            "INSERT INTO tbl_AP_Supplier (PK, SupplierID, Name) VALUES (4, 'S00004', 'Fabrics')"));
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_Salesman (SalesmanID, Name) VALUES ('S1', 'Sally Hart')"));
        CN.Execute(QStringLiteral("INSERT INTO tbl_AP_Database1 (PK, Reference) VALUES (7, 'Velvet')"));
        // The curtain preferences as shipped, for their window to change.
        QFile::remove(path(QStringLiteral("Options.dat")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELTORA_RESOURCES_DIR "/Options.dat"),
                                path(QStringLiteral("Options.dat"))));
        job = std::make_unique<FrmCurtainsAE>();
        ASSERT_TRUE(job->Form_Load());
        prompts().clear();
        ASSERT_EQ(BadFigures(StoredFigures()), QStringList()) << "before anything was typed";
    }
    void TearDown() override {
        pleatWizard.reset();
        job.reset();
        CloseReaders();
        qApp->removeEventFilter(&m_noPainting);
        SetPasswordHashCost(PasswordHashCost::Interactive);
        JobTest::TearDown();
    }
    NoPainting m_noPainting;

public:
    // The job that an item wizard's item goes to, and its save.
    std::unique_ptr<FrmCurtainsAE> job;
    // The curtain wizard the pleat calculator hands its line to.
    std::unique_ptr<MainWizard> pleatWizard;
    void saveJob() {
        if (!job || (job->Document().ItemText().isEmpty() && job->Document().ProductText().isEmpty() &&
                     job->TxtListEstPages->toPlainText().isEmpty()))
            return; // nothing came to the job
        test::ShowActive(*job);
        QTest::mouseClick(job->Totals->cmdSave, Qt::LeftButton);
        // A saved job closes; the next item goes to a job of its own.
        job->hide();
        job = std::make_unique<FrmCurtainsAE>();
        job->Form_Load();
    }

protected:
    // A box of a step (0 for a window shown whole) by its name, on the frame a choice
    // reveals (`chooser` chosen to `option`; none for the step's own boxes); a grid's cell
    // of column `col`, through its editor.
    struct Box {
        int step;
        QString name;
        QString chooser = {};
        int option = -1;
        int col = -1;

        QString where() const {
            QString out = name;
            if (col >= 0)
                out += QStringLiteral(" cell of column %1").arg(col);
            out += QStringLiteral(" (step %1").arg(step);
            if (!chooser.isEmpty())
                out += QStringLiteral(", %1 option %2").arg(chooser).arg(option);
            return out + QLatin1Char(')');
        }
    };

    // The boxes a user types into on every step of the window, each step on a fresh window:
    // enabled line, number, date and text boxes, lists that take typing and the cells of
    // grids that open an editor; then those each choice of the step reveals.
    QList<Box> TypedBoxes(const SweptWindow& w) {
        int steps = 1;
        {
            std::unique_ptr<QWidget> probe(w.make(*this));
            if (!probe) {
                ADD_FAILURE() << "the window was not made";
                return {};
            }
            steps = w.steps ? w.steps(*probe) : TabCount(*probe);
            probe->hide();
        }
        QList<Box> out;
        QSet<QString> seen;
        for (int step = 0; step < steps; ++step) {
            if (w.onlyStep >= 0 && step != w.onlyStep)
                continue;
            // A box outside a window's pages is swept once; a step of the window's own
            // sweeps its boxes again.
            if (w.steps)
                seen.clear();
            std::unique_ptr<QWidget> window(w.make(*this));
            ToStep(*window, w, step);
            // A page after the first sweeps its own boxes: those round the pages, shown on
            // every page, are swept with the first.
            QWidget* page = nullptr;
            if (auto* tabs = window->findChild<QTabWidget*>(); tabs && !w.steps && step > 0)
                page = tabs->currentWidget();
            const auto onStep = [page](QWidget* box) { return !page || page->isAncestorOf(box); };
            for (QWidget* box : test::Boxes(*window)) {
                const QString name = test::ControlName(box, window.get());
                if (!Typeable(box) || seen.contains(name))
                    continue;
                seen << name;
                if (onStep(box))
                    out.append({step, name});
            }
            for (QAbstractItemView* grid : Grids(*window))
                for (int col = 0; onStep(grid) && grid->model() && col < grid->model()->columnCount();
                     ++col) {
                    if (!OpenCellEditor(*grid, col))
                        continue;
                    out.append({step, test::ControlName(grid, window.get()), {}, -1, col});
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                }
            // Each choice in turn on one window: the boxes it shows that were not there.
            const QList<QWidget*> choosers = Choosers(*window);
            QList<QPair<QString, int>> choices;
            for (QWidget* chooser : choosers)
                for (int option = 0; option < OptionCount(chooser); ++option)
                    choices.append({test::ControlName(chooser, window.get()), option});
            for (const auto& [name, option] : choices) {
                if (!window->isVisible())
                    break;
                QWidget* chooser = FindControl(*window, name);
                if (!chooser || !chooser->isVisible() || !chooser->isEnabled())
                    continue;
                Choose(chooser, option);
                for (const QString& box : TypeableNames(*window))
                    if (!seen.contains(box)) {
                        seen << box;
                        out.append({step, box, name, option});
                    }
            }
            window->hide();
            prompts().clear();
            ui::TakeUnexpectedModals();
        }
        settle();
        return out;
    }
    static QStringList TypeableNames(QWidget& window) {
        QStringList out;
        for (QWidget* box : test::Boxes(window))
            if (Typeable(box))
                out << test::ControlName(box, &window);
        return out;
    }
    static QList<QAbstractItemView*> Grids(QWidget& window) {
        QList<QAbstractItemView*> out;
        for (QAbstractItemView* grid : window.findChildren<QAbstractItemView*>())
            if (grid->window() == &window && grid->isVisibleTo(&window) && grid->isEnabled() &&
                !qobject_cast<QComboBox*>(grid->parentWidget()) && grid->parentWidget() &&
                !grid->parentWidget()->inherits("QComboBoxPrivateContainer"))
                out << grid;
        return out;
    }
    static QWidget* FindControl(QWidget& window, const QString& name) {
        for (QWidget* w : window.findChildren<QWidget*>())
            if (w->window() == &window && test::ControlName(w, &window) == name)
                return w;
        return nullptr;
    }
    static int TabCount(QWidget& window) {
        auto* tabs = window.findChild<QTabWidget*>();
        return tabs ? tabs->count() : 1;
    }
    static void ToStep(QWidget& window, const SweptWindow& w, int step) {
        test::ShowActive(window);
        if (w.toStep) {
            w.toStep(window, step);
        } else if (auto* tabs = window.findChild<QTabWidget*>(); tabs && step < tabs->count()) {
            tabs->setCurrentIndex(step);
        }
        QApplication::processEvents();
    }
    static bool Typeable(QWidget* box) {
        if (!box->isEnabled())
            return false;
        if (auto* line = qobject_cast<QLineEdit*>(box))
            return !line->isReadOnly();
        if (auto* list = qobject_cast<QComboBox*>(box))
            return list->isEditable();
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(box))
            return !spin->isReadOnly();
        if (auto* text = qobject_cast<QTextEdit*>(box))
            return !text->isReadOnly();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
            return !plain->isReadOnly();
        return false;
    }
    static QWidget* Find(QWidget& window, const QString& name) {
        for (QWidget* box : test::Boxes(window))
            if (test::ControlName(box, &window) == name && Typeable(box))
                return box;
        return nullptr;
    }

    // Fills the other boxes of the step left empty with an everyday "1", so that a box the
    // window requires does not stop the save before the figure is looked at.
    static void FillOthers(QWidget& window, QWidget* box) {
        for (QWidget* other : test::Boxes(window)) {
            auto* line = qobject_cast<QLineEdit*>(other);
            auto* list = qobject_cast<QComboBox*>(other);
            if (other == box || !Typeable(other) || IsTextArea(other) || (line && !line->text().isEmpty()) ||
                (list && !list->currentText().isEmpty()) || (!line && !list))
                continue;
            other->setFocus(Qt::TabFocusReason);
            if (QApplication::focusWidget() && window.isVisible())
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
        }
    }

    // Clicks the window's buttons that take what was typed, then its own commit.
    static void Commit(QWidget& window, const SweptWindow& w) {
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            if (!window.isVisible())
                break;
            if (button->window() == &window && button->isVisible() && button->isEnabled() && Commits(*button))
                QTest::mouseClick(button, Qt::LeftButton);
        }
        if (w.commit && window.isVisible())
            w.commit(window);
    }

    // Puts `h` into the box and commits it every way a user does; answers every prompt.
    void TypeAndCommit(QWidget& window, const SweptWindow& w, QWidget* box, const Hostile& h) {
        for (int i = 0; i < 8; ++i)
            prompts().answerInput(h.text);
        FillOthers(window, box);
        QPointer<QWidget> alive(box);
        box->setFocus(Qt::TabFocusReason);
        QWidget* typing = QApplication::focusWidget();
        if (!typing)
            return;
        PutText(typing, h);
        QPointer<QWidget> typed(typing);
        const QString before = BoxText(typing);
        if (IsTextArea(box)) {
            QTest::keyClick(typing, Qt::Key_Tab, Qt::ControlModifier);
        } else {
            QTest::keyClick(typing, Qt::Key_Tab);
            // Leaving the box checks what was typed, as typed: it never turns a text that is
            // no figure into one of its readings ("1e13" into "10,000,000,000,000.00").
            if (typed && !TypedFigure(h.text)) {
                const QString after = BoxText(typed);
                const std::optional<double> value = FigureValue(after.trimmed());
                if (after != before && value && Reads(Readings(h.text), *value))
                    m_shownBad
                        << QStringLiteral("Tab turned the box into %1 before any check").arg(Shown(after));
            }
            if (alive && window.isVisible() && alive->isEnabled()) {
                alive->setFocus(Qt::TabFocusReason);
                if (QApplication::focusWidget())
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
        }
        Commit(window, w);
    }
    // Puts `h` into a grid's cell through its editor, Enter writing it, and commits.
    void TypeIntoCell(QWidget& window, const SweptWindow& w, QAbstractItemView& grid, int col,
                      const Hostile& h) {
        for (int i = 0; i < 8; ++i)
            prompts().answerInput(h.text);
        QWidget* editor = OpenCellEditor(grid, col);
        if (!editor)
            return;
        PutText(editor, h);
        if (QApplication::focusWidget())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        Commit(window, w);
    }

    // Runs one entry and judges what it left stored: `enter` puts the text in and commits;
    // `keep` keeps it. Adds what was found to `found`, each line led by `what`.
    void Case(const QString& what, const Hostile& h, const std::function<void()>& enter,
              const std::function<void()>& keep, const std::function<QStringList()>& handed,
              QStringList& found) {
        // What the last entry left is what this one starts from.
        const Cells storedBefore = m_stored ? *m_stored : StoredFigures();
        const Cells before = Merged(storedBefore, HandedToJob(job.get()));
        const QByteArray digest = m_stored ? m_digest : StoredDigest();
        prompts().clear();
        enter();
        QStringList handedBad = m_shownBad;
        m_shownBad.clear();
        if (handed)
            handedBad = handed();
        if (keep)
            keep();
        settle();
        const QStringList messages = prompts().messages();
        prompts().clear();
        ui::TakeUnexpectedModals();
        const QByteArray digestAfter = StoredDigest();
        // Nothing written, nothing changed: the figures are those read before.
        m_stored = digestAfter == digest ? storedBefore : StoredFigures();
        m_digest = digestAfter;
        const Cells after = Merged(*m_stored, HandedToJob(job.get()));
        const QStringList bad = handedBad + Judge(before, after, h.text, messages, m_digest != digest);
        for (const QString& b : bad)
            found << QStringLiteral("%1 %2 %3 -> %4")
                         .arg(what, h.byInsert ? QStringLiteral("set") : QStringLiteral("typed"),
                              Shown(h.text), b);
    }

    // What was stored when the last entry was judged, while nothing else has changed it.
    std::optional<Cells> m_stored;
    QByteArray m_digest;
    // What the boxes showed that they must not, for the entry being judged.
    QStringList m_shownBad;

    // Sweeps the window: every hostile text into every box, one fresh window for each.
    // Returns what was stored, as "box typed text -> where: value".
    QStringList Sweep(const SweptWindow& w) {
        QStringList found;
        const QList<Box> boxes = TypedBoxes(w);
        prompts().clear();
        ui::TakeUnexpectedModals();
        m_stored.reset();
        for (const Box& b : boxes) {
            for (const Hostile& h : HostileTexts()) {
                const bool lastOfBox = &h == &HostileTexts().last();
                QPointer<QWidget> window;
                const auto enter = [&] {
                    window = w.make(*this);
                    ToStep(*window, w, b.step);
                    if (!b.chooser.isEmpty())
                        if (QWidget* chooser = FindControl(*window, b.chooser))
                            Choose(chooser, b.option);
                    if (b.col >= 0) {
                        if (auto* grid = qobject_cast<QAbstractItemView*>(FindControl(*window, b.name)))
                            TypeIntoCell(*window, w, *grid, b.col, h);
                    } else if (QWidget* box = Find(*window, b.name)) {
                        TypeAndCommit(*window, w, box, h);
                    }
                };
                const auto keep = [&] {
                    if (w.keep && lastOfBox)
                        w.keep(*this);
                    if (window) {
                        window->hide();
                        delete window;
                    }
                };
                std::function<QStringList()> handed;
                if (w.handed)
                    handed = [&] { return w.handed(*this); };
                Case(b.where(), h, enter, keep, handed, found);
            }
        }
        return found;
    }
};

class WindowSweep : public FigureSweepTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(WindowSweep, NoWindowStoresATypedTextThatIsNoFigure) {
    const SweptWindow& w = SweptWindows()[GetParam()];
    const QStringList found = Sweep(w);
    EXPECT_TRUE(found.isEmpty()) << w.name << " stored:\n  "
                                 << found.join(QStringLiteral("\n  ")).toStdString();
}

template <class W> std::function<QWidget*(FigureSweepTest&)> Loaded() {
    return [](FigureSweepTest&) {
        auto* w = new W;
        w->Form_Load();
        return w;
    };
}

// A record editor opened for a new record (state 0) or to edit the record `pk`.
template <class W> std::function<QWidget*(FigureSweepTest&)> Editing(int state, int pk = 0) {
    return [state, pk](FigureSweepTest&) {
        auto* w = new W;
        w->State = state;
        if constexpr (requires { w->PK; })
            w->PK = pk;
        w->Form_Load();
        return w;
    };
}

std::function<QWidget*(FigureSweepTest&)> Registered(const char* name) {
    return [name](FigureSweepTest&) { return ui::CreateForm(QString::fromLatin1(name)); };
}

template <class W> std::function<QWidget*(FigureSweepTest&)> Item() {
    return [](FigureSweepTest& t) { return ItemWizardForJob<W>(*t.job); };
}

// A supplier's ledger entry, a payment or an invoice, for the supplier its opener hands it.
std::function<QWidget*(FigureSweepTest&)> Ledger(LedgerMode mode) {
    return [mode](FigureSweepTest&) {
        auto* w = new frmSuppliersPayments;
        w->SetMode(mode);
        w->CusID->setText(QStringLiteral("S00004"));
        w->txtEntry[1]->setText(QStringLiteral("Fabrics"));
        w->Form_Load();
        return w;
    };
}

const std::function<void(FigureSweepTest&)> kSaveJob = [](FigureSweepTest& t) { t.saveJob(); };

// The curtain wizard's steps, each reached with its own Next button.
int CurtainSteps(QWidget& window) {
    auto& w = static_cast<MainWizard&>(window);
    int steps = 1;
    for (; w.NextStep->isEnabled() && steps < 20; ++steps)
        w.NextStep_Click();
    return steps;
}
void ToCurtainStep(QWidget& window, int step) {
    auto& w = static_cast<MainWizard&>(window);
    while (step-- > 0 && w.NextStep->isEnabled())
        w.NextStep_Click();
}

// The figures the pleat calculator handed the curtain wizard: its track, and the counts and
// sizes of its pleat line ("Goblets = 7 @ 48 ins - Spaces = 8 @ 6 ins").
QStringList HandedPleats(FigureSweepTest& t) {
    QStringList out;
    if (!t.pleatWizard)
        return out;
    const ICurtainWizard& wizard = *t.pleatWizard;
    const QString track = wizard.Text(&CurtainRecord::track);
    if (!StoredFigure(track.trimmed(), Sort::Amount))
        out << QStringLiteral("the wizard's track: ") + Shown(track);
    const QString style = wizard.Text(&CurtainRecord::style);
    static const QRegularExpression figures(QStringLiteral(R"([=@] *([^ @]*))"));
    for (auto m = figures.globalMatch(style); m.hasNext();) {
        const QString figure = m.next().captured(1);
        if (figure.isEmpty() || !StoredFigure(figure, Sort::Amount)) {
            out << QStringLiteral("the wizard's curtain style: ") + Shown(style);
            break;
        }
    }
    return out;
}

const std::vector<SweptWindow>& SweptWindows() {
    static const std::vector<SweptWindow> windows = [] {
        std::vector<SweptWindow> out = {
            // the job and its editors
            {"FrmCurtainsAEUpdate",
             [](FigureSweepTest& t) { return new FrmCurtainsAEUpdate(t.job.get()); },
             {},
             {},
             kSaveJob},
            {"frmCustomerAE", Loaded<frmCustomerAE>()},
            {"frmStatusAE", Editing<frmStatusAE>(1)},
            // the estimating pages of the job, their grid's cells through its editor; each
            // edit goes into the job's pages, which its save keeps
            {"FrmEstimatingForm1",
             [](FigureSweepTest& t) {
                 auto* w = new FrmEstimatingForm1;
                 FrmCurtainsAE* job = t.job.get();
                 w->SetJob({job->TxtListEstPages->toPlainText(), OpenMode::Edit, &job->ItemSink(),
                            [job](const QString& text) { job->TxtListEstPages->setPlainText(text); }});
                 w->Form_Load();
                 return w;
             },
             {},
             {},
             kSaveJob},
            // the search dialogs of the list windows
            {"frmSearch", Loaded<frmSearch>()},
            {"frmFind", [](FigureSweepTest&) { return new frmFind; }},
            // sales
            {"frmInvoiceDB", Loaded<frmInvoiceDB>()},
            {"frmInvoiceAEUpdate", [](FigureSweepTest&) { return new frmInvoiceAEUpdate; }},
            {"frmPaymentsDB", Loaded<frmPaymentsDB>()},
            {"frmSalesmanAE", Loaded<frmSalesmanAE>()},
            {"frmSelectZipCodeAdd", Loaded<frmSelectZipCodeAdd>()},
            {"frmSelectBankAdd", Loaded<frmSelectBankAdd>()},
            // products
            {"FrmProductsEA", Loaded<FrmProductsEA>()},
            {"frmCategoriesAE", Loaded<frmCategoriesAE>()},
            // the mass product changer: every product ticked, each option's frame in turn,
            // applied by the toolbar's "Apply Change"
            {.name = "FrmProductChange",
             .make =
                 [](FigureSweepTest&) {
                     auto* w = new FrmProductChange;
                     w->TickAll(true);
                     return w;
                 },
             .commit =
                 [](QWidget& w) { static_cast<FrmProductChange&>(w).CommandPass(QStringLiteral("Delete")); }},
            // suppliers
            {"frmSupplierAE", Loaded<frmSupplierAE>()},
            {"frmStockOnOrderAE", Loaded<frmStockOnOrderAE>()},
            {"frmSuppliersBookAE", Loaded<frmSuppliersBookAE>()},
            {"frmSuppliersPayments_payment", Ledger(LedgerMode::Payment)},
            {"frmSuppliersPayments_invoice", Ledger(LedgerMode::Invoice)},
            // the printer set-up, confirmed by "Preview"
            {.name = "frmPrinterSetUp",
             .make = [](FigureSweepTest&) { return new frmPrinterSetUp; },
             .commit =
                 [](QWidget& w) {
                     QTest::mouseClick(static_cast<frmPrinterSetUp&>(w).cmdPreview, Qt::LeftButton);
                 }},
            // the wizards and the pricing groups
            {"WizardTemp", Item<WizardTemp>(), {}, {}, kSaveJob},
            {"WizardForBlinds", Item<WizardForBlinds>(), {}, {}, kSaveJob},
            {"WizardNewBlinds", Item<WizardNewBlinds>(), {}, {}, kSaveJob},
            {"WizardCushions", Item<WizardCushions>(), {}, {}, kSaveJob},
            {"WizardPelmet", Item<WizardPelmet>(), {}, {}, kSaveJob},
            {"FrmTieBacksWizard", Item<FrmTieBacksWizard>(), {}, {}, kSaveJob},
            {"WizardLabour", [](FigureSweepTest&) { return new WizardLabour; }},
            {"frmDiaryAE_new", Editing<frmDiaryAE>(0)},
            {"frmDiaryAE_edit", Editing<frmDiaryAE>(1, 7)},
            // the pleat calculator of the curtain wizard: worked out, then OK hands the line
            // and the track to the wizard
            {.name = "FrmGoblet",
             .make =
                 [](FigureSweepTest& t) {
                     t.pleatWizard.reset(static_cast<MainWizard*>(Item<MainWizard>()(t)));
                     auto* w = new FrmGoblet(t.pleatWizard.get());
                     // A track of 48 inches and six pleats, as a user starts.
                     w->Text1->setText(QStringLiteral("48"));
                     w->Text2->setText(QStringLiteral("6"));
                     return w;
                 },
             // each kind of pleat in turn
             .steps = [](QWidget&) { return 3; },
             .toStep =
                 [](QWidget& w, int step) {
                     auto& pleats = static_cast<FrmGoblet&>(w);
                     QTest::mouseClick(
                         std::array{pleats.Option1, pleats.Option2, pleats.Option3}[size_t(step)],
                         Qt::LeftButton);
                 },
             .commit =
                 [](QWidget& w) {
                     auto& pleats = static_cast<FrmGoblet&>(w);
                     QTest::mouseClick(pleats.Command3, Qt::LeftButton);
                     if (pleats.isVisible() && pleats.Command2->isEnabled())
                         QTest::mouseClick(pleats.Command2, Qt::LeftButton);
                 },
             .handed = HandedPleats},
        };
        // The job editor a page a case and the curtain wizard a step a case, as many as they
        // may have: one case would take minutes.
        for (int step = 0; step < 8; ++step)
            out.push_back(
                {"FrmCurtainsAE_page" + std::to_string(step), Loaded<FrmCurtainsAE>(), {}, {}, {}, step});
        for (int step = 0; step < 10; ++step)
            out.push_back({"MainWizard_step" + std::to_string(step), Item<MainWizard>(), CurtainSteps,
                           ToCurtainStep, kSaveJob, step});
        // Every window the program registers, made as the main window makes it.
        static const char* const core[] = {
            "frmShortcuts",    "frmSplash",       "frmAbout",       "frmHelpFiles",   "FrmDate",
            "FormPic",         "FrmFilesBrowser", "frmDateChecker", "frmLogin",       "frmUserRec",
            "frmUserRecAE",    "frmUserMaster",   "FrmEnterInName", "Form3Passwords", "FrmSecurityCheck",
            "FrmAdminSession", "frmBusinessInfo", "FrmSReg",        "FrmNewJob",      "Form4",
            "frmBackupDba",    "VeltoraBackUp",   "FrmPreferences", "FrmDataEntry2",  nullptr};
        for (const char* const* names :
             {core, static_cast<const char* const*>(test::kJobsFormNames), SalesFormNames(),
              static_cast<const char* const*>(test::kProductsFormNames),
              static_cast<const char* const*>(test::kSuppliersFormNames),
              static_cast<const char* const*>(test::kWizardsFormNames)})
            for (; *names; ++names)
                if (std::none_of(out.begin(), out.end(), [&](const SweptWindow& w) {
                        return QString::fromStdString(w.name).section(QLatin1Char('_'), 0, 0) ==
                               QLatin1String(*names);
                    }))
                    out.push_back({*names, Registered(*names)});
        return out;
    }();
    return windows;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowSweep, ::testing::Range(size_t(0), SweptWindows().size()),
                         [](const ::testing::TestParamInfo<size_t>& param) {
                             return SweptWindows()[param.param].name;
                         });

// Imports: a file of the program's own kind holding each hostile text where a figure
// goes, read in as a user reads it (the file chosen in the scripted file dialog) and
// kept as the user keeps it.
class ImportSweep : public FigureSweepTest {
protected:
    QString file(const QString& name) const { return path(QStringLiteral("import-export/") + name); }
    void write(const QString& name, const QByteArray& bytes) const {
        QDir(home()).mkpath(QStringLiteral("import-export"));
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

// A job exchange file (.vel) whose row's price and item number are the text, imported by
// the job editor's import and the job saved.
TEST_F(ImportSweep, AJobExchangeFileStoresNoFigureThatIsNone) {
    QStringList found;
    for (const Hostile& h : HostileTexts()) {
        const QByteArray text = rt::ToCp1252(h.text);
        m_stored.reset();
        ASSERT_NO_FATAL_FAILURE(write(QStringLiteral("hostile.vel"),
                                      "[Estimate]\r\nRowscount=2\r\nRow1=" + text +
                                          "|Curtains|info|Curtain|" + text + "||\r\nRow2=5.00|Own|||||\r\n"));
        const auto enter = [&] {
            test::ShowActive(*job);
            prompts().answerFile(file(QStringLiteral("hostile.vel")));
            job->Exchange->CmdImport_Click();
        };
        Case(
            QStringLiteral("the job's import of hostile.vel"), h, enter, [this] { saveJob(); }, {}, found);
    }
    EXPECT_TRUE(found.isEmpty()) << "the import stored:\n  "
                                 << found.join(QStringLiteral("\n  ")).toStdString();
}

// A curtain file (.vex) the curtain wizard saved, every figure of it replaced by the
// text, opened by the wizard's open and its item finished into the job, which is saved.
TEST_F(ImportSweep, ACurtainFileStoresNoFigureThatIsNone) {
    const QString vex = file(QStringLiteral("hostile.vex"));
    QList<QByteArray> lines;
    {
        std::unique_ptr<MainWizard> wizard(static_cast<MainWizard*>(Item<MainWizard>()(*this)));
        for (CurtainRecord::Field field :
             {&CurtainRecord::track, &CurtainRecord::fabricWidth, &CurtainRecord::drop,
              &CurtainRecord::fabricPrice, &CurtainRecord::tapePrice, &CurtainRecord::liningPrice,
              &CurtainRecord::labourPrice})
            static_cast<ICurtainWizard&>(*wizard).Set(field, QStringLiteral("12"));
        QDir(home()).mkpath(QStringLiteral("import-export"));
        prompts().answerFile(vex);
        wizard->SaveCurtainFile();
        QFile f(vex);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the wizard saved no curtain file";
        lines = f.readAll().split('\n');
        prompts().clear();
    }
    int figures = 0;
    for (const QByteArray& line : lines)
        figures += FigureValue(rt::FromCp1252(line).trimmed()).has_value();
    ASSERT_GE(figures, 5) << "the saved curtain file holds too few figures";
    QStringList found;
    for (const Hostile& h : HostileTexts()) {
        QByteArray bytes;
        for (const QByteArray& line : lines) {
            const bool cr = line.endsWith('\r');
            const bool figure = FigureValue(rt::FromCp1252(line).trimmed()).has_value();
            bytes += (figure ? rt::ToCp1252(h.text) + (cr ? "\r" : "") : line) + '\n';
        }
        bytes.chop(1);
        m_stored.reset();
        ASSERT_NO_FATAL_FAILURE(write(QStringLiteral("hostile.vex"), bytes));
        QPointer<QWidget> window;
        const auto enter = [&] {
            window = Item<MainWizard>()(*this);
            auto& wizard = static_cast<MainWizard&>(*window);
            test::ShowActive(wizard);
            prompts().answerFile(vex);
            wizard.OpenCurtainFile();
            for (int step = 0; step < 20 && wizard.isVisible() && wizard.NextStep->isEnabled(); ++step)
                wizard.NextStep_Click();
            Commit(wizard, SweptWindow{});
        };
        const auto keep = [&] {
            saveJob();
            delete window;
        };
        Case(QStringLiteral("the curtain wizard's open of hostile.vex"), h, enter, keep, {}, found);
    }
    EXPECT_TRUE(found.isEmpty()) << "the import stored:\n  "
                                 << found.join(QStringLiteral("\n  ")).toStdString();
}

} // namespace
