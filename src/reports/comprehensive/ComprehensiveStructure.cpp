#include "reports/comprehensive/ComprehensiveStructure.h"

#include "common/RunState.h"
#include "reports/run/ReportUnits.h"
#include "reports/indicators/IndustryStandards.h"

namespace {

// Labels of every fixed row; the standard of unit u (1-based) of each row from the industry it names.
void writeFixedRows(IndustryStandards& standards, const RunState& state, const ComprehensiveLayout& layout,
                    int rowsPerIndicator, const std::function<QString(int unit)>& tradeOf,
                    const CellWriter& write) {
    const IndicatorLayout& grid = layout.grid();
    for (const IndicatorDef* def : layout.fixedIndicators()) {
        const int number = layout.number(*def);
        const QString label = def->label(number);
        for (int u = 1; u <= rowsPerIndicator; ++u) {
            const int row = grid.row(number, u);
            write(row, IndicatorLayout::labelColumn, label);
            if (grid.standard)
                write(row, grid.standardColumn(),
                      standards.value(*def, tradeOf(u), state.PeriodDays, state.CumulativeDays));
        }
    }
}

} // namespace

void writeComprehensiveHeader(const RunState& state, const ComprehensiveLayout& layout,
                              const CellWriter& write) {
    const IndicatorLayout& grid = layout.grid();
    write(1, IndicatorLayout::labelColumn, QStringLiteral("指标名称"));
    if (grid.group) write(1, IndicatorLayout::unitColumn, QStringLiteral("单位名称"));
    for (int k = 1; k <= grid.periods; ++k)
        write(1, grid.periodColumn(k), periodLabel(state, k));
    if (grid.standard) write(1, grid.standardColumn(), QStringLiteral("行业标准"));
}

void ZB_ZH_GenReportStructure_Single(IndustryStandards& standards, const RunState& state,
                                     const QString& strTrade, const ComprehensiveLayout& layout,
                                     const CellWriter& write) {
    writeFixedRows(
        standards, state, layout, 1, [&strTrade](int) { return strTrade; }, write);
}

void ZB_ZH_GenReportStructure_Group(IndustryStandards& standards, const RunState& state,
                                    const ReportUnits& units, const ComprehensiveLayout& layout,
                                    const CellWriter& write) {
    writeFixedRows(
        standards, state, layout, units.count(), [&units](int u) { return units.units[u - 1].trade; }, write);
}

void writeSelfDefLabels(const QList<SelfDefIndex>& selfDefs, const ComprehensiveLayout& layout,
                        const CellWriter& write) {
    const IndicatorLayout& grid = layout.grid();
    const int rowsPerIndicator = grid.group ? grid.units : 1;
    for (int j = 1; j <= selfDefs.size(); ++j) {
        const QString label = selfDefs[j - 1].label(layout.selfDefNumber(j));
        for (int u = 1; u <= rowsPerIndicator; ++u) {
            const int row = layout.selfDefRow(j, u);
            write(row, IndicatorLayout::labelColumn, label);
            if (grid.standard) write(row, grid.standardColumn(), QStringLiteral("无"));
        }
    }
}

void writeUnitNames(const ReportUnits& units, const ComprehensiveLayout& layout,
                    const CellWriter& write) {
    const IndicatorLayout& grid = layout.grid();
    if (!grid.group) return;
    for (int m = 1; m <= grid.indicators; ++m)
        for (int u = 1; u <= units.count(); ++u)
            write(grid.row(m, u), IndicatorLayout::unitColumn, units.units[u - 1].name);
}
