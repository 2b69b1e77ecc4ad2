// The comprehensive indicator report for the same group of 1,000 units over five periods, from the click to
// the saved .docx: every topic's indicators and the self-defined index in one table of some 105,000 rows.
// row_cost, the time per table row, is to be no higher than the operations report's in the same run. For
// medians: --benchmark_repetitions=5.
#include "GroupProgram.h"
#include "office/Table.h"
#include "reports/comprehensive/ComprehensiveMatrix.h"
#include "reports/comprehensive/ComprehensiveIndicatorReport.h"
#include "reports/comprehensive/ComprehensivePlan.h"
#include "reports/comprehensive/ComprehensiveSections.h"
#include "reports/run/ReportContext.h"

#include <benchmark/benchmark.h>

namespace {

void setRowCost(benchmark::State& st, int rows) {
    st.counters["table_rows"] = rows;
    st.counters["row_cost"] = benchmark::Counter(double(rows) * double(st.iterations()),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_GroupComprehensiveReport(benchmark::State& st) {
    bench::GroupProgram& program = bench::groupProgram();
    bench::resetPeakMemory();
    int rows = 0;
    double fileKb = 0;
    for (auto _ : st) {
        ReportContext rc(program.ctx);
        if (ComprehensiveIndicatorReport(rc) != ReportOutcome::Completed) {
            st.SkipWithError(program.messages.last.toUtf8().constData());
            break;
        }
        rows = rc.document.tables().first()->rowCount();
        fileKb = bench::saveReport(st, rc);
    }
    setRowCost(st, rows);
    bench::setFileCounters(st, fileKb);
}
BENCHMARK(BM_GroupComprehensiveReport)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The comprehensive values the overall evaluations read, for the same group.
void BM_GroupComprehensiveValues(benchmark::State& st) {
    bench::GroupProgram& program = bench::groupProgram();
    int rows = 0;
    for (auto _ : st) {
        const std::optional<ComprehensiveValues> values = computeComprehensiveValues(program.ctx);
        if (!values) {
            st.SkipWithError(program.messages.last.toUtf8().constData());
            break;
        }
        rows = values->matrix.layout().rowCount();
        benchmark::DoNotOptimize(rows);
    }
    setRowCost(st, rows);
}
BENCHMARK(BM_GroupComprehensiveValues)->Unit(benchmark::kMillisecond)->Iterations(1);

// The sections' values alone, each section reading its statements itself beside the sections sharing the
// run's statements.
void BM_GroupComprehensiveSections(benchmark::State& st) {
    bench::GroupProgram& program = bench::groupProgram();
    const bool shared = st.range(0) != 0;
    const ComprehensivePlan plan = ComprehensivePlan::make(program.ctx, false);
    int cells = 0;
    for (auto _ : st) {
        cells = 0;
        const CellWriter count = [&cells](int, int, const TableCell&) { ++cells; };
        if (shared) {
            writeComprehensiveValues(program.ctx, plan, ComprehensiveTarget::Sheet, count);
        } else {
            for (TopicId topic : plan.layout.topics())
                fmnuWz(plan, topic, computeComprehensiveSection(program.ctx, plan, topic), count);
            writeComprehensiveSelfDefValues(plan, computeComprehensiveSelfDefSection(program.ctx, plan),
                                            count);
        }
        benchmark::DoNotOptimize(cells);
    }
    setRowCost(st, plan.layout.grid().rowCount());
}
BENCHMARK(BM_GroupComprehensiveSections)
    ->ArgName("shared")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
