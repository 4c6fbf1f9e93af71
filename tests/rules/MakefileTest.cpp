// The two everyday commands as `make` would run them (a dry run, so nothing is built):
// `make run` builds the program alone, `make test` everything, both with JOBS jobs.
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// The `cmake --build` lines of `make -n target JOBS=5`.
QStringList buildCommands(const QString& target) {
    QProcess make;
    make.setWorkingDirectory(QStringLiteral(VELTORA_SOURCE_DIR));
    make.start(QStringLiteral("make"), {QStringLiteral("-n"), target, QStringLiteral("JOBS=5")});
    if (!make.waitForFinished(60000) || make.exitCode() != 0) {
        ADD_FAILURE() << "make -n " << target.toStdString() << ": "
                      << make.readAllStandardError().toStdString();
        return {};
    }
    QStringList commands;
    for (const QString& line : QString::fromUtf8(make.readAllStandardOutput()).split(u'\n'))
        if (line.trimmed().startsWith(QLatin1String("cmake --build")))
            commands.append(line.simplified());
    return commands;
}

} // namespace

TEST(Makefile, RunBuildsTheProgramAloneAndTestBuildsEverything) {
    if (QStandardPaths::findExecutable(QStringLiteral("make")).isEmpty())
        GTEST_SKIP() << "make is not installed";
    const struct {
        const char* target;
        const char* targetOption; // "" for every target
    } cases[] = {{"run", "--target veltora-orvil"}, {"test", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const QStringList commands = buildCommands(QString::fromLatin1(c.target));
        ASSERT_EQ(commands.size(), 1) << commands.join(u'\n').toStdString();
        const QString& build = commands.first();
        EXPECT_TRUE(build.contains(QLatin1String("-j 5"))) << build.toStdString();
        const QRegularExpression target(QStringLiteral("--target\\s+\\S+"));
        const QRegularExpressionMatch m = target.match(build);
        EXPECT_EQ(m.hasMatch() ? m.captured().toStdString() : std::string(), c.targetOption)
            << build.toStdString();
    }
}
