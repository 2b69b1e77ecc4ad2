#pragma once

#include <QString>

// The rules of the income and cost-and-expense topics that weigh a change against the change of revenue.

// The net-margin clause of 营业收入: m1 = np1 / c and m2 = np2 / p, each rounded to `decimals` places
// (half away from zero), then their relative change. Empty when c is 0, np2 is 0 or m2 rounds to 0.
QString netMarginClause(double c, double p, double np1, double np2, int decimals, const QString& currentLabel,
                        const QString& previousLabel);

// Which cost line a control clause speaks of.
enum class CostLine { CostAndExpense, CostOfSales, SellingExpense, AdminExpense };

// The control clause: v the row's change, g the revenue's change (exact comparisons).
QString costControlClause(CostLine line, double v, double g);
