#include "reports/indicators/CashConversionCycle.h"

#include "office/Table.h"
#include "office/Worksheet.h"

namespace {

// A balance of period k averaged with period k+1 while that exists; the oldest period its own, not halved.
double balance(StatementSource& source, const QString& column) {
    const Amount current = source.amount(StatementKind::BalanceSheet, column, PeriodSlot::Current);
    if (!source.hasPrevious()) return current.toDouble();
    const Amount previous = source.amount(StatementKind::BalanceSheet, column, PeriodSlot::Previous);
    return (previous + current).toDouble() / 2.0;
}

} // namespace

std::optional<double> cashConversionCycle(StatementSource& source, double periodDays) {
    const double inventory = balance(source, QStringLiteral("存货"));
    const double receivables = balance(source, QStringLiteral("应收账款"));
    const double payables = balance(source, QStringLiteral("应付账款"));
    const double sales =
        source.amount(StatementKind::Income, QStringLiteral("一、营业收入"), PeriodSlot::Current).toDouble();
    const double cost =
        source.amount(StatementKind::Income, QStringLiteral("减：营业成本"), PeriodSlot::Current).toDouble();

    bool any = false;
    double days = 0;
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
    if (!any) return std::nullopt;
    return days;
}

void YY_XJZZTS(int iTurn, bool bIsGroup, StatementSource& source, double periodDays, Table* wordTable,
               int iWordRow, Worksheet* sheet, int iExcelRow) {
    const std::optional<double> cycle = cashConversionCycle(source, periodDays);
    const MatrixValue value =
        matrixValueOf(IndicatorKind::Days, cycle ? IndicatorValue::of(*cycle) : IndicatorValue::invalid());
    const int column = bIsGroup ? iTurn + 2 : iTurn + 1;
    if (iWordRow != 0 && wordTable) wordTable->setText(iWordRow, column, value.shown());
    if (iExcelRow != 0 && sheet) sheet->setValue(iExcelRow, column, value.sheetCell());
}
