/*
 * Amounts are answered from at most six statement rows, each fetched from the run's store on its
 * first read and kept for later ones. Both amount readers go through row(), which turns statement
 * kind and slot into a cache position and throws DbError when there is no row to give.
 */
#include "reports/indicators/UnitPeriodStatements.h"

#include "common/DbError.h"
#include "common/RunState.h"

// With three periods, period 2 still has a previous one (2 < 3), while period 3 has none.
UnitPeriodStatements::UnitPeriodStatements(StatementStore& statements, const QString& corpId, int period)
    : statements_(statements), corpId_(corpId), period_(period),
      hasPrevious_(period < statements.state().periodCount()) {}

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
    // Positions 0 to 2 hold the current period and 3 to 5 the previous, so the previous cash-flow
    // statement is 2 + 3 = 5.
    std::optional<StatementRow>& kept = rows_[std::size_t(index + (previous ? 3 : 0))];
    if (kept) return *kept;
    const int period = previous ? period_ + 1 : period_;
    kept = statements_.find(statement, corpId_, period);
    // A failed search leaves the position empty, so the next request searches again.
    if (!kept)
        throw DbError(QStringLiteral("no single %1 of unit %2 for period %3")
                          .arg(StandardAccounts::statement(statement).tableName, corpId_)
                          .arg(period));
    return *kept;
}

Amount UnitPeriodStatements::amount(StatementKind statement, const QString& column, PeriodSlot slot) {
    return row(statement, slot).required(column);
}

Amount UnitPeriodStatements::amountOf(const Term& term, PeriodSlot slot) {
    const StatementRow& r = row(term.statement, slot);
    // A negative position means the column is looked up by name alone.
    return term.position >= 0 ? r.required(term.position, term.column) : r.required(term.column);
}
