// The reports of all topics in one document, from the click to the saved .docx: the combined text-and-chart
// report (every topic as a section with its charts and conclusions, then the overall evaluation) for one unit
// over three periods and for groups of 25 to 100 units over five periods, and the text report of a group of
// 100. unit_period_cost, the time per unit and period, is to stay flat as the group grows: the report's cost
// grows linearly with units x periods. The one-unit report is also timed as a user meets it: the first report
// of a freshly started process, and a report after 35 s without one. For medians: --benchmark_repetitions=5.
#include "ChildRun.h"
#include "GroupProgram.h"
#include "office/Document.h"
#include "reports/chain/OneDocumentReport.h"
#include "reports/frame/ReportContext.h"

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
    bench::GroupProgram& program = bench::groupProgram();
    const RunState saved = program.state;
    program.state.GroupCorpCount = 1;
    program.state.PeriodCount = QStringLiteral("3");
    QElapsedTimer clock;
    clock.start();
    ReportContext rc(program.ctx);
    OneDocumentRequest request;
    request.family = OneDocumentFamily::TextAndChart;
    const bool completed = OneDocumentReport(rc, request) == ReportOutcome::Completed;
    QString error;
    const bool written =
        completed && writeDocx(rc.document, program.dir.filePath(QStringLiteral("report.docx")), &error);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    program.state = saved;
    return written ? ms : -1;
}

// In the fresh copy: the program's folder and database made apart (the benchmark's own start-up), then the
// first report, then the same again warm.
[[maybe_unused]] const bool kFirstCombinedReportWork = bench::registerChildWork("first-combined-report", [] {
    QElapsedTimer clock;
    clock.start();
    bench::groupProgram();
    bench::reportChildMeasure("program_ms", double(clock.nsecsElapsed()) / 1e6);
    bench::reportChildMeasure("first_report_ms", timedOneUnitCombinedReport());
    bench::reportChildMeasure("warm_report_ms", timedOneUnitCombinedReport());
});

// The first report of a freshly started process. The time is that report's alone; process_ms is the copy's
// whole life (its start, the benchmark's database, both reports, its end), program_ms the database made
// before the report, warm_report_ms the same report right after in the same copy.
void BM_CombinedReportOneUnitFirst(benchmark::State& state) {
    for (auto _ : state) {
        const QHash<QString, double> measures = bench::runChildWork("first-combined-report");
        if (measures.value(QStringLiteral("first_report_ms"), -1) < 0) {
            state.SkipWithError("the report failed in the fresh process");
            break;
        }
        state.SetIterationTime(measures.value(QStringLiteral("first_report_ms")) / 1000);
        for (const char* name : {"process_ms", "program_ms", "warm_report_ms"})
            state.counters[name] = measures.value(QString::fromLatin1(name));
    }
}
BENCHMARK(BM_CombinedReportOneUnitFirst)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// A report after 35 s without one (longer than a pooled thread's usual 30 s expiry), the report before the
// pause run warm. Each iteration sleeps 35 s.
void BM_CombinedReportOneUnitIdle(benchmark::State& state) {
    timedOneUnitCombinedReport(); // everything a report loads, loaded
    const double warm = timedOneUnitCombinedReport();
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::seconds(35));
        const double ms = timedOneUnitCombinedReport();
        if (ms < 0) {
            state.SkipWithError(bench::groupProgram().messages.last.toUtf8().constData());
            break;
        }
        state.SetIterationTime(ms / 1000);
    }
    state.counters["warm_report_ms"] = warm;
}
BENCHMARK(BM_CombinedReportOneUnitIdle)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
