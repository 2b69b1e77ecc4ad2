#pragma once

#include "model/StatementRow.h"
#include "reports/indicators/StatementSource.h"

#include <QHash>
#include <array>
#include <optional>
#include <unordered_map>

class Database;
struct RunState;

// Statement rows of a report run, kept so that the balance sheet read as period k+1's while reporting period
// k is not read again when period k+1 comes. Rows of periods already reported are dropped.
class StatementRowCache {
  public:
    const StatementRow* find(StatementKind kind, const QString& corpId, int period) const;
    const StatementRow& keep(StatementKind kind, const QString& corpId, int period, StatementRow row);
    // Drops the rows of periods before the given one.
    void forgetBefore(int period);

  private:
    static QString key(StatementKind kind, const QString& corpId, int period);
    // Node-based, so references to kept rows stay valid while others are added.
    std::unordered_map<QString, StatementRow> rows_;
    std::unordered_map<QString, int> periods_;
};

// The stored statements of one unit for analysis period k (1 = newest) and, while it exists, period k+1,
// each loaded from the database the first time an amount of it is read.
class UnitPeriodStatements : public StatementSource {
  public:
    // With a cache, rows are taken from it and kept in it.
    UnitPeriodStatements(Database& db, const RunState& state, const QString& corpId, int period,
                         StatementRowCache* cache = nullptr);
    // Holds pointers into itself: not copied.
    UnitPeriodStatements(const UnitPeriodStatements&) = delete;
    UnitPeriodStatements& operator=(const UnitPeriodStatements&) = delete;

    Amount amount(StatementKind statement, const QString& column, PeriodSlot slot) override;
    bool hasPrevious() const override { return hasPrevious_; }

    // The key of a statement of a unit for analysis period k of the run-time state.
    static StatementKey keyOf(const RunState& state, StatementKind statement, const QString& corpId,
                              int period);

  private:
    const StatementRow& row(StatementKind statement, PeriodSlot slot);

    Database& db_;
    const RunState& state_;
    QString corpId_;
    int period_;
    bool hasPrevious_;
    StatementRowCache* cache_;
    // Balance sheet, income statement and cash-flow statement of the period and of the one before.
    std::array<const StatementRow*, 6> rows_{};
    std::array<std::optional<StatementRow>, 6> owned_;
};
