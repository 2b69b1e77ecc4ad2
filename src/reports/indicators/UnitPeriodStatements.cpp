#include "reports/indicators/UnitPeriodStatements.h"

#include "common/Database.h"
#include "common/DbError.h"
#include "common/RunState.h"

UnitPeriodStatements::UnitPeriodStatements(Database& db, const RunState& state, const QString& corpId,
                                           int period)
    : db_(db), state_(state), corpId_(corpId), period_(period), hasPrevious_(period < state.periodCount()) {}

StatementKey UnitPeriodStatements::keyOf(const RunState& state, StatementKind statement,
                                         const QString& corpId, int period) {
    const AnalysisPeriod& p = state.PeriodTable.at(period - 1);
    StatementKey key;
    key.corpId = corpId;
    if (statement == StatementKind::BalanceSheet) {
        key.year = p.ZcfzYear;
        key.month = p.ZcfzMonth;
        key.day = p.ZcfzDate;
    } else {
        key.year = p.SXYear;
        key.month = p.SXMonth;
    }
    key.ysorsj = p.Ysorsj;
    key.period = state.PeriodType;
    return key;
}

const StatementRow& UnitPeriodStatements::row(StatementKind statement, PeriodSlot slot) {
    int index = 0;
    switch (statement) {
    case StatementKind::BalanceSheet:
        index = 0;
        break;
    case StatementKind::Income:
        index = 1;
        break;
    case StatementKind::CashFlow:
        index = 2;
        break;
    case StatementKind::Financing:
        throw DbError(QStringLiteral("the financing table has no analysis period"));
    }
    const bool previous = slot == PeriodSlot::Previous;
    if (previous && !hasPrevious_)
        throw DbError(QStringLiteral("the oldest period has no earlier statement"));
    std::optional<StatementRow>& cached = rows_[index + (previous ? 3 : 0)];
    if (!cached) {
        const int period = previous ? period_ + 1 : period_;
        cached = StatementRow::load(db_, statement, keyOf(state_, statement, corpId_, period));
        if (!cached)
            throw DbError(QStringLiteral("no single %1 of unit %2 for period %3")
                              .arg(StandardAccounts::statement(statement).tableName, corpId_)
                              .arg(period));
    }
    return *cached;
}

Amount UnitPeriodStatements::amount(StatementKind statement, const QString& column, PeriodSlot slot) {
    return row(statement, slot).required(column);
}
