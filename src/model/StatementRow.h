#pragma once

#include "numbers/Amount.h"
#include "common/StandardAccounts.h"
#include "common/StatementSelection.h"

#include <QString>
#include <QVariantList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Database;
class DbCursor;

// The key of one stored statement row. The day is the balance sheet's only; the financing table is keyed by
// the unit alone. Year, month and day are compared as texts, exactly as given.
struct StatementKey {
    QString corpId;
    QString year;
    QString month;
    QString day;
    QString ysorsj = QStringLiteral("实际数");
    QString period = QStringLiteral("年");

    bool operator==(const StatementKey&) const = default;
};

// One stored statement row with every amount column, addressed by column name. Reports use it for any
// statement line; the statement classes keep the one they were loaded from. Copies share the amounts.
class StatementRow {
  public:
    StatementRow() = default;

    // The one row stored under the key; nullopt when the key has no row or more than one (that is not an
    // error: the data check reports those). A failed query throws DbError.
    static std::optional<StatementRow> load(Database& db, StatementKind kind, const StatementKey& key);

    StatementKind kind() const { return kind_; }
    const StatementKey& key() const { return key_; }

    // The amount of a column: nullopt when the column holds Null or the statement has no such column.
    std::optional<Amount> value(const QString& column) const;
    // The amount of a column that must hold one; throws UnreadableStoredAmount (Empty, naming the table, row
    // and account) for Null, DbError for an unknown column.
    Amount required(const QString& column) const;

    // Where an amount column lies in the rows of a statement, -1 for none. A caller reading the same column
    // of thousands of rows finds it once and reads each row by its place.
    static int columnPosition(StatementKind kind, const QString& column);
    // required() of the column at a place columnPosition gave for this row's statement; the column's name
    // is for the message only.
    Amount required(int position, const QString& column) const;

  private:
    friend class StatementRowReader;
    // The amount at a position of the statement's column order; nullopt for Null.
    std::optional<Amount> at(int position) const;

    StatementKind kind_ = StatementKind::BalanceSheet;
    StatementKey key_;
    // The row's slot in a block of rows read together (see StatementRowReader).
    std::shared_ptr<const std::int64_t> slot_;
};

// Makes statement rows out of the rows of a query: where each amount column lies in the result is looked up
// once, then every row is read by position.
//
// A row's amounts are kept in a slot of whole numbers: first one bit per account, set where the account
// holds no amount, then each account's ten-thousandths in the statement's column order. The rows of a
// report run (thousands of units and periods) lie in one block, slot after slot: half the memory of
// optional amounts, and one allocation.
class StatementRowReader {
  public:
    StatementRowReader(StatementKind kind, const DbCursor& cursor);
    // The cursor's current row, under the key given, in a block of its own.
    StatementRow read(const StatementKey& key) const;
    // Writes the cursor's current row into a slot of slotSize(kind) numbers.
    void readInto(std::int64_t* slot) const;

    // The numbers a slot of a statement's row takes.
    static std::size_t slotSize(StatementKind kind);
    // The row whose slot is number `slot` of a block of such slots, sharing the block.
    static StatementRow rowAt(StatementKind kind, const StatementKey& key,
                              const std::shared_ptr<const std::int64_t[]>& block, std::size_t slot);

  private:
    StatementKind kind_;
    const DbCursor& cursor_;
    std::vector<int> positions_; // per account; -1 where the result has no such column
};

// The WHERE clause "corp_id = ? AND <year> = ? ..." of a statement's key, with its bound values in order.
struct StatementKeyFilter {
    QString where;
    QVariantList params;
};
StatementKeyFilter statementKeyFilter(StatementKind kind, const StatementKey& key);
