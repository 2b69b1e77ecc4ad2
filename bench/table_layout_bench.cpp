// The layout of a group's fitted table: the 1,000-unit comprehensive indicator table (some 105,000 rows,
// five periods) laid out on the page as the .docx writer does, made once.
#include "GroupProgram.h"
#include "office/DocxParts.h"
#include "office/Table.h"
#include "office/TableLayout.h"
#include "reports/comprehensive/ComprehensiveIndicatorReport.h"
#include "reports/run/ReportContext.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

const Table* comprehensiveTable() {
    static const std::unique_ptr<ReportContext> report = [] {
        bench::GroupProgram& program = bench::groupProgram();
        auto rc = std::make_unique<ReportContext>(program.ctx);
        if (ComprehensiveIndicatorReport(*rc) != ReportOutcome::Completed) rc.reset();
        return rc;
    }();
    return report ? report->document.tables().first() : nullptr;
}

void BM_GroupTableLayout(benchmark::State& state) {
    const Table* table = comprehensiveTable();
    if (!table) {
        state.SkipWithError("the report could not be made");
        return;
    }
    int total = 0;
    for (auto _ : state) {
        const TableGrid grid = tableGrid(*table, docx::kTextWidthTwips, docx::kMarginAllowanceTwips);
        total = 0;
        for (int w : grid.columnWidths)
            total += w;
        benchmark::DoNotOptimize(total);
    }
    state.counters["table_rows"] = table->rowCount();
    state.counters["table_twips"] = total;
}
BENCHMARK(BM_GroupTableLayout)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
