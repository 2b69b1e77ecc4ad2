#include "reports/textchart/CombinedSection.h"

#include "common/AppContext.h"
#include "common/Database.h"
#include "numbers/NumberFormat.h"
#include "common/RunState.h"
#include "office/Document.h"
#include "office/Table.h"
#include "office/Worksheet.h"
#include "reports/charts/ChartPairs.h"
#include "reports/frame/AuxIndicatorSheet.h"
#include "reports/frame/ProgressPhase.h"
#include "reports/frame/ReportContext.h"
#include "reports/frame/TopicReportHandler.h"
#include "reports/frame/WordReport.h"
#include "reports/indicators/IndustryStandards.h"
#include "reports/indicators/TopicIndicatorGrid.h"
#include "reports/indicators/UnitPeriodStatements.h"
#include "reports/text/TextReport.h"
#include "reports/textchart/CombinedBudget.h"
#include "reports/textchart/CombinedChoices.h"
#include "reports/textchart/CombinedRecipe.h"
#include "reports/textchart/CombinedSlides.h"
#include "reports/textchart/TextChartRecipes.h"

#include <cmath>
#include <memory>

namespace {

// The grid of the section's sheet: the recipe's fixed rows, then the topic's self-defined indices.
TopicIndicatorGrid sectionGrid(AppContext& app, const CombinedSectionRecipe& recipe) {
    TopicIndicatorGrid grid = TopicIndicatorGrid::plan(app, recipe.topic);
    grid.fixed = recipe.sheet->fixed;
    grid.layout.indicators = int(grid.fixed.size() + grid.selfDefs.size());
    grid.layout.standard = recipe.sheet->sheetHasStandardHeader();
    return grid;
}

// The matrix with labels, unit names and (when standards are compared) the standards of the rows that
// carry them; self-defined rows carry none here.
ValueMatrix sectionFrame(AppContext& app, const TopicIndicatorGrid& grid, const CombinedSectionRecipe& recipe,
                         IndustryStandards& standards) {
    const RunState& state = app.state;
    QStringList headers, names;
    for (int k = 1; k <= grid.layout.periods; ++k)
        headers << periodLabel(state, k);
    for (const ReportUnit& u : grid.units.units)
        names << u.name;
    ValueMatrix matrix(grid.layout, headers, names);
    const int fixedCount = int(grid.fixed.size());
    for (int i = 1; i <= fixedCount; ++i)
        matrix.setLabel(i, grid.fixed[i - 1]->label(i));
    for (int s = 1; s <= grid.selfDefs.size(); ++s)
        matrix.setLabel(fixedCount + s,
                        QString::number(fixedCount + s) + QStringLiteral("、") + grid.selfDefs[s - 1].name);
    if (state.RefTradeIndex)
        for (int u = 1; u <= grid.layout.units; ++u) {
            // The industry must have its row even when nothing of it is shown on the sheet.
            standards.row(grid.units.units[u - 1].trade);
            for (int i = 1; i <= fixedCount; ++i)
                if (recipe.sheet->sheetHasStandard(i))
                    matrix.setStandard(i, u,
                                       standards.value(*grid.fixed[i - 1], grid.units.units[u - 1].trade,
                                                       state.PeriodDays, state.CumulativeDays));
        }
    return matrix;
}

// A headline value of a unit and period: the sheet row's, or computed from the statements.
MatrixValue headlineValue(StatementStore& statements, const HeadlineRow& h, const ValueMatrix& matrix,
                          const ReportUnit& unit, int unitIndex, int period) {
    if (h.sheetRow > 0) return matrix.value(h.sheetRow, unitIndex, period);
    UnitPeriodStatements source(statements, unit.id, period);
    const IndicatorValue v = h.compute(source);
    return matrixValueOf(h.def->kind, v);
}

void writeHeadlines(ReportContext& rc, Table& table, const SectionTableLayout& tl,
                    const CombinedSectionRecipe& recipe, const TopicIndicatorGrid& grid,
                    const ValueMatrix& matrix, IndustryStandards& standards) {
    const RunState& state = rc.app.state;
    table.setText(1, 1, QStringLiteral("指标名称"));
    if (tl.group) table.setText(1, 2, QStringLiteral("单位名称"));
    for (int k = 1; k <= tl.periods; ++k) {
        table.setText(1, tl.periodColumn(k), periodLabel(state, k));
        if (tl.growth && k < tl.periods) {
            table.setText(1, tl.periodColumn(k) + 1, QStringLiteral("增长额"));
            table.setText(1, tl.periodColumn(k) + 2, QStringLiteral("增长率"));
        }
    }
    if (tl.standard) table.setText(1, tl.standardColumn(), QStringLiteral("行业标准"));

    for (int h = 1; h <= recipe.headlines.size(); ++h) {
        const HeadlineRow& row = recipe.headlines[h - 1];
        for (int u = 1; u <= tl.units; ++u) {
            const ReportUnit& unit = grid.units.units[u - 1];
            const int r = tl.row(h, u);
            table.setText(r, 1, row.label);
            if (tl.group) table.setText(r, 2, unit.name);
            if (tl.standard)
                table.setText(r, tl.standardColumn(),
                              row.slashStandard ? QStringLiteral("/")
                                                : standards.shown(*row.def, unit.trade, state.PeriodDays,
                                                                  state.CumulativeDays));
            MatrixValue next = headlineValue(rc.statements, row, matrix, unit, u, 1);
            for (int k = 1; k <= tl.periods; ++k) {
                const MatrixValue value = next;
                table.setText(r, tl.periodColumn(k), value.shown());
                if (k == tl.periods) break;
                next = headlineValue(rc.statements, row, matrix, unit, u, k + 1);
                if (!tl.growth) continue;
                QString amount = InvalidValueMark, rate = InvalidValueMark;
                if (!value.hasValue() && row.growthEmptyWhenInvalid) {
                    amount.clear();
                    rate.clear();
                } else if (value.hasValue() && next.hasValue()) {
                    const double difference = *value.number - *next.number;
                    amount = formatIndicatorValue(row.def->kind, IndicatorValue::of(difference));
                    if (*next.number != 0) rate = formatGroupedPercent(difference / std::fabs(*next.number));
                }
                table.setText(r, tl.periodColumn(k) + 1, amount);
                table.setText(r, tl.periodColumn(k) + 2, rate);
            }
        }
    }
}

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
    Worksheet& sheet = *rc.sheet;

    const TopicIndicatorGrid grid = sectionGrid(app, recipe);
    SectionTableLayout tl;
    tl.headlines = int(recipe.headlines.size());
    tl.units = grid.units.count();
    tl.group = grid.units.isGroup;
    tl.periods = grid.layout.periods;
    tl.growth = state.ShowGrowth;
    tl.standard = state.RefTradeIndex;
    tl.budget = state.BudgetAnalysis && !recipe.budget.isEmpty();

    Table& table = addIndicatorTable(rc.document, tl.rows(), tl.columns());
    IndustryStandards standards(app.db);
    ConclusionValues values{sectionFrame(app, grid, recipe, standards), {}};
    const ValueMatrix& matrix = values.matrix;
    // The run's statements serve the grid, the headlines computed on their own and every later section.
    grid.computeValues(app, values.matrix, rc.progress, 0, {}, &rc.statements);
    AuxIndicatorSheet(sheet, grid.layout).write(matrix);
    writeHeadlines(rc, table, tl, recipe, grid, matrix, standards);
    if (tl.budget) values.budgets = writeBudgetCells(app, table, sheet, tl, grid.layout, recipe, grid.units);

    // Charts run from the oldest period to the newest, the budget sections' too.
    if (const TopicChartPair* pair = findTopicChartPair(topic.id))
        DrawTopicChartPair(rc.document, sheet, ChartValues{matrix, true, grid.layout.standard}, ChartRun::of(state),
                           *pair, choices.chartKinds(), &app.messages);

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
