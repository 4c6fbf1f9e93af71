// Hostile figures typed into every box of every window, as a user would: each text typed
// into a box with real keys, the box left with Tab, Enter pressed in it, and the window's
// own save or OK button clicked, every message answered as its first button and every
// input box with the same text. Then every database file and the settings read back: no
// column the schema says holds a figure, and no figure setting, holds a text that is no
// figure or a figure out of its range. What is stored is the judge, not what a box shows.
#include "core/data/frmFind.h"
#include "core/data/frmSearch.h"
#include "core/model/DatabaseFiles.h"
#include "core/model/Values.h"
#include "jobs/FrmCurtainsAE.h"
#include "jobs/FrmCurtainsAEUpdate.h"
#include "jobs/FrmEstimatingForm1.h"
#include "jobs/frmCustomerAE.h"
#include "jobs/frmStatusAE.h"
#include "platform/db/Recordset.h"
#include "platform/files/Ini.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/ModalRunner.h"
#include "products/FrmProductsEA.h"
#include "products/ProductsForms.h"
#include "products/frmCategoriesAE.h"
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

#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>

namespace {

// What a user may type into a figure's box and no figure may be stored as.
const QStringList& HostileTexts() {
    static const QStringList texts = {
        QStringLiteral("inf"),          QStringLiteral("nan"),   QStringLiteral("1e400"),
        QString(400, QLatin1Char('9')), QStringLiteral("1e13"),  QStringLiteral("1,0,0"),
        QStringLiteral("abc"),          QStringLiteral("12abc"), QStringLiteral("0x10"),
        QStringLiteral("-1"),           QString(QChar(0x00BD))};
    return texts;
}

// A long text as a report shows it: its start and its length.
QString Shown(const QString& text) {
    return text.size() <= 24
               ? QLatin1Char('"') + text + QLatin1Char('"')
               : QStringLiteral("\"%1...\" (%2 characters)").arg(text.left(16)).arg(text.size());
}

// Whether a stored text is a figure of the sort: digits (thousands commas in threes), an
// optional decimal part, a sign where the sort allows one, within the largest figure (a
// rate within 0 to 100). An empty text is no figure yet and stands for 0.
bool StoredFigure(const QString& stored, db::Holds holds) {
    const QString text = stored.trimmed();
    if (text.isEmpty())
        return true;
    static const QRegularExpression figure(QStringLiteral(R"(^-?(\d{1,3}(,\d{3})+|\d+)?(\.\d+)?$)"));
    if (!figure.match(text).hasMatch() || text == QLatin1String("-") || text.endsWith(QLatin1Char('-')))
        return false;
    bool ok = false;
    const double value = QString(text).remove(QLatin1Char(',')).toDouble(&ok);
    if (!ok)
        return false;
    switch (holds) {
    case db::Holds::Rate:
        return value >= 0 && value <= 100;
    case db::Holds::Amount:
        return value >= 0 && value <= kLargestFigure;
    case db::Holds::SignedAmount:
        return std::abs(value) <= kLargestFigure;
    case db::Holds::Text:
        break;
    }
    return true;
}

bool StoredFigure(const db::Variant& value, db::Holds holds) {
    switch (value.Kind()) {
    case db::VariantKind::Null:
        return true;
    case db::VariantKind::Integer:
    case db::VariantKind::Double:
        return StoredFigure(QString::number(value.ToDouble(), 'f', 2), holds);
    default:
        return StoredFigure(value.Text(), holds);
    }
}

// The columns of a table that hold figures, as its schema declares them, with those its
// later versions add.
QMap<QString, QList<db::ColumnDef>> FigureColumns(const db::SchemaDef& schema) {
    QMap<QString, QList<db::ColumnDef>> out;
    const auto take = [&](const QString& table, const db::ColumnDef& c) {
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

// Every stored figure that is no figure of its column's sort, as "file table.column row N:
// value" (a field of a line column as "column line L field F").
QStringList BadFigures() {
    QStringList out;
    for (const DatabaseFile& file : ProgramDatabaseFiles()) {
        const QString path = rt::ResolvePath(file.name);
        if (!QFileInfo::exists(path))
            continue;
        db::Connection conn;
        conn.Open(path);
        const QMap<QString, QList<db::ColumnDef>> columns = FigureColumns(*file.schema);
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
                    const db::Variant& value = rs.Fields(i + 1).Value();
                    const QString where =
                        QStringLiteral("%1 %2.%3 row %4").arg(file.name, table.key(), c.name, row);
                    if (c.lineFields.isEmpty()) {
                        if (!StoredFigure(value, c.holds))
                            out << where + QStringLiteral(": ") + Shown(value.Text());
                        continue;
                    }
                    const QStringList lines = value.Text().split(QLatin1Char('\n'));
                    for (int l = 0; l < lines.size(); ++l) {
                        const QStringList fields =
                            QString(lines[l]).remove(QLatin1Char('\r')).split(QLatin1Char('|'));
                        for (int f = 0; f < c.lineFields.size() && f < fields.size(); ++f)
                            if (c.lineFields[f] != db::Holds::Text &&
                                !StoredFigure(fields[f], c.lineFields[f]))
                                out << QStringLiteral("%1 line %2 field %3: %4")
                                           .arg(where)
                                           .arg(l + 1)
                                           .arg(f + 1)
                                           .arg(Shown(fields[f]));
                    }
                }
            }
        }
        conn.Close();
    }
    // The settings that hold figures: the deposit's percentage.
    struct Setting {
        const char* file;
        const char* section;
        const char* key;
        db::Holds holds;
    };
    const Setting settings[] = {{"deposit.ini", "deposit", "cbDisc", db::Holds::Rate}};
    for (const Setting& s : settings) {
        const QString value =
            ReadINI(QString::fromLatin1(s.section), QString::fromLatin1(s.key), QString::fromLatin1(s.file));
        if (!StoredFigure(value, s.holds))
            out << QStringLiteral("%1 [%2] %3: %4").arg(s.file, s.section, s.key, Shown(value));
    }
    return out;
}

class FigureSweepTest;

// A window of the sweep: how it is made as its opener makes it; its steps, when it shows
// its boxes a step at a time (how many, and how to reach one on a fresh window); and what
// keeps what it took (a wizard's item is kept by saving the job that holds it).
struct SweptWindow {
    std::string name;
    std::function<QWidget*(FigureSweepTest&)> make;
    std::function<int(QWidget&)> steps = {};
    std::function<void(QWidget&, int)> toStep = {};
    std::function<void(FigureSweepTest&)> keep = {};
    int onlyStep = -1; // a window of many steps is swept a step a case
};

const std::vector<SweptWindow>& SweptWindows();

// The buttons that take what was typed, by their captions.
bool Commits(const QPushButton& button) {
    static const QRegularExpression words(
        QStringLiteral(R"(^(save|ok|update|process|apply|finish|add|sold|select|log-?in|change default))"),
        QRegularExpression::CaseInsensitiveOption);
    return words.match(QString(button.text()).remove(QLatin1Char('&')).trimmed()).hasMatch();
}

class FigureSweepTest : public test::JobTest, public ::testing::WithParamInterface<size_t> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(JobTest::SetUp());
        registerForms(RegisterSalesForms, SalesFormNames());
        registerForms(RegisterProductsForms, test::kProductsFormNames);
        registerForms(RegisterSuppliersForms, test::kSuppliersFormNames);
        registerForms(RegisterWizardsForms, test::kWizardsFormNames);
        registerForms(RegisterScheduleForms, {"FrmDataEntry2"});
        start();
        CurrentUser.PK = 1;
        setNextJobNumber(41);
        addCustomer(9, QStringLiteral("Smith"));
        addJob(12, QStringLiteral("Smith"), QStringLiteral("450.00"));
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, Category, SellingPrice) "
                           "VALUES (3, 'Curtain pole', 'CP', 'Poles', '20')"));
        CN.Execute(QStringLiteral(
            "INSERT INTO tbl_AP_Supplier (PK, SupplierID, Name) VALUES (4, 'S00004', 'Fabrics')"));
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_Salesman (SalesmanID, Name) VALUES ('S1', 'Sally Hart')"));
        CN.Execute(QStringLiteral("INSERT INTO tbl_AP_Database1 (PK, Reference) VALUES (7, 'Velvet')"));
        job = std::make_unique<FrmCurtainsAE>();
        ASSERT_TRUE(job->Form_Load());
        prompts().clear();
        ASSERT_EQ(BadFigures(), QStringList()) << "before anything was typed";
    }
    void TearDown() override {
        job.reset();
        JobTest::TearDown();
    }

public:
    // The job that an item wizard's item goes to, and its save.
    std::unique_ptr<FrmCurtainsAE> job;
    QPlainTextEdit pages;
    void saveJob() {
        if (!job || (job->Document().ItemText().isEmpty() && job->Document().ProductText().isEmpty()))
            return; // nothing came to the job
        test::ShowActive(*job);
        QTest::mouseClick(job->Totals->cmdSave, Qt::LeftButton);
        // A saved job closes; the next item goes to a job of its own.
        job->hide();
        job = std::make_unique<FrmCurtainsAE>();
        job->Form_Load();
    }

protected:
    // A box of a step (0 for a window shown whole) by its name.
    struct Box {
        int step;
        QString name;
    };

    // The boxes a user types into on every step of the window, each step on a fresh window:
    // enabled line boxes and lists that take typing.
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
        for (int step = 0; step < steps; ++step) {
            if (w.onlyStep >= 0 && step != w.onlyStep)
                continue;
            std::unique_ptr<QWidget> window(w.make(*this));
            ToStep(*window, w, step);
            for (QWidget* box : test::Boxes(*window))
                if (Typeable(box))
                    out.append({step, test::ControlName(box, window.get())});
            window->hide();
        }
        settle();
        return out;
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
        if (auto* line = qobject_cast<QLineEdit*>(box))
            return line->isEnabled() && !line->isReadOnly();
        if (auto* list = qobject_cast<QComboBox*>(box))
            return list->isEnabled() && list->isEditable();
        return false;
    }
    static QWidget* Find(QWidget& window, const QString& name) {
        for (QWidget* box : test::Boxes(window))
            if (test::ControlName(box, &window) == name && Typeable(box))
                return box;
        return nullptr;
    }

    // Types `text` into the box and commits it every way a user does; answers every prompt.
    // The other boxes of the step left empty get an everyday "1" first, so that a box the
    // window requires does not stop the save before the figure is looked at.
    void TypeAndCommit(QWidget& window, QWidget* box, const QString& text) {
        for (int i = 0; i < 8; ++i)
            prompts().answerInput(text);
        for (QWidget* other : test::Boxes(window)) {
            auto* line = qobject_cast<QLineEdit*>(other);
            auto* list = qobject_cast<QComboBox*>(other);
            if (other == box || !Typeable(other) || (line && !line->text().isEmpty()) ||
                (list && !list->currentText().isEmpty()))
                continue;
            other->setFocus(Qt::TabFocusReason);
            if (QApplication::focusWidget() && window.isVisible())
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
        }
        QPointer<QWidget> alive(box);
        box->setFocus(Qt::TabFocusReason);
        QWidget* typing = QApplication::focusWidget();
        if (!typing)
            return;
        QTest::keyClick(typing, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(typing, text);
        QTest::keyClick(typing, Qt::Key_Tab);
        if (alive && window.isVisible() && alive->isEnabled()) {
            alive->setFocus(Qt::TabFocusReason);
            if (QApplication::focusWidget())
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            if (!window.isVisible())
                break;
            if (button->window() == &window && button->isVisible() && button->isEnabled() && Commits(*button))
                QTest::mouseClick(button, Qt::LeftButton);
        }
    }

    // Sweeps the window: every hostile text into every box, one fresh window for each.
    // Returns what was stored, as "box typed text -> where: value".
    QStringList Sweep(const SweptWindow& w) {
        QStringList found;
        const QList<Box> boxes = TypedBoxes(w);
        prompts().clear();
        ui::TakeUnexpectedModals();
        QStringList seen = BadFigures();
        for (const Box& b : boxes) {
            for (const QString& text : HostileTexts()) {
                QPointer<QWidget> window(w.make(*this));
                ToStep(*window, w, b.step);
                if (QWidget* box = Find(*window, b.name))
                    TypeAndCommit(*window, box, text);
                if (w.keep)
                    w.keep(*this);
                if (window) {
                    window->hide();
                    delete window;
                }
                settle();
                prompts().clear();
                ui::TakeUnexpectedModals();
                for (const QString& bad : BadFigures())
                    if (!seen.contains(bad)) {
                        seen << bad;
                        found << QStringLiteral("%1 (step %2) typed %3 -> %4")
                                     .arg(b.name)
                                     .arg(b.step)
                                     .arg(Shown(text), bad);
                    }
            }
        }
        return found;
    }
};

TEST_P(FigureSweepTest, NoWindowStoresATypedTextThatIsNoFigure) {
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

// An item wizard opened for the job, as the job's item buttons open it.
template <class W> std::function<QWidget*(FigureSweepTest&)> Item() {
    return [](FigureSweepTest& t) {
        auto* w = new W;
        ItemWizardOpening opening;
        opening.sink = &t.job->ItemSink();
        w->OpenForJob(opening);
        w->PrepareWizardMode();
        return w;
    };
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
            {"FrmEstimatingForm1",
             [](FigureSweepTest& t) {
                 auto* w = new FrmEstimatingForm1;
                 w->SetJob({t.pages.toPlainText(), OpenMode::Edit, &t.job->ItemSink(),
                            [&t](const QString& text) { t.pages.setPlainText(text); }});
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
            // suppliers
            {"frmSupplierAE", Loaded<frmSupplierAE>()},
            {"frmStockOnOrderAE", Loaded<frmStockOnOrderAE>()},
            {"frmSuppliersBookAE", Loaded<frmSuppliersBookAE>()},
            {"frmSuppliersPayments_payment", Ledger(LedgerMode::Payment)},
            {"frmSuppliersPayments_invoice", Ledger(LedgerMode::Invoice)},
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

INSTANTIATE_TEST_SUITE_P(EveryWindow, FigureSweepTest, ::testing::Range(size_t(0), SweptWindows().size()),
                         [](const ::testing::TestParamInfo<size_t>& param) {
                             return SweptWindows()[param.param].name;
                         });

} // namespace
