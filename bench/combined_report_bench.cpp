// The combined text-and-chart report (every topic as a section of one document, with its charts, its
// conclusions and the overall evaluation) for one unit over three periods and for groups of 25 to 100 units
// over five periods. unit_period_cost, the time per unit and period, is to stay flat as the group grows:
// the report's cost grows linearly with units x periods. The way argument chooses how the charts become
// pictures: 0 the former way (the Qt Charts scene, each topic's charts encoded beside their drawing), 2 the
// program's (our painter, every chart of the report in the chart queue); the time includes every picture.
#include "GroupProgram.h"
#include "office/ChartPictures.h"
#include "office/Document.h"
#include "reports/chain/OneDocumentReport.h"
#include "reports/frame/ReportContext.h"

#include <benchmark/benchmark.h>

namespace {

// Runs the report over the first `units` units of the benchmark group (one unit: the first one alone, as a
// group of one) and `periods` periods, putting the program's state back afterwards.
void runCombined(benchmark::State& st, int units, int periods, int way) {
    const ChartPictureWayScope pictures(way == 0 ? ChartPictureWay{ChartDrawing::Scene, false}
                                                 : ChartPictureWay{});
    bench::GroupProgram& program = bench::groupProgram();
    const RunState saved = program.state;
    program.state.GroupCorpCount = units;
    program.state.PeriodCount = QString::number(periods);
    int paragraphs = 0;
    for (auto _ : st) {
        ReportContext rc(program.ctx);
        if (OneDocumentReport(rc, OneDocumentRequest()) != ReportOutcome::Completed) {
            st.SkipWithError(program.messages.last.toUtf8().constData());
            break;
        }
        for (const Picture& picture : rc.document.pictures())
            benchmark::DoNotOptimize(picture.png.bytes().size());
        paragraphs = rc.document.paragraphCount();
        benchmark::DoNotOptimize(paragraphs);
    }
    program.state = saved;
    st.counters["paragraphs"] = paragraphs;
    st.counters["unit_period_cost"] =
        benchmark::Counter(double(units) * periods * double(st.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CombinedReportOneUnit(benchmark::State& st) {
    runCombined(st, 1, 3, int(st.range(0)));
}
BENCHMARK(BM_CombinedReportOneUnit)
    ->ArgName("way")
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_CombinedReportGroup(benchmark::State& st) {
    runCombined(st, int(st.range(0)), 5, 2);
}
BENCHMARK(BM_CombinedReportGroup)
    ->ArgName("units")
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace
