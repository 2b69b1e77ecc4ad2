#include "usertables/UserTableAnalyses.h"

#include "common/Database.h"
#include "common/RunState.h"
#include "office/Table.h"
#include "reports/run/ProgressPhase.h"
#include "reports/run/ReportContext.h"
#include "reports/run/TopicReportHandler.h"
#include "reports/word/TextChartFrame.h"
#include "reports/word/WordReport.h"
#include "reports/text/TextReport.h"
#include "usertables/UserTableCharts.h"
#include "usertables/UserTableChecks.h"
#include "usertables/UserTableConclusions.h"
#include "usertables/UserTableLayout.h"
#include "usertables/UserTableSheet.h"
#include "usertables/UserTableTable.h"
#include "usertables/UserTableValues.h"

namespace {

QString text(const char16_t* s) {
    return QString::fromUtf16(s);
}

// A stage whose failure shows the data checks' database message.
bool dataStage(ReportContext& rc, const std::function<void()>& stage) {
    return runPhase(rc, text(DataCheckTitle), text(DataCheckFailed), stage);
}

UserTableLayout layoutOf(const RunState& state, const UserTableSubject& s, bool budget) {
    return UserTableLayout::of(state, s.unitCount(), s.group(), budget);
}

// The table of the indicator and text-and-chart analyses, added at the report's insertion paragraph.
Table& addUserTable(ReportContext& rc, const UserTableLayout& l, const UserTableSubject& s) {
    Table& table = addIndicatorTable(rc.document, l.rowCount(int(s.items.size())), l.columnCount());
    userTableFrame(rc.app.state, l, s).write(tableCellWriter(table));
    return table;
}

// The values the table shows: the periods, and the budget comparison and cumulative rows where it has them.
UserTableValues tableValues(ReportContext& rc, const UserTableLayout& l, const UserTableSubject& s,
                            ComparisonRow comparison) {
    Database& db = rc.app.db;
    const RunState& state = rc.app.state;
    UserTableValues values = readPeriodValues(db, state, s);
    if (l.budget) readBudgets(values, db, state, s, comparison);
    if (l.cumulative) readCumulative(values, db, state, s);
    return values;
}

// Charts run from the oldest period to the newest, of the values as the sheet keeps them (to its decimals,
// under its period headers).
void drawCharts(ReportContext& rc, const UserTableLayout& l, const UserTableSubject& s,
                const UserTableValues& values, int decimals, const QString& chartKind,
                const QString& textChartKind) {
    const ValueMatrix matrix = userTableConclusionValues(rc.app.state, l, s, values, decimals).matrix;
    DrawUserTableCharts(rc.document, *rc.sheet, rc.app.db, ChartValues{matrix, true, false}, s.table, chartKind,
                        textChartKind);
}

ReportOutcome indicatorAnalysis(ReportContext& rc, const UserTableSubject& s) {
    const QString title = userTableAnalysisTitle(UserTableAnalysisKind::Indicator);
    const UserTableLayout l = layoutOf(rc.app.state, s, rc.app.state.BudgetAnalysis);
    Table* table = nullptr;
    if (!dataStage(rc, [&] {
            BeginWordReport(rc, s.table, s.units.titleName());
            table = &addUserTable(rc, l, s);
        }))
        return ReportOutcome::Stopped;
    if (!runPhase(rc, title, text(ValuesFailed), [&] {
            const UserTableValues values = tableValues(rc, l, s, ComparisonRow::Always);
            userTableValueCells(l, values).write(tableCellWriter(*table));
            mergeItemBlocks(*table, l, int(s.items.size()));
            EndWordReport(rc);
        }))
        return ReportOutcome::Stopped;
    return ReportOutcome::Completed;
}

ReportOutcome chartAnalysis(ReportContext& rc, const UserTableSubject& s, const UserTableRequest& request) {
    const RunState& state = rc.app.state;
    const UserTableLayout l = layoutOf(state, s, false);
    UserTableValues values;
    const UserTableSheetForm form;
    if (!dataStage(rc, [&] {
            values = readPeriodValues(rc.app.db, state, s);
            userTableSheetCells(state, l, s, values, form).write(sheetCellWriter(*rc.sheet));
        }))
        return ReportOutcome::Stopped;
    if (!runPhase(rc, userTableAnalysisTitle(request.kind), text(ReportFailed), [&] {
            BeginWordReport(rc, s.table, s.units.titleName());
            drawCharts(rc, l, s, values, form.decimals, request.chartKind, QString());
            EndWordReport(rc);
        }))
        return ReportOutcome::Stopped;
    // The scratch workbook of a chart analysis is never shown.
    rc.deliverSheet = false;
    return ReportOutcome::Completed;
}

ReportOutcome textAnalysis(ReportContext& rc, const UserTableSubject& s, const UserTableRequest& request) {
    const RunState& state = rc.app.state;
    // The budget comparison is read in every run; the writers quote it only when budgets are analysed.
    const UserTableLayout l = layoutOf(state, s, true);
    ConclusionValues conclusions;
    if (!dataStage(rc, [&] {
            UserTableValues values = readPeriodValues(rc.app.db, state, s);
            readBudgets(values, rc.app.db, state, s, ComparisonRow::Always);
            conclusions = userTableConclusionValues(state, l, s, values, 2);
        }))
        return ReportOutcome::Stopped;
    if (!runPhase(rc, userTableAnalysisTitle(request.kind), text(ReportFailed), [&] {
            // The text layout dialog is not open here: its start choices apply, the font is this dialog's.
            CreateTextReport(rc, conclusions, userTableTextSubject(rc.app.db, s.table), s.units.titleName(),
                             TextChartLayout{}, request.font);
            EndWordReport(rc);
        }))
        return ReportOutcome::Stopped;
    // A text analysis delivers no workbook.
    rc.deliverSheet = false;
    return ReportOutcome::Completed;
}

ReportOutcome textChartAnalysis(ReportContext& rc, const UserTableSubject& s,
                                const UserTableRequest& request) {
    const RunState& state = rc.app.state;
    const QString title = userTableAnalysisTitle(request.kind);
    const bool budget = state.BudgetAnalysis;
    const UserTableLayout l = layoutOf(state, s, budget);
    Table* table = nullptr;
    UserTableValues values;
    if (!dataStage(rc, [&] {
            // The layout dialog of the combined report is not open here: its start choices apply.
            BeginTextChartReport(rc, s.units.titleName(), s.table, TextChartLayout{});
            table = &addUserTable(rc, l, s);
        }))
        return ReportOutcome::Stopped;
    if (!runPhase(rc, title, text(ValuesFailed), [&] {
            // A group reads every unit's actual row; one unit only when it has its budget row.
            values = tableValues(rc, l, s, s.group() ? ComparisonRow::Always : ComparisonRow::WithBudget);
            userTableValueCells(l, values).write(tableCellWriter(*table));
        }))
        return ReportOutcome::Stopped;
    if (!runPhase(rc, title, text(ScratchSheetFailed), [&] {
            UserTableSheetForm form;
            form.decimals = 4;
            form.budget = budget;
            userTableSheetCells(state, l, s, values, form).write(sheetCellWriter(*rc.sheet));
            mergeItemBlocks(*table, l, int(s.items.size()));
            drawCharts(rc, l, s, values, form.decimals, QString(), request.chartKind);
            WriteTextConclusions(rc, userTableConclusionValues(state, l, s, values, form.decimals),
                                 userTableTextSubject(rc.app.db, s.table), request.font);
            EndTextChartReport(rc);
        }))
        return ReportOutcome::Stopped;
    return ReportOutcome::Completed;
}

ReportOutcome analysis(ReportContext& rc, const UserTableRequest& request) {
    const std::optional<UserTableSubject> subject = CheckUserTableData(rc.app, request.table);
    if (!subject) return ReportOutcome::Stopped;
    switch (request.kind) {
    case UserTableAnalysisKind::Indicator:
        return indicatorAnalysis(rc, *subject);
    case UserTableAnalysisKind::Chart:
        return chartAnalysis(rc, *subject, request);
    case UserTableAnalysisKind::Text:
        return textAnalysis(rc, *subject, request);
    case UserTableAnalysisKind::TextChart:
        return textChartAnalysis(rc, *subject, request);
    }
    return ReportOutcome::Stopped;
}

} // namespace

QString userTableAnalysisTitle(UserTableAnalysisKind kind) {
    switch (kind) {
    case UserTableAnalysisKind::Indicator:
        return QStringLiteral("指标分析");
    case UserTableAnalysisKind::Chart:
        return QStringLiteral("图形分析");
    case UserTableAnalysisKind::Text:
        return QStringLiteral("文字分析");
    case UserTableAnalysisKind::TextChart:
        return QStringLiteral("图文分析");
    }
    return {};
}

ReportOutcome RunUserTableAnalysis(ReportContext& rc, const UserTableRequest& request) {
    // As every report: one read transaction, so every row of the analysis comes from one state of the
    // database, and the reports' own failure wording.
    return runReadingReport(rc, userTableAnalysisTitle(request.kind), [&] { return analysis(rc, request); });
}
