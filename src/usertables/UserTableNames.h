#pragma once

#include <QString>
#include <QStringList>

// What a user-defined table and its items may be named. Names become SQL identifiers (always quoted), so
// they are checked against what the database would mistake for something else.
namespace UserTableNames {

// The statement codes that name the statements' rows in the item dictionary.
const QStringList& statementCodes();

// True when the table name is one the program needs for itself: a system table, a built-in user-defined
// table (compared as the database compares table names, ASCII letters without case), a statement code, or
// a name the database keeps for its own tables; also a name of blanks only or with control characters.
bool isRefusedTableName(const QString& name);

// The refused item names of a new table: a name of blanks only, one with control characters or with blanks
// at either end, a key column name, or a second name that the database takes as the same column. Empty
// when all are acceptable.
QStringList refusedItemNames(const QStringList& items);

// True when the name begins or ends with white space (the ideographic space included).
bool hasOuterBlanks(const QString& name);

// The name without leading and trailing blanks (the space character only; other white space stays).
QString trimBlanks(const QString& name);

// Identifiers compare in the database with ASCII letters folded, other characters exact.
bool sameIdentifier(const QString& a, const QString& b);

} // namespace UserTableNames
