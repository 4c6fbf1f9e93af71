// The due cheques and due fittings, tick lists too: their rows clicked with the mouse.
#include "sales/frmDueChecks.h"
#include "tests/support/MainDatabaseTest.h"
#include "tests/support/TickClicks.h"

#include <functional>
#include <memory>

namespace {

using DueListClicksTest = test::MainDatabaseTest;

// Seeds two uncleared rows in each due table and hands the list to the shared click check, with a
// callback that deletes row 2 and refreshes so the list can be cut to one row.
TEST_F(DueListClicksTest, OneClickOnTheBoxFlipsTheTickOnce) {
    struct Case {
        const char* table;
        std::function<std::unique_ptr<ListWindow>()> open;
    };
    const Case cases[] = {
        {"tbl_AR_PDCManager", [] { return std::make_unique<frmDueChecks>(); }},
        {"tbl_AR_FittingManager", [] { return std::make_unique<FrmDueFitting>(); }},
    };
    for (const Case& c : cases) {
        const QString table = QString::fromLatin1(c.table);
        SCOPED_TRACE(c.table);
        // The key fills the date's last digit, so rows 1 and 2 fall due on 2020-01-01 and
        // 2020-01-02.
        for (int pk : {1, 2})
            CN.Execute(QStringLiteral("INSERT INTO %1 (PK, CheckNo, DateDue, Cleared) VALUES (?, ?, "
                                      "'2020-01-0%2 00:00:00', 'N')")
                           .arg(table)
                           .arg(pk),
                       {pk, QStringLiteral("C%1").arg(pk)});
        // The list is owned here and destroyed at the end of each case.
        const std::unique_ptr<ListWindow> list = c.open();
        test::ExpectEachClickFlipsTheTickOnce(*list, *list->lvList, [&table, &list] {
            CN.Execute(QStringLiteral("DELETE FROM %1 WHERE PK = 2").arg(table));
            list->RefreshRecords();
        });
    }
}

} // namespace
