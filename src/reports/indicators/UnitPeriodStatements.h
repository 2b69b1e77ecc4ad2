#pragma once

#include "model/StatementRow.h"
#include "model/StatementStore.h"
#include "reports/indicators/StatementSource.h"

#include <array>
#include <optional>

// The stored statements of one unit for analysis period k (1 = newest) and, while it exists, period k+1,
// taken from the run's statements the first time an amount of one is read.
class UnitPeriodStatements : public StatementSource {
  public:
    UnitPeriodStatements(StatementStore& statements, const QString& corpId, int period);

    Amount amount(StatementKind statement, const QString& column, PeriodSlot slot) override;
    Amount amountOf(const Term& term, PeriodSlot slot) override;
    bool hasPrevious() const override { return hasPrevious_; }

  private:
    const StatementRow& row(StatementKind statement, PeriodSlot slot);

    StatementStore& statements_;
    QString corpId_;
    int period_;
    bool hasPrevious_;
    // Balance sheet, income statement and cash-flow statement of the period and of the one before.
    std::array<std::optional<StatementRow>, 6> rows_;
};
