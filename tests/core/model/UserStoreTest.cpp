// User accounts without windows: hashes, the log-in check, the first account and the
// rules of the special account names.
#include "core/model/PasswordHash.h"
#include "tests/support/ModelDatabaseTest.h"
#include "tests/support/UserRows.h"

namespace {

// Hashes of the cheap cost: a stored hash carries its own cost, so they verify as the
// program's own do, without their wait.
class PasswordHash : public ::testing::Test {
protected:
    void SetUp() override { SetPasswordHashCost(PasswordHashCost::Minimum); }
    // Putting the interactive cost back keeps the lowered cost from leaking into a test that
    // hashes at the program's own cost.
    void TearDown() override { SetPasswordHashCost(PasswordHashCost::Interactive); }
};

// The main database on CN; hashes of the cheap cost, as in PasswordHash above.
class UsersFixture : public test::ModelDatabaseTest, public test::UserRows {
protected:
    // The cost is lowered before the base setup and restored only after the base teardown. This
    // keeps every hash made while the database is open cheap.
    void SetUp() override {
        SetPasswordHashCost(PasswordHashCost::Minimum);
        test::ModelDatabaseTest::SetUp();
    }
    void TearDown() override {
        test::ModelDatabaseTest::TearDown();
        SetPasswordHashCost(PasswordHashCost::Interactive);
    }
};

// Two hashes of one password differ and neither holds its text, yet both verify. Verification is
// exact, so a change of case, a dropped character, a trailing blank or the empty password all
// fail.
TEST_F(PasswordHash, VerifiesExactlyAndNeverStoresThePassword) {
    const QByteArray a = HashPassword(QStringLiteral("Pleat-42"));
    const QByteArray b = HashPassword(QStringLiteral("Pleat-42"));
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NE(a, b); // salted
    EXPECT_FALSE(a.contains("Pleat-42"));
    EXPECT_TRUE(VerifyPassword(a, QStringLiteral("Pleat-42")));
    EXPECT_TRUE(VerifyPassword(b, QStringLiteral("Pleat-42")));
    for (const char* wrong : {"pleat-42", "PLEAT-42", "Pleat-4", "Pleat-42 ", ""})
        EXPECT_FALSE(VerifyPassword(a, QString::fromLatin1(wrong))) << wrong;
    // An empty stored value, a truncated hash or 300 bytes of junk is refused rather than matched.
    EXPECT_FALSE(VerifyPassword(QByteArray(), QString()));
    EXPECT_FALSE(VerifyPassword(a.left(a.size() - 3), QStringLiteral("Pleat-42")));
    EXPECT_FALSE(VerifyPassword(QByteArray(300, 'x'), QStringLiteral("Pleat-42")));
}

// The one test that hashes at the program's own cost, slow by design: every other test of
// passwords lowers it.
TEST(PasswordHashProductionCost, IsArgon2idAtLibsodiumsInteractiveCost) {
    const QByteArray stored = HashPassword(QStringLiteral("Pleat-42"));
    // The stored string names its algorithm and its parameters, such as the m=65536 memory cost.
    // VerifyPassword can therefore check a hash made at any cost.
    EXPECT_TRUE(stored.startsWith("$argon2id$"));
    EXPECT_TRUE(stored.contains("m=65536"));
    EXPECT_TRUE(VerifyPassword(stored, QStringLiteral("Pleat-42")));
}

// The third argument makes ann an administrator; bob is not one. A wrong password and the unknown
// PK 999 are refused with no error number, so a refusal is told from a database failure by the
// error, not by the empty result.
TEST_F(UsersFixture, LogInCheckTable) {
    const int ann = addUser(QStringLiteral("ann"), QStringLiteral("Tie-back"), true);
    const int bob = addUser(QStringLiteral("bob"), QStringLiteral("swag"));
    const struct {
        int pk;
        const char* password;
        bool accepted;
        bool admin;
    } cases[] = {{ann, "Tie-back", true, true},
                 {ann, "tie-back", false, false},
                 {bob, "swag", true, false},
                 {bob, "Tie-back", false, false},
                 {999, "swag", false, false}};
    for (const auto& c : cases) {
        rt::ErrorInfo error;
        const auto result = UserStore::CheckLogIn(c.pk, QString::fromLatin1(c.password), &error);
        EXPECT_EQ(result.has_value(), c.accepted) << c.pk << c.password;
        EXPECT_EQ(error.number, 0);
        if (result) {
            // An accepted log-in reports the account's own PK and its administrator flag.
            EXPECT_EQ(result->pk, c.pk);
            EXPECT_EQ(result->admin, c.admin);
        }
    }
}

// Accounts an earlier release saved under one name.
TEST_F(UsersFixture, TwoUsersOfTheSameNameKeepTheirOwnPasswords) {
    // Log-in goes by PK rather than by name, so each of two rows named "sam" verifies only against
    // its own password.
    const int first = addUser(QStringLiteral("sam"), QStringLiteral("one"));
    const int second = addEarlierUser(QStringLiteral("sam"), QStringLiteral("two"));
    EXPECT_TRUE(UserStore::CheckLogIn(first, QStringLiteral("one")));
    EXPECT_FALSE(UserStore::CheckLogIn(first, QStringLiteral("two")));
    EXPECT_TRUE(UserStore::CheckLogIn(second, QStringLiteral("two")));
    EXPECT_FALSE(UserStore::CheckLogIn(second, QStringLiteral("one")));
}

TEST_F(UsersFixture, EditWithoutPasswordKeepsTheHash) {
    const int pk = addUser(QStringLiteral("eve"), QStringLiteral("first"));
    const QByteArray before = storedHash(pk);
    UserStore store;
    ASSERT_TRUE(store.Open(pk));
    const std::optional<UserRecord> r = store.Read();
    ASSERT_TRUE(r);
    // Read leaves the password field empty, so saving a record read back unchanged does not touch
    // the stored hash.
    EXPECT_TRUE(r->password.isEmpty()); // the stored password is never read back
    EXPECT_TRUE(store.PasswordMatches(QStringLiteral("first")));
    UserRecord changed = *r;
    changed.completeName = QStringLiteral("Eve Long");
    // Save takes the record, whether it is new, and the PK. An empty password field keeps the
    // hash, while a non-empty one replaces it and becomes the log-in password.
    ASSERT_EQ(store.Save(changed, false, pk).status, SaveStatus::Saved);
    EXPECT_EQ(storedHash(pk), before);
    changed.password = QStringLiteral("second");
    ASSERT_EQ(store.Save(changed, false, pk).status, SaveStatus::Saved);
    EXPECT_NE(storedHash(pk), before);
    EXPECT_TRUE(UserStore::CheckLogIn(pk, QStringLiteral("second")));
    EXPECT_EQ(column(QStringLiteral("SELECT CompleteName FROM tbl_SM_Users")), QStringList{"Eve Long"});
}

// Whatever window saves it, no account takes a name another holds but for case and blanks, nor
// a name or password of blanks only; a refused save writes nothing.
TEST_F(UsersFixture, ASaveRefusesATakenNameAndBlanks) {
    const int sam = addUser(QStringLiteral("sam"), QStringLiteral("one"));
    const int eve = addUser(QStringLiteral("eve"), QStringLiteral("two"));
    const QByteArray eveHash = storedHash(eve);
    struct Case {
        int pk; // 0 a new account
        const char* name;
        const char* password;
        long long refused; // 0 saved
    };
    // A name differing from "sam" only by case or surrounding blanks, a tab included, is taken,
    // both for a new account and for eve renaming. A blank-only name, or a blank-only password
    // even on an existing account, is a general failure. sam saving " Sam " may keep its own name.
    const Case cases[] = {
        {0, "sam", "pw", UserStore::kNameTaken},
        {0, " SAM ", "pw", UserStore::kNameTaken},
        {0, "Sam\t", "pw", UserStore::kNameTaken},
        {eve, "SAM", "", UserStore::kNameTaken},
        {0, " ", "pw", db::kGeneralFailure},
        {0, "bob", "  ", db::kGeneralFailure},
        {eve, "eve", " ", db::kGeneralFailure},
        {eve, " ", "", db::kGeneralFailure},
        {sam, " Sam ", "", 0},
        {0, "samuel", "pw", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.password);
        // The names are read before each case so a refused save can be shown to leave every row as
        // it was.
        const QStringList before = column(QStringLiteral("SELECT UserID FROM tbl_SM_Users ORDER BY PK"));
        UserStore store;
        ASSERT_TRUE(store.Open(c.pk));
        // A new account takes the store's next number; an existing one keeps its PK.
        const int pk = c.pk ? c.pk : *store.NextNumber();
        const SaveResult r = store.Save({pk, QString::fromLatin1(c.name), QString::fromLatin1(c.password),
                                         QStringLiteral("Full"), false, false},
                                        c.pk == 0, pk);
        EXPECT_EQ(r.error.number, c.refused) << r.error.description.toStdString();
        if (c.refused == UserStore::kNameTaken) {
            // The refusal quotes the holder's name as it is stored.
            EXPECT_TRUE(r.error.description.contains(QStringLiteral("already used by the user \"sam\"")))
                << r.error.description.toStdString();
        }
        if (c.refused) {
            EXPECT_EQ(column(QStringLiteral("SELECT UserID FROM tbl_SM_Users ORDER BY PK")), before);
        }
    }
    // Each of eve's saves was refused, so her hash has not moved.
    EXPECT_EQ(storedHash(eve), eveHash);
    EXPECT_EQ(column(QStringLiteral("SELECT UserID FROM tbl_SM_Users ORDER BY PK")),
              (QStringList{"Sam", "eve", "samuel"})); // stored without its blanks, as log-in matches it
}

// Rights are taken from an administrator only while another keeps them, so that somebody
// can always manage the users; the refused save writes nothing.
TEST_F(UsersFixture, TheLastAdministratorKeepsItsRights) {
    const int ann = addUser(QStringLiteral("ann"), QStringLiteral("one"), true);
    const int bob = addUser(QStringLiteral("bob"), QStringLiteral("two"), true);
    const int cat = addUser(QStringLiteral("cat"), QStringLiteral("three"));
    const auto admins = [&] {
        return column(QStringLiteral("SELECT UserID FROM tbl_SM_Users WHERE Admin = 'Y' ORDER BY PK"));
    };
    // The steps run in order on one table, each starting from the rights the previous left. bob,
    // the last administrator, is refused with kLastAdministrator until cat is made one, and then
    // bob may lose his rights.
    const struct {
        int pk;
        bool admin;
        bool saved;
        QStringList after;
    } steps[] = {
        {ann, false, true, {"bob"}},       // another administrator remains
        {cat, false, true, {"bob"}},       // no rights to lose
        {bob, false, false, {"bob"}},      // the last one
        {cat, true, true, {"bob", "cat"}}, // a second administrator
        {bob, false, true, {"cat"}},       // so the first may go
    };
    for (const auto& step : steps) {
        UserStore store;
        ASSERT_TRUE(store.Open(step.pk));
        // The record is read straight after Open, which was asserted to succeed.
        UserRecord r = *store.Read();
        r.admin = step.admin;
        const SaveResult result = store.Save(r, false, step.pk);
        EXPECT_EQ(result.status == SaveStatus::Saved, step.saved) << r.userID.toStdString();
        if (!step.saved) {
            EXPECT_EQ(result.error.number, UserStore::kLastAdministrator);
        }
        EXPECT_EQ(admins(), step.after) << r.userID.toStdString();
    }
}

// CreateFirstAdmin writes "admin" with Admin and MasterAdmin both 'Y' only while the table is
// empty. A second call is not saved and the count stays at 1. HasUsers answers as
// std::optional<bool>, so having no answer is kept apart from false.
TEST_F(UsersFixture, FirstAdminOnlyOnAnEmptyTable) {
    EXPECT_EQ(UserStore::HasUsers(), std::optional<bool>(false));
    ASSERT_EQ(UserStore::CreateFirstAdmin(QStringLiteral("Start!")).status, SaveStatus::Saved);
    EXPECT_EQ(UserStore::HasUsers(), std::optional<bool>(true));
    EXPECT_EQ(column(QStringLiteral("SELECT UserID || '|' || Admin || '|' || MasterAdmin FROM tbl_SM_Users")),
              QStringList{"admin|Y|Y"});
    EXPECT_NE(UserStore::CreateFirstAdmin(QStringLiteral("Again")).status, SaveStatus::Saved);
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM tbl_SM_Users")), QStringList{"1"});
}

// The rules match the name exactly, case included. "admin" refuses list edits and deletion, and
// "user" refuses list edits and needs the password prompt. The other two special names hide
// commands and need the prompt. Any other spelling or name has no rule.
TEST(UserStoreNames, SpecialAccountRulesCompareExactly) {
    const struct {
        const char* name;
        bool refusesListEdit, refusesDelete, hidesCommands, needsPrompt;
    } cases[] = {
        {"admin", true, true, false, false},        {"Admin", false, false, false, false},
        {"user", true, false, false, true},         {"User", false, false, false, false},
        {"Veltora", false, false, true, true},      {"veltora", false, false, false, false},
        {"TarnOakAdmin", false, false, true, true}, {"ann", false, false, false, false},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(UserStore::RefusesListEdit(name), c.refusesListEdit) << c.name;
        EXPECT_EQ(UserStore::RefusesDelete(name), c.refusesDelete) << c.name;
        EXPECT_EQ(UserStore::HidesCommands(name), c.hidesCommands) << c.name;
        EXPECT_EQ(UserStore::NeedsPasswordPrompt(name), c.needsPrompt) << c.name;
    }
}

} // namespace
