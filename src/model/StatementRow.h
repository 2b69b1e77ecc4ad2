#pragma once

#include "numbers/Amount.h"
#include "common/StandardAccounts.h"
#include "common/StatementSelection.h"

#include <QString>
#include <QVariantList>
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
    // The amount of a column that must hold one; throws DbError for Null or an unknown column, naming it.
    Amount required(const QString& column) const;

  private:
    friend class StatementRowReader;
    // The position of an amount column in the statement's column order, -1 for none.
    int position(const QString& column) const;

    StatementKind kind_ = StatementKind::BalanceSheet;
    StatementKey key_;
    // The statement's accounts in order; rows read together share one block of memory.
    std::shared_ptr<const std::optional<Amount>> amounts_;
};

// Makes statement rows out of the rows of a query: where each amount column lies in the result is looked up
// once, then every row is read by position.
class StatementRowReader {
  public:
    StatementRowReader(StatementKind kind, const DbCursor& cursor);
    // The cursor's current row, under the key given.
    StatementRow read(const StatementKey& key) const;
    // The same, its amounts kept in slot `slot` of a block of `slots` rows (slotSize() amounts a slot)
    // that the rows read into it share: a run of many rows costs one allocation.
    StatementRow read(const StatementKey& key, const std::shared_ptr<std::optional<Amount>[]>& block,
                      std::size_t slot) const;
    std::size_t slotSize() const { return positions_.size(); }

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
