#pragma once

#include "model/StatementRow.h"
#include "reports/indicators/StatementSource.h"

#include <array>
#include <optional>

class Database;
struct RunState;

// The stored statements of one unit for analysis period k (1 = newest) and, while it exists, period k+1,
// each loaded from the database the first time an amount of it is read.
class UnitPeriodStatements : public StatementSource {
  public:
    UnitPeriodStatements(Database& db, const RunState& state, const QString& corpId, int period);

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
    // Balance sheet, income statement and cash-flow statement of the period and of the one before.
    std::array<std::optional<StatementRow>, 6> rows_;
};
