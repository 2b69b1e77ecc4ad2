#include "reports/textchart/TextChartReport.h"

#include "common/AppContext.h"
#include "common/RunState.h"
#include "office/Document.h"
#include "office/Table.h"
#include "office/Worksheet.h"
#include "reports/charts/ChartPairs.h"
#include "reports/frame/ProgressPhase.h"
#include "reports/frame/ReportContext.h"
#include "reports/frame/WordReport.h"
#include "reports/indicators/BudgetCells.h"
#include "reports/indicators/IndustryStandards.h"
#include "reports/indicators/TopicIndicatorGrid.h"
#include "reports/text/TextReport.h"
#include "reports/textchart/TextChartRecipes.h"

namespace {

// The topic's grid with the recipe's sheet indicators in place of the catalogue's.
TopicIndicatorGrid recipeGrid(AppContext& app, const TextChartRecipe& recipe) {
    TopicIndicatorGrid grid = TopicIndicatorGrid::plan(app, recipe.topic);
    grid.fixed = recipe.fixed;
    grid.layout.indicators = int(grid.fixed.size() + grid.selfDefs.size());
    return grid;
}

// The report's state while it is written: where the Word table and the sheet put each value.
class TextChartWriter {
  public:
    TextChartWriter(ReportContext& rc, const TextChartRecipe& recipe, const TopicIndicatorGrid& grid)
        : rc_(rc), recipe_(recipe), grid_(grid), sheetLayout_(grid.layout) {
        sheetLayout_.standard = recipe.sheetHasStandardHeader();
        tableLayout_ = grid.layout;
        tableLayout_.indicators = int(recipe.headline.size());
    }

    // The table below the heading, its header, labels and standards; the sheet's headers, labels, unit
    // names and standards, and the same labels and standards in the matrix the conclusions read. Throws
    // DbError when a unit's industry has no standards row while standards are compared.
    void writeFrame(ValueMatrix& matrix) {
        const RunState& state = rc_.app.state;
        const IndicatorLayout& g = grid_.layout;
        table_ = &addIndicatorTable(rc_.document, tableLayout_.rowCount(), tableLayout_.columnCount());
        Worksheet& sheet = *rc_.sheet;

        table_->setText(1, 1, QStringLiteral("指标名称"));
        if (g.group) table_->setText(1, 2, QStringLiteral("单位名称"));
        sheet.setText(1, 1, QString());
        if (g.group) sheet.setText(1, 2, QString());
        for (int k = 1; k <= g.periods; ++k) {
            const QString header = periodLabel(state, k);
            table_->setText(1, tableLayout_.periodColumn(k), header);
            sheet.setText(1, sheetLayout_.periodColumn(k), header);
        }
        if (tableLayout_.standard)
            table_->setText(1, tableLayout_.standardColumn(), QStringLiteral("行业标准"));
        if (sheetLayout_.standard)
            sheet.setText(1, sheetLayout_.standardColumn(), QStringLiteral("行业标准"));

        const int fixedCount = recipe_.fixedCount();
        for (int w = 1; w <= recipe_.headline.size(); ++w)
            for (int u = 1; u <= g.units; ++u)
                table_->setText(tableLayout_.row(w, u), 1, recipe_.headlineIndicator(w).name);
        for (int n = 1; n <= g.indicators; ++n) {
            const QString label = n <= fixedCount ? recipe_.fixed[n - 1]->label(n)
                                                  : QString::number(n) + QStringLiteral("、") +
                                                        grid_.selfDefs[n - fixedCount - 1].name;
            for (int u = 1; u <= g.units; ++u)
                sheet.setText(sheetLayout_.row(n, u), 1, label);
            matrix.setLabel(n, label);
        }

        if (state.RefTradeIndex) writeStandards(matrix);

        if (g.group)
            for (int u = 1; u <= g.units; ++u) {
                const QString name = grid_.units.units[u - 1].name;
                for (int n = 1; n <= g.indicators; ++n)
                    sheet.setText(sheetLayout_.row(n, u), 2, name);
                for (int w = 1; w <= recipe_.headline.size(); ++w)
                    table_->setText(tableLayout_.row(w, u), 2, name);
            }
    }

    // The values of one unit in one period: typed cells into the sheet and, for a headline indicator, their
    // text into the table.
    void writeValues(const ValueMatrix& matrix, int unit, int period) {
        Worksheet& sheet = *rc_.sheet;
        for (int n = 1; n <= grid_.layout.indicators; ++n)
            sheet.setValue(sheetLayout_.row(n, unit), sheetLayout_.periodColumn(period),
                           matrix.value(n, unit, period).sheetCell());
        for (int w = 1; w <= recipe_.headline.size(); ++w)
            table_->setText(tableLayout_.row(w, unit), tableLayout_.periodColumn(period),
                            matrix.value(recipe_.headline[w - 1], unit, period).shown());
    }

    // The budget cells of every unit on the recipe's budget rows; the conclusions quote the same
    // comparisons.
    BudgetReadings writeBudgetCells() {
        BudgetReadings budgets;
        if (!recipe_.hasBudget()) return budgets;
        AppContext& app = rc_.app;
        const int column = budgetCellColumn(app.state, grid_.layout.group);
        for (int u = 1; u <= grid_.layout.units; ++u)
            for (int n : recipe_.budgetRows) {
                const BudgetComparison comparison =
                    budgetComparison(app.db, app.state, grid_.units.units[u - 1].id, *recipe_.fixed[n - 1]);
                const int row = sheetLayout_.row(n, u);
                for (int i = 0; i < 3; ++i)
                    rc_.sheet->setValue(row, column + i, budgetSheetCell(comparison.cells()[i]));
                budgets.set(n, u, comparison);
            }
        return budgets;
    }

  private:
    // Each unit's standards from its own industry: the headline indicators into the table, the recipe's
    // sheet indicators into the sheet.
    void writeStandards(ValueMatrix& matrix) {
        const RunState& state = rc_.app.state;
        IndustryStandards standards(rc_.app.db);
        for (int u = 1; u <= grid_.layout.units; ++u) {
            const QString& trade = grid_.units.units[u - 1].trade;
            const auto standard = [&](const IndicatorDef& def) {
                return standards.value(def, trade, state.PeriodDays, state.CumulativeDays);
            };
            // The industry must have its row even when nothing of it is shown on the sheet.
            standards.row(trade);
            for (int w = 1; w <= recipe_.headline.size(); ++w)
                table_->setText(tableLayout_.row(w, u), tableLayout_.standardColumn(),
                                standard(recipe_.headlineIndicator(w)).shown());
            for (int n = 1; n <= recipe_.fixedCount(); ++n)
                if (recipe_.sheetHasStandard(n)) {
                    const StandardValue value = standard(*recipe_.fixed[n - 1]);
                    rc_.sheet->setValue(sheetLayout_.row(n, u), sheetLayout_.standardColumn(),
                                        value.sheetCell());
                    matrix.setStandard(n, u, value);
                }
        }
    }

    ReportContext& rc_;
    const TextChartRecipe& recipe_;
    const TopicIndicatorGrid& grid_;
    IndicatorLayout sheetLayout_;
    IndicatorLayout tableLayout_;
    Table* table_ = nullptr;
};

} // namespace

ReportOutcome TextChartBody(ReportContext& rc, const AnalysisTopic& topic, const TextChartChoices& choices) {
    AppContext& app = rc.app;
    const RunState& state = app.state;
    const TextChartRecipe& recipe = TextChartRecipes::of(topic.id);
    const QString title = topic.messageTitle(ReportFamily::TextChart);

    TopicIndicatorGrid grid;
    if (!runPhase(rc, title, QString::fromUtf16(DocumentFailedMessage), [&] {
            grid = recipeGrid(app, recipe);
            BeginTextChartReport(rc, grid.units.titleName(), topic.text, choices.layout);
        }))
        return ReportOutcome::Stopped;

    if (!runPhase(rc, title, QString::fromUtf16(TextChartSheetFailedMessage), [&] {
            TextChartWriter writer(rc, recipe, grid);
            QStringList unitNames;
            for (const ReportUnit& unit : grid.units.units)
                unitNames << unit.name;
            QStringList headers;
            for (int k = 1; k <= grid.layout.periods; ++k)
                headers << periodLabel(state, k);
            ConclusionValues values{ValueMatrix(grid.layout, headers, unitNames), {}};
            ValueMatrix& matrix = values.matrix;
            writer.writeFrame(matrix);
            grid.computeValues(
                app, matrix, rc.progress, 0,
                [&](int unit, int period) { writer.writeValues(matrix, unit, period); }, &rc.statements);
            values.budgets = writer.writeBudgetCells();

            const TopicChartPair& pair = *findTopicChartPair(topic.id);
            const ChartValues chartValues{matrix, recipe.oldestFirst, recipe.sheetHasStandardHeader()};
            DrawTopicChartPair(rc.document, *rc.sheet, chartValues, ChartRun::of(state), pair, choices.kinds,
                               &app.messages);
            if (grid.layout.group) hideRowsAboveBlock(*rc.sheet, grid.layout.row(pair.charts.last().number));

            WriteTextConclusions(rc, values, topicTextSubject(topic.id), fontChoiceOf(choices.layout));
            EndTextChartReport(rc);
        }))
        return ReportOutcome::Stopped;
    return ReportOutcome::Completed;
}

TopicReportBody textChartBody(const TextChartChoices& choices) {
    return [choices](ReportContext& rc, const AnalysisTopic& topic) {
        return TextChartBody(rc, topic, choices);
    };
}

ReportOutcome TextChartReport(ReportContext& rc, TopicId topic, const TextChartChoices& choices) {
    return runTopicReport(rc, ReportFamily::TextChart, AnalysisTopics::topic(topic), textChartBody(choices));
}
