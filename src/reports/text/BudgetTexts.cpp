#include "reports/text/BudgetTexts.h"

#include "common/AnalysisTopic.h"
#include "common/RunState.h"
#include "office/Worksheet.h"
#include "reports/text/BudgetClause.h"

namespace {

// Which names have budget cells, and whether the name is a user-defined table's.
struct BudgetSubject {
    bool hasCells = false;
    bool table = false;
};

BudgetSubject budgetSubjectOf(const QString& topic) {
    if (const AnalysisTopic* t = AnalysisTopics::byText(topic))
        return {t->hasBudget(), false};
    if (topic == QStringLiteral("综合分析")) return {};
    return {true, true};
}

QString clauseAt(const ConclusionRun& run, int row, int column) {
    return budgetComparisonClause(
        {run.sheet.value(row, column), run.sheet.value(row, column + 1), run.sheet.value(row, column + 2)},
        run.state.CompareFullYearBudget);
}

} // namespace

CellReading readBudgetCell(const Worksheet& sheet, int row, int column) {
    const CellValue v = sheet.value(row, column);
    return v.isNumber() ? CellReading::of(v.number) : CellReading::mark();
}

int budgetColumn(const ConclusionRun& run, const QString& topic, bool group) {
    const int n = run.state.periodCount();
    int column = (group ? 3 : 2) + n;
    if (run.state.RefTradeIndex && !budgetSubjectOf(topic).table) ++column;
    if (run.state.ShowGrowth) column += 2 * (n - 1);
    return column;
}

QString GetBudgetComparisonText(const ConclusionRun& run, const QString& topic, int row) {
    if (!budgetSubjectOf(topic).hasCells) return {};
    return clauseAt(run, row, budgetColumn(run, topic, false));
}

QString GetGroupBudgetComparisonText(const ConclusionRun& run, const QString& topic, int unit, int row) {
    if (!budgetSubjectOf(topic).hasCells) return {};
    const int g = run.state.GroupCorpCount;
    // A topic with one budget row reads that row's cells, in the group's block of the row.
    const AnalysisTopic* t = AnalysisTopics::byText(topic);
    if (t && t->budgetRows.size() == 1) row = 1 + (t->budgetRows.first() - 1) * g + unit;
    return clauseAt(run, row, budgetColumn(run, topic, true));
}
