/*
 * Reads and writes the accounts of tbl_SM_Users on CN, storing a salted hash of a typed password
 * and checking log-ins only against that hash. Save and SaveMerged share one path: it checks the
 * name and password first, then, inside an immediate transaction, checks the saver's rights, the
 * name's uniqueness and the last administrator before writing through the base store's saveRow or
 * saveMerged. It commits only when the result is Saved. The static helpers answer log-in, rights,
 * deletion and first-account questions with fresh queries. A read failure comes back as an empty
 * optional, with the error filled in where asked. Lock files, one per account key, mark who is
 * logged in.
 */
#include "core/model/UserStore.h"

#include "core/model/CurrentUser.h"
#include "core/model/PasswordHash.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/NameCompare.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/OwnerOnly.h"

#include <QDir>

namespace {

// A name or password of blanks only is none.
bool blank(const QString& text) {
    return text.trimmed().isEmpty();
}

QString yesNo(bool on) {
    return on ? QStringLiteral("Y") : QStringLiteral("N");
}

// The stored hash as bytes; the column holds it as a binary value.
QByteArray storedHash(const db::Variant& v) {
    return v.IsNull() ? QByteArray() : v.ToBytes();
}

} // namespace

std::optional<UserRecord> UserStore::Read() const {
    if (!hasRow())
        return std::nullopt;
    // The password stays empty because the stored hash is never put into a record; saving this
    // record unchanged therefore keeps the stored hash.
    return UserRecord{key(),
                      text("UserID"),
                      QString(),
                      text("CompleteName"),
                      text("Admin") == QLatin1String("Y"),
                      text("MasterAdmin") == QLatin1String("Y")};
}

SaveResult UserStore::Save(const UserRecord& record, bool isNew, int userPK) {
    // A plain save writes the whole row; SaveMerged goes through the same checks but lays the
    // typed fields over the stored row.
    return save(record, isNew, userPK, Merge::None);
}

SaveResult UserStore::SaveMerged(const UserRecord& typed, int userPK) {
    return save(typed, false, userPK, Merge::Merged);
}

QList<ShownColumn> UserStore::ShownColumns() const {
    // Shows the Admin flags as ticked or not ticked in place of Y and N; any value whose text is
    // not exactly "Y" shows as not ticked.
    const auto ticked = [](const db::Variant& v) {
        return v.Text() == QLatin1String("Y") ? QStringLiteral("ticked") : QStringLiteral("not ticked");
    };
    return {{QStringLiteral("UserID"), QStringLiteral("Username")},
            {QStringLiteral("CompleteName"), QStringLiteral("Complete Name")},
            {QStringLiteral("Admin"), QStringLiteral("Admin"), ticked},
            {QStringLiteral("MasterAdmin"), QStringLiteral("Master Admin"), ticked}};
}

RecordStore::RowWriter UserStore::writer(const UserRecord& record, const QByteArray& hash) {
    // Captures the record and hash by value, because the writer is run later by the base store,
    // after this call has returned.
    return [record, hash](db::Recordset& rs) {
        // Stored as log-in matches it: " tom " is the account "tom".
        rs.Fields(QStringLiteral("UserID")) = record.userID.trimmed();
        // An empty hash leaves the Password column as stored; this is how an edit with no typed
        // password keeps its old one.
        if (!hash.isEmpty())
            rs.Fields(QStringLiteral("Password")) = hash;
        rs.Fields(QStringLiteral("CompleteName")) = record.completeName;
        rs.Fields(QStringLiteral("Admin")) = yesNo(record.admin);
        rs.Fields(QStringLiteral("MasterAdmin")) = yesNo(record.masterAdmin);
    };
}

RecordStore::RowWriter UserStore::Writer(const UserRecord& record) const {
    // An empty typed password gives an empty hash, so the written row keeps its stored password.
    return writer(record, record.password.isEmpty() ? QByteArray() : HashPassword(record.password));
}

SaveResult UserStore::save(const UserRecord& record, bool isNew, int userPK, Merge merge) {
    const auto failed = [](long long number, const QString& description) {
        return SaveResult{SaveStatus::Failed, db::DbError(number, description).Info()};
    };
    // These checks need no database, so they run before any transaction is begun.
    if (blank(record.userID))
        return failed(db::kGeneralFailure, QStringLiteral("An account needs a user name."));
    // A new account needs a password that is not blank. An edit may leave it empty (keep the
    // stored hash) but not all blanks: "" passes and "  " fails.
    if (isNew ? blank(record.password) : !record.password.isEmpty() && blank(record.password))
        return failed(db::kGeneralFailure, QStringLiteral("An account needs a password."));
    QByteArray hash;
    // A hash is made only when there is a password to store. On an edit with an empty password,
    // the hash stays empty and the writer leaves the column alone.
    if (!record.password.isEmpty() || isNew) {
        hash = HashPassword(record.password);
        if (hash.isEmpty())
            return failed(db::kGeneralFailure, QStringLiteral("The password could not be hashed."));
    }
    try {
        // The name is looked up and written in one transaction, so that a second copy of the
        // program cannot add the same name in between.
        db::Transaction tx(CN, db::Transaction::Immediate);
        // Checked inside the transaction, so the saver's rights are read together with the write.
        // This applies only to stores made administrator-only by RequireAdministrator.
        if (const std::optional<rt::ErrorInfo> lost = m_adminOnly ? LostRightsRefusal() : std::nullopt)
            return {SaveStatus::Failed, *lost};
        rt::ErrorInfo error;
        // There are three outcomes: nullopt when the table could not be read, "" when the name is
        // free, and otherwise the name that clashes.
        const std::optional<QString> taken = NameTaken(record.userID, record.pk, &error);
        if (!taken)
            return {SaveStatus::Failed, error};
        if (!taken->isEmpty())
            return failed(kNameTaken, db::NameTakenText(QStringLiteral("user"), record.userID.trimmed(),
                                                        QStringLiteral("\"%1\"").arg(taken->trimmed())));
        // An account keeps its administrator rights while no other account has them, or
        // nobody could manage the users again.
        if (!isNew && !record.admin) {
            // The stored rights decide this. Only an account stored now as an administrator needs
            // another one. A NotAdmin or Gone account is treated as if others existed (true), so
            // removing its rights is not refused.
            const std::optional<Rights> rights = StoredRights(record.pk, &error);
            const std::optional<bool> others =
                rights == Rights::Admin ? otherAdministrators(record.pk, &error) : std::optional<bool>(true);
            if (!rights || !others)
                return {SaveStatus::Failed, error};
            if (!*others)
                return failed(kLastAdministrator, kLastAdministratorText.arg(QStringLiteral(
                                                      "take the administrator rights from this account")));
        }
        // A merged save gives the base store two writers: the typed record with its hash, and the
        // record as loaded with no hash. A plain save passes isNew and the record's key to
        // saveRow.
        SaveResult result = merge == Merge::Merged
                                ? saveMerged(userPK, writer(record, hash), writer(Loaded(), {}))
                                : saveRow(isNew, record.pk, userPK, writer(record, hash));
        // Only a Saved result is committed; a refusal, conflict or failure returns with the
        // transaction uncommitted.
        if (result.status == SaveStatus::Saved)
            tx.Commit();
        return result;
    } catch (const db::DbError& e) {
        // The transaction could not begin or end (a busy database): nothing was written.
        return {SaveStatus::Failed, e.Info()};
    }
}

std::optional<QString> UserStore::NameTaken(const QString& userID, int pk, rt::ErrorInfo* error) {
    // Names are compared in code over every row, rather than in SQL, using db::SameName against
    // the trimmed typed name.
    const QString name = userID.trimmed();
    try {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT PK,UserID FROM tbl_SM_Users"), CN);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const db::Variant other = rs.Fields(QStringLiteral("UserID")).Value();
            // The row with key pk is skipped so an account does not clash with itself; a Null name
            // never matches. The first clash found is returned as stored.
            if (rs.Fields(QStringLiteral("PK")).Value().ToLong() != pk && !other.IsNull() &&
                db::SameName(other.Text(), name))
                return other.Text();
        }
        return QString();
    } catch (const db::DbError& e) {
        if (error)
            *error = e.Info();
        return std::nullopt;
    }
}

bool UserStore::PasswordMatches(const QString& typed) const {
    // False when no row is open; otherwise the stored hash bytes are given to VerifyPassword with
    // the typed text.
    return hasRow() && VerifyPassword(storedHash(value("Password")), typed);
}

std::optional<UserStore::LogIn> UserStore::CheckLogIn(int pk, const QString& password, rt::ErrorInfo* error) {
    try {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT PK,Password,Admin FROM tbl_SM_Users WHERE PK=?"), CN, {pk});
        // An unknown key and a wrong password both give nullopt with error untouched; only a
        // thrown database error fills it.
        if (rs.IsEOF())
            return std::nullopt;
        if (!VerifyPassword(storedHash(rs.Fields(QStringLiteral("Password")).Value()), password))
            return std::nullopt;
        const db::Variant admin = rs.Fields(QStringLiteral("Admin")).Value();
        // Only an exact "Y" gives administrator rights; Null or any other text gives none.
        return LogIn{pk, !admin.IsNull() && admin.Text() == QLatin1String("Y")};
    } catch (const db::DbError& e) {
        if (error)
            *error = e.Info();
        return std::nullopt;
    }
}

std::optional<rt::ErrorInfo> UserStore::LostRightsRefusal() {
    // Rights not taken from an account are never refused here, because there is no stored row to
    // check them against.
    if (!CurrentUser.RightsFromAccount)
        return std::nullopt;
    rt::ErrorInfo error;
    const std::optional<Rights> rights = StoredRights(CurrentUser.PK, &error);
    if (!rights)
        return error; // unread, the rights do not stand either
    if (*rights == Rights::Admin)
        return std::nullopt;
    // Reached for both NotAdmin and Gone: a deleted account's rights are as lost as removed ones.
    return db::DbError(kRightsLost,
                       QStringLiteral("Your administrator rights have been taken away by another "
                                      "user, so this cannot be saved."))
        .Info();
}

std::optional<UserStore::Rights> UserStore::StoredRights(int pk, rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT Admin FROM tbl_SM_Users WHERE PK = ?"), CN, {pk});
        // Gone tells a deleted account apart from one stored without rights.
        if (rs.IsEOF())
            return Rights::Gone;
        const db::Variant admin = rs.Fields(0).Value();
        // Null or any text other than "Y" reads as NotAdmin.
        return !admin.IsNull() && admin.Text() == QLatin1String("Y") ? Rights::Admin : Rights::NotAdmin;
    });
}

namespace {

std::unique_ptr<HeldFileLock> userLock(int pk, HeldFileLock::Mode mode) {
    // The folder is made owner-only before the lock file is placed inside it.
    const QString folder = QDir(rt::AppPath()).filePath(QStringLiteral("inuse/users"));
    rt::MakeOwnerOnlyPath(folder);
    return std::make_unique<HeldFileLock>(
        QDir(folder).filePath(QString::number(pk) + QStringLiteral(".lock")), mode);
}

} // namespace

std::unique_ptr<HeldFileLock> UserStore::HoldLoggedIn(int pk) {
    return userLock(pk, HeldFileLock::Shared);
}

std::unique_ptr<HeldFileLock> UserStore::LockOut(int pk) {
    return userLock(pk, HeldFileLock::Exclusive);
}

std::optional<DeleteVerdict> UserStore::CheckDelete(int pk, bool admin, bool loggedIn, rt::ErrorInfo* error) {
    // The logged-in refusal comes first and needs no query.
    if (loggedIn)
        return DeleteVerdict{
            false,
            QStringLiteral("You cannot remove this record because the user is currently logged "
                           "in to Veltora Orvil."),
            QString(), false};
    // A non-administrator can always be deleted as far as these rules go, so the table is not
    // read.
    if (!admin)
        return DeleteVerdict{};
    const std::optional<bool> others = otherAdministrators(pk, error);
    if (!others)
        return std::nullopt;
    if (*others)
        return DeleteVerdict{};
    // No other administrator exists, so removing this one would leave none.
    return DeleteVerdict{false, kLastAdministratorText.arg(QStringLiteral("remove this record")), QString(),
                         false};
}

std::optional<bool> UserStore::otherAdministrators(int pk, rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        db::Recordset rs;
        rs.Open(
            QStringLiteral("SELECT COUNT(*) FROM tbl_SM_Users WHERE Admin = 'Y' COLLATE BINARY AND PK <> ?"),
            CN, {pk});
        return rs.Fields(0).Value().ToLong() > 0;
    });
}

std::optional<bool> UserStore::HasUsers(rt::ErrorInfo* error) {
    try {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT PK FROM tbl_SM_Users"), CN);
        // Any row at all, read or not, means accounts exist.
        return !rs.IsEOF();
    } catch (const db::DbError& e) {
        if (error)
            *error = e.Info();
        return std::nullopt;
    }
}

SaveResult UserStore::CreateFirstAdmin(const QString& password) {
    rt::ErrorInfo error;
    const std::optional<bool> has = HasUsers(&error);
    if (!has)
        return {SaveStatus::Failed, error};
    // An existing account turns this into a conflict, not a failure, so the caller can tell the
    // two apart.
    if (*has)
        return {SaveStatus::Conflict,
                db::DbError(db::kUpdateConflict, QStringLiteral("An account exists already.")).Info()};
    UserStore store;
    if (!store.Open(0, &error))
        return {SaveStatus::Failed, error};
    NumberingFailure failure;
    // The new key is also passed as userPK, so the audit columns of the first account name the
    // account itself.
    const std::optional<int> pk = store.NextNumber(&failure);
    if (!pk)
        return {SaveStatus::Failed, failure.error};
    return store.Save({*pk, kAdminName, password, QStringLiteral("Administrator"), true, true}, true, *pk);
}

bool UserStore::RefusesListEdit(const QString& userID) {
    // Comparisons are exact: "Admin" or "admin " are not refused.
    return userID == kAdminName || userID == QLatin1String("user");
}

bool UserStore::RefusesDelete(const QString& userID) {
    return userID == kAdminName;
}

bool UserStore::HidesCommands(const QString& userID) {
    return userID == QLatin1String("Veltora") || userID == QLatin1String("TarnOakAdmin");
}

bool UserStore::NeedsPasswordPrompt(const QString& userID) {
    return userID == QLatin1String("user") || HidesCommands(userID);
}
