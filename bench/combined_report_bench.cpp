// The reports of all topics in one document, from the click to the saved .docx: the combined text-and-chart
// report (every topic as a section with its charts and conclusions, then the overall evaluation) for one unit
// over three periods and for groups of 25 to 100 units over five periods, and the text report of a group of
// 100. unit_period_cost, the time per unit and period, is to stay flat as the group grows: the report's cost
// grows linearly with units x periods. The one-unit report is also timed as a user meets it: the first report
// of a freshly started process, and a report after 35 s without one. For medians: --benchmark_repetitions=5.
#include "FirstAndIdle.h"
#include "GroupProgram.h"
#include "office/Document.h"
#include "reports/chain/OneDocumentReport.h"
#include "reports/run/ReportContext.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

namespace {

// Runs the report over the first `units` units of the benchmark group (one unit: the first one alone, as a
// group of one) and `periods` periods, putting the program's state back afterwards.
void runOneDocument(benchmark::State& st, OneDocumentFamily family, int units, int periods) {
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
    runOneDocument(st, OneDocumentFamily::TextAndChart, 1, 3);
}
BENCHMARK(BM_CombinedReportOneUnit)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CombinedReportGroup(benchmark::State& st) {
    runOneDocument(st, OneDocumentFamily::TextAndChart, int(st.range(0)), 5);
}
BENCHMARK(BM_CombinedReportGroup)
    ->ArgName("units")
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_TextReportGroup(benchmark::State& st) {
    runOneDocument(st, OneDocumentFamily::Text, 100, 5);
}
BENCHMARK(BM_TextReportGroup)->Unit(benchmark::kMillisecond)->Iterations(1);

// --- the one-unit combined report as a user meets it
// ---------------------------------------------------------

// The one-unit report over three periods once, to the file; its time in ms, or a negative time when it
// failed.
double timedOneUnitCombinedReport() {
    return bench::timedOneUnitReport(QStringLiteral("3"), [](ReportContext& rc) {
        OneDocumentRequest request;
        request.family = OneDocumentFamily::TextAndChart;
        return OneDocumentReport(rc, request) == ReportOutcome::Completed;
    });
}

[[maybe_unused]] const bool kFirstReportWork = bench::registerFirstReport("first-combined-report", timedOneUnitCombinedReport);

void BM_CombinedReportOneUnitFirst(benchmark::State& state) { bench::measureFirstReport(state, "first-combined-report"); }
BENCHMARK(BM_CombinedReportOneUnitFirst)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_CombinedReportOneUnitIdle(benchmark::State& state) { bench::measureReportAfterIdle(state, timedOneUnitCombinedReport); }
BENCHMARK(BM_CombinedReportOneUnitIdle)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
