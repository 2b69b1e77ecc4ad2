// The reports of all topics in one document, from the click to the saved .docx: the combined text-and-chart
// report (every topic as a section with its charts and conclusions, then the overall evaluation) for one unit
// over three periods and for groups of 25 to 100 units over five periods, and the text report of a group of
// 100. unit_period_cost, the time per unit and period, is to stay flat as the group grows: the report's cost
// grows linearly with units x periods. The argument `reading` runs the statement cache off and no statement
// reuse (0) beside today's reading (1). For medians: --benchmark_repetitions=5.
#include "GroupProgram.h"
#include "office/Document.h"
#include "reports/chain/OneDocumentReport.h"
#include "reports/frame/ReportContext.h"

#include <benchmark/benchmark.h>

namespace {

// Runs the report over the first `units` units of the benchmark group (one unit: the first one alone, as a
// group of one) and `periods` periods, putting the program's state back afterwards.
void runOneDocument(benchmark::State& st, OneDocumentFamily family, int units, int periods,
                    bench::Reading reading) {
    bench::GroupProgram& program = bench::groupProgram();
    const RunState saved = program.state;
    program.state.GroupCorpCount = units;
    program.state.PeriodCount = QString::number(periods);
    bench::resetPeakMemory();
    OneDocumentRequest request;
    request.family = family;
    int paragraphs = 0;
    double fileKb = 0;
    for (auto _ : st) {
        ReportContext rc(program.ctx);
        bench::useReading(reading, program, rc);
        if (OneDocumentReport(rc, request) != ReportOutcome::Completed) {
            st.SkipWithError(program.messages.last.toUtf8().constData());
            break;
        }
        paragraphs = rc.document.paragraphCount();
        fileKb = bench::saveReport(st, rc);
    }
    program.state = saved;
    st.counters["paragraphs"] = paragraphs;
    st.counters["unit_period_cost"] =
        benchmark::Counter(double(units) * periods * double(st.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    bench::setFileCounters(st, fileKb);
}

void BM_CombinedReportOneUnit(benchmark::State& st) {
    runOneDocument(st, OneDocumentFamily::TextAndChart, 1, 3, bench::readingOf(st, 0));
}
BENCHMARK(BM_CombinedReportOneUnit)
    ->ArgName("reading")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_CombinedReportGroup(benchmark::State& st) {
    runOneDocument(st, OneDocumentFamily::TextAndChart, int(st.range(0)), 5, bench::readingOf(st, 1));
}
BENCHMARK(BM_CombinedReportGroup)
    ->ArgNames({"units", "reading"})
    ->Args({25, 1})
    ->Args({50, 1})
    ->Args({100, 1})
    ->Args({100, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_TextReportGroup(benchmark::State& st) {
    runOneDocument(st, OneDocumentFamily::Text, 100, 5, bench::readingOf(st, 0));
}
BENCHMARK(BM_TextReportGroup)
    ->ArgName("reading")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
