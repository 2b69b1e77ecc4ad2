// The charts of a comprehensive chart report: every topic's chart set over a scratch sheet of the 104 fixed
// indicators, for one unit and for a group of 100 units (one series per unit), written into a document.
#include "office/Document.h"
#include "office/Worksheet.h"
#include "reports/charts/ChartSets.h"
#include "reports/charts/PeriodColumns.h"

#include <benchmark/benchmark.h>

namespace {

int fixedIndicatorCount() {
    int n = 0;
    for (const TopicChartSet& set : topicChartSets())
        n += int(set.charts.size());
    return n;
}

// Five periods newest first and the 行业标准 column; each indicator a block of `units` rows.
Worksheet comprehensiveSheet(int units) {
    const int periods = 5;
    const bool group = units > 1;
    const int first = group ? 3 : 2;
    Worksheet sheet;
    for (int k = 0; k < periods; ++k)
        sheet.setCell(1, first + k, QStringLiteral("%1年12月").arg(2013 - k));
    sheet.setCell(1, first + periods, QStringLiteral("行业标准"));
    const int indicators = fixedIndicatorCount();
    for (int i = 0; i < indicators; ++i)
        for (int u = 0; u < units; ++u) {
            const int row = 2 + i * units + u;
            sheet.setCell(row, 1, QStringLiteral("%1、指标%1").arg(i + 1));
            if (group) sheet.setCell(row, 2, QStringLiteral("单位%1").arg(u + 1));
            for (int k = 0; k <= periods; ++k)
                sheet.setCell(row, first + k,
                              (i + u + k) % 11 == 0
                                  ? QStringLiteral("/0")
                                  : QStringLiteral("%1.%2%").arg((i * 7 + u * 3 + k) % 97).arg(k));
        }
    return sheet;
}

void BM_ComprehensiveReportCharts(benchmark::State& state) {
    const int units = int(state.range(0));
    const Worksheet filled = comprehensiveSheet(units);
    const ChartRun run{5, units, true, 0};
    int charts = 0;
    for (auto _ : state) {
        Worksheet sheet = filled;
        Document document;
        ReversePeriodColumns(sheet, run.periodCount, run.groupCorpCount);
        int before = 0;
        for (const TopicChartSet& set : topicChartSets()) {
            int counter = 0;
            const int start = before * units + 2;
            if (units > 1)
                DrawChartSetGroup(document, sheet, run, set, start, counter);
            else
                DrawChartSetSingle(document, sheet, run, set, start, counter);
            before += int(set.charts.size());
        }
        charts = int(document.pictures().size());
        benchmark::DoNotOptimize(charts);
    }
    state.counters["charts"] = charts;
    state.counters["ms_per_chart"] = benchmark::Counter(
        double(charts) / 1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ComprehensiveReportCharts)
    ->Arg(1)
    ->Arg(100)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
