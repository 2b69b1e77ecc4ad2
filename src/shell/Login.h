#pragma once

#include <QString>
#include <QStringList>

class Database;

// A unit entry of a unit list: "<corp_id> <corp_name>". Only the first blank separates id and name, so a name
// may itself hold blanks.
struct UnitEntry {
    QString corpId;
    QString corpName;
};
UnitEntry splitUnitEntry(const QString& entry);

// The entries of every analysis unit in id order. Throws DbError when the table cannot be read and
// std::runtime_error when it holds no unit.
QStringList loadUnitEntries(Database& db);

// The outcome of one login attempt: either a refusal (message, title and the control that gets the focus) or
// the login state to apply.
struct LoginOutcome {
    bool accepted = false;
    QString message;
    QString title;
    QString focus; // object name of the control to focus after a refusal; empty when none
    QString userName;
    QString corpId;
    QString corpName;
    QString corpTrade;
};

// The ordered checks of the login button: unit chosen, user name given, password given, user exists,
// password matches its stored hash; then the unit's industry.
LoginOutcome checkLogin(Database& db, const QString& unitEntry, const QString& userName,
                        const QString& password);
