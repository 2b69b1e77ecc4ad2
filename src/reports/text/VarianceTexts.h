#pragma once

#include "reports/text/UserTableTexts.h"

#include <QList>
#include <QString>
#include <optional>

// The variance texts of the two built-in user-defined tables: how much each factor moved the result, by
// substituting the factors one after another (the base's values first, then the current ones).

// An item of the table with its budget (the first budget cell of its row), when the run compares budgets.
struct VarianceItem {
    TableItem item;
    std::optional<double> budget;
};

// "产品主要原材料成本差异分析": output, unit consumption and unit price against the previous period and, when
// asked, against the period's budget. "" when an item it needs is missing or "/0".
QString GetMaterialCostVarianceText(const QList<VarianceItem>& items, bool againstBudget);
// "销售收入及销售毛利差异分析": sales volume, unit price and unit cost on revenue and gross profit.
QString GetSalesVarianceText(const QList<VarianceItem>& items, bool againstBudget);

// The variance text of a table name ("" for every other table).
QString varianceTextOf(const QString& tableName, const QList<VarianceItem>& items, bool againstBudget);
