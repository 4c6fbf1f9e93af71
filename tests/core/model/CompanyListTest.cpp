// The company list file's text: its lines and fields.
#include "core/model/CompanyList.h"

#include <gtest/gtest.h>

namespace {

TEST(CompanyListText, LinesEndAtLineFeedsAndTakeTheirFirstTwoFields) {
    struct Case {
        const char* text;
        QStringList rows; // "name>folder"
    };
    const Case cases[] = {
        {"", {}},
        {"A|\\companies\\A|\r\n", {"A>\\companies\\A"}},
        // A last line without its end is no row.
        {"A|fa|\r\nB|fb|", {"A>fa"}},
        // Fields after the second "|" are ignored.
        {"A|fa|extra|more|\r\n", {"A>fa"}},
        {"A\r\n", {"A>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QStringList rows;
        for (const companies::Entry& e : companies::ParseList(QString::fromLatin1(c.text)))
            rows.append(e.name + QLatin1Char('>') + e.folder);
        EXPECT_EQ(rows, c.rows);
    }
    EXPECT_EQ(companies::BuildList({{"A", "fa"}, {"B", "fb"}}), QStringLiteral("A|fa|\r\nB|fb|\r\n"));
}

} // namespace
