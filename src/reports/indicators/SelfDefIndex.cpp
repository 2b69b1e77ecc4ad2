#include "reports/indicators/SelfDefIndex.h"

#include "common/DbError.h"

#include <optional>

namespace {

// The amount of one side, or nullopt where the side has no usable statement.
std::optional<Amount> side(const QString& table, const QString& column, StatementSource& source,
                           bool cashFlowAvailable) {
    const StatementDefinition* def = StandardAccounts::byTableName(table);
    if (!def || def->kind == StatementKind::Financing) return std::nullopt;
    if (def->kind == StatementKind::CashFlow && !cashFlowAvailable) return std::nullopt;
    // Stored names are checked against the statement's columns before anything reads them.
    if (def->numberOfColumn(column) == 0)
        throw DbError(QStringLiteral("%1 has no column %2").arg(def->tableName, column));
    return source.amount(def->kind, column, PeriodSlot::Current);
}

} // namespace

IndicatorValue evaluateSelfDefIndex(const SelfDefIndex& index, StatementSource& source,
                                    bool cashFlowAvailable) {
    const std::optional<Amount> denominator =
        side(index.denoTable, index.denoAcct, source, cashFlowAvailable);
    if (!denominator || denominator->isZero()) return IndicatorValue::invalid();
    const std::optional<Amount> numerator = side(index.numeTable, index.numeAcct, source, cashFlowAvailable);
    if (!numerator) return IndicatorValue::invalid();
    return IndicatorValue::of(numerator->toDouble() / denominator->toDouble());
}
