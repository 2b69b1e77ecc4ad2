#pragma once

#include <QString>
#include <QStringList>

class Database;

// Creating a user-defined table ("万能报表"): a table of the six key columns and one text column per item,
// and one item-dictionary row per item, written together or not at all.
namespace UserTableCreation {

inline constexpr int MaxItems = 100;

// The item count that a count text stands for: exactly "1" to "100" in plain digits; 0 for any other text
// (blanks, a leading zero, a fraction, letters, empty).
int itemCount(const QString& countText);

// What the creation window holds when its OK button is pressed.
struct Request {
    QString name;      // the table name as typed; used trimmed of blanks
    QString countText; // the item count as typed or picked
    QStringList items; // the item names as typed, first item first; those beyond the count are not read
};

enum class Result {
    EmptyName,    // no table name
    NameExists,   // a table of exactly that name exists
    CountIgnored, // the count text is no count: nothing is done and nothing is shown
    EmptyItem,    // an item name within the count is empty
    BlankedItem,  // an item name within the count begins or ends with a blank
    EqualItems,   // two item names within the count are equal
    Failed,       // a refused name, or the database refused the work: nothing was written
    Created,
};

struct Outcome {
    Result result = Result::Failed;
    QString message; // empty for CountIgnored
    QString title;
    bool focusName = false;      // the focus goes to the name box
    bool focusFirstItem = false; // the focus goes to the first item box
    int focusItem = -1;          // the focus goes to this item box (0-based)
};

// Runs the creation's checks in order and, when they pass, creates the table. Never throws.
Outcome create(Database& db, const Request& request);

// Creates the table with the given items and their dictionary rows (ids after the highest one) in one
// transaction. Throws DbError when a name is refused or the database fails; then nothing is written.
void createTable(Database& db, const QString& name, const QStringList& items);

} // namespace UserTableCreation
