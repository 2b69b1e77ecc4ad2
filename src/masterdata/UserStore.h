#pragma once

#include <QString>

class Database;
struct RunState;

// The work behind the user windows. Passwords are kept as Argon2id hashes; the typed text is compared with
// the stored hash and never stored itself.
namespace UserStore {

enum class AddResult { Added, Exists, QueryFailed, InsertFailed };
// Adds a user (name already trimmed) under the next id.
AddResult add(Database& db, const QString& name, const QString& password);

// Whether the logged-in user may open the user named rowName for modification.
enum class ModifyPermission { Allowed, AdminReserved, OnlySelf };
ModifyPermission mayModify(const QString& rowName, const QString& userName);

// The checks of a modification, in the order the window reports them.
enum class CheckResult {
    Ok,
    NameEmpty,          // 修改后的用户名不能为空！
    AdminRename,        // admin用户名不能修改！
    NameTaken,          // 要修改的用户名已存在！
    NameQueryFailed,    // 查询用户名失败！
    OldPasswordMissing, // new passwords typed without the old one
    NewPasswordsDiffer,
    NewPasswordEmpty,
    OldPasswordWrong,
    PasswordQueryFailed,
};
struct Modification {
    int userId = 0;
    QString loadedName;     // the name as the editor loaded it
    QString name;           // trimmed
    QString oldPassword;    // as typed
    QString newPassword;    // as typed
    QString repeatPassword; // as typed
    bool changesName() const { return name != loadedName; }
    bool changesPassword() const { return !oldPassword.isEmpty(); }
};
CheckResult check(Database& db, const Modification& m);
// Writes the checked modification in one transaction; the logged-in non-admin user follows his new name.
// False when the database refuses (nothing is written then).
bool apply(Database& db, RunState& state, const Modification& m);

enum class DeleteResult { Deleted, AdminReserved, Self, Failed };
// Deletes the user and moves every later user down by one, in one transaction.
DeleteResult remove(Database& db, const QString& userName, int userId, const QString& rowName);
// The refusals of remove() without touching the database.
DeleteResult deletionRefusal(const QString& userName, const QString& rowName);

} // namespace UserStore
