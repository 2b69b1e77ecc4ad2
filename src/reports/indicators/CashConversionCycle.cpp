/*
 * Computes the cash conversion cycle by adding inventory and receivable days and taking off
 * payable days. YY_XJZZTS gets each balance from the helper, reads sales and cost of the current
 * period, and turns each pair into a turnover rate and then into days.
 */
#include "reports/indicators/CashConversionCycle.h"

namespace {

// A balance of period k averaged with period k+1 while that exists; the oldest period its own, not halved.
double balance(StatementSource& source, const QString& column) {
    const Amount current = source.amount(StatementKind::BalanceSheet, column, PeriodSlot::Current);
    if (!source.hasPrevious()) return current.toDouble();
    const Amount previous = source.amount(StatementKind::BalanceSheet, column, PeriodSlot::Previous);
    return (previous + current).toDouble() / 2.0;
}

} // namespace

IndicatorValue YY_XJZZTS(StatementSource& source, double periodDays) {
    const double inventory = balance(source, QStringLiteral("存货"));
    const double receivables = balance(source, QStringLiteral("应收账款"));
    const double payables = balance(source, QStringLiteral("应付账款"));
    const double sales =
        source.amount(StatementKind::Income, QStringLiteral("一、营业收入"), PeriodSlot::Current).toDouble();
    const double cost =
        source.amount(StatementKind::Income, QStringLiteral("减：营业成本"), PeriodSlot::Current).toDouble();

    // Kept apart from the sum because parts that cancel out give a real 0, which must not become
    // the invalid value.
    bool any = false;
    double days = 0;
    // With 360 days, cost 720 and inventory 100 the rate is 7.2 and the part is 50 days.
    if (inventory != 0 && cost != 0) {
        days += periodDays / (cost / inventory);
        any = true;
    }
    if (receivables != 0 && sales != 0) {
        days += periodDays / (sales / receivables);
        any = true;
    }
    if (payables != 0 && cost != 0) {
        days -= periodDays / (cost / payables);
        any = true;
    }
    return any ? IndicatorValue::of(days) : IndicatorValue::invalid();
}
