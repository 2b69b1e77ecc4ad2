/*
 * Produces one topic's text-and-chart report in two guarded phases: the first plans the grid and
 * opens the document, the second computes the values and fills the outputs. The second phase
 * computes one matrix, from which the Word table, the scratch sheet, the charts and the
 * conclusions all take their figures. If either phase fails, the body returns Stopped.
 * TextChartReport reaches the body through runTopicReport, with the choices already bound in.
 */
#include "reports/textchart/TextChartReport.h"

#include "common/AppContext.h"
#include "common/RunState.h"
#include "office/Worksheet.h"
#include "reports/charts/ChartPairs.h"
#include "reports/values/AuxIndicatorSheet.h"
#include "reports/run/ProgressPhase.h"
#include "reports/run/ReportContext.h"
#include "reports/word/WordReport.h"
#include "reports/indicators/BudgetCells.h"
#include "reports/indicators/IndustryStandards.h"
#include "reports/indicators/TopicIndicatorGrid.h"
#include "reports/text/TextReport.h"
#include "reports/textchart/CombinedBudget.h"
#include "reports/textchart/CombinedRecipe.h"
#include "reports/textchart/HeadlineValues.h"
#include "reports/textchart/TextChartRecipes.h"
#include "reports/textchart/TextChartSheet.h"

ReportOutcome TextChartBody(ReportContext& rc, const AnalysisTopic& topic, const TextChartChoices& choices) {
    AppContext& app = rc.app;
    const RunState& state = app.state;
    const TextChartRecipe& recipe = TextChartRecipes::of(topic.id);
    const QString title = topic.messageTitle(ReportFamily::TextChart);

    // Declared outside both phases because the first fills it and the second reads it.
    TopicIndicatorGrid grid;
    if (!runPhase(rc, title, QString::fromUtf16(DocumentFailedMessage), [&] {
            grid = textChartGrid(rc, recipe);
            BeginTextChartReport(rc, grid.units.titleName(), topic.text, choices.layout);
        }))
        return ReportOutcome::Stopped;

    if (!runPhase(rc, title, QString::fromUtf16(TextChartSheetFailedMessage), [&] {
            // The values: the sheet's matrix, the Word table's headline rows with their standards, and the
            // budget comparisons of the budget rows.
            IndustryStandards standards(app.db);
            // The frame brings labels and standards but no values yet, and the budget readings
            // start empty. Both are filled below, before the conclusions read them.
            ConclusionValues values{textChartFrame(app, grid, recipe, standards), {}};
            const ValueMatrix& matrix = values.matrix;
            // Fills values.matrix in place, so the const reference above sees the numbers. It has
            // to run before the headline rows, the sheet and the charts take them.
            grid.computeValues(app, values.matrix, rc.progress, 0, &rc.statements);
            const ValueMatrix headlines = headlineValues(headlineRows(recipe), matrix, grid.units, state,
                                                         rc.statements, standards, state.RefTradeIndex);
            // Compared once, so the conclusions and the sheet's budget cells work from the same
            // figures.
            const QList<ComparedBudget> budgets =
                compareBudgets(rc.statements, budgetItems(recipe), grid.units);
            values.budgets = budgetReadings(budgets);

            // The sinks: the Word table, the sheet, the charts and the conclusions.
            const IndicatorLayout& tableLayout = headlines.layout();
            const CellWriter table = tableCellWriter(
                addIndicatorTable(rc.document, tableLayout.rowCount(), tableLayout.columnCount()));
            writeMatrixFrame(headlines, table, QStringLiteral("指标名称"), QStringLiteral("单位名称"));
            writeMatrixValues(headlines, table);
            AuxIndicatorSheet(*rc.sheet, grid.layout).write(matrix);
            writeBudgetSheetCells(budgets, grid.layout, budgetCellColumn(state, grid.layout.group),
                                  sheetCellWriter(*rc.sheet));

            // The pointer is dereferenced directly, so the topic must have a chart pair.
            const TopicChartPair& pair = *findTopicChartPair(topic.id);
            const ChartValues chartValues{matrix, recipe.oldestFirst, grid.layout.standard};
            DrawTopicChartPair(rc.document, *rc.sheet, chartValues, ChartRun::of(state), pair, choices.kinds,
                               &app.messages);
            // row() without a unit gives the first row of an indicator's block: with 3 units,
            // indicator 5 starts at row 1 + 4 * 3 + 1 = 14.
            if (grid.layout.group) hideRowsAboveBlock(*rc.sheet, grid.layout.row(pair.charts.last().number));

            // Runs after the budget readings are set, since it takes them together with the
            // matrix.
            WriteTextConclusions(rc, values, topicTextSubject(topic.id), fontChoiceOf(choices.layout));
            EndTextChartReport(rc);
        }))
        return ReportOutcome::Stopped;
    return ReportOutcome::Completed;
}

TopicReportBody textChartBody(const TextChartChoices& choices) {
    // Captured by copy: the returned body outlives this call, and a reference to the default
    // argument would dangle.
    return [choices](ReportContext& rc, const AnalysisTopic& topic) {
        return TextChartBody(rc, topic, choices);
    };
}

ReportOutcome TextChartReport(ReportContext& rc, TopicId topic, const TextChartChoices& choices) {
    return runTopicReport(rc, ReportFamily::TextChart, AnalysisTopics::topic(topic), textChartBody(choices));
}
