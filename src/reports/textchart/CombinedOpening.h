#pragma once

#include <QString>

struct ReportContext;
struct RunState;
struct TextChartLayout;

// The period line of the combined report: "（", the balance-sheet year of period 1 and what the period kind
// makes of its month: "年度" for a year ending in December, the half-years and quarters by name, otherwise
// "年", the month and "月"; then "）".
QString combinedPeriodLine(const RunState& state);

// The title of the combined report: "集团财务分析报告" for a group, else the unit name and "财务分析报告".
QString combinedReportTitle(const RunState& state, const QString& unitName);

// Opens the combined report in rc's document: the line spacing of the layout, the title, the period line, a
// blank line, a group's unit names and the heading "利润分析", leaving an empty 12-point paragraph where
// the profit section goes on. Throws when the document cannot be written.
void OpenTwCombinedReport(ReportContext& rc, const QString& unitName, const TextChartLayout& layout);
