// The figure sweep reaches every window with boxes: a class of the windows' folders that
// holds a line, number, date or text box or a grid is swept (named by the sweep or by the
// lists of registered windows it sweeps), is a part of a swept window (a frame or view it
// holds), or is named below with why it needs no sweep. A window added with boxes and
// left out of the sweep fails here.
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The classes with boxes that the sweep does not open, and why.
const QMap<QString, QString>& Exempt() {
    static const QMap<QString, QString> exempt = {
        // The main window's boxes show the data folder, the company and who is in; they
        // are read-only.
        {QStringLiteral("Main"), QStringLiteral("read-only boxes")},
        // The print preview's page boxes choose pages to show or print; nothing is stored.
        {QStringLiteral("frmMultiPgPreview"), QStringLiteral("page numbers, not stored")},
    };
    return exempt;
}

QString Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The code of a source without its comments, which may name any class.
QString Code(const QString& text) {
    static const QRegularExpression comment(QStringLiteral(R"(//[^\n]*)"));
    return QString(text).remove(comment);
}

// Each class of a header with the text of its declaration (to the next class).
QMap<QString, QString> Classes(const QString& header) {
    static const QRegularExpression declaration(
        QStringLiteral(R"(^class\s+(\w+)\s*(?:final\s*)?:\s*(?:public|protected|private)\b)"),
        QRegularExpression::MultilineOption);
    QMap<QString, QString> out;
    QList<QRegularExpressionMatch> found;
    for (auto it = declaration.globalMatch(header); it.hasNext();)
        found << it.next();
    for (int i = 0; i < found.size(); ++i) {
        const qsizetype end = i + 1 < found.size() ? found[i + 1].capturedStart() : header.size();
        out.insert(found[i].captured(1),
                   header.mid(found[i].capturedStart(), end - found[i].capturedStart()));
    }
    return out;
}

} // namespace

TEST(SweptWindows, EveryWindowWithBoxesIsSweptOrNamedWithWhyNot) {
    const QString root = QStringLiteral(VELTORA_SOURCE_DIR);
    QMap<QString, QString> classes; // name -> declaration
    for (const char* folder :
         {"core", "jobs", "wizards", "sales", "products", "suppliers", "schedule", "reports"})
        for (QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder), {QStringLiteral("*.h")},
                             QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString path = it.next();
            if (!path.contains(QLatin1String("/model/")))
                classes.insert(Classes(Code(Read(path))));
        }
    ASSERT_TRUE(classes.contains(QStringLiteral("FrmCurtainsAE")))
        << "no window classes found under " << root.toStdString();

    static const QRegularExpression boxes(
        QStringLiteral(R"(\b(QLineEdit|QSpinBox|QDoubleSpinBox|QDateEdit|QDateTimeEdit|QTimeEdit|QTextEdit|)"
                       R"(QPlainTextEdit|RichTextBox|FlexGrid|QTableWidget|QTableView)\s*\*)"));
    // What the sweep names: its own source and the lists of registered windows it sweeps.
    QString named;
    for (const char* file : {"tests/sweep/FigureSweepTest.cpp", "tests/support/FormNames.h",
                             "tests/support/JobsFixture.h", "sales/SalesForms.cpp"})
        named += Read(root + QLatin1Char('/') + QLatin1String(file));
    ASSERT_FALSE(named.isEmpty());
    const auto mentions = [](const QString& text, const QString& name) {
        return QRegularExpression(QStringLiteral("\\b%1\\b").arg(name)).match(text).hasMatch();
    };

    // Swept: named by the sweep, then every class a swept class holds or names (a frame, a
    // step, a view, the class it derives from), in turn.
    QSet<QString> swept;
    for (auto c = classes.begin(); c != classes.end(); ++c)
        if (mentions(named, c.key()))
            swept << c.key();
    for (bool grew = true; grew;) {
        grew = false;
        for (auto c = classes.begin(); c != classes.end(); ++c)
            if (!swept.contains(c.key()))
                for (const QString& holder : std::as_const(swept))
                    if (mentions(classes[holder], c.key())) {
                        swept << c.key();
                        grew = true;
                        break;
                    }
    }

    QStringList missed;
    for (auto c = classes.begin(); c != classes.end(); ++c)
        if (boxes.match(c.value()).hasMatch() && !swept.contains(c.key()) && !Exempt().contains(c.key()))
            missed << c.key();
    EXPECT_TRUE(missed.isEmpty())
        << "windows with boxes the figure sweep does not open (sweep them in "
           "tests/sweep/FigureSweepTest.cpp, or say why not in the exempt list):\n  "
        << missed.join(QStringLiteral("\n  ")).toStdString();

    QStringList stale;
    for (auto e = Exempt().begin(); e != Exempt().end(); ++e)
        if (!classes.contains(e.key()) || swept.contains(e.key()))
            stale << e.key();
    EXPECT_TRUE(stale.isEmpty()) << "exempt but gone or swept: "
                                 << stale.join(QStringLiteral(", ")).toStdString();
}
