// One topic indicator report for a group of 1,000 units over five periods, from the click to the saved .docx:
// the data check, statement reads, the operations indicators (averaged balances, the cash conversion cycle),
// standards and a self-defined row. row_cost is the time per table row, comparable with the comprehensive
// report's in the same run. For medians: --benchmark_repetitions=5.
#include "GroupProgram.h"
#include "office/Table.h"
#include "reports/run/ReportContext.h"
#include "reports/indicators/TopicIndicatorReport.h"

#include <benchmark/benchmark.h>

namespace {

void BM_GroupOperationsReport(benchmark::State& st) {
    bench::GroupProgram& program = bench::groupProgram();
    bench::resetPeakMemory();
    int rows = 0;
    double fileKb = 0;
    for (auto _ : st) {
        ReportContext rc(program.ctx);
        if (TopicIndicatorReport(rc, TopicId::Operations) != ReportOutcome::Completed) {
            st.SkipWithError(program.messages.last.toUtf8().constData());
            break;
        }
        rows = rc.document.tables().first()->rowCount();
        fileKb = bench::saveReport(st, rc);
    }
    st.counters["table_rows"] = rows;
    st.counters["row_cost"] = benchmark::Counter(double(rows) * double(st.iterations()),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    bench::setFileCounters(st, fileKb);
}
BENCHMARK(BM_GroupOperationsReport)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
