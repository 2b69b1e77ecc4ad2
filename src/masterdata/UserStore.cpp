/*
 * Adds, changes and deletes rows of the user table and decides who may do so from the logged-in
 * name and the name on the row. mayModify() and deletionRefusal() need no database, so a window
 * can ask them before it opens a dialog. A change takes two calls: check() examines the
 * Modification and apply() writes it without checking again, so apply() relies on an Ok for the
 * same data.
 */
#include "masterdata/UserStore.h"

#include "common/Database.h"
#include "common/PasswordHash.h"
#include "common/RunState.h"
#include "masterdata/MasterDataTables.h"

#include <exception>

namespace UserStore {

using MasterData::AdminUserName;

AddResult add(Database& db, const QString& name, const QString& password) {
    qint64 id = 0;
    try {
        if (db.count("SELECT count(*) FROM \"user\" WHERE user_name = ?", {name}) != 0)
            return AddResult::Exists;
        id = db.count("SELECT coalesce(max(user_id), 0) FROM \"user\"") + 1;
    } catch (const std::exception&) {
        return AddResult::QueryFailed;
    }
    try {
        // The hash is computed inside the try block, so a standard exception from it is reported
        // as InsertFailed too.
        db.exec("INSERT INTO \"user\" (user_id, user_name, user_password) VALUES (?, ?, ?)",
                {id, name, PasswordHash::hash(password)});
    } catch (const std::exception&) {
        return AddResult::InsertFailed;
    }
    return AddResult::Added;
}

// The admin row is tested first to get its own answer. With u1 logged in, the admin row gives
// AdminReserved, the row u2 gives OnlySelf and the row u1 is allowed; admin passes both tests.
ModifyPermission mayModify(const QString& rowName, const QString& userName) {
    if (rowName == AdminUserName && userName != AdminUserName) return ModifyPermission::AdminReserved;
    if (rowName != userName && userName != AdminUserName) return ModifyPermission::OnlySelf;
    return ModifyPermission::Allowed;
}

CheckResult check(Database& db, const Modification& m) {
    if (m.name.isEmpty()) return CheckResult::NameEmpty;
    if (m.changesName()) {
        if (m.loadedName == AdminUserName) return CheckResult::AdminRename;
        try {
            if (db.count("SELECT count(*) FROM \"user\" WHERE user_name = ?", {m.name}) != 0)
                return CheckResult::NameTaken;
        } catch (const std::exception&) {
            return CheckResult::NameQueryFailed;
        }
    }
    // An empty old password means that the password stays as it is, which is valid only if both
    // new fields are empty too.
    if (m.oldPassword.isEmpty()) {
        if (!m.newPassword.isEmpty() || !m.repeatPassword.isEmpty()) return CheckResult::OldPasswordMissing;
        return CheckResult::Ok;
    }
    if (m.newPassword != m.repeatPassword) return CheckResult::NewPasswordsDiffer;
    if (m.newPassword.isEmpty()) return CheckResult::NewPasswordEmpty;
    try {
        // Looked up by id, because the name may be the very thing being changed. A row that has
        // disappeared counts as a failed query.
        const DbRows rows = db.query("SELECT user_password FROM \"user\" WHERE user_id = ?", {m.userId});
        if (rows.isEmpty()) return CheckResult::PasswordQueryFailed;
        if (!PasswordHash::verify(m.oldPassword, rows.first().value(0).toString()))
            return CheckResult::OldPasswordWrong;
    } catch (const std::exception&) {
        return CheckResult::PasswordQueryFailed;
    }
    return CheckResult::Ok;
}

// The login name in state changes only after the transaction has succeeded, so a refused write
// leaves it matching the database.
bool apply(Database& db, RunState& state, const Modification& m) {
    try {
        db.transaction([&] {
            if (m.changesName())
                db.exec("UPDATE \"user\" SET user_name = ? WHERE user_id = ?", {m.name, m.userId});
            if (m.changesPassword())
                db.exec("UPDATE \"user\" SET user_password = ? WHERE user_id = ?",
                        {PasswordHash::hash(m.newPassword), m.userId});
        });
    } catch (const std::exception&) {
        return false;
    }
    // Only admin may change another user, so a non-admin who renamed someone renamed himself.
    if (m.changesName() && state.UserName != AdminUserName) state.UserName = m.name;
    return true;
}

DeleteResult deletionRefusal(const QString& userName, const QString& rowName) {
    if (rowName == AdminUserName) return DeleteResult::AdminReserved;
    if (rowName == userName) return DeleteResult::Self;
    // Deleted here means that nothing stands against the deletion; no row has been touched.
    return DeleteResult::Deleted;
}

DeleteResult remove(Database& db, const QString& userName, int userId, const QString& rowName) {
    const DeleteResult refusal = deletionRefusal(userName, rowName);
    if (refusal != DeleteResult::Deleted) return refusal;
    try {
        db.transaction([&] {
            // The row goes first to free its id: removing user 3 of 5 turns 4 into 3 and 5 into 4.
            db.exec("DELETE FROM \"user\" WHERE user_id = ?", {userId});
            db.exec("UPDATE \"user\" SET user_id = user_id - 1 WHERE user_id > ?", {userId});
        });
    } catch (const std::exception&) {
        return DeleteResult::Failed;
    }
    return DeleteResult::Deleted;
}

} // namespace UserStore
