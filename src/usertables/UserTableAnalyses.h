#pragma once

#include "reports/run/ReportProgress.h"

#include <QString>

struct ReportContext;

// The four analyses of a user-defined table over the analysis periods, for the current unit, the one chosen
// unit or the group: an indicator table, charts, text conclusions, or a table with charts and conclusions.
// The indicator and the text-and-chart analyses add budget columns when budgets are analysed.
enum class UserTableAnalysisKind { Indicator, Chart, Text, TextChart };

// What the analysis dialog hands over: the table chosen, and the chart kind and font texts of its boxes
// (empty where the dialog has none).
struct UserTableRequest {
    UserTableAnalysisKind kind = UserTableAnalysisKind::Indicator;
    QString table;
    QString chartKind;
    QString font;
};

// The title of an analysis's failure messages: "指标分析", "图形分析", "文字分析", "图文分析".
QString userTableAnalysisTitle(UserTableAnalysisKind kind);

// The messages of the analyses' stages (the data checks have their own, see UserTableChecks.h).
inline const char16_t* const ValuesFailed = u"生成明细分析指标失败！";
inline const char16_t* const ScratchSheetFailed = u"辅助excel表格操作失败！";
inline const char16_t* const ReportFailed = u"生成word格式分析报告失败！";

// Runs one analysis into the context's document through the reports' runReadingReport (one read
// transaction; a cancellation gives Cancelled): the data checks, then the report. A check or stage that
// fails shows its message and the analysis stops (nothing to deliver), as does a failure that no stage
// caught, with the reports' failure wording under the analysis's title; Completed means the document is
// finished. Reads only.
ReportOutcome RunUserTableAnalysis(ReportContext& rc, const UserTableRequest& request);
