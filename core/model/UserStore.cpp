#include "core/model/UserStore.h"

#include "core/model/PasswordHash.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

namespace {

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
    return UserRecord{key(),
                      text("UserID"),
                      QString(),
                      text("CompleteName"),
                      text("Admin") == QLatin1String("Y"),
                      text("MasterAdmin") == QLatin1String("Y")};
}

SaveResult UserStore::Save(const UserRecord& record, bool isNew, int userPK) {
    QByteArray hash;
    if (!record.password.isEmpty() || isNew) {
        hash = HashPassword(record.password);
        if (hash.isEmpty())
            return {
                SaveStatus::Failed,
                db::DbError(db::kGeneralFailure, QStringLiteral("The password could not be hashed.")).Info()};
    }
    return saveRow(isNew, record.pk, userPK, [&](db::Recordset& rs) {
        rs.Fields(QStringLiteral("UserID")) = record.userID;
        if (!hash.isEmpty())
            rs.Fields(QStringLiteral("Password")) = hash;
        rs.Fields(QStringLiteral("CompleteName")) = record.completeName;
        rs.Fields(QStringLiteral("Admin")) = yesNo(record.admin);
        rs.Fields(QStringLiteral("MasterAdmin")) = yesNo(record.masterAdmin);
    });
}

bool UserStore::PasswordMatches(const QString& typed) const {
    return hasRow() && VerifyPassword(storedHash(value("Password")), typed);
}

std::optional<UserStore::LogIn> UserStore::CheckLogIn(int pk, const QString& password, rt::ErrorInfo* error) {
    try {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT PK,Password,Admin FROM tbl_SM_Users WHERE PK=?"), CN, {pk});
        if (rs.IsEOF())
            return std::nullopt;
        if (!VerifyPassword(storedHash(rs.Fields(QStringLiteral("Password")).Value()), password))
            return std::nullopt;
        const db::Variant admin = rs.Fields(QStringLiteral("Admin")).Value();
        return LogIn{pk, !admin.IsNull() && admin.Text() == QLatin1String("Y")};
    } catch (const db::DbError& e) {
        if (error)
            *error = e.Info();
        return std::nullopt;
    }
}

std::optional<bool> UserStore::HasUsers(rt::ErrorInfo* error) {
    try {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT PK FROM tbl_SM_Users"), CN);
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
    if (*has)
        return {SaveStatus::Conflict,
                db::DbError(db::kUpdateConflict, QStringLiteral("An account exists already.")).Info()};
    UserStore store;
    if (!store.Open(0, &error))
        return {SaveStatus::Failed, error};
    NumberingFailure failure;
    const std::optional<int> pk = store.NextNumber(&failure);
    if (!pk)
        return {SaveStatus::Failed, failure.error};
    return store.Save({*pk, kAdminName, password, QStringLiteral("Administrator"), true, true}, true, *pk);
}

bool UserStore::RefusesListEdit(const QString& userID) {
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
