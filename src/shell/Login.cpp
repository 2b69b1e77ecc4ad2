/*
 * Lists the units offered at login and checks a login attempt against the database.
 * loadUnitEntries joins id and name with a blank, and checkLogin takes the chosen entry apart
 * again through splitUnitEntry, so both must keep to that form. The checks stop at the first
 * failure, and a std::exception from the queries becomes a refusal instead of reaching the caller.
 */
#include "shell/Login.h"

#include "common/Database.h"
#include "common/PasswordHash.h"

#include <stdexcept>

UnitEntry splitUnitEntry(const QString& entry) {
    // "12 North Works" gives the id "12" and the name "North Works"; an entry without a blank is
    // all id, with an empty name.
    const qsizetype blank = entry.indexOf(QLatin1Char(' '));
    if (blank < 0) return {entry, QString()};
    return {entry.left(blank), entry.mid(blank + 1)};
}

QStringList loadUnitEntries(Database& db) {
    QStringList entries;
    for (const QSqlRecord& r : db.query("SELECT corp_id, corp_name FROM corporation ORDER BY corp_id"))
        entries << QString::number(r.value(0).toLongLong()) + QLatin1Char(' ') + r.value(1).toString();
    if (entries.isEmpty()) throw std::runtime_error("no analysis unit");
    return entries;
}

namespace {

LoginOutcome refused(const QString& message, const QString& focus) {
    LoginOutcome out;
    out.message = message;
    out.title = QStringLiteral("登录错误");
    out.focus = focus;
    return out;
}

} // namespace

LoginOutcome checkLogin(Database& db, const QString& unitEntry, const QString& userName,
                        const QString& password) {
    if (unitEntry.trimmed().isEmpty()) return refused(QStringLiteral("没有选择单位！"), "cmbCorp");
    const QString name = userName.trimmed();
    if (name.isEmpty()) return refused(QStringLiteral("没有输入用户名！"), "txtUserName");
    // Blanks are part of a password: only an empty box is refused here.
    if (password.isEmpty()) return refused(QStringLiteral("没有输入密码！"), "txtPassword");

    try {
        if (db.count("SELECT count(*) FROM \"user\" WHERE user_name = ?", {name}) == 0)
            return refused(QStringLiteral("用户名不存在！"), "txtUserName");
        const DbRows users =
            db.query("SELECT user_name, user_password FROM \"user\" WHERE user_name = ? LIMIT 1", {name});
        // The count and this query are separate reads, so the row can disappear between them; the
        // throw ends in the general refusal below.
        if (users.isEmpty()) throw std::runtime_error("user row vanished");
        if (!PasswordHash::verify(password, users.first().value(1).toString()))
            return refused(QStringLiteral("密码错误！"), "txtPassword");

        const UnitEntry unit = splitUnitEntry(unitEntry);
        bool idOk = false;
        const qlonglong id = unit.corpId.toLongLong(&idOk);
        if (!idOk) throw std::runtime_error("unit entry without an id");
        const DbRows units = db.query("SELECT corp_trade FROM corporation WHERE corp_id = ? LIMIT 1", {id});
        if (units.isEmpty()) throw std::runtime_error("unit not found");

        LoginOutcome out;
        out.accepted = true;
        out.userName = users.first().value(0).toString();
        out.corpId = unit.corpId;
        out.corpName = unit.corpName;
        out.corpTrade = units.first().value(0).toString();
        return out;
    } catch (const std::exception&) {
        // No input is at fault here, so no control is named for the focus.
        return refused(QStringLiteral("从数据库中查询登录用户信息失败！"), QString());
    }
}
