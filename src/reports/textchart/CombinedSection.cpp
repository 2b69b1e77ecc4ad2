#include "reports/textchart/CombinedSection.h"

#include "common/AppContext.h"
#include "common/Database.h"
#include "common/RunState.h"
#include "office/Document.h"
#include "office/Table.h"
#include "office/Worksheet.h"
#include "reports/charts/ChartPairs.h"
#include "reports/values/AuxIndicatorSheet.h"
#include "reports/run/ProgressPhase.h"
#include "reports/run/ReportContext.h"
#include "reports/run/TopicReportHandler.h"
#include "reports/word/WordReport.h"
#include "reports/indicators/IndustryStandards.h"
#include "reports/indicators/TopicIndicatorGrid.h"
#include "reports/text/TextReport.h"
#include "reports/textchart/CombinedBudget.h"
#include "reports/textchart/CombinedChoices.h"
#include "reports/textchart/CombinedRecipe.h"
#include "reports/textchart/CombinedSlides.h"
#include "reports/textchart/HeadlineValues.h"
#include "reports/textchart/SectionTable.h"
#include "reports/textchart/TextChartRecipes.h"
#include "reports/textchart/TextChartSheet.h"

#include <memory>

namespace {

void writeConclusions(ReportContext& rc, const AnalysisTopic& topic, const CombinedChoices& choices,
                      const ReportUnits& units, const ConclusionValues& values) {
    const bool slides = !units.isGroup && rc.app.state.GeneratePpt;
    // A slide of one text row (cost and expense) is put in place before the conclusions and filled with them.
    int prepared = 0;
    if (slides && conclusionSlideOf(topic.id).source == SlideSource::TextRow)
        prepared = rc.slides.insertSlide(topic.order());
    WriteTextConclusions(rc, values, topicTextSubject(topic.id), choices.font);
    if (slides) writeConclusionSlide(rc, values, topic.id, units.units.first().id, prepared);
}

} // namespace

void writeCombinedSectionBody(ReportContext& rc, const CombinedSectionRecipe& recipe,
                              const CombinedChoices& choices) {
    AppContext& app = rc.app;
    const RunState& state = app.state;
    const AnalysisTopic& topic = AnalysisTopics::topic(recipe.topic);

    const TopicIndicatorGrid grid = textChartGrid(rc, *recipe.sheet);
    SectionTableLayout tl;
    tl.headlines = int(recipe.headlines.size());
    tl.units = grid.units.count();
    tl.group = grid.units.isGroup;
    tl.periods = grid.layout.periods;
    tl.growth = state.ShowGrowth;
    tl.standard = state.RefTradeIndex;
    tl.budget = state.BudgetAnalysis && !recipe.budget.isEmpty();
    // The table stands in the document from the start: a section that fails keeps it, empty.
    Table& table = addIndicatorTable(rc.document, tl.rows(), tl.columns());

    // The values: the sheet's matrix, the headline rows, the budget comparisons. The run's statements serve
    // the grid, the headlines computed on their own and every later section.
    IndustryStandards standards(app.db);
    ConclusionValues values{textChartFrame(app, grid, *recipe.sheet, standards), {}};
    const ValueMatrix& matrix = values.matrix;
    grid.computeValues(app, values.matrix, rc.progress, 0, &rc.statements);
    const ValueMatrix headlines =
        headlineValues(recipe.headlines, matrix, grid.units, state, rc.statements, standards, tl.standard);
    const QList<ComparedBudget> budgets =
        tl.budget ? compareBudgets(rc.statements, recipe.budget, grid.units) : QList<ComparedBudget>();
    values.budgets = budgetReadings(budgets);

    // The sinks: the sheet, the Word table, the charts (oldest period first, the budget sections' too) and
    // the conclusions.
    const CellWriter sheetCells = sheetCellWriter(*rc.sheet);
    AuxIndicatorSheet(*rc.sheet, grid.layout).write(matrix);
    writeBudgetSheetCells(budgets, grid.layout, tl.budgetColumn(), sheetCells);
    sectionTable(tl, recipe.headlines, headlines, state.CompareFullYearBudget, budgets)
        .write(tableCellWriter(table));
    if (const TopicChartPair* pair = findTopicChartPair(topic.id))
        DrawTopicChartPair(rc.document, *rc.sheet, ChartValues{matrix, true, grid.layout.standard},
                           ChartRun::of(state), *pair, choices.chartKinds(), &app.messages);
    writeConclusions(rc, topic, choices, grid.units, values);
}

ReportOutcome runSectionBody(ReportContext& rc, const AnalysisTopic& topic, const CombinedChoices& choices) {
    const bool written = runPhase(
        rc, topic.messageTitle(ReportFamily::TextChart), QString::fromUtf16(SectionSheetFailedMessage), [&] {
            rc.app.db.transaction(
                [&] { writeCombinedSectionBody(rc, combinedSectionRecipe(topic.id), choices); });
        });
    // The section's sheet is never delivered; the next section starts on a fresh one.
    rc.sheet = std::make_unique<Worksheet>();
    if (written) return ReportOutcome::Completed;
    // What was written stays; the next section starts on a paragraph of its own.
    rc.document.appendText(QStringLiteral("\r"));
    rc.document.lastParagraph().toggleBold();
    return ReportOutcome::Stopped;
}

ReportOutcome AppendTwSection(ReportContext& rc, TopicId id, const CombinedChoices& choices) {
    const AnalysisTopic& topic = AnalysisTopics::topic(id);
    try {
        if (!runPhase(rc, topic.messageTitle(ReportFamily::TextChart),
                      QString::fromUtf16(DocumentFailedMessage),
                      [&] { BeginTextChartSection(rc, topic, choices.layout()); }))
            return ReportOutcome::Stopped;
        return runSectionBody(rc, topic, choices);
    } catch (const ReportCancelled&) {
        // The user cancelled at the progress dialog: the run drops the document.
        return ReportOutcome::Cancelled;
    }
}
