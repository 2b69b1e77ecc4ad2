// The comprehensive indicator report for the same group of 1,000 units over five periods: every topic's
// indicators and the self-defined index in one table of some 105,000 rows. row_cost, the time per table
// row, is to be no higher than the operations report's in the same run.
#include "GroupProgram.h"
#include "office/Table.h"
#include "office/Worksheet.h"
#include "reports/comprehensive/ComprehensiveAuxSheet.h"
#include "reports/comprehensive/ComprehensiveIndicatorReport.h"
#include "reports/comprehensive/ComprehensivePlan.h"
#include "reports/comprehensive/ComprehensiveSections.h"
#include "reports/frame/ReportContext.h"

#include <benchmark/benchmark.h>

namespace {

void setRowCost(benchmark::State& st, int rows) {
    st.counters["table_rows"] = rows;
    st.counters["row_cost"] = benchmark::Counter(double(rows) * double(st.iterations()),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_GroupComprehensiveReport(benchmark::State& st) {
    bench::GroupProgram& program = bench::groupProgram();
    int rows = 0;
    for (auto _ : st) {
        ReportContext rc(program.ctx);
        if (ComprehensiveIndicatorReport(rc) != ReportOutcome::Completed) {
            st.SkipWithError(program.messages.last.toUtf8().constData());
            break;
        }
        rows = rc.document.tables().first()->rowCount();
        benchmark::DoNotOptimize(rows);
    }
    setRowCost(st, rows);
}
BENCHMARK(BM_GroupComprehensiveReport)->Unit(benchmark::kMillisecond)->Iterations(3);

// The comprehensive sheet the overall evaluations read, for the same group.
void BM_GroupComprehensiveSheet(benchmark::State& st) {
    bench::GroupProgram& program = bench::groupProgram();
    int rows = 0;
    for (auto _ : st) {
        Worksheet sheet;
        if (!GenerateComprehensiveAuxIndicatorSheet(program.ctx, sheet)) {
            st.SkipWithError(program.messages.last.toUtf8().constData());
            break;
        }
        rows = sheet.usedRange() ? sheet.usedRange()->lastRow : 0;
        benchmark::DoNotOptimize(rows);
    }
    setRowCost(st, rows);
}
BENCHMARK(BM_GroupComprehensiveSheet)->Unit(benchmark::kMillisecond)->Iterations(3);

// The sections' values alone, each section reading its statements itself (the path before the sections
// shared one statement cache) beside the shared path of the report.
void BM_GroupComprehensiveSections(benchmark::State& st) {
    bench::GroupProgram& program = bench::groupProgram();
    const bool shared = st.range(0) != 0;
    const ComprehensivePlan plan = ComprehensivePlan::make(program.ctx, false);
    int cells = 0;
    for (auto _ : st) {
        cells = 0;
        const ComprehensiveCellWriter count = [&cells](int, int, const QString&) { ++cells; };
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
    ->Iterations(2);

} // namespace
