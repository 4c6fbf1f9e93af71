// Every database file of the program folder is created from nothing with the tables,
// columns, declared types and starting rows of its schema list.
#include "core/model/DatabaseFiles.h"

#include "platform/db/Connection.h"
#include "platform/db/NameCompare.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/runtime/AppPath.h"
#include "tests/support/BareSqlite.h"
#include "tests/support/FileSnapshot.h"
#include "tests/support/ProgramDatabases.h"
#include "tests/support/ProgramFolderBaseTest.h"
#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <tuple>

namespace {

struct DatabaseFilesTest : test::ProgramFolderBaseTest {
    db::Connection open(const QString& name) {
        db::Connection c;
        c.Open(rt::ResolvePath(name));
        return c;
    }
    static QStringList rows(db::Connection& c, const QString& sql) {
        db::Recordset rs;
        rs.Open(sql, c);
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.FieldCount(); ++i)
                cells.append(rs.Fields(i).Value().IsNull() ? QStringLiteral("<null>")
                                                           : rs.Fields(i).Value().Text());
            out.append(cells.join(QLatin1Char('|')));
        }
        return out;
    }
};

} // namespace

TEST_F(DatabaseFilesTest, CreatesEveryFileWithItsSchema) {
    rt::ErrorInfo error;
    ASSERT_TRUE(CreateMissingDatabases(&error)) << error.description.toStdString();
    for (const DatabaseFile& f : ProgramDatabaseFiles()) {
        SCOPED_TRACE(f.name.toStdString());
        const QFileInfo info(rt::ResolvePath(f.name));
        ASSERT_TRUE(info.isFile());
        EXPECT_EQ(info.permissions() &
                      (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                  0);
        db::Connection c = open(f.name);
        EXPECT_EQ(rows(c, QStringLiteral("SELECT user_version FROM pragma_user_version")),
                  QStringList{QString::number(f.schema->Version())});
        // The tables of the first version and of every step, with the columns the steps add.
        QList<db::TableDef> tables = f.schema->tables;
        for (const db::SchemaStep& step : f.schema->steps)
            tables += step.tables;
        for (const db::SchemaStep& step : f.schema->steps)
            for (const db::AddedColumn& added : step.columns)
                for (db::TableDef& t : tables)
                    if (t.name == added.table)
                        t.columns.append(added.column);
        QStringList expectedTables;
        for (const db::TableDef& t : tables) {
            expectedTables.append(t.name);
            QStringList expected;
            for (const db::ColumnDef& col : t.columns)
                expected.append(
                    QStringLiteral("%1|%2|%3")
                        .arg(col.name, db::DeclaredTypeName(col.kind))
                        .arg(col.kind == db::ColumnKind::Key || col.kind == db::ColumnKind::TextKey));
            EXPECT_EQ(
                rows(c, QStringLiteral("SELECT name, type, pk FROM pragma_table_info('%1')").arg(t.name)),
                expected)
                << t.name.toStdString();
        }
        expectedTables.sort(Qt::CaseInsensitive);
        EXPECT_EQ(
            rows(c, QStringLiteral(
                        "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name COLLATE NOCASE")),
            expectedTables);
        // Read as any SQLite tool reads them, with nothing of the program's registered.
        test::BareSqlite bare(rt::ResolvePath(f.name));
        EXPECT_EQ(bare.Run(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
        for (const db::ViewDef& v : f.schema->views)
            EXPECT_EQ(bare.Run(QStringLiteral("SELECT COUNT(*) FROM %1").arg(v.name)), QStringList{"0"})
                << v.name.toStdString();
    }
}

// Counted from the column lists every window reads and writes; a column missing from
// (or added to) a schema list shows here.
TEST_F(DatabaseFilesTest, MainDatabaseHasEveryTableAndColumn) {
    const QMap<QString, int> columns = {{"TBL_GENERATOR", 2},
                                        {"TBL_BUSINESS_INFO", 15},
                                        {"tbl_SM_Users", 10},
                                        {"REG", 9},
                                        {"tbl_AR_Customer", 32},
                                        {"tbl_AR_Curtains", 65},
                                        {"tbl_IC_Status", 7},
                                        {"tbl_AR_PDCManager", 11},
                                        {"tbl_AR_FittingManager", 11},
                                        {"tbl_AP_Database1", 16},
                                        {"tbl_AR_Invoice", 26},
                                        {"tbl_AR_PaymentAccounts", 16},
                                        {"tbl_AR_Salesman", 15},
                                        {"tbl_SM_BankList", 6},
                                        {"tbl_SM_ZipCodeList", 3},
                                        {"tbl_AR_Products", 45},
                                        {"tbl_IC_Category", 7},
                                        {"tbl_AP_Supplier", 31},
                                        {"SuppliersPaymentAccounts", 20},
                                        {"tbl_AR_StockOnOrder", 15},
                                        {"tbl_IC_Book", 14}};
    QMap<QString, int> actual;
    for (const db::TableDef& t : MainDatabaseSchema().tables)
        actual.insert(t.name, int(t.columns.size()));
    EXPECT_EQ(actual, columns);
    EXPECT_EQ(PriceBookSchema().tables.value(1).columns.size(), 41);
    EXPECT_EQ(ScheduleSchema().tables.value(0).columns.size(), 18);
}

TEST_F(DatabaseFilesTest, NewFilesHoldTheirStartingRows) {
    ASSERT_TRUE(CreateMissingDatabases());
    for (const char* name : {"JobsData\\MainData\\Db.mdb", "veltoradata\\Db.mdb"}) {
        SCOPED_TRACE(name);
        db::Connection c = open(QString::fromLatin1(name));
        const QStringList counters = rows(c, QStringLiteral("SELECT TableName, NextNo FROM TBL_GENERATOR"));
        EXPECT_EQ(counters.size(), 17);
        EXPECT_TRUE(counters.contains(QStringLiteral("YourCode|1")));
        EXPECT_TRUE(counters.contains(QStringLiteral("tbl_IC_Category|2"))); // after the shipped "NEW"
        // Empty business details but the currency symbol (Ext2, the last column).
        EXPECT_EQ(rows(c, QStringLiteral("SELECT * FROM TBL_BUSINESS_INFO")),
                  QStringList{QStringLiteral("||||||||||||||£")});
        EXPECT_EQ(rows(c, QStringLiteral("SELECT PK, CategoryName FROM tbl_IC_Category")),
                  QStringList{QStringLiteral("1|NEW")});
        for (const char* empty : {"tbl_SM_Users", "REG", "tbl_IC_Status", "tbl_AR_Customer"})
            EXPECT_TRUE(rows(c, QStringLiteral("SELECT * FROM %1").arg(QLatin1String(empty))).isEmpty())
                << empty;
    }
    db::Connection freg = open(QStringLiteral("Dat\\Freg.mdb"));
    EXPECT_EQ(rows(freg, QStringLiteral("SELECT memo FROM TBL_BUSINESS_INFO")), QStringList{QString()});
    db::Connection lock = open(QStringLiteral("Dat\\Vsecurity.mdb"));
    EXPECT_TRUE(rows(lock, QStringLiteral("SELECT * FROM Security")).isEmpty());
}

TEST_F(DatabaseFilesTest, LeavesExistingFilesAlone) {
    ASSERT_TRUE(CreateMissingDatabases());
    {
        db::Connection c = open(QStringLiteral("JobsData\\MainData\\Db.mdb"));
        c.Execute(QStringLiteral("UPDATE TBL_GENERATOR SET NextNo = 41 WHERE TableName = 'tbl_AR_Customer'"));
    }
    QFile::remove(rt::ResolvePath(QStringLiteral("Data\\staff.mdb")));
    ASSERT_TRUE(CreateMissingDatabases());
    db::Connection c = open(QStringLiteral("JobsData\\MainData\\Db.mdb"));
    EXPECT_EQ(rows(c, QStringLiteral("SELECT NextNo FROM TBL_GENERATOR WHERE TableName = 'tbl_AR_Customer'")),
              QStringList{QStringLiteral("41")});
    EXPECT_EQ(rows(c, QStringLiteral("SELECT COUNT(*) FROM TBL_GENERATOR")),
              QStringList{QStringLiteral("17")});
    EXPECT_TRUE(QFileInfo::exists(rt::ResolvePath(QStringLiteral("Data\\staff.mdb"))));
}

TEST_F(DatabaseFilesTest, AFailedCreationLeavesNoFile) {
    db::SchemaDef broken = StaffSchema();
    broken.rows.append({QStringLiteral("tbl_AR_Salesman"), {QStringLiteral("NoSuchColumn")}, {1}});
    const QString file = path(QStringLiteral("Data/broken.mdb"));
    rt::ErrorInfo error;
    EXPECT_FALSE(db::CreateDatabase(file, broken, &error));
    EXPECT_FALSE(error.description.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(file));

    QFile notADatabase(path(QStringLiteral("old.mdb")));
    ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
    notADatabase.write(QByteArray(2048, '\x01'));
    notADatabase.close();
    EXPECT_FALSE(db::CreateDatabase(notADatabase.fileName(), StaffSchema(), &error));
    EXPECT_EQ(QFileInfo(notADatabase.fileName()).size(), 2048); // someone's file is never touched
}

// Files made by the first version gain what a later one adds, at the next start; the
// other kinds of file stay as they are.
TEST_F(DatabaseFilesTest, FilesOfTheFirstVersionGainATableALaterVersionAdds) {
    ASSERT_TRUE(CreateMissingDatabases());
    const QStringList mainFiles = {QStringLiteral("JobsData\\MainData\\Db.mdb"),
                                   QStringLiteral("veltoradata\\Db.mdb")};
    for (const QString& name : mainFiles) {
        db::Connection c = open(name);
        c.Execute(QStringLiteral("INSERT INTO tbl_AR_Customer (PK, CustomerID) VALUES (1, 'C00001')"));
    }
    const test::ScopedSchemaSteps later(MainDatabaseSchema(), {test::TestMainStep()});
    rt::ErrorInfo error;
    ASSERT_TRUE(CreateMissingDatabases(&error)) << error.description.toStdString();
    for (const DatabaseFile& f : ProgramDatabaseFiles()) {
        SCOPED_TRACE(f.name.toStdString());
        db::Connection c = open(f.name);
        const bool isMain = mainFiles.contains(f.name);
        EXPECT_EQ(rows(c, QStringLiteral("SELECT user_version FROM pragma_user_version")),
                  QStringList{QString::number(f.schema->Version())});
        if (!isMain)
            continue;
        EXPECT_TRUE(rows(c, QStringLiteral("SELECT * FROM tbl_Test_Added")).isEmpty());
        EXPECT_EQ(rows(c, QStringLiteral("SELECT CustomerID, TestNote FROM tbl_AR_Customer")),
                  QStringList{QStringLiteral("C00001|<null>")});
    }
}

// A file of the versions that indexed codes in a name collation of the program's own (the main
// file's 7, the day book's 4) needs the program to be checked. Opened by a program that registers
// no such collation, it loses those indexes and keeps its rows, a row another program added
// without a key among them, which gets its key: any SQLite connection checks it whole.
TEST_F(DatabaseFilesTest, AFileIndexedInTheProgramsOwnCollationIsUpgradedToPlainKeys) {
    struct Old {
        const char* name;
        const db::SchemaDef* schema;
        int steps;       // the steps of its version
        const char* row; // added by another program
        const char* key; // the key of that row's name, and what it is
        const char* keyed;
    };
    const Old olds[] = {
        {"JobsData\\MainData\\Db.mdb", &MainDatabaseSchema(), 6,
         "INSERT INTO tbl_AP_Supplier (PK, SupplierID, Name) VALUES (1, 'SUP-00001', ' ÉTOILE Fabrics')",
         "SELECT NameKey FROM tbl_AP_Supplier", "étoile fabrics"},
        {"Data\\schedule.mdb", &ScheduleSchema(), 3,
         "INSERT INTO appointments (MI, School) VALUES ('2026-12-16 SM-00001', '2026-12-16 SM-0000110:30')",
         "SELECT MIKey FROM appointments", "sm-00001"},
    };
    for (const Old& old : olds) {
        SCOPED_TRACE(old.name);
        db::SchemaDef before = *old.schema;
        before.steps = before.steps.first(old.steps);
        before.keyedNames.clear();
        const QString file = rt::ResolvePath(QString::fromLatin1(old.name));
        ASSERT_TRUE(db::CreateDatabase(file, before));
        {
            // The collation as that program had it, and the indexes it built again in it.
            test::BareSqlite made(file);
            sqlite3_create_collation_v2(
                made.handle(), "NAMECASE", SQLITE_UTF8, nullptr,
                [](void*, int aBytes, const void* a, int bBytes, const void* b) {
                    return QString::fromUtf8(static_cast<const char*>(a), aBytes)
                        .compare(QString::fromUtf8(static_cast<const char*>(b), bBytes), Qt::CaseInsensitive);
                },
                nullptr);
            const QStringList indexes =
                made.Run(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND sql LIKE "
                                        "'%COLLATE NOCASE)' AND (name LIKE '%\\_Trimmed' ESCAPE '\\' OR "
                                        "name LIKE '%\\_Staff' ESCAPE '\\')"));
            EXPECT_EQ(indexes.size(),
                      QString::fromLatin1(old.name).startsWith(QLatin1String("Data")) ? 2 : 18);
            for (const QString& index : indexes) {
                const QString sql =
                    made.Run(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(index))
                        .value(0);
                EXPECT_EQ(made.Run(QStringLiteral("DROP INDEX %1; %2")
                                       .arg(index, QString(sql).replace(QLatin1String("COLLATE NOCASE)"),
                                                                        QLatin1String("COLLATE NAMECASE)")))),
                          QStringList());
            }
            EXPECT_EQ(made.Run(QStringLiteral("PRAGMA user_version = %1; %2")
                                   .arg(before.Version())
                                   .arg(QString::fromUtf8(old.row))),
                      QStringList());
        }
        EXPECT_TRUE(test::BareSqlite(file)
                        .Run(QStringLiteral("PRAGMA integrity_check"))
                        .value(0)
                        .startsWith(QLatin1String("error: no such collation sequence: NAMECASE")));

        db::Connection c;
        rt::ErrorInfo error;
        ASSERT_TRUE(db::OpenDatabase(c, file, *old.schema, &error)) << error.description.toStdString();
        c.Close();
        test::BareSqlite bare(file);
        EXPECT_EQ(bare.Run(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
        EXPECT_EQ(bare.Run(QStringLiteral("SELECT name FROM sqlite_master WHERE sql LIKE '%NAMECASE%'")),
                  QStringList());
        EXPECT_EQ(bare.Run(QString::fromLatin1(old.key)), QStringList{QString::fromUtf8(old.keyed)});
        EXPECT_EQ(bare.Run(QStringLiteral("PRAGMA user_version")),
                  QStringList{QString::number(old.schema->Version())});
    }
}

// The fold that made a file's keys is kept in it: keys another fold made are made again when the
// file is opened, and a row without a key gets one, whatever the fold.
TEST_F(DatabaseFilesTest, KeysAreMadeAgainWhenTheFoldChanges) {
    const struct {
        const char* what;
        const char* fold; // kept in the file; nullptr: this program's
        const char* key;  // stored; nullptr: none
        const char* keyed;
    } cases[] = {
        {"another fold", "an older fold", "Étoile Fabrics", "étoile fabrics"},
        {"this fold, no key", nullptr, nullptr, "étoile fabrics"},
        {"this fold", nullptr, "kept as it is", "kept as it is"},
    };
    const QString file = rt::ResolvePath(QStringLiteral("JobsData\\MainData\\Db.mdb"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file);
        ASSERT_TRUE(CreateMissingDatabases());
        {
            test::BareSqlite other(file);
            EXPECT_EQ(other.Run(QStringLiteral("SELECT Fold FROM NameKeys")), QStringList{db::NameFold()});
            const QString fold = c.fold ? QString::fromUtf8(c.fold) : db::NameFold();
            const QString key =
                c.key ? QStringLiteral("'%1'").arg(QString::fromUtf8(c.key)) : QStringLiteral("NULL");
            EXPECT_EQ(other.Run(QStringLiteral("UPDATE NameKeys SET Fold = '%1'; INSERT INTO tbl_AP_Supplier "
                                               "(PK, SupplierID, Name, NameKey) VALUES (1, 'SUP-00001', "
                                               "'Étoile Fabrics', %2)")
                                    .arg(fold, key)),
                      QStringList());
        }
        ASSERT_TRUE(CreateMissingDatabases());
        test::BareSqlite bare(file);
        EXPECT_EQ(bare.Run(QStringLiteral("SELECT NameKey, SupplierIDKey FROM tbl_AP_Supplier")),
                  QStringList{QString::fromUtf8(c.keyed) + QStringLiteral("|sup-00001")});
        EXPECT_EQ(bare.Run(QStringLiteral("SELECT Fold FROM NameKeys")), QStringList{db::NameFold()});
        EXPECT_EQ(
            bare.Run(QStringLiteral("SELECT COUNT(*) FROM tbl_IC_Category WHERE CategoryNameKey = 'new'")),
            QStringList{"1"});
    }
}

// Every column compared as a name keeps its key (db::KeyedName): each side of a relation that its
// file holds, and each name no two records may share; the keys of the day book's day keys are of
// the staff code in them.
TEST_F(DatabaseFilesTest, EveryComparedColumnIsAKeyedName) {
    for (const DatabaseFile& f : ProgramDatabaseFiles()) {
        SCOPED_TRACE(f.name.toStdString());
        QStringList tables;
        for (const db::TableDef& t : f.schema->tables)
            tables << t.name;
        const auto keyed = [&](const QString& table, const QString& column, int codeAt) {
            if (!tables.contains(table))
                return true;
            for (const db::KeyedName& n : f.schema->keyedNames)
                if (n.table == table && n.column == column && n.codeAt == codeAt)
                    return true;
            return false;
        };
        for (const db::Relation& r : f.schema->relations) {
            EXPECT_TRUE(r.lineField >= 0 || keyed(r.table, r.column, r.codeAt)) << r.table.toStdString();
            EXPECT_TRUE(keyed(r.parent, r.parentColumn, 0)) << r.parent.toStdString();
        }
        for (const db::UniqueName& u : f.schema->uniqueNames)
            EXPECT_TRUE(keyed(u.table, u.column, 0)) << u.table.toStdString();
    }
}

// A main file of the first version, made before the lists read by page, gains the
// indexes their sort orders need and keeps its rows.
TEST_F(DatabaseFilesTest, AFirstVersionMainFileGainsTheListIndexes) {
    db::SchemaDef first = MainDatabaseSchema();
    first.steps.clear();
    first.keyedNames.clear();
    const QString main = rt::ResolvePath(QStringLiteral("JobsData\\MainData\\Db.mdb"));
    ASSERT_TRUE(db::CreateDatabase(main, first));
    open(QStringLiteral("JobsData\\MainData\\Db.mdb"))
        .Execute(
            QStringLiteral("INSERT INTO tbl_AR_Customer (PK, CustomerID, Name) VALUES (1, 'C00001', 'Ann')"));
    rt::ErrorInfo error;
    ASSERT_TRUE(CreateMissingDatabases(&error)) << error.description.toStdString();
    db::Connection c = open(QStringLiteral("JobsData\\MainData\\Db.mdb"));
    EXPECT_EQ(rows(c, QStringLiteral("SELECT user_version FROM pragma_user_version")),
              QStringList{QString::number(MainDatabaseSchema().Version())});
    EXPECT_EQ(
        rows(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx%' "
                               "ORDER BY name")),
        (QStringList{"idx_AP_Supplier_Name",
                     "idx_AP_Supplier_SupplierID",
                     "idx_AR_Curtains_CusID",
                     "idx_AR_Curtains_OrderID",
                     "idx_AR_Customer_CustomerID",
                     "idx_AR_Customer_Name",
                     "idx_AR_Customer_StatusName",
                     "idx_AR_FittingManager_DateDue",
                     "idx_AR_Invoice_CustomersID",
                     "idx_AR_PDCManager_DateDue",
                     "idx_AR_PaymentAccounts_CustomersID",
                     "idx_AR_PaymentAccounts_OrderID",
                     "idx_AR_Products_BookName",
                     "idx_AR_Products_Category",
                     "idx_AR_Products_SName",
                     "idx_AR_Salesman_Name",
                     "idx_AR_StockOnOrder_Reference",
                     "idx_AR_StockOnOrder_SuppliersName",
                     "idx_IC_Book_BookName",
                     "idx_IC_Book_SuppliersName",
                     "idx_IC_Category_CategoryName",
                     "idx_IC_Status_StatusName",
                     "idx_SuppliersPaymentAccounts_SuppliersID",
                     "idx_SuppliersPaymentAccounts_SuppliersIDKey",
                     "idx_tbl_AP_Supplier_NameKey",
                     "idx_tbl_AP_Supplier_SupplierIDKey",
                     "idx_tbl_AR_Curtains_CusIDKey",
                     "idx_tbl_AR_Curtains_OrderIDKey",
                     "idx_tbl_AR_Customer_CustomerIDKey",
                     "idx_tbl_AR_Invoice_CustomersIDKey",
                     "idx_tbl_AR_PaymentAccounts_CustomersIDKey",
                     "idx_tbl_AR_PaymentAccounts_OrderIDKey",
                     "idx_tbl_AR_Products_BookNameKey",
                     "idx_tbl_AR_Products_CategoryKey",
                     "idx_tbl_AR_Products_ProductNameCodeKey",
                     "idx_tbl_AR_Products_SNameKey",
                     "idx_tbl_AR_Salesman_SalesmanIDKey",
                     "idx_tbl_AR_StockOnOrder_ReferenceKey",
                     "idx_tbl_AR_StockOnOrder_SuppliersNameKey",
                     "idx_tbl_IC_Book_BookNameKey",
                     "idx_tbl_IC_Book_SuppliersNameKey",
                     "idx_tbl_IC_Category_CategoryNameKey"}));
    EXPECT_EQ(rows(c, QStringLiteral("SELECT Name FROM tbl_AR_Customer")), QStringList{"Ann"});
}

// A file made by a newer version, or one that is no database, is left as it was. A newer
// file is named as an existing file and stops the start when the start-up itself opens it.
// One that is no database is named too, unless the start-up opens it itself: that opening
// offers Retry.
TEST_F(DatabaseFilesTest, AFileThatCannotBeOpenedIsReportedAndLeftUntouched) {
    struct Case {
        const char* name;
        bool newer; // else a text file
        bool reported;
        bool cannotStart;
    };
    const Case cases[] = {
        {"Data\\staff.mdb", true, true, false},
        {"JobsData\\MainData\\Db.mdb", true, true, true},
        {"Dat\\Freg.mdb", true, true, true},
        {"Data\\staff.mdb", false, true, false},
        {"JobsData\\MainData\\Db.mdb", false, false, false},
        {"Dat\\Freg.mdb", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(c.newer ? "newer" : "text");
        const QString name = QString::fromLatin1(c.name);
        const QString file = rt::ResolvePath(name);
        ASSERT_TRUE(CreateMissingDatabases());
        if (c.newer) {
            open(name).Execute(QStringLiteral("PRAGMA user_version = 99"));
        } else {
            QFile text(file);
            ASSERT_TRUE(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
            text.write("not a database\n");
        }
        const test::FileSnapshot before = test::FileSnapshot::Of(file);
        rt::ErrorInfo error;
        bool cannotStart = !c.cannotStart;
        EXPECT_EQ(CreateMissingDatabases(&error, &cannotStart), !c.reported);
        EXPECT_EQ(cannotStart, c.cannotStart);
        const QString why = c.newer ? QStringLiteral("The database file '%1' was made by a newer version of "
                                                     "the program")
                                    : QStringLiteral("Cannot open '%1': file is not a database");
        EXPECT_EQ(
            error.description.startsWith(name + QStringLiteral(" could not be opened: ") + why.arg(file)),
            c.reported)
            << error.description.toStdString();
        if (c.newer) {
            EXPECT_TRUE(error.description.endsWith(QStringLiteral("It has been left unchanged.")));
        }
        EXPECT_EQ(error.description.count(QLatin1Char('\n')), 0); // the other files are fine
        EXPECT_EQ(test::FileSnapshot::Of(file), before);
        ASSERT_TRUE(QFile::remove(file)); // made anew for the next case
    }
}

// The list windows read one page at a time; each of their sort orders must come from an
// index, or every page would sort the whole table.
TEST_F(DatabaseFilesTest, ListSortOrdersReadFromAnIndex) {
    ASSERT_TRUE(CreateMissingDatabases());
    db::Connection c = open(QStringLiteral("JobsData\\MainData\\Db.mdb"));
    const char* statements[] = {
        "SELECT CustomerID, Name, PK FROM tbl_AR_Customer ORDER BY Name ASC LIMIT 75 OFFSET 75",
        "SELECT CustomerID, Name, PK FROM tbl_AR_Customer WHERE Status='New' ORDER BY Name ASC LIMIT 75",
        "SELECT CustomerID, Name, PK FROM tbl_AR_Customer WHERE Balance>0 ORDER BY Name ASC LIMIT 200",
        "SELECT StatusName, Description, PK FROM tbl_IC_Status ORDER BY StatusName ASC LIMIT 75",
    };
    for (const char* sql : statements) {
        const QString plan =
            rows(c, QStringLiteral("EXPLAIN QUERY PLAN ") + QString::fromLatin1(sql)).join(QLatin1Char('\n'));
        EXPECT_TRUE(plan.contains(QLatin1String("INDEX"))) << sql << "\n" << plan.toStdString();
        EXPECT_FALSE(plan.contains(QLatin1String("TEMP B-TREE"))) << sql << "\n" << plan.toStdString();
    }
}

// A delete looks for the rows that use a record, and a write for the record a code names, on
// every declared relation: each must find them by index, or a delete would read the whole
// table of jobs or payments.
TEST_F(DatabaseFilesTest, RelationChecksReadFromAnIndex) {
    ASSERT_TRUE(CreateMissingDatabases());
    db::Connection c = open(QStringLiteral("JobsData\\MainData\\Db.mdb"));
    ASSERT_FALSE(MainDatabaseSchema().relations.isEmpty());
    for (const db::Relation& r : MainDatabaseSchema().relations) {
        SCOPED_TRACE((r.table + QLatin1Char('.') + r.column).toStdString());
        // Lines are looked into only when their record is renamed.
        if (r.lineField >= 0)
            continue;
        // A relation across files reads the using rows in their own file, by the codes read here.
        const bool across = !r.file.isEmpty();
        db::Connection users = across ? open(r.file) : c;
        const QString code = db::KeyColumn(r.column);
        const QString using_ = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IN (%3) AND %2 <> ''")
                                   .arg(r.table, code,
                                        across ? QStringLiteral("'x'")
                                               : QStringLiteral("SELECT %1 FROM %2 WHERE PK = 1")
                                                     .arg(db::KeyColumn(r.parentColumn), r.parent));
        const QString parent = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = 'x' LIMIT 1")
                                   .arg(r.parent, db::KeyColumn(r.parentColumn));
        for (auto [conn, sql, table] :
             {std::tuple{users, using_, r.table}, std::tuple{c, parent, r.parent}}) {
            const QString plan =
                rows(conn, QStringLiteral("EXPLAIN QUERY PLAN ") + sql).join(QLatin1Char('\n'));
            EXPECT_TRUE(plan.contains(QStringLiteral("SEARCH %1 USING").arg(table)) &&
                        plan.contains(QLatin1String("INDEX")))
                << sql.toStdString() << "\n"
                << plan.toStdString();
        }
    }
}
