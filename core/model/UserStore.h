#pragma once

#include "core/model/RecordStore.h"
#include "platform/files/HeldFileLock.h"

#include <QString>
#include <memory>
#include <optional>

// One user account (tbl_SM_Users) as the user editor shows and saves it. The stored
// password is never read into it: `password` is what was typed, and an empty one on an
// edit keeps the stored hash.
struct UserRecord {
    int pk = 0;
    QString userID;
    QString password;
    QString completeName;
    bool admin = false;
    bool masterAdmin = false;
};

// The user accounts' data, without widgets: the editor's row, the log-in check, the
// first account of an empty table and the rules tied to the special account names.
class UserStore : public EditedRecordStore<UserRecord> {
public:
    UserStore() : EditedRecordStore(QStringLiteral("tbl_SM_Users")) {}

    // The open account with an empty password; nothing when there is no row. A Null
    // column reads as empty, an Admin other than "Y" as not ticked.
    std::optional<UserRecord> Read() const;
    // Writes the account, its name without surrounding blanks; the password as a new salted
    // hash unless it is empty on an edit. A new account also gets its key. The audit columns
    // name `userPK`. A name another account holds already (NameTaken) fails with kNameTaken and
    // the refusal to show, and a name, or a password to store, of blanks only fails: the editor
    // asks for them first. The last administrator keeps its rights (kLastAdministrator).
    SaveResult Save(const UserRecord& record, bool isNew, int userPK) override;
    // The error number of an administrator-only save refused because the saver's rights are gone
    // (a number of the store's own).
    static constexpr long long kRightsLost = 3098;
    // Read inside an administrator-only save's transaction: the refusal (kRightsLost) when the
    // rights the session holds came from a user's account (CurrentUser.RightsFromAccount) that is
    // no longer stored as an administrator; nothing while they stand, and for rights no account
    // gave. The database's error when the table cannot be read.
    static std::optional<rt::ErrorInfo> LostRightsRefusal();
    // Makes every save of this store an administrator's (the user editor's): it is refused by
    // LostRightsRefusal.
    void RequireAdministrator() { m_adminOnly = true; }
    // The same checks and password, the fields typed laid over the account as keeping both read
    // it (EditedRecordStore::SaveKeepingBoth).
    SaveResult SaveMerged(const UserRecord& typed, int userPK) override;
    // The account's columns the editor shows, by the captions of their boxes; never the password.
    QList<ShownColumn> ShownColumns() const override;
    // The error number of a save refused because another account has the name.
    static constexpr long long kNameTaken = 3022;
    // The error number of a save refused because it takes the rights of the last
    // administrator away (a number of the store's own).
    static constexpr long long kLastAdministrator = 3099;
    // The name another account than `pk` holds that is `userID` but for letter case and
    // surrounding blanks ("" when none): each account must be told apart by the name typed at
    // log-in. Nothing, with the reason, when the table cannot be read.
    static std::optional<QString> NameTaken(const QString& userID, int pk, rt::ErrorInfo* error = nullptr);
    // True when `typed` is the open account's password (exact comparison).
    bool PasswordMatches(const QString& typed) const;

    // The account `pk` when `password` is its password; nothing for a wrong password,
    // an unknown key or an unreadable row (`error` is set only for the last).
    struct LogIn {
        int pk = 0;
        bool admin = false;
    };
    static std::optional<LogIn> CheckLogIn(int pk, const QString& password, rt::ErrorInfo* error = nullptr);

    // What the stored account `pk` gives now: administrator rights (Admin "Y"), none, or
    // nothing at all, the account being gone. Nothing when the table cannot be read.
    enum class Rights { Admin, NotAdmin, Gone };
    static std::optional<Rights> StoredRights(int pk, rt::ErrorInfo* error = nullptr);

    // A copy of the program working as the account `pk` holds its shared lock,
    // <program folder>/inuse/users/<pk>.lock, from the log-in until it logs out or ends (the
    // system gives it up then, however the copy ends). LockOut takes the lock alone: it is not
    // Held() while any copy works as that user, and while it is held no copy takes the other.
    static std::unique_ptr<HeldFileLock> HoldLoggedIn(int pk);
    static std::unique_ptr<HeldFileLock> LockOut(int pk);
    // Whether the account `pk` (`admin`: an administrator as read) may be deleted: not while
    // a user is logged in as it (`loggedIn`: LockOut not Held), nor when it is the last
    // administrator. Nothing, with the reason in `error`, when the table cannot be read.
    static std::optional<DeleteVerdict> CheckDelete(int pk, bool admin, bool loggedIn,
                                                    rt::ErrorInfo* error = nullptr);

    // Whether any account exists; nothing when the table cannot be read.
    static std::optional<bool> HasUsers(rt::ErrorInfo* error = nullptr);
    // The first account of an empty table: "admin", an administrator, with `password`.
    // Fails (with the reason) when the table is no longer empty or cannot be written.
    static SaveResult CreateFirstAdmin(const QString& password);

    // The account names some commands treat apart, compared exactly.
    static inline const QString kAdminName = QStringLiteral("admin");
    // Toolbar "Edit" and a double-click refuse these.
    static bool RefusesListEdit(const QString& userID);
    // No delete command removes this one.
    static bool RefusesDelete(const QString& userID);
    // A click on this row takes the toolbar and the "&File" menu away.
    static bool HidesCommands(const QString& userID);
    // The editor asks for the account's password before it shows its boxes.
    static bool NeedsPasswordPrompt(const QString& userID);

protected:
    RowWriter Writer(const UserRecord& record) const override;

private:
    // Whether an account other than `pk` has administrator rights; nothing when the table
    // cannot be read.
    static std::optional<bool> otherAdministrators(int pk, rt::ErrorInfo* error);
    // The refusal to remove or demote the last administrator; %1 what cannot be done.
    static inline const QString kLastAdministratorText =
        QStringLiteral("You cannot %1 because it is the last administrator account. Give another user "
                       "administrator rights first.");
    bool m_adminOnly = false;
    // How a save meets the stored row: written whole, merged onto it as stored now (keep both), or
    // merged onto the row a keep-both read.
    enum class Merge { None, Merged };
    SaveResult save(const UserRecord& record, bool isNew, int userPK, Merge merge);
    // The account's columns, the password as `hash` unless that is empty.
    static RowWriter writer(const UserRecord& record, const QByteArray& hash);
};
