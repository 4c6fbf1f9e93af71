// The letters' tag tables filled into small templates.
#include "jobs/model/LetterTags.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/rtf/TagFiller.h"

#include <QDate>
#include <QTextCursor>
#include <QTextDocument>
#include <array>
#include <gtest/gtest.h>

namespace {

const QDate kToday(2026, 3, 9);

BusinessInfoRecord Business() {
    BusinessInfoRecord b;
    b.CompanyName = QStringLiteral("Drapes Ltd");
    b.Address = QStringLiteral("1 Mill Lane");
    b.Address1 = QStringLiteral("Weaver Row");
    b.Address2 = QStringLiteral("Loomton");
    b.PostCode = QStringLiteral("LT1 1AA");
    b.ContactInfo = QStringLiteral("01234 567890");
    b.FaxNo = QStringLiteral("01234 567891");
    b.WebAddress = QStringLiteral("drapes.example");
    b.EmailAddress = QStringLiteral("shop@drapes.example");
    b.VatTaxNo = QStringLiteral("GB123");
    b.SetVatRate(QStringLiteral("20"));
    return b;
}

JobLetterValues Job() {
    JobLetterValues j;
    j.customerID = QStringLiteral("C00007");
    j.name = QStringLiteral("Ann Smith");
    j.staffName = QStringLiteral("Tester");
    j.deposit = QStringLiteral("960.00");
    j.total = QStringLiteral("1,920.00");
    j.orderID = QStringLiteral("OR-00012");
    return j;
}

QString Filled(const QString& text, const LetterTags& tags) {
    QTextDocument doc;
    rtf::Read(QStringLiteral("{\\rtf1\\ansi ") + text + QStringLiteral("}"), doc);
    rtf::FillTags(doc, tags);
    return doc.toPlainText();
}

struct Case {
    const char* text;
    const char* filled;
};

TEST(LetterTagsTest, JobLetterTable) {
    const LetterTags none = JobLetterTags(kToday, Job(), Business());
    for (const Case& c : {
             Case{"#Total# and again #Total#", "1,920.00 and again 1,920.00"},
             Case{"#MyCompanyAddress1#|#MyCompanyaddress1#", "#MyCompanyAddress1#|1 Mill Lane"},
             Case{"[#Address#][#Address1#][#PostCode1#]", "[ ][][]"},
             Case{"#Foo# #fullname#", "#Foo# #fullname#"},
             Case{"#FirstName#/#FullName#/#AccountNumber#", "Ann Smith/Ann Smith/C00007"},
             Case{"#Deposit#|#EstRef#|#StaffName#", "960.00|OR-00012|Tester"},
             Case{"#MyCompanyName#,#MyCompanyAddress2#,#MyCompanyAddress3#,#MyCompanyPostcode#",
                  "Drapes Ltd,Weaver Row,Loomton,LT1 1AA"},
             Case{"#MyCompanyTelephone#,#MyCompanyFax#,#MyCompanyWebsite#,#MyCompanyEmail#,#"
                  "MyCompanyVatNumber#",
                  "01234 567890,01234 567891,drapes.example,shop@drapes.example,GB123"},
             Case{"#Vat#", "#Vat#"},
         })
        EXPECT_EQ(Filled(QString::fromLatin1(c.text), none), QString::fromLatin1(c.filled)) << c.text;
    EXPECT_EQ(Filled(QStringLiteral("#ToDaysDate#"), none),
              QLocale::system().toString(kToday, QLocale::ShortFormat));
}

// A letter goes to the delivery address; a customer entered without one (every delivery line
// blank) gets it at home, and a delivery address of a single line still wins.
TEST(LetterTagsTest, TheLetterTakesTheDeliveryAddressElseTheHomeAddress) {
    struct AddressCase {
        std::array<const char*, 5> home, delivery; // house number, three lines, post code
        const char* filled;
    };
    const AddressCase cases[] = {
        {{"12", "High St", "Oakby", "Shire", "AB1 2CD"},
         {"4", "Elm Road", "", "Leafton", "OK1 2CD"},
         "4 Elm Road||Leafton|OK1 2CD"},
        {{"12", "High St", "Oakby", "Shire", "AB1 2CD"},
         {"", "", "", "", ""},
         "12 High St|Oakby|Shire|AB1 2CD"},
        {{"12", "High St", "Oakby", "Shire", "AB1 2CD"},
         {" ", "  ", "", " ", ""},
         "12 High St|Oakby|Shire|AB1 2CD"},
        {{"12", "High St", "Oakby", "Shire", "AB1 2CD"}, {"", "", "", "", "OK1 2CD"}, " |||OK1 2CD"},
        {{"", "", "", "", ""}, {"", "", "", "", ""}, " |||"},
    };
    for (const AddressCase& c : cases) {
        JobLetterValues job = Job();
        QString* home[] = {&job.houseNo, &job.address1, &job.address2, &job.address3, &job.postCode};
        QString* delivery[] = {&job.delHouseNo, &job.delAddress1, &job.delAddress2, &job.delAddress3,
                               &job.delPostCode};
        for (size_t i = 0; i < 5; ++i) {
            *home[i] = QString::fromLatin1(c.home[i]);
            *delivery[i] = QString::fromLatin1(c.delivery[i]);
        }
        EXPECT_EQ(Filled(QStringLiteral("#Address#|#Address1#|#Address2#|#PostCode1#"),
                         JobLetterTags(kToday, job, Business())),
                  QString::fromLatin1(c.filled))
            << c.filled;
    }
}

TEST(LetterTagsTest, TemplateEditorTableWithAndWithoutACustomer) {
    const LetterTags nobody =
        TemplateEditorTags(kToday, PickedCustomer(), QStringLiteral("Tester"), Business());
    const LetterTags picked =
        TemplateEditorTags(kToday,
                           {QStringLiteral("C00007"), QStringLiteral("Ann Smith"),
                            QStringLiteral("Ann Smith,1 High St"), QStringLiteral("0123")},
                           QStringLiteral("Tester"), Business());
    const QString customer =
        QStringLiteral("[#AccountNumber#][#FullName#][#FullAddress#][#CustomerTelephone#]");
    EXPECT_EQ(Filled(customer, nobody), QStringLiteral("[][][][]"));
    EXPECT_EQ(Filled(customer, picked), QStringLiteral("[C00007][Ann Smith][Ann Smith,1 High St][0123]"));
    for (const Case& c : {
             Case{"#MyCompanyName# #MyCompanyaddress1# #Vat# #StaffName#",
                  "Drapes Ltd 1 Mill Lane 20 Tester"},
             Case{"#MyCompanyAddress1#", "#MyCompanyAddress1#"},
             Case{"#FirstName# #LastName# #Total# #Address#", "#FirstName# #LastName# #Total# #Address#"},
         })
        EXPECT_EQ(Filled(QString::fromLatin1(c.text), nobody), QString::fromLatin1(c.filled)) << c.text;
    EXPECT_EQ(Filled(QStringLiteral("#ToDaysDate#"), nobody),
              QLocale::system().toString(kToday, QLocale::ShortFormat));
}

// Values go in as text in the tag's own format: characters that mean something in RTF
// come back as typed after the letter is written and read again.
TEST(LetterTagsTest, ValuesKeepTheirCharactersAndTheTagsFormat) {
    JobLetterValues job = Job();
    job.name = QStringLiteral("Smith {Jr} \\ Co Zo\u00eb");
    QTextDocument doc;
    rtf::Read(QStringLiteral("{\\rtf1\\ansi Dear {\\b #FullName#}, thanks}"), doc);
    rtf::FillTags(doc, JobLetterTags(kToday, job, Business()));
    QTextCursor name(&doc);
    name.setPosition(6);
    EXPECT_EQ(name.charFormat().fontWeight(), QFont::Bold);
    QTextDocument back;
    rtf::Read(rtf::Write(doc), back);
    EXPECT_EQ(back.toPlainText(), QStringLiteral("Dear Smith {Jr} \\ Co Zo\u00eb, thanks"));
}

} // namespace
