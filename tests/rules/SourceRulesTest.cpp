// The layering of the program's code, checked on its sources: which top folder may include
// which, where Qt's dialogs and SQLite may be used at all, and that the model throws
// nothing. Tests and benchmarks are not checked; they may reach below the layers they
// measure.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <span>

namespace {

// The folders above platform, lowest first. A folder may include those before it only
// (the subsystems after jobs are peers of each other).
constexpr const char* kIncludes = R"(^\s*#\s*include\s*")";
// The model folders: core's and each subsystem's.
constexpr const char* kModels = "^(core|jobs|wizards|sales|products|suppliers|schedule)/model/";
constexpr const char* kAboveCore = "(jobs|reports|wizards|sales|products|suppliers|schedule|app)/";
// Headers of Qt's widget and painting modules, and of the platform's windowing layers.
constexpr const char* kWidgetHeaders =
    R"(^\s*#\s*include\s*[<"](platform/(ui|print|shell|rtf)/|Qt(Widgets|Gui|PrintSupport)/|)"
    R"(Q(Widget|Dialog|LineEdit|Label|ComboBox|PushButton|CheckBox|TextEdit|TextDocument|Painter|Font|)"
    R"(Color|Pixmap|Image|Icon|Application|GuiApplication|Clipboard|Screen|Window)\b))";

// A curtain step's boxes are its own: other code calls the step's operations or reads the
// curtain's record fields, and never names a box of a step, by the wizard's member or accessor
// or through a cast.
constexpr const char* kStepOwnFiles =
    R"(^(?!wizards/(Room|Measure|Tape|Lining|Trim|Labour|Summary)Step\.cpp$|wizards/CurtainSteps\.h$))";
const QString kStepBoxes = QStringLiteral(
    R"((\b\w*Step\b(\s*\(\s*\))?|\b(static|dynamic)_cast\s*<\s*(const\s+)?\w+Step\s*[&*]\s*>\s*\((?:[^()]|\([^()]*\))*\)))"
    R"(\s*(\.|->)\s*[A-Za-z_]\w*\b(?!\s*\())");

// A file name or path compared as text: a member that names a file, compared or compared with.
const QString kPathComparisons = QStringLiteral(
    R"(\b(absoluteFilePath|canonicalFilePath|absolutePath|filePath|fileName|path)\(\)\s*(==|!=|\.compare\b))"
    R"(|(==|!=)\s*(QFileInfo\s*\(|[\w.>-]*\b(absoluteFilePath|canonicalFilePath|absolutePath|filePath|fileName)\(\)))");

struct Rule {
    const char* files;   // regex on the path below the source root
    QString banned;      // regex on each line of those files
    const char* example; // "path: line" the rule must catch, so a broken pattern cannot pass quietly
};

const Rule kRules[] = {
    {"^platform/", kIncludes + QStringLiteral("(core/|") + kAboveCore + ")",
     "platform/ui/A.cpp: #include \"core/Main.h\""},
    {"^platform/runtime/", kIncludes + QStringLiteral("platform/(?!runtime/)"),
     "platform/runtime/A.h: #include \"platform/db/Variant.h\""},
    {"^platform/(db|files|rtf)/", kIncludes + QStringLiteral("platform/(ui|print|shell)/"),
     "platform/files/A.cpp: #include \"platform/ui/Prompts.h\""},
    // The models sit on the data, runtime and files layers and on each other alone, and
    // show nothing.
    {kModels, kIncludes + QStringLiteral("(platform/(?!db/|runtime/|files/)|(?!platform/)\\w+/(?!model/))"),
     "core/model/A.cpp: #include \"platform/ui/Prompts.h\""},
    {kModels, QString::fromLatin1(kWidgetHeaders), "jobs/model/A.h: #include <QWidget>"},
    // A model function returns its failure (see platform/runtime/ErrorInfo.h); the data
    // layer's exceptions are caught where the model calls it, so nothing is thrown here.
    {kModels, QStringLiteral(R"(^(?!\s*//).*\bthrow\b)"), "suppliers/model/A.cpp:         throw;"},
    // Nor does a model function promise its callers an exception in place of the value.
    {kModels, QStringLiteral(R"(^\s*//.*\b[Tt]hrows\b)"),
     "core/model/A.h: // record. Throws db::DbError when the records cannot be read."},
    {"^core/data/", kIncludes + QStringLiteral("core/(?!data/|model/)"),
     "core/data/A.cpp: #include \"core/Main.h\""},
    {"^core/", kIncludes + QString::fromLatin1(kAboveCore), "core/A.cpp: #include \"jobs/frmCustomer.h\""},
    // The report engine in use lives in the session object of core/model.
    {"^reports/",
     kIncludes +
         QStringLiteral("(core/(?!data/|model/)|(jobs|wizards|sales|products|suppliers|schedule|app)/)"),
     "reports/A.cpp: #include \"core/Main.h\""},
    // Windows outside core reach the main window through ui::IMdiHost only.
    {"^(?!core/|app/)", kIncludes + QStringLiteral(R"(core/Main\.h")"),
     "jobs/A.cpp: #include \"core/Main.h\""},
    {"^jobs/", kIncludes + QStringLiteral("(wizards|sales|products|suppliers|schedule|app)/"),
     "jobs/A.cpp: #include \"sales/frmInvoice.h\""},
    {"^wizards/", kIncludes + QStringLiteral("(sales|products|suppliers|schedule|app)/"),
     "wizards/A.cpp: #include \"sales/frmInvoice.h\""},
    {"^sales/", kIncludes + QStringLiteral("(wizards|products|suppliers|schedule|app)/"),
     "sales/A.cpp: #include \"wizards/FrmConvert.h\""},
    {"^schedule/", kIncludes + QStringLiteral("(jobs|wizards|sales|products|suppliers|app)/"),
     "schedule/A.cpp: #include \"sales/frmSalesman.h\""},
    {"^products/", kIncludes + QStringLiteral("(jobs|wizards|sales|suppliers|schedule|app)/"),
     "products/A.cpp: #include \"jobs/FrmCurtainsAE.h\""},
    {"^suppliers/", kIncludes + QStringLiteral("(wizards|sales|products|schedule|app)/"),
     "suppliers/A.cpp: #include \"products/frmExcel.h\""},
    // The program is made of its own folders; the tests' helpers stay with the tests.
    {"^app/", kIncludes + QStringLiteral("(tests|bench|fuzz)/"),
     "app/main.cpp: #include \"tests/support/A.h\""},
    // A fuzz target reads through the code it fuzzes, never through the program's start-up.
    {"^fuzz/", kIncludes + QStringLiteral("(app|bench)/"), "fuzz/A.cpp: #include \"app/A.h\""},
    // The job editor and its line window show the job's money; the job document works it
    // out, so no number is read out of their boxes.
    {"^jobs/FrmCurtainsAE", QStringLiteral(R"(\b(MoneyVal|rt::Val|rt::RoundTo)\()"),
     "jobs/FrmCurtainsAELayout.cpp: const double paid = MoneyVal(TxtPaidToDate->text());"},
    // A window is told what it is opened for through its own class or an opening interface
    // (core/data/WindowOpenings.h); no window writes or finds another's boxes by name.
    {"^(?!platform/)", QStringLiteral(R"(\bSetFormValue\b)"),
     "core/MainCommands.cpp: [](QWidget& f) { ui::SetFormValue(f, \"Text3\", QStringLiteral(\"1\")); });"},
    // A window finds only its own controls. The shared editor plumbing of core/data works on
    // the window that hands itself over.
    {"^(?!platform/|core/data/)", QStringLiteral(R"((?<!\bthis)(\.|->)findChild(ren)?\s*<)"),
     "jobs/A.cpp: if (QWidget* w = viewer.findChild<QWidget*>(QString::fromLatin1(name)))"},
    // Every message box, input box and file dialog goes through platform/ui Prompts.
    {"^(?!platform/)", QStringLiteral(R"(\bQMessageBox\b|\bQInputDialog\b|QFileDialog::get)"),
     "jobs/A.cpp: QMessageBox::warning(this, title, text);"},
    // Every database statement goes through platform/db.
    {"^(?!platform/)", QStringLiteral(R"(\bsqlite3(_\w+)?\b)"),
     "core/data/A.cpp: sqlite3_exec(db, sql, 0, 0, 0);"},
    // File names are compared once resolved, through rt::SamePath and rt::SameFileName: a name
    // formed with "\\" is another name to the file system until then.
    {"^(?!platform/runtime/(AppPath|FileCopy)\\.cpp$)", kPathComparisons,
     "core/model/modADO.cpp: if (QFileInfo(file).fileName().compare(QStringLiteral(\"Db.mdb\"), "
     "Qt::CaseInsensitive) == 0)"},
    {kStepOwnFiles, kStepBoxes, "wizards/MainWizard.cpp: if (m_measureStep.Text1->text().isEmpty())"},
};

// Every .cpp and .h below `root`/`folder` (the whole tree when empty), as paths below `root`,
// except those `skipped` matches. In a git checkout (`.git` at the root) these are the
// tracked files and the new ones not yet added, but not what git ignores (a build folder);
// elsewhere (no git, or a tree outside a checkout) every file found.
QStringList codeFiles(const QString& root, const QString& folder, const QRegularExpression& skipped) {
    const auto filtered = [&](const QStringList& found) {
        QStringList files;
        for (const QString& rel : found)
            if (!skipped.match(rel).hasMatch())
                files.append(rel);
        return files;
    };
    const auto isCode = [](const QString& rel) {
        return rel.endsWith(QLatin1String(".cpp")) || rel.endsWith(QLatin1String(".h"));
    };
    QStringList found;
    const bool checkout = QFileInfo::exists(root + QStringLiteral("/.git"));
    const bool haveGit = !QStandardPaths::findExecutable(QStringLiteral("git")).isEmpty();
    if (checkout && haveGit) {
        QProcess git;
        git.setWorkingDirectory(root);
        // A busy machine may refuse a new process for a moment: one more try.
        for (int attempt = 0; attempt < 2; ++attempt) {
            git.start(QStringLiteral("git"),
                      {QStringLiteral("ls-files"), QStringLiteral("-z"), QStringLiteral("--cached"),
                       QStringLiteral("--others"), QStringLiteral("--exclude-standard"), QStringLiteral("--"),
                       folder.isEmpty() ? QStringLiteral(".") : folder});
            if (git.waitForFinished(60000) || git.error() != QProcess::FailedToStart)
                break;
        }
        if (git.error() == QProcess::UnknownError && git.exitStatus() == QProcess::NormalExit &&
            git.exitCode() == 0)
            for (const QByteArray& path : git.readAllStandardOutput().split('\0')) {
                const QString rel = QString::fromUtf8(path);
                // A tracked file deleted in the checkout is no source any more.
                if (isCode(rel) && QFileInfo::exists(root + u'/' + rel))
                    found.append(rel);
            }
        else
            ADD_FAILURE() << "git ls-files failed in " << root.toStdString() << ": "
                          << git.readAllStandardError().toStdString() << git.errorString().toStdString();
        return filtered(found);
    }
    QDirIterator it(folder.isEmpty() ? root : root + u'/' + folder,
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next().mid(root.size() + 1));
    return filtered(found);
}

// The program's sources: every .cpp and .h outside tests, bench and build folders.
QStringList sourceFiles(const QString& root) {
    return codeFiles(root, QString(),
                     QRegularExpression(QStringLiteral(R"(^(tests|bench|build[^/]*|\.[^/]*)/)")));
}

// The include lines a test file `rel` (below the source root) may not have: headers of
// another folder of tests than its own and tests/support. A fixture that tests of several
// folders build on lives in tests/support, so no folder of tests depends on another's.
QRegularExpression otherTestFolderIncludes(const QString& rel) {
    const QString own = QRegularExpression::escape(rel.section(u'/', 1, -2));
    return QRegularExpression(kIncludes + QStringLiteral("tests/(?!(%1|support)/[^/\"]*\")").arg(own));
}

// "path:line: text" of every line of `files` that one of the patterns `bannedIn` gives for
// its file matches (once a pattern).
QStringList offendingLines(const QString& root, const QStringList& files,
                           const std::function<QList<QRegularExpression>(const QString&)>& bannedIn) {
    QStringList offenders;
    for (const QString& rel : files) {
        QFile f(root + u'/' + rel);
        if (!f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << rel.toStdString();
            continue;
        }
        const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        for (const QRegularExpression& banned : bannedIn(rel))
            for (qsizetype i = 0; i < lines.size(); ++i)
                if (banned.match(lines[i]).hasMatch())
                    offenders.append(QStringLiteral("%1:%2: %3").arg(rel).arg(i + 1).arg(lines[i].trimmed()));
    }
    return offenders;
}

// A window's controls are its own: another window is handed what it needs when it opens
// and hands its results back through an opening or a narrow interface, never by writing or
// reading the other's boxes. A window here is a class derived from QDialog, QMainWindow or
// ui::IMdiChild, and a view one derived from QWidget (a page or a step of a window); the
// controls of either are its pointer members of a Qt or ui:: widget type (several to a
// line, arrays and QPointers too, inherited ones included), except the private m_ ones and
// the src ones, which hold what its opener hands it. The check follows every chain of
// `.` and `->` (with calls and indexes) that starts at a variable or member declared as
// such a class (`frmX editor(this)`, `frmX* srcEditor`, `auto* x = qobject_cast<frmX*>(...)`,
// a parameter), at an inline cast to one, or at a call returning one
// (`Main::Instance()->...`), through the views a class holds (`job->Details->...`) and the
// calls returning views (`mw->measureStep().Text1`), to the first control it names. That
// control is another's when the file belongs to none of the classes on the way: their
// headers, the files that define members of them or of their friends, and the files of
// the windows that hold them as views.
class ForeignControls {
public:
    // `sources`: the text of each file, by its path below the source root.
    explicit ForeignControls(const QHash<QString, QString>& sources) : m_sources(sources) {
        static const QRegularExpression classes(
            QStringLiteral(R"(^class\s+(\w+)\s*(?:final\s*)?(?::\s*([^{;]+))?\{(.*?)^\};)"),
            QRegularExpression::MultilineOption | QRegularExpression::DotMatchesEverythingOption);
        // A data member of a Qt or ui:: type: QPointer<T>, std::array<T*, n> or T* names.
        static const QRegularExpression controls(QStringLiteral(
            R"(^\s*(?:std::array<\s*)?(QPointer<\s*)?(?:Q|ui::)\w+\s*>?\s*(\*)?\s*(?:,\s*\d+\s*>)?\s*([^;()]+);)"));
        // A member pointer or reference of another class: a view the class holds.
        static const QRegularExpression views(QStringLiteral(
            R"(^\s*(?:const\s+)?(?!Q|ui::)((?:\w+::)*\w+)\s*[*&]\s*(\w+)\s*(?:\{\s*\}|=\s*nullptr)?\s*;)"));
        static const QRegularExpression name(QStringLiteral(R"(^\s*\*?\s*(\w+))"));
        static const QRegularExpression friends(QStringLiteral(R"(\bfriend\s+class\s+(\w+))"));
        // A definition starts its line, unindented (a call of a static member does not): a
        // return type, then Class::member(.
        static const QRegularExpression defines(
            QStringLiteral(R"(^(?:[\w:<>,*&][\w:<>,*& ]*[\s*&])?(\w+)::~?\w+\s*\()"),
            QRegularExpression::MultilineOption);
        // A function returning a pointer or reference to a class: its name and the class.
        static const QRegularExpression returns(
            QStringLiteral(
                R"(^\s*(?:(?:static|virtual|inline|constexpr)\s+)*(?:const\s+)?((?:\w+::)*\w+)\s*[*&]\s*)"
                R"((?:\w+::)*(\w+)\s*\()"),
            QRegularExpression::MultilineOption);
        for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
            for (const auto& m : classes.globalMatch(it.value())) {
                Class& c = m_classes[m.captured(1)];
                c.files.insert(it.key());
                for (QString base : m.captured(2).split(u',', Qt::SkipEmptyParts)) {
                    base = base.trimmed().remove(
                        QRegularExpression(QStringLiteral("^(public|protected|private)\\s+")));
                    c.bases.insert(base.section(u'<', 0, 0).section(QLatin1String("::"), -1).trimmed());
                }
                for (QString line : m.captured(3).split(u'\n')) {
                    line = line.section(QLatin1String("//"), 0, 0);
                    if (const auto f = controls.match(line); f.hasMatch()) {
                        if (f.capturedLength(1) == 0 && f.capturedLength(2) == 0)
                            continue;
                        for (const QString& declared : f.captured(3).split(u',')) {
                            const QString n = name.match(declared).captured(1);
                            if (!n.isEmpty() && !n.startsWith(QLatin1String("m_")) &&
                                !n.startsWith(QLatin1String("src")))
                                c.controls.insert(n);
                        }
                    } else if (const auto v = views.match(line);
                               v.hasMatch() && !v.captured(2).startsWith(QLatin1String("src"))) {
                        c.views.insert(v.captured(2), v.captured(1).section(QLatin1String("::"), -1));
                    }
                }
                for (const auto& f : friends.globalMatch(m.captured(3)))
                    c.friends.insert(f.captured(1));
            }
            for (const auto& m : defines.globalMatch(it.value()))
                m_defined[it.key()].insert(m.captured(1));
            for (const auto& m : returns.globalMatch(it.value()))
                m_returns[m.captured(2)].insert(m.captured(1).section(QLatin1String("::"), -1));
        }
        QStringList holders;
        for (auto it = m_classes.cbegin(); it != m_classes.cend(); ++it)
            if (isWidget(it.key()))
                holders.append(it.key());
        // Longest first, so that a name is not taken for the start of a longer one.
        std::sort(holders.begin(), holders.end(), [](const QString& a, const QString& b) {
            return a.size() != b.size() ? a.size() > b.size() : a < b;
        });
        const QString names = holders.join(u'|');
        m_declared = QRegularExpression(
            QStringLiteral(R"(\b(?:QPointer<\s*)?(%1)\b\s*>?\s*(?:const\s*)?[*&]*\s*(\w+)\s*(?=[;({=,)\[]))")
                .arg(names));
        m_assigned = QRegularExpression(
            QStringLiteral(R"(\bauto\s*[*&]*\s*(\w+)\s*=\s*(?:new\s+|[\w:]+<\s*)(%1)\b)").arg(names));
    }

    // "path:line: Class::control: text" of each line that reaches another window's control.
    QStringList Offenders() const {
        QStringList offenders;
        for (auto it = m_sources.cbegin(); it != m_sources.cend(); ++it) {
            const QString& file = it.key();
            const QHash<QString, QSet<QString>> typed = windowsNamed(file);
            const QStringList lines = it.value().split(u'\n');
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (lines[i].trimmed().startsWith(QLatin1String("//")))
                    continue;
                const QString found = foreignIn(file, typed, lines[i]);
                if (!found.isEmpty())
                    offenders.append(
                        QStringLiteral("%1:%2: %3: %4").arg(file).arg(i + 1).arg(found, lines[i].trimmed()));
            }
        }
        return offenders;
    }

private:
    struct Class {
        QSet<QString> files; // where it is declared
        QSet<QString> bases;
        QSet<QString> controls;
        QHash<QString, QString> views; // member name -> its class
        QSet<QString> friends;
    };

    // Whether `name` is or derives from one of `roots`.
    bool derives(const QString& name, const QSet<QString>& roots, QSet<QString> seen = {}) const {
        if (roots.contains(name))
            return true;
        const auto c = m_classes.constFind(name);
        if (c == m_classes.cend() || seen.contains(name))
            return false;
        seen.insert(name);
        for (const QString& base : c->bases)
            if (derives(base, roots, seen))
                return true;
        return false;
    }
    bool isWindow(const QString& name) const {
        static const QSet<QString> roots{QStringLiteral("QDialog"), QStringLiteral("QMainWindow"),
                                         QStringLiteral("IMdiChild")};
        return derives(name, roots);
    }
    // A window, or a view: a class derived from QWidget. Either holds controls.
    bool isWidget(const QString& name) const {
        static const QSet<QString> roots{QStringLiteral("QWidget"), QStringLiteral("QFrame"),
                                         QStringLiteral("QGroupBox")};
        return isWindow(name) || derives(name, roots);
    }

    bool hasControl(const QString& name, const QString& control, QSet<QString> seen) const {
        const auto c = m_classes.constFind(name);
        if (c == m_classes.cend() || seen.contains(name))
            return false;
        seen.insert(name);
        if (c->controls.contains(control))
            return true;
        for (const QString& base : c->bases)
            if (hasControl(base, control, seen))
                return true;
        return false;
    }

    // The class of the view `member` that `name` (or a base) holds; "" for none.
    QString viewOf(const QString& name, const QString& member, QSet<QString> seen) const {
        const auto c = m_classes.constFind(name);
        if (c == m_classes.cend() || seen.contains(name))
            return {};
        seen.insert(name);
        if (const QString v = c->views.value(member); !v.isEmpty() && isWidget(v) && !isWindow(v))
            return v;
        for (const QString& base : c->bases)
            if (const QString v = viewOf(base, member, seen); !v.isEmpty())
                return v;
        return {};
    }

    // Whether `file` belongs to the class `name`: declares it, defines members of it or of
    // one of its friends, or belongs to a class that holds it as a view.
    bool ownFile(const QString& file, const QString& name, QSet<QString> seen = {}) const {
        const auto c = m_classes.constFind(name);
        if (c == m_classes.cend() || c->files.contains(file))
            return true;
        const QSet<QString> defined = m_defined.value(file);
        if (defined.contains(name) || defined.intersects(c->friends))
            return true;
        seen.insert(name);
        for (auto it = m_classes.cbegin(); it != m_classes.cend(); ++it)
            if (!seen.contains(it.key()) && !isWindow(name) &&
                std::find(it->views.cbegin(), it->views.cend(), name) != it->views.cend() &&
                ownFile(file, it.key(), seen))
                return true;
        return false;
    }

    // The holders among `types`.
    QSet<QString> holders(const QSet<QString>& types) const {
        QSet<QString> kept;
        for (const QString& t : types)
            if (isWidget(t))
                kept.insert(t);
        return kept;
    }

    // "Class::control" for the first chain in `text` that reaches a control of a class none
    // of whose files `file` is; "" when there is none. The arguments of calls are searched too.
    QString foreignIn(const QString& file, const QHash<QString, QSet<QString>>& typed,
                      const QString& text) const {
        static const QString call = QStringLiteral(R"(\s*\((?:[^()]|\((?:[^()]|\([^()]*\))*\))*\))");
        static const QString index = QStringLiteral(R"((?:\s*\[[^\]]*\])*)");
        static const QRegularExpression head(
            QStringLiteral(
                R"((?<![\w.:>])(?:(?:static|dynamic|qobject|reinterpret)_cast\s*<\s*(?:const\s+)?(\w+)\s*)"
                R"([*&]*\s*>(%1)|((?:\w+\s*::\s*)*\w+)(%1)?)%2(?=\s*(?:->|\.)\s*\w))")
                .arg(call, index));
        static const QRegularExpression link(
            QStringLiteral(R"(\s*(?:->|\.)\s*(\w+)(%1)?%2)").arg(call, index));
        for (qsizetype from = 0;;) {
            const QRegularExpressionMatch h = head.match(text, from);
            if (!h.hasMatch())
                return {};
            QStringList calls = {h.captured(2), h.captured(4)};
            QSet<QString> types;
            QSet<QString> passed;
            if (h.capturedLength(1) > 0) {
                types = holders({h.captured(1)});
            } else {
                const QString named = h.captured(3).section(QLatin1String("::"), -1).trimmed();
                // A call of a member of the file's own classes.
                if (h.capturedLength(4) > 0 && !h.captured(3).contains(QLatin1String("::")))
                    passed = m_defined.value(file);
                types = h.capturedLength(4) > 0
                            ? holders(m_returns.value(named))
                            : (named == QLatin1String("this") ? QSet<QString>() : typed.value(named));
            }
            qsizetype at = h.capturedEnd(0);
            QString found;
            for (QRegularExpressionMatch l = link.match(text, at, QRegularExpression::NormalMatch,
                                                        QRegularExpression::AnchorAtOffsetMatchOption);
                 l.hasMatch(); l = link.match(text, at, QRegularExpression::NormalMatch,
                                              QRegularExpression::AnchorAtOffsetMatchOption)) {
                at = l.capturedEnd(0);
                calls.append(l.captured(2));
                const QString member = l.captured(1);
                if (!found.isEmpty())
                    continue;
                passed.unite(types);
                // A call returns what any function of that name returns, whatever it is called on.
                if (l.capturedLength(2) > 0) {
                    types = holders(m_returns.value(member));
                    continue;
                }
                if (types.isEmpty())
                    continue;
                QSet<QString> next;
                for (const QString& type : std::as_const(types)) {
                    if (hasControl(type, member, {})) {
                        const bool own = std::any_of(passed.cbegin(), passed.cend(),
                                                     [&](const QString& t) { return ownFile(file, t); });
                        if (!own)
                            found = type + QLatin1String("::") + member;
                        next.clear();
                        break;
                    }
                    if (const QString v = viewOf(type, member, {}); !v.isEmpty())
                        next.insert(v);
                }
                types = next;
            }
            if (!found.isEmpty())
                return found;
            for (const QString& args : std::as_const(calls))
                if (args.size() > 2)
                    if (const QString inner = foreignIn(file, typed, args.trimmed().mid(1).chopped(1));
                        !inner.isEmpty())
                        return inner;
            from = std::max(at, h.capturedStart(0) + 1);
        }
    }

    // The names declared as holders of controls in `file` and in the declarations of the
    // classes it defines members of, and of their bases: each with the classes it may hold.
    QHash<QString, QSet<QString>> windowsNamed(const QString& file) const {
        QSet<QString> scope{file};
        QStringList todo = m_defined.value(file).values();
        QSet<QString> seen;
        while (!todo.isEmpty()) {
            const QString name = todo.takeLast();
            const auto c = m_classes.constFind(name);
            if (seen.contains(name) || c == m_classes.cend())
                continue;
            seen.insert(name);
            scope.unite(c->files);
            todo.append(c->bases.values());
        }
        QHash<QString, QSet<QString>> typed;
        for (const QString& f : scope) {
            const QString text = m_sources.value(f);
            for (const auto& m : m_declared.globalMatch(text))
                typed[m.captured(2)].insert(m.captured(1));
            for (const auto& m : m_assigned.globalMatch(text))
                typed[m.captured(1)].insert(m.captured(2));
        }
        return typed;
    }

    QHash<QString, QString> m_sources;
    QHash<QString, Class> m_classes;
    QHash<QString, QSet<QString>> m_defined; // by file: the classes whose members it defines
    QHash<QString, QSet<QString>> m_returns; // by function name: the classes it returns
    QRegularExpression m_declared;           // a holder's type, then the name declared
    QRegularExpression m_assigned;           // auto name = new Holder / cast<Holder
};

// The boxes, lists and buttons of Qt and of the platform's controls.
constexpr const char* kBoxTypes =
    R"((?:Q(?:LineEdit|ComboBox|TextEdit|PlainTextEdit|Label|CheckBox|RadioButton|PushButton|AbstractButton|)"
    R"(ToolButton|SpinBox|DoubleSpinBox|DateEdit|DateTimeEdit|ListWidget|TreeWidget|TableWidget|StatusBar|)"
    R"(TabWidget)|ui::(?:DataCombo|DirListBox|DriveListBox|FileListBox|FlexGrid|ListView|NSDataCombo|)"
    R"(RichTextBox|StatusBar|ctrlLiner|LineControl))\b)";

// A window is handed values, never another's box: none keeps a QPointer to a widget that
// is no window (a shared picture list is none), none is handed an object as a property, and
// no interface a window implements (a virtual function or its override) takes a box. Each
// with a line it must catch.
const Rule kHandedBoxes[] = {
    {"^(?!platform/)",
     R"(\bQPointer<\s*(?:Q(?!Widget\b|Dialog\b|Object\b|MainWindow\b|MdiSubWindow\b)\w+|ui::(?!ImageList\b)\w+)\s*>)",
     "sales/frmSelectZipCode.h:     QPointer<QLineEdit> txtCity;"},
    {"^(?!platform/)", R"(\bQVariant::fromValue\s*(?:<\s*QObject\s*\*\s*>|\(\s*static_cast<\s*QObject\s*\*))",
     "jobs/frmCustomerAE.cpp: picker.setProperty(\"txtCity\", "
     "QVariant::fromValue(static_cast<QObject*>(box)));"},
    {"^(?!platform/)",
     QStringLiteral(R"(^(?=.*\b(?:virtual|override)\b).*\((?:[^()]*,)?\s*(?:const\s+)?)") + kBoxTypes +
         QStringLiteral(R"(\s*[*&])"),
     "core/data/ListExport.h: virtual void SetSource(ExportSource from, const ui::ListView& list) = 0;"},
};

// A window's mode (new, edit or view only, where it was opened from, posted or printed, a
// step under way) is a typed member, set by its opening or by the code that decides it; a
// box may show it but is never read back to decide. So no code compares a box's text, or a
// button's or window's caption, with a fixed word. A list's current text is what the user
// chose there, and may be compared.
const QString kBoxTextDecisions = QStringLiteral(
    R"((?:(?:->|\.)\s*(?:text|toPlainText|windowTitle|toolTip)|\bwindowTitle)\(\)(?:\.trimmed\(\))?\s*[!=]=\s*)"
    R"((?:QLatin1String\s*\(|QStringLiteral\s*\(|u?"|k[A-Z]\w*\b)|)"
    R"((?:QLatin1String\s*\([^()]*\)|QStringLiteral\s*\([^()]*\)|u?"[^"]*"|\bk[A-Z]\w*)\s*[!=]=\s*)"
    R"([\w\[\]]+(?:\s*(?:->|\.)\s*[\w\[\]]+)*\s*(?:->|\.)\s*(?:text|toPlainText|windowTitle|toolTip)\(\))");

// The text of each of `files` below `root`.
QHash<QString, QString> readSources(const QString& root, const QStringList& files) {
    QHash<QString, QString> sources;
    for (const QString& rel : files) {
        QFile f(root + u'/' + rel);
        if (!f.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "cannot read " << rel.toStdString();
        sources.insert(rel, QString::fromUtf8(f.readAll()));
    }
    return sources;
}

// A typed or stored money amount, quantity or rate is read by the one reader (ReadFigure, and
// what is made from it: MakeFigure, BoxFigure and FiguresUsable for a box, MoneyValue for a
// stored value), so that every box and column reads "17,5" or "1,0,0" one way and a refusal
// names the box. No code reads a box's text or a stored value as a number any other way: the
// old box readers, the readers of worked texts (MoneyVal, vat::Rate) handed a box's text,
// QString's own toDouble on a box, or a stored value's ToDouble. (Page, copy and row numbers
// are whole numbers, not figures: rt::Val reads them.)
const QString kFigureReadings = QStringLiteral(
    R"(\b(MoneyVal|StrictNumber|BoxNumber|vat::Rate)\s*\([^;]*(->|\.)(text|currentText|toPlainText|displayText)\s*\(|)"
    R"(\b(StrictNumber|BoxNumber)\s*\([^;]*\.Value\(\)|)"
    R"((->|\.)(text|currentText|toPlainText|displayText)\(\)(\.trimmed\(\))?\.to(Double|Float)\s*\(|)"
    R"(\.Value\(\)\.ToDouble\s*\(|)"
    R"(\bIsNumericInput\s*\()");

// Samples of each reading the rule must catch.
const char* const kFigureReadingSamples[] = {
    "r.balance = MoneyVal(TxtBalance->text());",
    "const double rate = vat::Rate(TxtFixedVatRate->text());",
    "const double qty = MoneyVal(txtEntry[Qty]->text());",
    "const std::optional<double> v = StrictNumber(Text1->text());",
    "const double width = BoxNumber(ui.Text2->text(), 0);",
    "const double paid = costing::BoxNumber(rs.Fields(\"Payments\").Value().Text());",
    "const double d = cbDisc->currentText().toDouble(&ok);",
    "const double d = box.text().trimmed().toDouble();",
    "const double total = rs.Fields(QStringLiteral(\"TotalPrice\")).Value().ToDouble();",
    "const float f = box->text().toFloat();",
    "if (!IsNumericInput(box->text()))",
};

// Each of `caught` matches `pattern` and none of `passed` does.
void expectCatchesOnly(const QRegularExpression& pattern, std::span<const char* const> caught,
                       std::span<const char* const> passed) {
    ASSERT_TRUE(pattern.isValid()) << pattern.errorString().toStdString();
    for (const char* line : caught)
        EXPECT_TRUE(pattern.match(QString::fromLatin1(line)).hasMatch()) << line;
    for (const char* line : passed)
        EXPECT_FALSE(pattern.match(QString::fromLatin1(line)).hasMatch()) << line;
}

} // namespace

TEST(SourceRules, EveryRuleCatchesItsExample) {
    for (const Rule& rule : kRules) {
        const QString example = QString::fromLatin1(rule.example);
        const qsizetype colon = example.indexOf(QLatin1String(": "));
        SCOPED_TRACE(example.toStdString());
        const QRegularExpression files(QString::fromLatin1(rule.files));
        const QRegularExpression banned(rule.banned);
        ASSERT_TRUE(files.isValid() && banned.isValid());
        EXPECT_TRUE(files.match(example.left(colon)).hasMatch());
        EXPECT_TRUE(banned.match(example.mid(colon + 2)).hasMatch());
    }
}

// Every road by which code outside a step names one of its boxes is caught; the step's
// operations and the window's own controls pass, and so do the step's own files.
TEST(SourceRules, TheStepBoxRuleCatchesEveryRoadToAStepsBox) {
    const char* const caught[] = {
        "m_measureStep.Text1->setText(QStringLiteral(\"0\"));",
        "if (m_roomStep.HPtxtFields[1]->text().isEmpty())",
        "heading.room = roomStep().TxtRoom->text();",
        "chain << m_summaryStep.TxtVat << m_summaryStep.TotalCostingVat;",
        "m_trimStep.Command9->setEnabled(m_trimStep.Check5->isChecked());",
        "static_cast<MeasureStep&>(stepWork(1)).Option3->setText(caption);",
        "const QString vat = w.summaryStep () . TxtVat->text();",
    };
    const char* const allowed[] = {
        "m_measureStep.SelectTimesTwoAndHalf(caption);",
        "return {costing::Money(m_summaryStep.Quote().subTotal),",
        "heading.itemNumber = m_roomStep.ItemNumber();",
        "connect(NextStep, &QPushButton::clicked, this, &MainWizard::NextStep_Click);",
        "for (const CurtainStep::Binding& b : stepWork(s).Bindings())",
        "PreviousStep->setEnabled(m_step != 0);",
    };
    expectCatchesOnly(QRegularExpression(kStepBoxes), caught, allowed);
    const char* const otherFiles[] = {"wizards/MainWizardRecord.cpp", "wizards/MainWizard.h", "jobs/A.cpp"};
    const char* const ownFiles[] = {"wizards/MeasureStep.cpp", "wizards/CurtainSteps.h"};
    expectCatchesOnly(QRegularExpression(QString::fromLatin1(kStepOwnFiles)), otherFiles, ownFiles);
}

TEST(SourceRules, IncludesFollowTheLayersAndOnlyPlatformUsesDialogsAndSqlite) {
    const QString root = QStringLiteral(VELTORA_SOURCE_DIR);
    const QStringList files = sourceFiles(root);
    ASSERT_TRUE(files.contains(QStringLiteral("platform/runtime/AppPath.h")))
        << "source tree not found at " << root.toStdString();
    const QStringList offenders = offendingLines(root, files, [](const QString& rel) {
        QList<QRegularExpression> banned;
        for (const Rule& rule : kRules)
            if (QRegularExpression(QString::fromLatin1(rule.files)).match(rel).hasMatch())
                banned.append(QRegularExpression(rule.banned));
        return banned;
    });
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u'\n').toStdString();
}

TEST(SourceRules, NoWindowReachesAnotherWindowsControls) {
    const QString root = QStringLiteral(VELTORA_SOURCE_DIR);
    const QStringList files =
        codeFiles(root, QString(),
                  QRegularExpression(QStringLiteral(R"(^(tests|bench|fuzz|platform|build[^/]*|\.[^/]*)/)")));
    ASSERT_TRUE(files.contains(QStringLiteral("jobs/frmCustomerAE.h")))
        << "source tree not found at " << root.toStdString();
    const QStringList offenders = ForeignControls(readSources(root, files)).Offenders();
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u'\n').toStdString();
}

// Windows, a view and a step, and every road by which code names their controls: another
// window's code is caught, the window's own files, its friends and the files of the windows
// holding a view are not.
TEST(SourceRules, TheControlRuleCatchesAnotherWindowsBoxesOnly) {
    const QString header = QStringLiteral(R"(#pragma once
class Panel : public QWidget {
public:
    QLineEdit* txtNote;
};
class MeasureStep : public QWidget {
public:
    QLineEdit* Text1;
};
class Editor : public QDialog {
    friend class EditorStep;
public:
    static Editor* Instance();
    int State = 0;
    QLineEdit* txtName;
    std::array<QLineEdit*, 2> txtEntry{};
    QPushButton* cmdSave = nullptr;
    QPushButton *CMDLOAD, *CMDSAVE; // several to a line
    QPointer<QLineEdit> txtCity;    // a caller's box the editor would write into
    ui::StatusBar* StatusBar1;
    ui::ListView* srcView = nullptr;
    Panel* Details;
    MeasureStep& measureStep() { return *m_step; }
    void Load();
private:
    QLineEdit* m_cache;
    MeasureStep* m_step;
};
class History : public QDialog {
public:
    QLineEdit* Text1;
};
class Viewer final : public History {
public:
    Editor* srcEditor = nullptr;
};
class List : public QWidget, public ui::IMdiChild {
public:
    QLineEdit* Text4;
};
)");
    struct Case {
        const char* file;
        const char* code;
        const char* caught; // the control named, or nullptr
    };
    const Case cases[] = {
        {"a/Other.cpp", "void f(Editor& e) {\n    e.txtName->setText(x);\n}", "Editor::txtName"},
        {"a/Other.cpp", "void f() {\n    Editor editor(this);\n    editor.txtEntry[1]->setText(x);\n}",
         "Editor::txtEntry"},
        {"a/Other.cpp", "void f() {\n    auto* e = new Editor(this);\n    e->cmdSave->setEnabled(false);\n}",
         "Editor::cmdSave"},
        {"a/Other.cpp",
         "void f(QWidget& w) {\n    if (auto* v = qobject_cast<Viewer*>(&w))\n        v->Text1->clear();\n}",
         "Viewer::Text1"},
        {"a/Other.cpp", "void f(QPointer<List> list) {\n    list->Text4->setText(x);\n}", "List::Text4"},
        // The viewer reads its editor's box through the member it was handed.
        {"a/Viewer.cpp", "QString Viewer::id() const {\n    return srcEditor->txtName->text();\n}",
         "Editor::txtName"},
        // A step's box through the window's accessor.
        {"a/Other.cpp", "void f(Editor* mw) {\n    mw->measureStep().Text1->setText(x);\n}",
         "MeasureStep::Text1"},
        // The second of controls declared on one line.
        {"a/Other.cpp", "void f(Editor* mw) {\n    mw->CMDSAVE->click();\n}", "Editor::CMDSAVE"},
        // An inline cast.
        {"a/Other.cpp", "void f(QWidget& w) {\n    static_cast<Editor&>(w).txtName->clear();\n}",
         "Editor::txtName"},
        {"a/Other.cpp", "void f(QWidget* w) {\n    qobject_cast<Editor*>(w)->txtEntry[0]->clear();\n}",
         "Editor::txtEntry"},
        // A view's box through the window holding it, and through a view variable.
        {"a/Other.cpp", "void f(Editor* job) {\n    job->Details->txtNote->setText(x);\n}", "Panel::txtNote"},
        {"a/Other.cpp", "void f(Panel& p) {\n    p.txtNote->clear();\n}", "Panel::txtNote"},
        // A call's result, and a status bar read through it.
        {"a/Other.cpp", "void f() {\n    Editor::Instance()->cmdSave->setEnabled(false);\n}",
         "Editor::cmdSave"},
        {"a/Other.cpp", "QString f() {\n    return Editor::Instance()->StatusBar1->PanelText(3);\n}",
         "Editor::StatusBar1"},
        // A box held as a QPointer, and a control inside a call's arguments.
        {"a/Other.cpp", "void f(Editor& e) {\n    e.txtCity = box;\n}", "Editor::txtCity"},
        {"a/Other.cpp", "void f(Editor& e) {\n    show(QString::number(e.txtName->text().size()));\n}",
         "Editor::txtName"},
        {"a/Other.cpp", "void f(Editor& e) {\n    // e.txtName->setText(x);\n}", nullptr},
        {"a/Other.cpp", "void f(Editor& e) {\n    e.Load();\n    e.State = 2;\n}", nullptr},
        {"a/Other.cpp", "void f(Editor& e) {\n    e.srcView = view;\n}", nullptr},
        {"a/Other.cpp", "void f(Editor& e) {\n    e.m_cache->clear();\n}", nullptr},
        {"a/Editor.cpp",
         "void Editor::Copy(const Editor& other) {\n    this->txtName->setText(other.txtName->text());\n}",
         nullptr},
        {"a/Editor.cpp",
         "void Editor::Load() {\n    measureStep().Text1->clear();\n    Details->txtNote->setText(x);\n}",
         nullptr},
        {"a/EditorStep.cpp", "void EditorStep::Build(Editor& w) {\n    w.txtName = new QLineEdit;\n}",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.code);
        const QHash<QString, QString> sources{{QStringLiteral("a/Editor.h"), header},
                                              {QString::fromLatin1(c.file), QString::fromLatin1(c.code)}};
        const QStringList offenders = ForeignControls(sources).Offenders();
        if (!c.caught) {
            EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u'\n').toStdString();
            continue;
        }
        ASSERT_EQ(offenders.size(), 1) << offenders.join(u'\n').toStdString();
        EXPECT_TRUE(offenders[0].startsWith(QStringLiteral("%1:").arg(QString::fromLatin1(c.file))));
        EXPECT_TRUE(offenders[0].contains(QStringLiteral(": %1: ").arg(QString::fromLatin1(c.caught))))
            << offenders[0].toStdString();
    }
}

TEST(SourceRules, NoWindowIsHandedABox) {
    for (const Rule& rule : kHandedBoxes) {
        const QString example = QString::fromLatin1(rule.example);
        const qsizetype colon = example.indexOf(QLatin1String(": "));
        SCOPED_TRACE(example.toStdString());
        const QRegularExpression banned(rule.banned);
        ASSERT_TRUE(banned.isValid());
        EXPECT_TRUE(
            QRegularExpression(QString::fromLatin1(rule.files)).match(example.left(colon)).hasMatch());
        EXPECT_TRUE(banned.match(example.mid(colon + 2)).hasMatch());
    }
    // Every way a box could be handed over is caught.
    for (const char* handed : {
             "QPointer<QPlainTextEdit> m_target;",
             "static QPointer<ui::FlexGrid> srcGrid;",
             "virtual void TakeBoxes(QLineEdit* town, QLineEdit* postCode) = 0;",
             "virtual void Fill(int row, QComboBox &box) = 0;",
             "    virtual void Show(const QString& text, ui::StatusBar* bar) const = 0;",
             "void SetSource(ExportSource source, const ui::ListView& list) override;",
             "void DateBox(QLineEdit *box) override { m_box = box; }",
         }) {
        bool caught = false;
        for (const Rule& rule : kHandedBoxes)
            caught = caught || QRegularExpression(rule.banned).match(QString::fromLatin1(handed)).hasMatch();
        EXPECT_TRUE(caught) << handed;
    }
    // A window's own guard of itself or of a list window it was handed is no box, and an
    // interface handing values or a window's own box getter hands over none.
    for (const char* kept :
         {"QPointer<QDialog> guard(dialog);", "QPointer<ListWindow> srcList;",
          "QPointer<QMdiSubWindow> m_activeChild;", "static QPointer<ui::ImageList> list;",
          "virtual void SetSource(ExportSource source, const ListRows& rows) = 0;",
          "void TakePicture(const QString& fileName, const QString& folder) override;",
          "virtual QComboBox* styleBox() const { return Combo9; }",
          "bool eventFilter(QObject* watched, QEvent* event) override;",
          "void showEvent(QShowEvent* event) override;", "virtual void FillRow(QLineEditor* editor) = 0;"})
        for (const Rule& rule : kHandedBoxes)
            EXPECT_FALSE(QRegularExpression(rule.banned).match(QString::fromLatin1(kept)).hasMatch()) << kept;
    const QString root = QStringLiteral(VELTORA_SOURCE_DIR);
    const QStringList offenders = offendingLines(root, sourceFiles(root), [](const QString& rel) {
        QList<QRegularExpression> banned;
        for (const Rule& rule : kHandedBoxes)
            if (QRegularExpression(QString::fromLatin1(rule.files)).match(rel).hasMatch())
                banned.append(QRegularExpression(rule.banned));
        return banned;
    });
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u'\n').toStdString();
}

// Each road by which a mode was read from a box is caught; a choice, a comparison of two
// boxes and a member are not.
TEST(SourceRules, NoWindowDecidesByABoxsText) {
    const QRegularExpression banned(kBoxTextDecisions);
    ASSERT_TRUE(banned.isValid());
    const struct {
        const char* line;
        bool caught;
    } cases[] = {
        {"if (Text2->text() == QLatin1String(\"1\"))", true},
        {"if (TxtViewOnly->text() == \"1\") {", true},
        {"const bool mdb = ui.Text2->text() != QStringLiteral(\"MDB\");", true},
        {"if (cmdCancel->text() != QLatin1String(\"&Close\") && askToSave() != CloseAnswer::Close)", true},
        {"if (CmdProcess->text() == u\"&Update\")", true},
        {"if (Text26->text().trimmed() == kYes)", true},
        {"if (QLatin1String(\"Reset\") == cmdReset->text())", true},
        {"if (kNo == w.Details->Text1->text())", true},
        {"if (windowTitle() == QStringLiteral(\"Edit Customer\"))", true},
        {"if (job->TxtRow->toPlainText() != \"\")", true},
        {"if (Combo2->currentText() == QStringLiteral(\"SELECT\"))", false},
        {"if (txtPassAgain->text() != txtPass->text()) {", false},
        {"if (m_mode == OpenMode::View)", false},
        {"if (IsBlockWord(First->text()))", false},
        {"const int row = Text5->text().toInt();", false},
        {"if (row->text(cName) == kUnavailable)", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(banned.match(QString::fromLatin1(c.line)).hasMatch(), c.caught) << c.line;
    const QString root = QStringLiteral(VELTORA_SOURCE_DIR);
    const QStringList offenders = offendingLines(root, sourceFiles(root), [&](const QString& rel) {
        return rel.startsWith(QLatin1String("platform/")) ? QList<QRegularExpression>{}
                                                          : QList<QRegularExpression>{banned};
    });
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u'\n').toStdString();
}

TEST(SourceRules, EveryTopFolderHasItsIncludeRule) {
    const QString root = QStringLiteral(VELTORA_SOURCE_DIR);
    QStringList folders;
    for (const QString& rel : sourceFiles(root)) {
        // Each top folder and each model folder below one.
        for (const QString& folder : {rel.section(u'/', 0, 0), rel.section(u'/', 0, 1)})
            if (rel.count(u'/') > folder.count(u'/') && !folders.contains(folder) &&
                (!folder.contains(u'/') || folder.endsWith(QLatin1String("/model"))))
                folders.append(folder);
    }
    folders.append(QStringLiteral("core/data"));
    for (const QString& folder : folders) {
        // A rule of the folder's own names folders only ("^x/" or "^(x|y)/model/").
        bool ruled = false;
        for (const Rule& rule : kRules) {
            const QString files = QString::fromLatin1(rule.files);
            ruled = ruled || (files.startsWith(u'^') && files.endsWith(u'/') &&
                              QRegularExpression(files + u'$').match(folder + u'/').hasMatch());
        }
        EXPECT_TRUE(ruled) << folder.toStdString() << " has no include rule of its own";
    }
}

TEST(SourceRules, TestIncludeRuleAllowsOwnFolderAndSupportOnly) {
    struct Case {
        const char* file;
        const char* line;
        bool other;
    };
    const Case cases[] = {
        {"tests/jobs/A.cpp", "#include \"tests/jobs/B.h\"", false},
        {"tests/jobs/A.cpp", "#include \"tests/support/B.h\"", false},
        {"tests/core/data/A.cpp", "#  include \"tests/core/data/B.h\"", false},
        {"tests/support/A.h", "#include \"tests/support/B.h\"", false},
        {"tests/jobs/A.cpp", "#include \"jobs/FrmCurtainsAE.h\"", false},
        {"tests/sales/A.cpp", "#include \"tests/jobs/B.h\"", true},
        // A parent or a subfolder is another folder of tests, with a program of its own.
        {"tests/core/data/A.cpp", "#include \"tests/core/B.h\"", true},
        {"tests/core/A.cpp", "#include \"tests/core/data/B.h\"", true},
        {"tests/support/A.h", "#include \"tests/jobs/B.h\"", true},
        {"tests/jobs/A.cpp", "#include \"tests/B.h\"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.line);
        const QRegularExpression banned = otherTestFolderIncludes(QString::fromLatin1(c.file));
        ASSERT_TRUE(banned.isValid());
        EXPECT_EQ(banned.match(QString::fromLatin1(c.line)).hasMatch(), c.other);
    }
}

TEST(SourceRules, TestsIncludeTestHeadersOfTheirOwnFolderOrSupportOnly) {
    const QString root = QStringLiteral(VELTORA_SOURCE_DIR);
    const QStringList files =
        codeFiles(root, QStringLiteral("tests"), QRegularExpression(QStringLiteral("^tests/data/")));
    ASSERT_TRUE(files.contains(QStringLiteral("tests/rules/SourceRulesTest.cpp")))
        << "tests not found at " << root.toStdString();
    const QStringList offenders = offendingLines(root, files, [](const QString& rel) {
        return QList<QRegularExpression>{otherTestFolderIncludes(rel)};
    });
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u'\n').toStdString();
}

// What git ignores inside the checkout (a build folder) is no source of the program; a new
// file is one before it is added. Outside git every file found is.
TEST(SourceRules, SourcesAreTheCheckoutsFilesButWhatGitIgnores) {
    if (QStandardPaths::findExecutable(QStringLiteral("git")).isEmpty())
        GTEST_SKIP() << "git is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    const auto write = [&](const QString& rel, const QByteArray& text) {
        QDir(root).mkpath(QFileInfo(rel).path());
        QFile f(root + u'/' + rel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    for (const char* rel : {"platform/ui/A.cpp", "out/platform/B.cpp", "platform/ui/New.h"})
        write(QString::fromLatin1(rel), "#include \"core/Main.h\"\n");
    write(QStringLiteral(".gitignore"), "/out/\n");
    const QRegularExpression none(QStringLiteral("^tests/"));
    const auto sorted = [](QStringList l) {
        l.sort();
        return l;
    };
    EXPECT_EQ(sorted(codeFiles(root, QString(), none)),
              (QStringList{"out/platform/B.cpp", "platform/ui/A.cpp", "platform/ui/New.h"}));
    const auto run = [&](const QStringList& args) {
        QProcess git;
        git.setWorkingDirectory(root);
        git.start(QStringLiteral("git"), args);
        return git.waitForFinished(60000) && git.exitCode() == 0;
    };
    ASSERT_TRUE(run({QStringLiteral("init"), QStringLiteral("-q")}));
    ASSERT_TRUE(run({QStringLiteral("add"), QStringLiteral("platform/ui/A.cpp")}));
    const QStringList sources{"platform/ui/A.cpp", "platform/ui/New.h"};
    EXPECT_EQ(sorted(codeFiles(root, QString(), none)), sources);
    EXPECT_EQ(sorted(codeFiles(root, QStringLiteral("platform"), none)), sources);
    EXPECT_TRUE(codeFiles(root, QString(), QRegularExpression(QStringLiteral("^platform/"))).isEmpty());
    // The new file is checked before it is ever added.
    const QStringList offenders = offendingLines(root, codeFiles(root, QString(), none), [](const QString&) {
        return QList<QRegularExpression>{QRegularExpression(kIncludes + QStringLiteral("core/"))};
    });
    EXPECT_EQ(sorted(offenders), (QStringList{"platform/ui/A.cpp:1: #include \"core/Main.h\"",
                                              "platform/ui/New.h:1: #include \"core/Main.h\""}));
}

TEST(SourceRules, TheFigureRuleCatchesEveryLeadingNumberReading) {
    // What the one reader makes, and readings of figures already worked out, pass.
    const char* const allowed[] = {
        "const MadeFigure made = MakeFigure(caption, box->text(), FigureKind::Rate);",
        "if (!FiguresUsable({{TxtAmtPaid, ui::Tag(TxtAmtPaid)}}))",
        "const double vat = vat::On(net, document.VatRate());",
        "const Figure f = ReadFigure(TxtDebt->text(), FigureKind::SignedAmount);",
        "const int row = Text5->text().toInt();",
        "const double paid = MoneyValue(rs.Fields(\"Payments\").Value());",
        "sum += MoneyVal(grid->TextMatrix(row, 4));",
    };
    expectCatchesOnly(QRegularExpression(kFigureReadings), kFigureReadingSamples, allowed);
}

TEST(SourceRules, NoFigureIsReadOutsideTheOneReader) {
    const QString root = QStringLiteral(VELTORA_SOURCE_DIR);
    const QString skipped =
        QStringLiteral(R"(^(tests|bench|fuzz|platform|build[^/]*|\.[^/]*)/|^core/model/Values\.cpp$)");
    const QStringList files = codeFiles(root, QString(), QRegularExpression(skipped));
    ASSERT_TRUE(files.contains(QStringLiteral("core/model/Values.h")))
        << "source tree not found at " << root.toStdString();
    const QStringList offenders = offendingLines(root, files, [](const QString&) {
        return QList<QRegularExpression>{QRegularExpression(kFigureReadings)};
    });
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u'\n').toStdString();
}

namespace {

// Every row is written through the one write path of platform/db (a Recordset's Update,
// Connection::Update or Insert), under which the file's write check sees each figure, so no
// code states an SQL write of its own: no literal that begins an INSERT, REPLACE or UPDATE
// statement, whole or in pieces. Text made for another server's SQL file (its names in
// backquotes, as MySQL writes them) is no write here. The data layer itself, and the fuzz
// targets, which build their own files, are not checked.
const QString kSqlWrites = QStringLiteral(R"("\s*(?i:INSERT\s+(OR\s+\w+\s+)?INTO|REPLACE\s+INTO)\s+(?!`)|)"
                                          R"("[^"]*\b(?i:UPDATE\s+(?!`)[\w\[\]"%.#]+\s+SET)\b|)"
                                          R"("\s*(UPDATE|INSERT|REPLACE)\s*")");
constexpr const char* kSqlWriteFilesSkipped = R"(^(tests|bench|fuzz|platform/db|build[^/]*|\.[^/]*)/)";

} // namespace

TEST(SourceRules, TheSqlWriteRuleCatchesEveryStatementThatWrites) {
    const char* const caught[] = {
        "CN.Execute(QStringLiteral(\"UPDATE tbl_AR_Products SET %1 = ? WHERE PK = ?\").arg(column), {v, k});",
        "CN.Execute(QStringLiteral(\"update tbl_AR_Curtains set Payments = ? WHERE PK = ?\"), {paid, pk});",
        "QStringLiteral(\"INSERT INTO tbl_SM_ZipCodeList (Address1, Address2, PostCode) VALUES (?, ?, ?)\"),",
        "book.Execute(QStringLiteral(\"Insert Or Replace Into appointments VALUES (?)\"), {v});",
        "CN.Execute(QStringLiteral(\"REPLACE INTO tbl_AR_Products (PK) VALUES (?)\"), {pk});",
        "QString sql = QStringLiteral(\"UPDATE \") + table + QStringLiteral(\" SET \") + field;",
        "CN.Execute(QStringLiteral(\"UPDATE [tbl_AR_Invoice] SET Total = '1e400'\"));",
    };
    const char* const allowed[] = {
        "CN.Update(QStringLiteral(\"tbl_AR_Products\"), {{column, value}}, QStringLiteral(\"WHERE PK = ?\"), "
        "{key});",
        "CN.Delete(QStringLiteral(\"tbl_AR_Invoice\"), QStringLiteral(\"WHERE PK = ?\"), {pk});",
        "MsgBox(QStringLiteral(\"Update Completed.\"), vb::vbInformation);",
        "Command3 = button(this, \"Command3\", QStringLiteral(\"Update\"), false);",
        "CmdUpdateAndClose = NewButton(this, QStringLiteral(\"&Update Order and Close\"));",
        "\"update or check manually.\"),",
        "out << QStringLiteral(\"INSERT INTO `CubeCart_inventory` ( `productId` , `productCode` ) VALUES\");",
        "rs.Open(QStringLiteral(\"SELECT * FROM tbl_AR_Products WHERE PK = ?\"), CN, {pk});",
    };
    expectCatchesOnly(QRegularExpression(kSqlWrites), caught, allowed);
}

namespace {

// The lines of the code outside the data layer that `rule` finds.
QStringList sqlRuleOffenders(const QString& rule) {
    const QString root = QStringLiteral(VELTORA_SOURCE_DIR);
    const QStringList files =
        codeFiles(root, QString(), QRegularExpression(QString::fromLatin1(kSqlWriteFilesSkipped)));
    if (!files.contains(QStringLiteral("core/model/RecordCommands.cpp")))
        return {QStringLiteral("source tree not found at ") + root};
    return offendingLines(
        root, files, [&](const QString&) { return QList<QRegularExpression>{QRegularExpression(rule)}; });
}

} // namespace

TEST(SourceRules, NoSqlWriteStandsOutsideTheOneWritePath) {
    const QStringList offenders = sqlRuleOffenders(kSqlWrites);
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u'\n').toStdString();
}

namespace {

// Every row is deleted through the one delete path of platform/db (Connection::Delete, or a
// Recordset's Delete through it), which refuses a row other rows still use, so no code states
// a DELETE statement of its own, whole or in pieces. A message that merely says "delete from"
// (no table and condition after it) is no statement.
const QString kSqlDeletes =
    QStringLiteral(R"("[^"]*\b(?i:DELETE\s+FROM\s+([\w\[\]%.#]+|\\"[^"\\]*\\")\s*(WHERE\b|;|"))|)"
                   R"("[^"]*\b(?i:DELETE\s+FROM)\s*"|)"
                   R"("\s*DELETE\s*")");

} // namespace

TEST(SourceRules, ThePathRuleCatchesEveryFileNameComparedAsText) {
    const char* const caught[] = {
        "if (QFileInfo(rt::ResolvePath(f.name)).absoluteFilePath() == path)",
        "if (QFileInfo(file).fileName().compare(QStringLiteral(\"Db.mdb\"), Qt::CaseInsensitive) == 0)",
        "return path == QFileInfo(other).canonicalFilePath();",
        "if (info.filePath() != DbPath)",
        "return first != second.absolutePath();",
        "if (dir.path() == folder)",
    };
    const char* const allowed[] = {
        "if (rt::SamePath(name, f.name))",
        "if (rt::SameFileName(name, f.name))",
        "const QString path = QFileInfo(file).absoluteFilePath();",
        "return text == QStringLiteral(\"True\");",
        "EXPECT_EQ(CN.DataSource(), DbPath);",
    };
    expectCatchesOnly(QRegularExpression(kPathComparisons), caught, allowed);
}

TEST(SourceRules, TheSqlDeleteRuleCatchesEveryStatementThatDeletes) {
    const char* const caught[] = {
        "CN.Execute(QStringLiteral(\"DELETE FROM tbl_AR_Invoice WHERE PK = ?\"), {pk});",
        "CN.Execute(QStringLiteral(\"delete from tbl_AR_Customer where PK = ?\"), {pk});",
        "CN.Execute(QStringLiteral(\"DELETE FROM %1 WHERE PK = ?\").arg(kTable), {row.key});",
        "staff.Execute(QStringLiteral(\"DELETE FROM tbl_AR_Salesman\"));",
        "book.Execute(QStringLiteral(\"DELETE FROM [appointments] WHERE MI = ?\"), {day});",
        "CN.Execute(QStringLiteral(\"DELETE FROM \\\"tbl_IC_Book\\\" WHERE PK = ?\"), {pk});",
        "CN.Execute(QStringLiteral(\"DELETE FROM \") + table + QStringLiteral(\" WHERE \") + key);",
        "const QString sql = QStringLiteral(\"DELETE\") + QStringLiteral(\" FROM tbl_AR_Curtains\");",
    };
    const char* const allowed[] = {
        "CN.Delete(QStringLiteral(\"tbl_AR_Invoice\"), QStringLiteral(\"WHERE PK = ?\"), {pk});",
        "list->tbMenu_ButtonClick(QStringLiteral(\"Delete\"));",
        "MsgBox(QStringLiteral(\"Record has been successfully deleted.\"), vb::vbInformation);",
        "MsgBox(QStringLiteral(\"Delete Operation Failed!\"));",
        "QStringLiteral(\"Do you want to delete from the list the ticked products?\"),",
        "CMDDELETE = NewButton(this, QStringLiteral(\"CMDDELETE\"), QStringLiteral(\"&Delete Entry\"));",
        "rs.Open(QStringLiteral(\"SELECT * FROM tbl_AR_Products WHERE PK = ?\"), CN, {pk});",
    };
    expectCatchesOnly(QRegularExpression(kSqlDeletes), caught, allowed);
}

TEST(SourceRules, NoSqlDeleteStandsOutsideTheOneDeletePath) {
    const QStringList offenders = sqlRuleOffenders(kSqlDeletes);
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u'\n').toStdString();
}

namespace {

// A Yes/No question whose Yes deletes or writes over what is kept has No preselected, so that
// Enter, pressed out of habit, keeps the data. Yes stays preselected only where it keeps
// everything; those questions are named here by a piece of their call.
const char* const kHarmlessYes[] = {
    "msg::kAddAnother",                                        // a fresh entry after the save
    "Are you sure you want to log out?",                       //
    "This will close the application.Do you want to proceed?", // nothing unsaved is dropped
    "Reset All Fields?",                                       // the product is saved already
    "Information has been changed. Do you wish to Save?",      // Yes saves
    "Did the document print ok. ",                             //
};

// Each message-box call of `text` (from "MsgBox(" to its closing parenthesis) that asks Yes or
// No with Yes preselected, unless kHarmlessYes names it; as its first line.
QStringList yesPreselected(const QString& text) {
    QStringList out;
    static const QRegularExpression call(QStringLiteral(R"(\bMsgBox\s*\()"));
    for (const QRegularExpressionMatch& m : call.globalMatch(text)) {
        qsizetype end = m.capturedEnd(0);
        for (int depth = 1; end < text.size() && depth > 0; ++end) {
            if (text.at(end) == u'(')
                ++depth;
            else if (text.at(end) == u')')
                --depth;
        }
        const QString args = text.mid(m.capturedStart(0), end - m.capturedStart(0));
        static const QRegularExpression yesNo(QStringLiteral(R"(\bvbYesNo\b)"));
        if (!yesNo.match(args).hasMatch() || args.contains(QLatin1String("vbDefaultButton2")))
            continue;
        if (std::none_of(std::begin(kHarmlessYes), std::end(kHarmlessYes),
                         [&](const char* piece) { return args.contains(QString::fromLatin1(piece)); }))
            out << args.section(u'\n', 0, 0).trimmed();
    }
    return out;
}

// A statement that changes or deletes rows (Connection::Update and Delete) names them first by
// the row's key: PK, or the rowid of a table that has no key column. A value a user can change
// (a post code, a name) is never how a row is found, as another copy may have given it to
// another row meanwhile. The other columns allowed hold no value a user types or changes:
// the numbering counters' table names, the planner's day keys (a date and a staff code) and
// its own mark on bookings it set aside.
const QRegularExpression kRowChange(QStringLiteral(R"(\.\s*(?:Update|Delete)\s*\(([^;]*);)"));
const QRegularExpression kFoundBy(QStringLiteral(R"(\bWHERE\s+(\w+))"));
const QStringList kFindingColumns = {QStringLiteral("PK"), QStringLiteral("rowid"),
                                     QStringLiteral("TableName"), QStringLiteral("MI"),
                                     QStringLiteral("Highest_Educ_attain")};

// The columns by which the row changes in `source` find their rows, other than the allowed.
QStringList rowsFoundByValues(const QString& source) {
    QStringList out;
    for (auto calls = kRowChange.globalMatch(source); calls.hasNext();) {
        const QString call = calls.next().captured(1);
        for (auto found = kFoundBy.globalMatch(call); found.hasNext();) {
            const QString column = found.next().captured(1);
            if (!kFindingColumns.contains(column, Qt::CaseInsensitive))
                out << column;
        }
    }
    return out;
}

} // namespace

TEST(SourceRules, TheYesRuleCatchesEveryQuestionWithYesPreselected) {
    const char* const caught[] = {
        "MsgBox(QStringLiteral(\"Delete it?\"), vb::vbQuestion | vb::vbYesNo)",
        "MsgBox(question, vb::vbYesNo,\n       QStringLiteral(\"Replace\"))",
        "MsgBox(QStringLiteral(\"Row %1?\").arg(row), vb::vbYesNo, QStringLiteral(\"Delete...\"))",
    };
    const char* const allowed[] = {
        "MsgBox(QStringLiteral(\"Delete it?\"), vb::vbQuestion | vb::vbYesNo | vb::vbDefaultButton2)",
        "MsgBox(QStringLiteral(\"Are you sure you want to log out?\"), vb::vbQuestion | vb::vbYesNo)",
        "MsgBox(QStringLiteral(\"Save?\"), vb::vbYesNoCancel | vb::vbQuestion)",
        "MsgBox(QStringLiteral(\"Done\"), vb::vbInformation)",
    };
    for (const char* text : caught)
        EXPECT_EQ(yesPreselected(QString::fromLatin1(text)).size(), 1) << text;
    for (const char* text : allowed)
        EXPECT_TRUE(yesPreselected(QString::fromLatin1(text)).isEmpty()) << text;
}

TEST(SourceRules, NoQuestionWhoseYesDestroysHasYesPreselected) {
    const QString root = QStringLiteral(VELTORA_SOURCE_DIR);
    const QStringList files = sourceFiles(root);
    const QHash<QString, QString> sources = readSources(root, files);
    QStringList offenders;
    QString all;
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        all += it.value();
        for (const QString& call : yesPreselected(it.value()))
            offenders << it.key() + QStringLiteral(": ") + call;
    }
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u'\n').toStdString();
    // A question named harmless that is asked no more leaves the list.
    for (const char* piece : kHarmlessYes)
        EXPECT_TRUE(all.contains(QString::fromLatin1(piece))) << piece;
}

TEST(SourceRules, EveryRowChangedOrDeletedIsFoundByItsKey) {
    const struct {
        const char* source;
        const char* offence;
    } samples[] = {
        {"CN.Update(QStringLiteral(\"tbl_SM_ZipCodeList\"), cells,\n    QStringLiteral(\"WHERE PostCode = "
         "?\"), "
         "{code});",
         "PostCode"},
        {"return CN.Delete(kTable, QStringLiteral(\"WHERE Name = ? AND PK = ?\"), {name, pk}) > 0;", "Name"},
        {"CN.Update(kTable, cells, QStringLiteral(\"WHERE PK = ? AND Name = ?\"), {pk, name});", ""},
        {"CN.Delete(kTable, QStringLiteral(\"WHERE rowid = ?\"), {key});", ""},
        {"rs.Open(QStringLiteral(\"SELECT * FROM t WHERE Name = ?\"), CN, {name});\nrs.Update();", ""},
    };
    for (const auto& s : samples)
        EXPECT_EQ(rowsFoundByValues(QString::fromLatin1(s.source)).join(u','), QString::fromLatin1(s.offence))
            << s.source;

    const QString root = QStringLiteral(VELTORA_SOURCE_DIR);
    const QStringList files =
        codeFiles(root, QString(),
                  QRegularExpression(QStringLiteral(R"(^(tests|bench|fuzz|platform|build[^/]*|\.[^/]*)/)")));
    ASSERT_TRUE(files.contains(QStringLiteral("sales/model/ReferenceLists.cpp")));
    const QHash<QString, QString> sources = readSources(root, files);
    QStringList offenders;
    for (auto it = sources.cbegin(); it != sources.cend(); ++it)
        for (const QString& column : rowsFoundByValues(it.value()))
            offenders << it.key() + QStringLiteral(": WHERE ") + column;
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u'\n').toStdString();
}
