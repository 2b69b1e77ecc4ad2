// The charts of a comprehensive chart report: every topic's chart set over the values of the 104 fixed
// indicators, for one unit and for a group of 100 units (one series per unit), written into a document, up
// to the last picture's PNG bytes, made in the program's chart queue; and one such chart's drawing and
// encoding apart.
#include "FirstAndIdle.h"
#include "GroupProgram.h"
#include "office/CellValue.h"
#include "office/ChartPictures.h"
#include "office/ChartRenderer.h"
#include "support/RenderedChart.h"
#include "office/Document.h"
#include "office/DocxWriter.h"
#include "office/Worksheet.h"
#include "reports/charts/ChartSets.h"
#include "reports/charts/ComprehensiveChartReport.h"
#include "reports/run/ReportContext.h"
#include "reports/values/ValueMatrix.h"

#include <benchmark/benchmark.h>
#include <thread>

namespace {

int fixedIndicatorCount() {
    int n = 0;
    for (const TopicChartSet& set : topicChartSets())
        n += int(set.charts.size());
    return n;
}

// Five periods newest first and the standards; each indicator one row per unit.
ValueMatrix comprehensiveValues(int units) {
    const int periods = 5;
    const bool group = units > 1;
    QStringList headers, names;
    for (int k = 0; k < periods; ++k)
        headers << QStringLiteral("%1年12月").arg(2013 - k);
    for (int u = 0; u < units; ++u)
        names << QStringLiteral("单位%1").arg(u + 1);
    const int indicators = fixedIndicatorCount();
    ValueMatrix matrix(IndicatorLayout{indicators, units, group, periods, true}, headers, names);
    const auto value = [](int i, int u, int k) {
        if ((i + u + k) % 11 == 0) return MatrixValue(std::nullopt, ValueFormat::Percent);
        return MatrixValue(((i * 7 + u * 3 + k) % 97 + k / 10.0) / 100.0, ValueFormat::Percent);
    };
    for (int i = 0; i < indicators; ++i) {
        matrix.setLabel(i + 1, QStringLiteral("%1、指标%1").arg(i + 1));
        for (int u = 0; u < units; ++u) {
            for (int k = 0; k < periods; ++k)
                matrix.setValue(i + 1, u + 1, k + 1, value(i, u, k));
            matrix.setStandard(i + 1, u + 1, StandardValue::of(value(i, u, periods)));
        }
    }
    return matrix;
}

void BM_ComprehensiveReportCharts(benchmark::State& state) {
    const int units = int(state.range(0));
    const ValueMatrix matrix = comprehensiveValues(units);
    const ChartValues values{matrix, true, true};
    const ChartRun run{5, units, true, 0};
    int charts = 0;
    for (auto _ : state) {
        Worksheet sheet;
        Document document;
        int first = 1;
        for (const TopicChartSet& set : topicChartSets()) {
            int counter = 0;
            DrawChartSet(document, sheet, values, run, set, first, counter);
            first += int(set.charts.size());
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
    ->ArgName("units")
    ->Arg(1)
    ->Arg(100)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// One chart of a report apart, split into its drawing and its PNG encoding, for one unit and for a group of
// 100 (one series per unit): five periods, values labelled, as the report's column and line charts.
ChartDefinition reportLikeChart(ChartType type, int units) {
    ChartDefinition chart;
    chart.type = type;
    for (int k = 0; k < 5; ++k)
        chart.categories << QStringLiteral("%1年12月").arg(2009 + k);
    for (int u = 0; u < units; ++u) {
        ChartSeries series;
        series.name = QStringLiteral("单位%1").arg(u + 1);
        for (int k = 0; k < 5; ++k)
            series.points << numberCell(((u * 37 + k * 11) % 997) / 10.0 - 20);
        chart.series << series;
    }
    chart.valueAxisTitle = QStringLiteral("金额");
    chart.categoryAxisTitle = QStringLiteral("时间");
    chart.dataLabels = true;
    return chart;
}

void BM_ChartPictureDraw(benchmark::State& state) {
    const ChartDefinition chart = reportLikeChart(ChartType(state.range(0)), int(state.range(1)));
    QImage canvas(kReportChartPixels, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        drawChartOn(chart, canvas);
}
BENCHMARK(BM_ChartPictureDraw)
    ->ArgNames({"type", "units"})
    ->ArgsProduct({{int(ChartType::ColumnClustered), int(ChartType::LineMarkers)}, {1, 100}})
    ->Unit(benchmark::kMillisecond);

void BM_ChartPictureEncode(benchmark::State& state) {
    const QImage drawn = drawChart(reportLikeChart(ChartType(state.range(0)), int(state.range(1))));
    qsizetype bytes = 0;
    for (auto _ : state) {
        bytes = encodeChartPng(drawn).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["png_kB"] = double(bytes) / 1024;
}
BENCHMARK(BM_ChartPictureEncode)
    ->ArgNames({"type", "units"})
    ->ArgsProduct({{int(ChartType::ColumnClustered), int(ChartType::LineMarkers)}, {1, 100}})
    ->Unit(benchmark::kMillisecond);

// The whole report for the first units of the benchmark group over five periods, from the data check to the
// saved file.
void BM_ComprehensiveChartReport(benchmark::State& state) {
    bench::GroupProgram& program = bench::groupProgram();
    const RunState saved = program.state;
    program.state.GroupCorpCount = int(state.range(0));
    bench::resetPeakMemory();
    int charts = 0;
    double fileKb = 0;
    for (auto _ : state) {
        ReportContext rc(program.ctx);
        if (ComprehensiveChartReport(rc) != ReportOutcome::Completed) {
            state.SkipWithError(program.messages.last.toUtf8().constData());
            break;
        }
        charts = int(rc.document.pictures().size());
        fileKb = bench::saveReport(state, rc); // waits for the queue's last pictures
    }
    program.state = saved;
    state.counters["charts"] = charts;
    bench::setFileCounters(state, fileKb);
}
BENCHMARK(BM_ComprehensiveChartReport)
    ->ArgName("units")
    ->Arg(100)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// --- the first report of a process, and a report after a pause ---------------------------------------------
//
// A user meets the chart workers cold: in a fresh process (no thread started, no font engine loaded from the
// CJK font, no canvas) and after a pause in which idle threads might end. These time the comprehensive chart
// report of one unit over five periods, from the click to the saved file, in those states; compare them with
// the same report run warm (warm_report_ms).

// The report once, to the file; its time in ms, or a negative time when it failed.
double timedOneUnitChartReport() {
    return bench::timedOneUnitReport(QString(), [](ReportContext& rc) {
        return ComprehensiveChartReport(rc) == ReportOutcome::Completed;
    });
}

[[maybe_unused]] const bool kFirstReportWork =
    bench::registerFirstReport("first-chart-report", timedOneUnitChartReport);

void BM_ChartReportFirst(benchmark::State& state) {
    bench::measureFirstReport(state, "first-chart-report");
}
BENCHMARK(BM_ChartReportFirst)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_ChartReportIdle(benchmark::State& state) {
    bench::measureReportAfterIdle(state, timedOneUnitChartReport);
}
BENCHMARK(BM_ChartReportIdle)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
