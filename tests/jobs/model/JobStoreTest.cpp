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
    // The value of its own a written column holds: a figure in a money or rate column.
    static QString ownValue(const char* column) {
        for (const FigureColumn& f : FigureColumns(QStringLiteral("tbl_AR_Curtains")))
            if (f.column == QLatin1String(column))
                return QStringLiteral("%1.50").arg(qstrlen(column));
        return QStringLiteral("v-") + QLatin1String(column);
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
        r.completed = true;
        r.lost = false;
        r.live = false;
        return r;
    }
};

TEST_F(JobStoreTest, ANewJobWritesEveryColumnItsKeyAndWhoAddedIt) {
    JobStore store;
    ASSERT_TRUE(store.Open(12));
    ASSERT_EQ(store.Save(everyColumn(12), true, 3).status, SaveStatus::Saved);
    for (const JobColumn& c : kJobColumns) {
        if (c.written) {
            EXPECT_EQ(job(12, QStringLiteral("\"%1\"").arg(QLatin1String(c.name))), ownValue(c.name))
                << c.name;
        }
    }
    EXPECT_EQ(job(12, "OrderID || '/' || Created || '/' || AddedByFK"), "OR-00012/14-Dec-2026/3");
    EXPECT_EQ(job(12, "Ext19 || '/' || Ext18 || '/' || Ext17"), "-1/0/0");
    EXPECT_EQ(job(12, "date(DateAdded)"), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(job(12, "DateModified"), "<null>");
    EXPECT_EQ(job(12, "LastUserFK"), "<null>");
    // Kept by other windows: a save never writes them.
    EXPECT_EQ(job(12, "TrackSize || \"Drop\""), "<null>");
}

// Whichever window hands it over, the store writes a money or rate column only as a figure in
// range: anything else refuses the save by the column, writes nothing and leaves the same save
// to be tried again.
TEST_F(JobStoreTest, NoMoneyOrRateColumnIsWrittenWithWhatIsNoFigure) {
    const struct {
        JobRecord::Text JobRecord::*member;
        const char* typed;
        const char* refusal;
    } cases[] = {
        {&JobRecord::totalPrice, "1e13",
         "The amount in \"TotalPrice\" must be a number from -1,000,000,000,000.00 to 1,000,000,000,000.00: "
         "\"1e13\" cannot be used."},
        {&JobRecord::paidToDate, "1,0,0",
         "The amount in \"Payments\" must be a number: \"1,0,0\" cannot be used."},
        {&JobRecord::vatRate, "inf", "The rate in \"Ext20\" must be a number: \"inf\" cannot be used."},
        {&JobRecord::vatRate, "-1",
         "The rate in \"Ext20\" must be a number from 0 to 100: \"-1\" cannot be used."},
    };
    JobStore store;
    ASSERT_TRUE(store.Open(12));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        JobRecord r = everyColumn(12);
        r.*c.member = QString::fromLatin1(c.typed);
        const SaveResult result = store.Save(r, true, 3);
        EXPECT_EQ(result.status, SaveStatus::Failed);
        EXPECT_EQ(result.error.number, kFigureRefused);
        EXPECT_EQ(result.error.description, QString::fromLatin1(c.refusal));
        EXPECT_EQ(job(12, "PK"), "<no row>");
    }
    EXPECT_EQ(store.Save(everyColumn(12), true, 3).status, SaveStatus::Saved);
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
    std::vector<JobRecord::Text JobRecord::*> members;
    for (const JobColumn& c : kJobColumns) {
        EXPECT_FALSE(names.contains(QLatin1String(c.name))) << c.name;
        EXPECT_EQ(std::count(members.begin(), members.end(), c.member), 0) << c.name;
        names.insert(QLatin1String(c.name));
        members.push_back(c.member);
    }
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
