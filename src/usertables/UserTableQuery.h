#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

class Database;

// The query of one unit's stored rows of a user-defined table over an inclusive range of dates, for one
// period kind and one figure kind, showing the picked items. It reads only tables of the user-defined
// table list and binds every value.
namespace UserTableQuery {

// The criteria as the query window holds them (texts as typed or picked).
struct Input {
    QString unitEntry; // "<corp_id> <corp_name>"
    QString table;
    QString ysorsj;
    QString period;
    QString startYear, startMonth, startDay;
    QString endYear, endMonth, endDay;
    QStringList items; // the picked items in the order picked
};

// A check that stops the query: its message, the control that takes the focus, and whether the message
// carries the error icon (the invalid year) rather than the information icon.
struct Stop {
    QString message;
    QString focus;
    bool errorIcon = false;
};

// The checks of the query's OK, in order; the first that fails.
std::optional<Stop> checkInput(const Input& in);

// The tables the query offers and opens: every user-defined table. Throws DbError.
QStringList queryableTables(Database& db);

// Thrown when a table is not one the query may open.
struct NotQueryable {};

// The item columns of a queryable table (its columns after the six keys), in column order. Throws
// NotQueryable for any other name, DbError when the database fails.
QStringList itemColumns(Database& db, const QString& table);

// SQL text with its bound values.
struct Statement {
    QString sql;
    QVariantList params;
};

// The inclusive date range on the whole-number values of the texts year, month and day; a row whose
// date texts are not plain whole numbers lies in no range.
Statement rangeCondition(int startYear, int startMonth, int startDay, int endYear, int endMonth, int endDay);

// The count of matching rows and the rows themselves (year, month, day, then the picked items). Both
// throw NotQueryable for a table or item outside the chosen table, DbError for a unit entry without its
// blank or a failing database.
Statement countStatement(Database& db, const Input& in);
Statement rowStatement(Database& db, const Input& in);

} // namespace UserTableQuery
