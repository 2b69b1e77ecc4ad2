#pragma once

#include <QString>
#include <QStringList>

class Database;

// Dropping a user-defined table together with its item-dictionary rows, closing the gap they leave in the
// dictionary's numbering.
namespace UserTableDeletion {

// The tables that may be dropped: the user-defined tables but the built-in ones, in the database's order.
// Throws DbError.
QStringList deletableTables(Database& db);

enum class Check {
    Empty,     // no name chosen
    Missing,   // no table of exactly that name (letter case and blanks count)
    Protected, // a system table or a built-in user-defined table: never dropped
    Deletable,
};

// Throws DbError.
Check check(Database& db, const QString& name);

// Drops the table, deletes its dictionary rows and lowers every later field_id by the number of deleted
// ids below it, all in one transaction. Throws DbError (and changes nothing) unless check() gives
// Deletable or the database fails.
void remove(Database& db, const QString& name);

} // namespace UserTableDeletion
