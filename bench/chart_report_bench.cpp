// The charts of a comprehensive chart report: every topic's chart set over a scratch sheet of the 104 fixed
// indicators, for one unit and for a group of 100 units (one series per unit), written into a document, up
// to the last picture's PNG bytes. The second argument is the way the pictures are made: 0 the former one
// (the Qt Charts scene for every chart, each chart set drawn in turn while its drawn charts are encoded),
// 1 our painter with that same encoding, 2 our painter in the program's chart queue (the program's way).
#include "GroupProgram.h"
#include "office/ChartPictures.h"
#include "office/Document.h"
#include "office/Worksheet.h"
#include "reports/charts/ChartSets.h"
#include "reports/charts/ComprehensiveChartReport.h"
#include "reports/charts/PeriodColumns.h"
#include "reports/frame/ReportContext.h"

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

const ChartPictureWay kWays[] = {
    {ChartDrawing::Scene, false},
    {ChartDrawing::Painter, false},
    {ChartDrawing::Painter, true},
};

void BM_ComprehensiveReportCharts(benchmark::State& state) {
    const int units = int(state.range(0));
    const ChartPictureWayScope way(kWays[state.range(1)]);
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
        const QList<Picture> pictures = document.pictures();
        qsizetype bytes = 0;
        for (const Picture& picture : pictures)
            bytes += picture.png.bytes().size(); // waits for the queue's last pictures
        charts = int(pictures.size());
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["charts"] = charts;
    state.counters["ms_per_chart"] = benchmark::Counter(
        double(charts) / 1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ComprehensiveReportCharts)
    ->ArgNames({"units", "way"})
    ->ArgsProduct({{1, 100}, {0, 1, 2}})
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The whole report for the first units of the benchmark group over five periods, from the data check to the
// document with every picture made; the way argument as above.
void BM_ComprehensiveChartReport(benchmark::State& state) {
    const ChartPictureWayScope way(kWays[state.range(1)]);
    bench::GroupProgram& program = bench::groupProgram();
    const RunState saved = program.state;
    program.state.GroupCorpCount = int(state.range(0));
    int charts = 0;
    for (auto _ : state) {
        ReportContext rc(program.ctx);
        if (ComprehensiveChartReport(rc) != ReportOutcome::Completed) {
            state.SkipWithError(program.messages.last.toUtf8().constData());
            break;
        }
        const QList<Picture> pictures = rc.document.pictures();
        qsizetype bytes = 0;
        for (const Picture& picture : pictures)
            bytes += picture.png.bytes().size();
        charts = int(pictures.size());
        benchmark::DoNotOptimize(bytes);
    }
    program.state = saved;
    state.counters["charts"] = charts;
}
BENCHMARK(BM_ComprehensiveChartReport)
    ->ArgNames({"units", "way"})
    ->ArgsProduct({{100}, {0, 2}})
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
