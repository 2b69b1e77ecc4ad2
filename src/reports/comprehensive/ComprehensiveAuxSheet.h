#pragma once

class StatementStore;
class Worksheet;
struct AppContext;

// Builds the comprehensive scratch sheet that the overall evaluations read, laid out like the comprehensive
// table (row 1 headers, "n、name" labels, a group's unit names in column 2, period k newest first, then
// "行业标准" with RefTradeIndex on), with the shown values of every topic and self-defined index. Runs
// after a successful data check and follows its state: without cash-flow statements the cash-flow rows are
// left out. A failure shows "辅助excel表格操作失败！" (title "辅助分析") and returns false: the sheet then
// holds only part of the values and is not to be judged. The statements are the report run's when given.
bool GenerateComprehensiveAuxIndicatorSheet(AppContext& app, Worksheet& sheet,
                                            StatementStore* statements = nullptr);
