// The report engine's string functions.
#include "reports/clsMultiPgPreview.h"
#include "tests/support/ProgramFolderTest.h"

namespace {

// The fixture adds no members; each case runs with ProgramFolderTest's set-up.
class StringFunctions : public test::ProgramFolderTest {};

struct Case {
    const char* in;
    const char* out;
};

TEST_F(StringFunctions, FormalCaseCapitalisesNames) {
    // Hyphens and apostrophes start a new capital, Mc capitalises the next letter only at a word's
    // start ("tomcat" is unchanged), leading spaces are dropped, capitals are lowered, and a bare
    // "Mc" stays as it is.
    const Case cases[] = {
        {"jean-paul o'brien mcintyre", "Jean-Paul O'Brien McIntyre"},
        {"  ab", "Ab"},
        {"JOHN SMITH", "John Smith"},
        {"st. john", "St. John"},
        {"mcdonald", "McDonald"},
        {"tomcat", "Tomcat"},
        {"ends with-", "Ends With-"},
        {"mc", "Mc"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clsMultiPgPreview::GetFormalCase(QString::fromLatin1(c.in)), QString::fromLatin1(c.out))
            << c.in;
}

TEST_F(StringFunctions, StripQuotesRemovesOneAtEachEnd) {
    // At most one quote goes from each end, so a doubled quote keeps one, and a lone quote leaves
    // an empty string.
    const Case cases[] = {
        {"\"x\"", "x"}, {"\"x", "x"}, {"x\"", "x"}, {"\"\"x\"\"", "\"x\""}, {"\"", ""}, {"x", "x"}, {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clsMultiPgPreview::GetStripQuotes(QString::fromLatin1(c.in)), QString::fromLatin1(c.out))
            << c.in;
}

TEST_F(StringFunctions, RemoveCrLfTurnsLineBreaksIntoSpaces) {
    // A CR LF pair, a lone CR and a lone LF each become one space, except for leading bare LFs,
    // which are dropped; a leading CR LF stays as a space.
    const Case cases[] = {
        {"a\r\nb", "a b"},        {"\nab", "ab"},         {"\n\nab", "ab"},       {"a\rb", "a b"},
        {"a\nb", "a b"},          {"a\rb\nc", "a b c"}, // a lone CR and a lone LF both stay word breaks
        {"a\r\nb\r\nc", "a b c"}, {"a\rb\r\nc", "a b c"}, {"\r\nab\r\n", " ab "}, {"a\n\nb", "a  b"},
        {"plain", "plain"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clsMultiPgPreview::GetRemoveCRLF(QString::fromLatin1(c.in)), QString::fromLatin1(c.out))
            << QString::fromLatin1(c.in).toUtf8().toPercentEncoding().toStdString();
}

} // namespace
