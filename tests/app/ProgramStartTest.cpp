// The program as a user starts it: the start-up `make run` runs, on a fresh program folder,
// with the main window on its own data layer; then what the database files guard, through
// the real windows.
#include "app/startup/Startup.h"
#include "core/FrmSReg.h"
#include "core/Main.h"
#include "core/frmBackupDba.h"
#include "core/model/DatabaseFiles.h"
#include "core/model/modADO.h"
#include "jobs/FrmCurtains.h"
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobDetailsView.h"
#include "jobs/JobTotalsView.h"
#include "jobs/frmCustomer.h"
#include "jobs/frmCustomerAE.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/EndProgram.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/NSDataCombo.h"
#include "products/FrmProductChange.h"
#include "products/model/ProductChange.h"
#include "tests/support/BareSqlite.h"
#include "tests/support/ErrorLogFile.h"
#include "tests/support/FileSnapshot.h"
#include "tests/support/Keyboard.h"
#include "tests/support/OtherCopyProcess.h"
#include "tests/support/ProgramDatabases.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/PromptQueue.h"
#include "tests/support/WalOnlyStamp.h"
#include "tests/support/WhileAsked.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The customers' names a company file holds, read on a connection of its own.
QStringList customersIn(const QString& path) {
    db::Connection c;
    c.Open(path);
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT Name FROM tbl_AR_Customer ORDER BY Name"), c);
    QStringList names;
    for (; !rs.IsEOF(); rs.MoveNext())
        names << rs.Fields(0).Value().Text();
    return names;
}

class ProgramStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(m_folder.emplace());
        m_prompts.emplace();
        CurrentSession().Reset();
    }
    void TearDown() override {
        stop();
        m_prompts.reset();
        m_folder.reset();
    }

    test::ScriptedPrompts& prompts() { return m_prompts->prompts(); }
    QString file(const char* name) const { return rt::ResolvePath(QString::fromLatin1(name)); }

    // The next modal window runs its own loop; `keys` acts in it as the user would.
    static void typeInto(std::function<void(QWidget&)> keys) {
        ui::PushModalHandler([keys](QDialog& d) {
            test::WhenModal(keys);
            return d.exec();
        });
    }
    static void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Starts the program on the test's program folder as `make run` does: the splash goes at
    // a key, the company chooser loads the database by the keyboard, the name is "Tester"; a
    // first start says its thank-you. Nothing when the program does not start.
    Main* start(bool firstStart) {
        passSplash();
        passChooser();
        prompts().answerInput(QStringLiteral("Tester"));
        if (firstStart)
            prompts().answerMsg(vb::vbOK);
        return startOnly();
    }
    static void passSplash() {
        typeInto([](QWidget& splash) { QTest::keyClick(&splash, Qt::Key_Space); });
    }
    void passChooser() {
        typeInto([this](QWidget& w) {
            auto& chooser = dynamic_cast<FrmSReg&>(w);
            chooserSchema = test::SchemaTables(CN.Schema());
            chooser.CmdContinue->setFocus();
            QTest::keyClick(chooser.CmdContinue, Qt::Key_Space);
        });
    }
    Main* startOnly() {
        main = StartProgram({QStringLiteral("veltora-orvil"), QStringLiteral("--home"), m_folder->home()},
                            QStringLiteral(VELTORA_RESOURCES_DIR));
        return main.get();
    }
    // The program ends: its windows go, CN is released.
    void stop() {
        main.reset();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CloseMainConnection();
        DbPath.clear();
        CurrentSession().Reset();
    }

    template <class W> W& child(const char* menuItem) {
        main->MenuItem(QString::fromLatin1(menuItem))->trigger();
        auto* w = qobject_cast<W*>(main->ActiveChild());
        EXPECT_NE(w, nullptr) << menuItem;
        return *w;
    }
    // A new customer typed into the customer editor from "Manage Customers".
    void addCustomer(frmCustomer& list, const QString& name) {
        typeInto([name](QWidget& w) {
            auto& editor = dynamic_cast<frmCustomerAE&>(w);
            editor.txtEntry[2]->setFocus();
            QTest::keyClicks(editor.txtEntry[2], name);
            click(editor.cmdSave);
        });
        prompts().answerMsg(vb::vbOK);
        list.CommandPass(QStringLiteral("New"));
        EXPECT_EQ(prompts().messages().back(), "New record has been successfully saved.");
    }
    // Selects the listed row whose name is `name` and answers Yes to the delete; the
    // message after it is answered OK and returned with its title.
    std::pair<QString, QString> deleteRow(frmCustomer& list, const QString& name) {
        list.CommandPass(QStringLiteral("Refresh"));
        for (int i = 1; i <= list.lvList->ListItems().Count(); ++i)
            if (list.lvList->ListItems().Item(i)->SubItems(2) == name)
                list.lvList->SetSelectedItem(list.lvList->ListItems().Item(i));
        prompts().answerMsg(vb::vbYes);
        prompts().answerMsg(vb::vbOK);
        main->tbMenu_ButtonClick(QStringLiteral("Delete"));
        const test::ShownPrompt& last = prompts().shown().back();
        return {last.title, last.prompt};
    }
    static QStringList column(const QString& sql) {
        db::Recordset rs;
        rs.Open(sql, CN);
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out << rs.Fields(0).Value().Text();
        return out;
    }

    std::unique_ptr<Main> main;
    QStringList chooserSchema; // the tables of CN's schema while the chooser is open

private:
    std::optional<test::ProgramFolder> m_folder;
    std::optional<test::PromptQueue> m_prompts;
};

// A first start on an empty program folder, then a second on the same folder: the company
// list and the company database are each opened with their own schema, so a used record is
// kept and figures are stored in their stored form.
TEST_F(ProgramStartTest, FirstAndSecondStartOpenEveryFileWithItsSchema) {
    ASSERT_NE(start(true), nullptr);
    EXPECT_TRUE(QFile::exists(file("Dat\\first.txt")));
    EXPECT_EQ(chooserSchema, test::SchemaTables(&CompanyListSchema()));
    EXPECT_EQ(test::SchemaTables(CN.Schema()), test::SchemaTables(&MainDatabaseSchema()));
    EXPECT_EQ(rt::ResolvePath(DbPath), file("JobsData\\MainData\\Db.mdb"));
    stop();

    ASSERT_NE(start(false), nullptr);
    EXPECT_EQ(chooserSchema, test::SchemaTables(&CompanyListSchema()));
    ASSERT_EQ(test::SchemaTables(CN.Schema()), test::SchemaTables(&MainDatabaseSchema()));

    // A customer with a job is refused; one without goes.
    auto& customers = child<frmCustomer>("mnuManageCustomers");
    addCustomer(customers, QStringLiteral("Zoe Brown"));
    addCustomer(customers, QStringLiteral("Able Unused"));
    auto& jobs = child<FrmCurtains>("mnuOrders");
    typeInto([](QWidget& w) {
        auto& editor = dynamic_cast<FrmCurtainsAE&>(w);
        editor.Details->nsdCustomer->SetText(QStringLiteral("Zoe"));
        ASSERT_EQ(editor.Details->nsdCustomer->DropDown(), 1);
        editor.Details->nsdCustomer->ChooseRow(0);
        click(editor.Totals->cmdSave);
    });
    jobs.CommandPass(QStringLiteral("New"));
    const QStringList job = column(QStringLiteral("SELECT OrderID || ' ' || CusID FROM tbl_AR_Curtains"));
    ASSERT_EQ(job.size(), 1);
    const QString customerID = job.first().section(QLatin1Char(' '), 1);

    main->MenuItem(QStringLiteral("mnuManageCustomers"))->trigger();
    const auto [refusedTitle, refusal] = deleteRow(customers, QStringLiteral("Zoe Brown"));
    EXPECT_EQ(refusedTitle, "Delete Operation Failed!");
    EXPECT_TRUE(refusal.contains(job.first().section(QLatin1Char(' '), 0, 0))) << refusal.toStdString();
    EXPECT_EQ(
        column(QStringLiteral("SELECT Name FROM tbl_AR_Customer WHERE CustomerID = '%1'").arg(customerID)),
        QStringList{"Zoe Brown"});
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM tbl_AR_Curtains")), QStringList{"1"});

    const auto [deletedTitle, deleted] = deleteRow(customers, QStringLiteral("Able Unused"));
    EXPECT_EQ(deleted, "Record has been successfully deleted.");
    EXPECT_EQ(column(QStringLiteral("SELECT Name FROM tbl_AR_Customer")), QStringList{"Zoe Brown"});

    // "Add to the Price" in the mass changer stores its figures in the columns' own form. (Its
    // menu item is hidden and disabled: the main window opens it as the item would.)
    CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Products (PK, SName, SellingPrice, SuppliersPrice) "
                              "VALUES (1, '', '2,000.00', '1,234.50')"));
    main->ShowModeless(QStringLiteral("FrmProductChange"));
    auto* changer = ui::FindForm<FrmProductChange>();
    ASSERT_NE(changer, nullptr);
    changer->Combo2->setCurrentIndex(int(ChangeOption::AddToPrice));
    changer->Combo2_Click();
    QTest::keyClicks(changer->Text1, QStringLiteral("10"));
    QTest::keyClicks(changer->Text2, QStringLiteral("2"));
    changer->lvList->ListItems().Item(1)->SetChecked(true);
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    changer->CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(prompts().messages().back(), "Record has been successfully updated");
    EXPECT_EQ(column(QStringLiteral("SELECT SuppliersPrice || ' ' || SellingPrice FROM tbl_AR_Products")),
              QStringList{"1,244.50 2,002.00"});
    changer->close();
}

// The program as it starts shows no question while it holds the company file's write lock: with a
// write transaction open, File > Exit's question is not shown but answered No, so the program goes
// on, and "Backup Your Data" opens no window; Error.log names each. Once the write has ended, the
// exit asks again.
TEST_F(ProgramStartTest, NoQuestionIsShownWhileTheCompanyFileIsLockedForAWrite) {
    ASSERT_NE(start(true), nullptr);
    {
        const db::Transaction writing(CN);
        main->MenuItem(QStringLiteral("mnuExit"))->trigger();
        main->MenuItem(QStringLiteral("mnuBackupData"))->trigger();
    }
    const QString exitQuestion = QStringLiteral("This will close the application.Do you want to proceed?");
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(prompts().takeRefused(), (QStringList{QStringLiteral("message box: ") + exitQuestion,
                                                    QStringLiteral("modal window: frmBackupDba")}));
    QStringList logged; // number, question and procedure of each line
    for (const QByteArray& line : test::ErrorLogText().split('\n')) {
        const QStringList fields = QString::fromLatin1(line.trimmed()).split(QStringLiteral("~~~~~"));
        if (fields.size() == 6)
            logged << fields[2] + QLatin1Char(' ') + fields[3].section(QStringLiteral(": "), 1) +
                          QLatin1Char(' ') + fields[5];
    }
    EXPECT_EQ(logged,
              (QStringList{QStringLiteral("0 message box: ") + exitQuestion + QStringLiteral(" MsgBox"),
                           QStringLiteral("0 modal window: frmBackupDba ShowModal")}));

    prompts().answerMsg(vb::vbNo);
    main->MenuItem(QStringLiteral("mnuExit"))->trigger();
    EXPECT_EQ(prompts().messages().back(), exitQuestion);
}

// The company file the program makes is a plain SQLite 3 file. Once the program has ended, a
// connection of SQLite's own with nothing registered, then the sqlite3 shell, each check it whole,
// add a customer, a job, a payment, a supplier and a product, rename the supplier, count, read the
// views, empty the category list, vacuum and reindex it; every other file checks whole too. At
// the next start the program keys what they wrote, so names compare as before: "ÉTOILE FABRICS 1"
// is refused beside the "étoile Fabrics 1" a tool named, and a customer a tool's job names is kept.
TEST_F(ProgramStartTest, TheCompanyFileIsAPlainSQLiteFileAnyToolChecksAndWrites) {
    ASSERT_NE(start(true), nullptr);
    stop();
    const QString company = file("JobsData\\MainData\\Db.mdb");
    // What each tool runs, one statement at a time, and what it prints; "%1" tells their rows apart.
    const struct {
        const char* sql;
        const char* printed;
    } script[] = {
        {"PRAGMA integrity_check", "ok"},
        {"PRAGMA quick_check", "ok"},
        {"INSERT INTO tbl_AR_Customer (PK, CustomerID, Name) VALUES (%1, 'C0000%1', 'Zoë %1')", ""},
        {"INSERT INTO tbl_AR_Curtains (PK, OrderID, CusID) VALUES (%1, 'OR-0000%1', 'C0000%1')", ""},
        {"INSERT INTO tbl_AR_PaymentAccounts (PK, TransactionNo, OrderID, CustomersID, AmtPaid) VALUES (%1, "
         "'TRA-%1', 'OR-0000%1', 'C0000%1', '10.00')",
         ""},
        {"INSERT INTO tbl_AP_Supplier (PK, SupplierID, Name) VALUES (%1, 'SUP-0000%1', 'Acme %1')", ""},
        {"INSERT INTO tbl_AR_Products (PK, ProductNameCode, SName) VALUES (%1, 'Velvet %1', 'Acme %1')", ""},
        {"UPDATE tbl_AP_Supplier SET Name = 'étoile Fabrics %1' WHERE PK = %1", ""},
        {"SELECT count(*) FROM tbl_AR_Customer WHERE PK = %1", "1"},
        {"SELECT count(*) FROM qry_AR_PDCManager", "0"},
        {"SELECT count(*) FROM qry_AR_FittingManager", "0"},
        {"DELETE FROM tbl_IC_Category", ""},
        {"VACUUM", ""},
        {"REINDEX", ""},
        {"PRAGMA integrity_check", "ok"},
    };
    const auto runScript = [&](const std::function<QStringList(const QString&)>& run, int n) {
        for (const auto& step : script) {
            const QString sql = QString::fromUtf8(step.sql).replace(QLatin1String("%1"), QString::number(n));
            EXPECT_EQ(run(sql).join(QLatin1Char('\n')), QString::fromUtf8(step.printed)) << sql.toStdString();
        }
    };
    {
        test::BareSqlite bare(company);
        runScript([&](const QString& sql) { return bare.Run(sql); }, 1);
    }
    runScript(
        [&](const QString& sql) {
            QProcess shell;
            shell.start(QStringLiteral("sqlite3"), {company, sql});
            if (!shell.waitForFinished(-1))
                return QStringList{QStringLiteral("error: the sqlite3 shell did not run")};
            QStringList printed =
                QString::fromUtf8(shell.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            if (shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
                printed << QStringLiteral("error: ") +
                               QString::fromUtf8(shell.readAllStandardError()).trimmed();
            return printed;
        },
        2);
    for (const DatabaseFile& f : ProgramDatabaseFiles())
        EXPECT_EQ(test::BareSqlite(rt::ResolvePath(f.name)).Run(QStringLiteral("PRAGMA integrity_check")),
                  QStringList{"ok"})
            << f.name.toStdString();

    ASSERT_NE(start(false), nullptr);
    try {
        CN.Insert(QStringLiteral("tbl_AP_Supplier"),
                  {{"PK", 9}, {"SupplierID", "SUP-00009"}, {"Name", QStringLiteral("ÉTOILE FABRICS 1")}});
        ADD_FAILURE() << "a supplier's name was given to another";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.description,
                  QStringLiteral("The supplier name \"ÉTOILE FABRICS 1\" is already used by the "
                                 "supplier \"étoile Fabrics 1\" (SUP-00001), so this record "
                                 "cannot be saved."));
    }
    try {
        CN.Delete(QStringLiteral("tbl_AR_Customer"), QStringLiteral("WHERE PK = 2"));
        ADD_FAILURE() << "a customer a job names was deleted";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(db::IsInUse(e));
        EXPECT_EQ(e.description,
                  QStringLiteral("1 job (OR-00002) uses this record\r\n1 payment (TRA-2) uses this record"));
    }
    EXPECT_EQ(column(QStringLiteral("SELECT NameKey FROM tbl_AP_Supplier ORDER BY PK")),
              (QStringList{"étoile fabrics 1", "étoile fabrics 2"}));
}

// A folder seeded by an earlier version holds the terms letter as it shipped then, which printed
// no address: the start gives it the letter shipped now. A letter the company changed stays theirs.
TEST_F(ProgramStartTest, AnEarlierTermsLetterNobodyChangedGivesWayToTheOneShippedNow) {
    const auto bytes = [](const QString& name) {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    const QByteArray earlier = bytes(QStringLiteral(VELTORA_TESTDATA_DIR "/shipped/DefaultTAC-earlier.RTF"));
    const QByteArray now = bytes(QStringLiteral(VELTORA_RESOURCES_DIR "/DefaultTAC.RTF"));
    ASSERT_NE(earlier, now);
    QByteArray changed = earlier;
    changed.replace("Customer:", "Client:");
    const struct {
        const QByteArray& held;
        const QByteArray& after;
    } cases[] = {{earlier, now}, {changed, changed}};
    bool first = true;
    for (const auto& c : cases) {
        QFile letter(file("DefaultTAC.RTF"));
        ASSERT_TRUE(letter.open(QIODevice::WriteOnly | QIODevice::Truncate));
        letter.write(c.held);
        letter.close();
        ASSERT_NE(start(first), nullptr);
        first = false;
        EXPECT_EQ(bytes(file("DefaultTAC.RTF")), c.after);
        stop();
    }
}

// A file the start-up opens that a newer version of the program made is neither opened nor
// changed: the program says so and ends before the splash. The newer version may be in the
// file, or still in its WAL alone when that program ended before a checkpoint; the WAL and
// the -shm stay as they were too.
TEST_F(ProgramStartTest, AFileMadeByANewerVersionIsLeftUnchangedAndTheProgramEnds) {
    struct Case {
        const char* name;
        bool inWal;
    };
    const Case cases[] = {{"JobsData\\MainData\\Db.mdb", false},
                          {"Dat\\Freg.mdb", false},
                          {"JobsData\\MainData\\Db.mdb", true},
                          {"Dat\\Freg.mdb", true}};
    ASSERT_NE(start(true), nullptr);
    stop();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(c.inWal ? "in the WAL" : "in the file");
        const QString path = file(c.name);
        if (c.inWal) {
            ASSERT_NO_FATAL_FAILURE(test::StampVersionInWalOnly(path, 99));
        } else {
            db::Connection conn;
            conn.Open(path);
            conn.Execute(QStringLiteral("PRAGMA user_version = 99"));
        }
        const std::vector<test::FileSnapshot> before = test::DatabaseSnapshot(path);
        prompts().answerMsg(vb::vbOK);
        EXPECT_EQ(startOnly(), nullptr);
        const test::ShownPrompt& box = prompts().shown().back();
        EXPECT_EQ(
            box.prompt,
            QStringLiteral("A database file cannot be used:\r\n") + QString::fromLatin1(c.name) +
                QStringLiteral(" could not be opened: The database file '") + path +
                QStringLiteral("' was made by a newer version of the program (schema version "
                               "99; this version reads up to %1). It has been left "
                               "unchanged.\r\nThe program cannot start without it and "
                               "will now end.")
                    .arg(c.name[0] == 'J' ? MainDatabaseSchema().Version() : CompanyListSchema().Version()));
        EXPECT_EQ(box.style, vb::vbCritical);
        EXPECT_EQ(CN.State(), db::adStateClosed);
        EXPECT_EQ(test::DatabaseSnapshot(path), before);
        for (const char* suffix : test::kDatabaseFileSuffixes)
            QFile::remove(path + QLatin1String(suffix)); // the next start makes it anew
    }
    ASSERT_NE(start(false), nullptr);
    EXPECT_EQ(test::SchemaTables(CN.Schema()), test::SchemaTables(&MainDatabaseSchema()));
}

// A file the start-up opens that cannot be opened (a text file, or a folder, in its place) gets
// the Retry box where the start-up opens it, saying what is wrong: Cancel ends the program and
// leaves the file as it was; Retry, once a good file is in its place, opens it and the program
// starts.
TEST_F(ProgramStartTest, AFileThatCannotBeOpenedGetsTheRetryBox) {
    struct Case {
        const char* name;
        const db::SchemaDef& schema;
        bool afterChooser; // the main database; the company list opens with the chooser
        bool folder;       // a folder of that name, else a text file
    };
    const Case cases[] = {{"JobsData\\MainData\\Db.mdb", MainDatabaseSchema(), true, false},
                          {"Dat\\Freg.mdb", CompanyListSchema(), false, false},
                          {"JobsData\\MainData\\Db.mdb", MainDatabaseSchema(), true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(c.folder ? "a folder" : "a text file");
        const QString path = file(c.name);
        for (const char* suffix : test::kDatabaseFileSuffixes)
            QFile::remove(path + QLatin1String(suffix)); // the file an earlier case put right
        ASSERT_TRUE(QDir().mkpath(c.folder ? path : QFileInfo(path).absolutePath()));
        if (!c.folder) {
            QFile text(path);
            ASSERT_TRUE(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
            text.write("Company notes, not a database\n");
        }
        const test::FileSnapshot before = test::FileSnapshot::Of(path);
        const QString why = c.folder ? QStringLiteral("'%1' is a folder, not a database file.").arg(path)
                                     : QStringLiteral("Cannot open '%1': file is not a database").arg(path);
        const QString box =
            QStringLiteral("Error # %1\r\nDescription: %2\nThere has been an error in loading "
                           "in a database file. Please try again")
                .arg(db::kGeneralFailure)
                .arg(why);

        passSplash();
        if (c.afterChooser)
            passChooser();
        prompts().answerMsg(vb::vbCancel);
        EXPECT_THROW(startOnly(), test::ProgramEnded);
        ASSERT_FALSE(prompts().shown().empty());
        EXPECT_EQ(prompts().shown().back().prompt, box);
        EXPECT_EQ(prompts().shown().back().style, vb::vbCritical | vb::vbRetryCancel);
        EXPECT_EQ(test::FileSnapshot::Of(path), before);
        EXPECT_EQ(QFileInfo(path).isDir(), c.folder);
        stop();

        // The user puts the file right while the box waits.
        const test::WhileAsked mend(QStringLiteral("Error # "), [&] {
            if (c.folder)
                QDir(path).removeRecursively();
            else
                QFile::remove(path);
            test::CopyDatabaseTemplate(c.schema, path);
        });
        prompts().answerMsg(vb::vbRetry);
        const size_t shown = prompts().shown().size();
        ASSERT_NE(start(true), nullptr);
        EXPECT_EQ(mend.acted(), 1);
        EXPECT_EQ(prompts().shown().at(shown).prompt, box);
        EXPECT_EQ(chooserSchema, test::SchemaTables(&CompanyListSchema()));
        EXPECT_EQ(test::SchemaTables(CN.Schema()), test::SchemaTables(&MainDatabaseSchema()));
        stop();
        ASSERT_TRUE(QFile::remove(file("Dat\\first.txt"))); // the next case starts as the first
    }
}

// Every end of the program closes its files whole. A copy of the program adds a customer, makes
// a backup ("Backup Your Data", "Make Backup"), adds another and ends by File > Exit: the company
// file alone holds both customers, and no WAL is left beside any database file. The backup then
// copied back over the company file, as a user restores one, is what the next start reads.
TEST_F(ProgramStartTest, AfterExitTheCompanyFileAloneHoldsEveryChangeAndABackupCopiedBackIsTheBackup) {
    const int ended = test::EndedInAProcessOfItsOwn([this] {
        rt::SetEndProgramHook(nullptr);
        if (!start(true))
            return;
        auto& customers = child<frmCustomer>("mnuManageCustomers");
        addCustomer(customers, QStringLiteral("Zoe Brown"));
        typeInto([](QWidget& w) {
            auto& backup = dynamic_cast<frmBackupDba&>(w);
            click(backup.Command1);
            click(backup.Command2);
        });
        prompts().answerMsg(vb::vbOK); // "BACKUP COMPLETED!"
        main->MenuItem(QStringLiteral("mnuBackupData"))->trigger();
        addCustomer(customers, QStringLiteral("Able After"));
        prompts().answerMsg(vb::vbYes); // "This will close the application.Do you want to proceed?"
        main->MenuItem(QStringLiteral("mnuExit"))->trigger();
    });
    ASSERT_EQ(ended, 0) << "the copy did not end by its own end";

    for (const DatabaseFile& f : ProgramDatabaseFiles())
        EXPECT_FALSE(QFileInfo::exists(rt::ResolvePath(f.name) + QStringLiteral("-wal")))
            << f.name.toStdString();
    const QString company = file("JobsData\\MainData\\Db.mdb");
    const QString alone = file("Elsewhere\\Db.mdb");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(alone).absolutePath()));
    ASSERT_TRUE(QFile::copy(company, alone));
    EXPECT_EQ(customersIn(alone), (QStringList{"Able After", "Zoe Brown"}));

    const QDir backups(file("Backup"));
    const QStringList days = backups.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(days.size(), 1);
    ASSERT_TRUE(QFile::remove(company));
    ASSERT_TRUE(QFile::copy(backups.filePath(days.first() + QStringLiteral("/Db.mdb")), company));
    ASSERT_NE(start(false), nullptr);
    EXPECT_EQ(column(QStringLiteral("SELECT Name FROM tbl_AR_Customer")), QStringList{"Zoe Brown"});
}

// A copy that ends while another copy still has the company file open folds its changes into the
// file all the same: `Db.mdb` copied alone holds the customer it added, by either way out. When the
// other copy is in the middle of a read that still needs the older state, the end does not wait
// for it and loses nothing: the customer is in the file with its -wal.
TEST_F(ProgramStartTest, ACopyThatEndsWhileAnotherRunsLeavesItsChangesInTheFileItself) {
    struct Case {
        const char* name;
        bool otherReading; // the other copy holds a read open from before the first copy's changes
        bool byCloseBox;   // else File > Exit
    };
    const Case cases[] = {
        {"File > Exit", false, false},
        {"the close box", false, true},
        {"the other copy reading", true, false},
    };
    const QString company = file("JobsData\\MainData\\Db.mdb");
    const auto aloneCopy = [&] {
        const QString alone = file("Elsewhere\\Db.mdb");
        EXPECT_TRUE(QDir().mkpath(QFileInfo(alone).absolutePath()));
        EXPECT_TRUE(QFile::copy(company, alone));
        return customersIn(alone);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts as the first start on a new company file.
        for (const QString& left :
             {company, company + QStringLiteral("-wal"), company + QStringLiteral("-shm"),
              file("Dat\\first.txt"), file("Elsewhere\\Db.mdb")})
            QFile::remove(left);
        ASSERT_NO_FATAL_FAILURE(test::CopyDatabaseTemplate(MainDatabaseSchema(), company));
        // The other copy keeps the file open, as a running program does, until it is let go.
        auto other = std::make_unique<test::OtherCopy>([&] {
            auto* held = new db::Connection;
            held->Open(company);
            if (c.otherReading) {
                held->Execute(QStringLiteral("BEGIN"));
                db::Recordset rs;
                rs.Open(QStringLiteral("SELECT COUNT(*) FROM tbl_AR_Customer"), *held);
            }
            return true;
        });
        ASSERT_TRUE(other->Started());

        const int ended = test::EndedInAProcessOfItsOwn([&] {
            rt::SetEndProgramHook(nullptr);
            if (!start(true))
                return;
            auto& customers = child<frmCustomer>("mnuManageCustomers");
            addCustomer(customers, QStringLiteral("Zoe Brown"));
            prompts().answerMsg(vb::vbYes); // "This will close the application.Do you want to proceed?"
            if (c.byCloseBox)
                main->close();
            else
                main->MenuItem(QStringLiteral("mnuExit"))->trigger();
        });
        ASSERT_EQ(ended, 0) << "the copy did not end by its own end";

        if (c.otherReading) // nothing is lost: the file with its -wal holds the customer
            EXPECT_EQ(customersIn(company), QStringList{"Zoe Brown"});
        else
            EXPECT_EQ(aloneCopy(), QStringList{"Zoe Brown"});
        other.reset();
    }
}

// A company file the program may not change: a new customer's number and a changed customer's
// save are refused in the user's words, naming the file, and the editor keeps what was typed.
TEST_F(ProgramStartTest, AReadOnlyCompanyFileIsNamedAndTheEditorKeepsWhatWasTyped) {
    ASSERT_NE(start(true), nullptr);
    auto& customers = child<frmCustomer>("mnuManageCustomers");
    addCustomer(customers, QStringLiteral("Zoe Brown"));
    // SQLite refuses every write as it refuses one to a read-only file (file modes do not bind a
    // test run as root).
    CN.Execute(QStringLiteral("PRAGMA query_only = 1"));
    const QString refused =
        QStringLiteral("The company file ") + file("JobsData\\MainData\\Db.mdb") +
        QStringLiteral(" is read-only, so %1 was not saved; allow changes to it and try again");
    prompts().clear();
    prompts().answerMsg(vb::vbOK);
    customers.CommandPass(QStringLiteral("New"));

    QString kept;
    bool open = false;
    typeInto([&](QWidget& w) {
        auto& editor = dynamic_cast<frmCustomerAE&>(w);
        editor.txtEntry[2]->setFocus();
        editor.txtEntry[2]->selectAll();
        QTest::keyClicks(editor.txtEntry[2], QStringLiteral("Zoe Grey"));
        prompts().answerMsg(vb::vbOK);
        click(editor.cmdSave);
        open = editor.isVisible();
        kept = editor.txtEntry[2]->text();
        editor.done(QDialog::Rejected);
    });
    customers.CommandPass(QStringLiteral("Refresh"));
    customers.lvList->SetSelectedItem(customers.lvList->ListItems().Item(1));
    customers.CommandPass(QStringLiteral("Edit"));
    EXPECT_TRUE(open);
    EXPECT_EQ(kept, "Zoe Grey");
    EXPECT_EQ(prompts().messages(),
              (QStringList{refused.arg("the new customer's number"), refused.arg("the customer")}));
    EXPECT_EQ(prompts().shown().back().style, vb::vbExclamation);
    EXPECT_EQ(column(QStringLiteral("SELECT Name FROM tbl_AR_Customer")), QStringList{"Zoe Brown"});
}

} // namespace
