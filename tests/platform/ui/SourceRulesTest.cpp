// Business code asks through the platform prompts, never through Qt's dialogs directly.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

// Scans every .cpp and .h under the source folder, skipping platform/, tests/ and any top-level
// path starting with "build".
TEST(SourceRules, OnlyThePlatformLayerUsesQtDialogs) {
    const QString root = QStringLiteral(VELTORA_SOURCE_DIR);
    const QRegularExpression banned(QStringLiteral(R"(\bQMessageBox\b|\bQInputDialog\b|QFileDialog::get)"));
    QStringList offenders;
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The relative path drops the root and the separator after it.
        const QString rel = file.mid(root.size() + 1);
        if (rel.startsWith(QLatin1String("platform/")) || rel.startsWith(QLatin1String("tests/")) ||
            rel.startsWith(QLatin1String("build")))
            continue;
        QFile f(file);
        // A file that fails to open is skipped without being counted.
        if (f.open(QIODevice::ReadOnly) && banned.match(QString::fromUtf8(f.readAll())).hasMatch())
            offenders.append(rel);
    }
    // The failure message names every offending file.
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(QStringLiteral(", ")).toStdString();
}
