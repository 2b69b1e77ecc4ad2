#pragma once

#include "reports/comprehensive/ComprehensivePlan.h"
#include "reports/values/ValueMatrix.h"

#include <optional>

class StatementStore;
struct AppContext;

// The comprehensive table as one computed matrix, which the overall evaluations read: its plan and, laid out
// like the table (ComprehensiveLayout), the period headers, the "n、name" labels, a group's unit names, the
// values of every topic and self-defined index per period, newest first, and with RefTradeIndex on the
// standards.
struct ComprehensiveValues {
    ComprehensivePlan plan;
    ValueMatrix matrix;
};

// Computes them after a successful data check, following its state: without cash-flow statements the
// cash-flow rows are left out. A failure shows "辅助excel表格操作失败！" (title "辅助分析"; a stored amount it cannot
// take is named instead) and gives none: values partly computed are never judged. The statements are the report run's when given.
std::optional<ComprehensiveValues> computeComprehensiveValues(AppContext& app,
                                                              StatementStore* statements = nullptr);
