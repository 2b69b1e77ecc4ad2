#pragma once

#include <QStringList>

class Database;

// The tables of the program itself, and the user-defined report tables: every other table of the database.

// The tables that are never user-defined tables (compared exactly, letter case included).
const QStringList& SystemTableNames();

// Every user-defined table of the database, in the order the database lists its tables: all tables but
// SystemTableNames() and SQLite's own tables. Throws DbError.
QStringList UserDefinedTables(Database& db);
