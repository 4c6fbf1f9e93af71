#include "jobs/model/JobStore.h"
#include "core/model/Values.h"
#include "platform/files/Ini.h"
#include "tests/support/JobRows.h"
#include "tests/support/ModelDatabaseTest.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

class JobStoreTest : public test::ModelDatabaseTest, protected test::JobRows {
protected:
    // The value of its own a written text column holds.
    static QString ownValue(const char* column) { return QStringLiteral("v-") + QLatin1String(column); }
    // The figure of its own a money or rate column holds.
    static HeldFigure ownFigure(JobRecord::Figure JobRecord::*member) {
        return HeldNumber(double(JobStore::ColumnOf(member).size()) + 0.5, JobStore::KindOf(member));
    }
    // A job whose every written column holds a value of its own.
    static JobRecord everyColumn(int pk) {
        JobRecord r;
        r.pk = pk;
        r.orderID = JobStore::OrderID(pk);
        r.created = QStringLiteral("14-Dec-2026");
        for (const JobColumn& c : kJobColumns)
            if (c.written)
                r.*c.member = ownValue(c.name);
        for (const JobFigure& f : kJobFigures)
            r.*f.member = ownFigure(f.member);
        r.completed = true;
        r.lost = false;
        r.live = false;
        return r;
    }
};

TEST_F(JobStoreTest, ANewJobWritesEveryColumnItsKeyAndWhoAddedIt) {
    // The customer the job's own value names: a job names one that is there.
    CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Customer (PK, CustomerID) VALUES (1, ?)"),
               {ownValue("CusID")});
    JobStore store;
    ASSERT_TRUE(store.Open(12));
    ASSERT_EQ(store.Save(everyColumn(12), true, 3).status, SaveStatus::Saved);
    for (const JobColumn& c : kJobColumns) {
        if (c.written) {
            EXPECT_EQ(job(12, QStringLiteral("\"%1\"").arg(QLatin1String(c.name))), ownValue(c.name))
                << c.name;
        }
    }
    // Money as "#,##0.00", a rate as few places as it needs: "Ext20" holds 5.5, "Lock" 4.50.
    for (const JobFigure& f : kJobFigures)
        EXPECT_EQ(job(12, QStringLiteral("\"%1\"").arg(QLatin1String(f.name))),
                  ownFigure(f.member).Value().value().Text())
            << f.name;
    EXPECT_EQ(job(12, "Ext20 || '|' || Lock"), "5.5|4.50");
    EXPECT_EQ(job(12, "OrderID || '/' || Created || '/' || AddedByFK"), "OR-00012/14-Dec-2026/3");
    EXPECT_EQ(job(12, "Ext19 || '/' || Ext18 || '/' || Ext17"), "-1/0/0");
    EXPECT_EQ(job(12, "date(DateAdded)"), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(job(12, "DateModified"), "<null>");
    EXPECT_EQ(job(12, "LastUserFK"), "<null>");
    // Kept by other windows: a save never writes them.
    EXPECT_EQ(job(12, "TrackSize || \"Drop\""), "<null>");
}

// A money or rate column is read as a figure of the schema's kind. What is no such figure is
// neither read as 0 nor written over: the record keeps its text apart and holds no figure for
// it; a save of the record's other columns keeps that text as stored, and the store would
// refuse the text by the column were it written.
TEST_F(JobStoreTest, AStoredFigureIsReadAsAValueAndOneThatIsNoneIsKeptApart) {
    const struct {
        const char* column;
        db::Variant stored;
        const char* figure;  // the value's text; nullptr: none
        const char* refusal; // the store's for the text; nullptr: the column then holds `figure`
    } cases[] = {
        {"TotalPrice", QStringLiteral("1,250.00"), "1,250.00", nullptr},
        {"Balance", QStringLiteral("-1250.5"), "-1,250.50", nullptr},
        {"Ext20", QStringLiteral("17.5%"), "17.5", nullptr}, // a rate as it is written
        {"Ext20", QStringLiteral(""), "0", nullptr},
        {"Ext20", 20, "20", nullptr},
        {"Ext12", QStringLiteral("abc"), nullptr,
         "The amount in \"Ext12\" must be a number: \"abc\" cannot be used."},
        {"Ext20", QStringLiteral("1e400"), nullptr,
         "The rate in \"Ext20\" must be a number from 0 to 100: \"1e400\" cannot be used."},
        {"Ext20", QStringLiteral("101"), nullptr,
         "The rate in \"Ext20\" must be a number from 0 to 100: \"101\" cannot be used."},
        {"Lock", QStringLiteral("17.5%"), nullptr,
         "The amount in \"Lock\" must be a number: \"17.5%\" cannot be used."},
        {"Lock", QStringLiteral("-1"), nullptr,
         "The amount in \"Lock\" must be a number of 0 or more: \"-1\" cannot be used."},
        {"Payments", QStringLiteral("1e13"), nullptr,
         "The amount in \"Payments\" must be a number from -1,000,000,000,000.00 to 1,000,000,000,000.00: "
         "\"1e13\" cannot be used."},
        {"AmountQuick5", QStringLiteral("1,0,0"), nullptr,
         "The amount in \"AmountQuick5\" must be a number: \"1,0,0\" cannot be used."},
    };
    int pk = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.stored.Text().toStdString());
        addJob(++pk, "Smith");
        setJob(pk, c.column, c.stored);
        const QString before = job(pk, QStringLiteral("\"%1\"").arg(QLatin1String(c.column)));
        JobStore store;
        ASSERT_TRUE(store.Open(pk));
        std::optional<JobRecord> r = store.Read();
        ASSERT_TRUE(r);
        JobRecord::Figure JobRecord::*member = nullptr;
        for (const JobFigure& f : kJobFigures)
            if (qstrcmp(f.name, c.column) == 0)
                member = f.member;
        ASSERT_NE(member, nullptr);
        const JobRecord::Figure& read = (*r).*member;
        EXPECT_EQ(read.Value() ? read.Value()->Text().toStdString() : "<none>",
                  c.figure ? c.figure : "<none>");
        EXPECT_EQ(read.Unread() ? read.UnreadText() : QStringLiteral("<read>"),
                  c.figure ? QStringLiteral("<read>") : c.stored.Text());

        r->name = QStringLiteral("Smyth");
        const SaveResult result = store.Save(*r, false, 3);
        EXPECT_EQ(result.status, SaveStatus::Saved) << result.error.description.toStdString();
        EXPECT_EQ(job(pk, QStringLiteral("Name || '|' || \"%1\"").arg(QLatin1String(c.column))),
                  QStringLiteral("Smyth|") + (c.figure ? QString::fromLatin1(c.figure) : before));
        const FigureColumn column{
            QLatin1String(c.column),
            FigureKindOf(QStringLiteral("tbl_AR_Curtains"), QLatin1String(c.column)).value()};
        EXPECT_EQ(StoredFigureRefusal(column, c.stored),
                  c.refusal ? QString::fromLatin1(c.refusal) : QString());
    }
}

// A column the record holds no figure for keeps what it holds: Null stays Null.
TEST_F(JobStoreTest, AFigureTheRecordDoesNotHoldIsNotWritten) {
    addJob(7, "Smith", "15.00");
    setJob(7, "Ext20", db::Variant());
    JobStore store;
    ASSERT_TRUE(store.Open(7));
    std::optional<JobRecord> r = store.Read();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->vatRate.Empty());
    for (const JobFigure& f : kJobFigures)
        EXPECT_FALSE(((*r).*f.member).Unread()) << f.name;
    r->totalPrice = HeldFigure();
    ASSERT_EQ(store.Save(*r, false, 3).status, SaveStatus::Saved);
    EXPECT_EQ(job(7, "TotalPrice || '|' || ifnull(Ext20, '<null>')"), "15.00|<null>");
}

TEST_F(JobStoreTest, AnEditKeepsWhatOnlyANewJobWritesAndWhatOtherWindowsKeep) {
    CN.Execute(
        "INSERT INTO tbl_AR_Curtains (PK, OrderID, Created, DateAdded, AddedByFK, TrackSize, \"Drop\", "
        "Name) VALUES (5, 'OR-00005', '01-Jan-2020', '2020-01-01 10:00:00', 2, '120', '90', 'Ann')");
    JobStore store;
    ASSERT_TRUE(store.Open(5));
    std::optional<JobRecord> r = store.Read();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->trackSize.value_or(QString()), "120");
    r->name = "Anne";
    r->orderID = "OR-99999";
    r->created = "02-Feb-2022";
    ASSERT_EQ(store.Save(*r, false, 4).status, SaveStatus::Saved);
    EXPECT_EQ(job(5, "Name || '/' || OrderID || '/' || Created || '/' || DateAdded || '/' || AddedByFK"),
              "Anne/OR-00005/01-Jan-2020/2020-01-01 10:00:00/2");
    EXPECT_EQ(job(5, "TrackSize || '/' || \"Drop\""), "120/90");
    EXPECT_EQ(job(5, "LastUserFK || '/' || date(DateModified)"),
              "4/" + QDate::currentDate().toString(Qt::ISODate));
}

TEST_F(JobStoreTest, ANullColumnIsLeftOutOfTheRecordAndTheFlagsReadAsBooleans) {
    addJob(7, "Smith");
    setJob(7, "Name", db::Variant());
    setJob(7, "Ext19", -1);
    JobStore store;
    ASSERT_TRUE(store.Open(7));
    const std::optional<JobRecord> r = store.Read();
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->name);
    EXPECT_EQ(r->status.value_or(QString()), "JOB LIVE");
    EXPECT_EQ(r->completed, std::optional<bool>(true));
    EXPECT_EQ(r->live, std::nullopt);
}

TEST_F(JobStoreTest, ARowChangedByAnotherUserSinceItWasReadIsAConflict) {
    addJob(7, "Smith");
    JobStore store;
    ASSERT_TRUE(store.Open(7));
    std::optional<JobRecord> r = store.Read();
    db::Connection other;
    other.Open(DbPath);
    other.Execute("UPDATE tbl_AR_Curtains SET Name = 'Jones' WHERE PK = 7");
    r->name = "Smyth";
    EXPECT_EQ(store.Save(*r, false, 1).status, SaveStatus::Conflict);
    EXPECT_EQ(job(7, "Name"), "Jones");
}

// The Posted mark is the sales documents': MarkPosted alone sets and clears it, and the
// job's own save leaves it as it stands, whatever the record says.
TEST_F(JobStoreTest, TheJobsSaveLeavesThePostedMarkToTheSalesDocuments) {
    addJob(7, "Smith", "0.00", QStringLiteral("Y"));
    JobStore store;
    ASSERT_TRUE(store.Open(7));
    std::optional<JobRecord> r = store.Read();
    ASSERT_EQ(r->posted, "Y");
    r->posted = "N";
    r->name = "Smyth";
    const SaveResult saved = store.Save(*r, false, 1);
    EXPECT_EQ(saved.status, SaveStatus::Saved) << saved.error.description.toStdString();
    EXPECT_EQ(job(7, "Name || '|' || Posted"), "Smyth|Y");

    rt::ErrorInfo error;
    ASSERT_TRUE(JobStore::MarkPosted(7, false, &error)) << error.description.toStdString();
    EXPECT_EQ(job(7, "Posted"), "N");
    ASSERT_TRUE(JobStore::MarkPosted(7, true));
    EXPECT_EQ(job(7, "Posted"), "Y");
}

// A column listed twice, or two columns sharing a member, would save one box's text
// under the wrong column.
TEST(JobColumnsTest, EachColumnHasANameAndAMemberOfItsOwn) {
    QSet<QString> names;
    // The text columns, then the figure columns, each list's members apart.
    const auto checkApart = [&names](const auto& columns) {
        std::vector<decltype(std::begin(columns)->member)> members;
        for (const auto& c : columns) {
            EXPECT_FALSE(names.contains(QLatin1String(c.name))) << c.name;
            EXPECT_EQ(std::count(members.begin(), members.end(), c.member), 0) << c.name;
            names.insert(QLatin1String(c.name));
            members.push_back(c.member);
        }
    };
    checkApart(kJobColumns);
    checkApart(kJobFigures);
}

// Every money and rate column the schema marks on the job is a figure of the record, so none is
// read or written as a text.
TEST(JobColumnsTest, EveryFigureColumnOfTheJobIsHeldAsAFigure) {
    QStringList held;
    for (const JobFigure& f : kJobFigures)
        held << QString::fromLatin1(f.name);
    for (const FigureColumn& c : FigureColumns(QStringLiteral("tbl_AR_Curtains")))
        EXPECT_TRUE(held.contains(c.column)) << c.column.toStdString();
    EXPECT_EQ(held.size(), FigureColumns(QStringLiteral("tbl_AR_Curtains")).size());
}

TEST_F(JobStoreTest, OnlyAJobPostedToAnInvoiceIsRefusedForDeleting) {
    struct Case {
        db::Variant posted;
        bool allowed;
    };
    for (const Case& c :
         {Case{QStringLiteral("Y"), false}, Case{db::Variant(), true}, Case{QStringLiteral("N"), true}}) {
        CN.Execute("DELETE FROM tbl_AR_Curtains");
        addJob(3, "Smith", "0.00", c.posted);
        const DeleteVerdict verdict = JobStore::CheckDelete(3).value();
        EXPECT_EQ(verdict.allowed, c.allowed) << c.posted.Text().toStdString();
        EXPECT_EQ(verdict.message, c.allowed ? QString() : JobStore::kPosted);
    }
    EXPECT_TRUE(JobStore::CheckDelete(99)->allowed);
}

TEST_F(JobStoreTest, TheMarkerFolderIsMadeWhenMissingAndAnOrderIdCannotLeaveIt) {
    ASSERT_FALSE(QDir(path("inuse")).exists());
    JobStore::WriteMarker("OR-00012", "1");
    EXPECT_EQ(marker("OR-00012"), "1");
    JobStore::WriteMarker("OR-00012", "0");
    EXPECT_EQ(marker("OR-00012"), "0");
    JobStore::RemoveMarker("OR-00012");
    EXPECT_EQ(marker("OR-00012"), "<none>");
    for (const char* bad : {"../escaped", "a/b", "..\\up", ""}) {
        EXPECT_EQ(JobStore::MarkerPath(bad), QString()) << bad;
        JobStore::WriteMarker(bad, "1");
    }
    EXPECT_FALSE(QFile::exists(path("escaped.ini")));
    EXPECT_EQ(QDir(path("inuse")).entryList(QDir::Files), QStringList());
}

TEST_F(JobStoreTest, TheMarketingSourcesAreTheKeysThatHoldText) {
    EXPECT_EQ(JobStore::MarketingSources(), QStringList());
    WriteINI("CheckList", "CheckList1", "Newspaper", "marketinglist.ini");
    WriteINI("CheckList", "CheckList2", "", "marketinglist.ini");
    WriteINI("CheckList", "CheckList3", "Web", "marketinglist.ini");
    EXPECT_EQ(JobStore::MarketingSources(), (QStringList{"Newspaper", "Web"}));
}

} // namespace
