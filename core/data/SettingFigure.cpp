/*
 * Turns a stored setting text into a figure through MakeFigure. When MakeFigure refuses the text,
 * it writes an Error.log line about the refusal and returns the empty result, so the caller falls
 * back to its default.
 */
#include "core/data/SettingFigure.h"

#include "core/data/ShowAndLogError.h"

std::optional<FigureValue> ReadSettingFigure(const QString& stored, FigureKind kind, const QString& file,
                                             const QString& key, const QString& used) {
    MadeFigure made = MakeFigure(key, stored, kind);
    if (!made.value)
        LogUnusableSetting(file, key, made.refusal, used);
    return made.value;
}

void LogUnusableSetting(const QString& file, const QString& key, const QString& refusal,
                        const QString& used) {
    QString description = QStringLiteral("%1: %2").arg(file, refusal);
    description += used.isEmpty() ? QStringLiteral(" The default is used.")
                                  : QStringLiteral(" \"%1\" is used instead.").arg(used);
    // The number is 0 because no runtime error lies behind it. The file fills the source column
    // and the key fills the procedure column.
    LogError({0, description, file}, file, key);
}
