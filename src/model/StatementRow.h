#pragma once

#include "numbers/Amount.h"
#include "common/StandardAccounts.h"

#include <QHash>
#include <QString>
#include <optional>

class Database;

// The key of one stored statement row. The day is the balance sheet's only; the financing table is keyed by
// the unit alone. Year, month and day are compared as texts, exactly as given.
struct StatementKey {
    QString corpId;
    QString year;
    QString month;
    QString day;
    QString ysorsj = QStringLiteral("实际数");
    QString period = QStringLiteral("年");
};

// One stored statement row with every amount column, addressed by column name. Reports use it for any
// statement line; the statement classes keep the one they were loaded from.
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
    StatementKind kind_ = StatementKind::BalanceSheet;
    StatementKey key_;
    QHash<QString, std::optional<Amount>> amounts_;
};

// The WHERE clause "corp_id = ? AND <year> = ? ..." of a statement's key, with its bound values in order.
struct StatementKeyFilter {
    QString where;
    QVariantList params;
};
StatementKeyFilter statementKeyFilter(StatementKind kind, const StatementKey& key);

// corp_id is a whole number: a numeric id text is bound as a number, anything else as text (matches no row).
QVariant corpIdParameter(const QString& corpId);
