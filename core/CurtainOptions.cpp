/*
 * Reads, checks and saves the eight curtain defaults kept one to a line in Options.dat. ReadStored
 * gives the raw first eight lines, and Load trims them and puts "0" in place of any that
 * ReadSettingFigure rejects. Written turns a typed value into its line's stored pattern.
 * SaveChanges converts every value first, then takes the file lock, re-reads the file, merges each
 * line with what another copy may have written, and replaces the file whole.
 */
#include "core/CurtainOptions.h"

#include "core/data/SettingFigure.h"
#include "platform/files/FileLock.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/TextFile.h"
#include "platform/runtime/VbFormat.h"

#include <QLockFile>
#include <memory>

namespace curtain_options {

namespace {

const QString kFile = QStringLiteral("Options.dat");
// How long a save waits for another copy of the program saving the same file.
constexpr int kLockWaitMs = 5000;

QString path() {
    return rt::ResolvePath(kFile);
}

QString lineKey(int line) {
    return QStringLiteral("line %1 (%2)")
        .arg(line + 1)
        .arg(QString::fromLatin1(Lines()[size_t(line)].caption));
}

// Gives "" when the file could not be read, so an unreadable file compares as eight empty lines.
QString lineOf(const std::optional<QStringList>& lines, int line) {
    return lines ? lines->at(line).trimmed() : QString();
}

} // namespace

QString FilePath() {
    return path();
}

const std::array<Line, kLines>& Lines() {
    static const std::array<Line, kLines> lines{{
        {"Mark up % price", "0.0", FigureKind::Amount},
        {"Curtain make up Labour Price", "0.00", FigureKind::Amount},
        {"Lining Price", "0.00", FigureKind::Amount},
        {"Interlining Price", "0.00", FigureKind::Amount},
        {"Tape Price", "0.00", FigureKind::Amount},
        {"Fulless in Curtains", "0.0", FigureKind::Amount},
        {"Hemming Allowance on Curtains (Inches)", "0.0", FigureKind::Amount},
        {"Set Vat/Tax", "0.00", FigureKind::Rate},
    }};
    return lines;
}

std::optional<QStringList> ReadStored() {
    QStringList lines;
    if (!rt::ReadTextLines(path(), lines))
        return std::nullopt;
    // A three-line file becomes its three lines plus five empty ones, and a ten-line file keeps
    // only its first eight.
    lines = lines.mid(0, kLines);
    while (lines.size() < kLines)
        lines.append(QString());
    return lines;
}

std::optional<QStringList> Load() {
    std::optional<QStringList> lines = ReadStored();
    if (!lines)
        return std::nullopt;
    for (int i = 0; i < kLines; ++i) {
        QString& line = (*lines)[i];
        line = line.trimmed();
        // A line that fails the check is replaced by "0" in the result; the file itself is not
        // rewritten here.
        if (!ReadSettingFigure(line, Lines()[size_t(i)].kind, kFile, lineKey(i), QStringLiteral("0")))
            line = QStringLiteral("0");
    }
    return lines;
}

std::optional<QString> Written(int line, const QString& value) {
    const Line& form = Lines()[size_t(line)];
    // The value is parsed by its line's figure kind and reformatted with the line's pattern. For
    // example, "12" on the labour line with "0.00" becomes "12.00".
    const Figure figure = ReadFigure(value, form.kind);
    if (!figure.usable())
        return std::nullopt;
    return rt::Format(figure.value, QString::fromLatin1(form.format));
}

Saved SaveChanges(const std::optional<QStringList>& stored, const QStringList& shown,
                  const QStringList& values) {
    Saved out;
    for (int i = 0; i < kLines; ++i) {
        const QString value = values.value(i);
        // The first value that is no figure stops the save before the lock is taken, and no later
        // line is checked. out.lines then holds only the lines converted before it.
        if (!Written(i, value)) {
            out.status = Saved::Refused;
            out.refusal = FigureRefusal(QString::fromLatin1(Lines()[size_t(i)].caption), value,
                                        Lines()[size_t(i)].kind);
            return out;
        }
        out.lines.append(*Written(i, value));
    }
    // Without the lock, two copies saving at once could each write over the other's change
    // between its own re-read and write.
    const std::unique_ptr<QLockFile> lock = LockForRewrite(path(), kLockWaitMs, &out.error);
    if (!lock) {
        out.status = Saved::Failed;
        return out;
    }
    // The re-read happens under the lock, so `now` is the file as no other copy can change it
    // until this save ends; it is empty when the file cannot be read.
    const std::optional<QStringList> now = ReadStored();
    const QStringList typed = out.lines;
    out.lines.clear();
    for (int i = 0; i < kLines; ++i) {
        const QString& mine = typed[i];
        // Compares in written form, so a box shown "12" that now holds "12.00" counts as
        // unchanged.
        const bool changedHere = mine != Written(i, shown.value(i)).value_or(QString());
        const QString theirs = lineOf(now, i);
        // Compares raw trimmed text, so any edit to the file since the dialog read it counts as a
        // change there.
        const bool changedThere = theirs != lineOf(stored, i);
        const std::optional<QString> theirsWritten = Written(i, theirs);
        // Both sides changing a line to the same written value is not a conflict; for example,
        // both setting mark-up to "12.0" saves normally. On a conflict the lines are cleared so
        // nothing is offered for writing.
        if (changedHere && changedThere && theirsWritten != mine) {
            out.status = Saved::Conflict;
            out.lines.clear();
            return out;
        }
        // Another copy's value of a line left alone here is kept, when it is a figure.
        out.lines.append(!changedHere && changedThere && theirsWritten ? *theirsWritten : mine);
    }
    // On a write failure the status is Failed, but out.lines still holds the merged lines that
    // were to be written.
    if (!rt::WriteTextLines(path(), out.lines, &out.error))
        out.status = Saved::Failed;
    return out;
}

QString Centimetres(const QString& inches) {
    // Rounded away from binary error: 8 × 2.54 is 20.32, not 20.320000000000000284.
    return QString::number(rt::RoundTo(ReadFigure(inches, FigureKind::Amount).value * 2.54, 10), 'g', 15);
}

} // namespace curtain_options
