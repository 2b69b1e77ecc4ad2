// Time and peak memory of writing a report-sized document: 60 indicator tables, 80 chart pictures drawn
// from the scratch sheet and 300 paragraphs, saved as .docx; and the writer alone on a group's topic report.
#include "GroupProgram.h"
#include "office/ChartPictures.h"
#include "office/ChartRenderer.h"
#include "support/RenderedChart.h"
#include "office/Document.h"
#include "office/DocxWriter.h"
#include "office/Worksheet.h"
#include "reports/run/ReportContext.h"
#include "reports/indicators/TopicIndicatorReport.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>
#include <zip.h>

namespace {

// Peak resident memory of the process in kB (VmHWM), 0 where /proc is not there.
double peakMemoryKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toDouble();
    return 0;
}

// The uncompressed size of word/document.xml in a .docx, from the zip's central directory; -1 when unread.
qint64 documentBodySize(const QString& path) {
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!zip) return -1;
    zip_stat_t st;
    const bool found = zip_stat(zip, "word/document.xml", 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE);
    zip_close(zip);
    return found ? qint64(st.size) : -1;
}

Worksheet indicatorSheet() {
    Worksheet sheet;
    for (int k = 0; k < 5; ++k)
        sheet.setCell(1, k + 2, QStringLiteral("%1年12月").arg(2013 - k));
    sheet.setCell(1, 7, QStringLiteral("行业标准"));
    for (int r = 2; r <= 81; ++r) {
        sheet.setCell(r, 1, QStringLiteral("%1、指标%1").arg(r - 1));
        for (int c = 2; c <= 7; ++c)
            sheet.setCell(
                r, c,
                (r + c) % 9 == 0
                    ? QStringLiteral("/0")
                    : QStringLiteral("%1.%2%").arg(r * c % 97).arg(r % 10, 2, 10, QLatin1Char('0')));
    }
    return sheet;
}

// The chart of one indicator row: the periods and the standard of the sheet's first row, named by the row.
ChartDefinition rowChart(const Worksheet& sheet, int row) {
    ChartDefinition chart;
    ChartSeries series;
    series.name = sheet.text(row, 1);
    for (int c = 2; c <= 7; ++c) {
        chart.categories.append(sheet.text(1, c));
        series.points.append(sheet.value(row, c));
    }
    chart.series.append(series);
    return chart;
}

void writeReport(Document& doc, const Worksheet& sheet) {
    doc.appendText(QStringLiteral("示范公司分析报告"));
    doc.lastParagraph().setFontName(QStringLiteral("宋体"));
    doc.lastParagraph().setFontSize(18);
    doc.lastParagraph().setAlignment(Alignment::Center);
    doc.appendParagraph();
    int paragraphs = 2, charts = 0;
    for (int t = 0; t < 60; ++t) {
        doc.lastParagraph().setFontSize(14);
        doc.appendParagraph(QStringLiteral("第%1部分").arg(t + 1));
        doc.lastParagraph().setFontSize(12);
        Table& table = doc.addTable(14, 7);
        table.autoFit();
        table.setFontSize(9);
        table.setRowAlignment(Alignment::Center);
        table.setBorders(BorderStyle::Single);
        for (int r = 1; r <= 14; ++r)
            for (int c = 1; c <= 7; ++c)
                table.setText(r, c, sheet.text(r, c));
        for (; charts < (t + 1) * 80 / 60; ++charts) {
            const int row = 2 + charts % 80;
            doc.appendText(QStringLiteral("\r"));
            doc.lastParagraph().setAlignment(Alignment::Center);
            doc.appendParagraph(sheet.text(row, 1));
            ChartDefinition chartDefinition = rowChart(sheet, row);
            chartDefinition.type = charts % 2 ? ChartType::ColumnClustered : ChartType::LineMarkers;
            chartDefinition.valueAxisTitle = QStringLiteral("比率");
            chartDefinition.categoryAxisTitle = QStringLiteral("时间");
            chartDefinition.dataLabels = true;
            doc.addPicture(encodeChartPng(drawChart(chartDefinition)), kReportChartPoints);
            paragraphs += 2;
        }
        doc.appendText(QStringLiteral("\r"));
        for (int p = 0; p < 4 && paragraphs < 300; ++p, ++paragraphs)
            doc.appendParagraph(
                QStringLiteral("\t资产负债率2013年12月为52.31%，比2012年12月增加4.24个百分点，高于行业标准；"
                               "流动比率为1.52，比上年减少0.19，短期偿债能力有所下降。"));
    }
    doc.setHeaderPageNumber(Alignment::Right);
}

void BM_WriteReportSizedDocx(benchmark::State& state) {
    const Worksheet sheet = indicatorSheet();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.docx"));
    for (auto _ : state) {
        Document doc;
        writeReport(doc, sheet);
        if (!writeDocx(doc, path)) state.SkipWithError("the document could not be written");
    }
    state.counters["peak_memory_kB"] = peakMemoryKb();
    state.counters["file_kB"] = double(QFileInfo(path).size()) / 1024;
}
BENCHMARK(BM_WriteReportSizedDocx)->Unit(benchmark::kMillisecond)->Iterations(3);

// The writer alone on the topic indicator report of 1,000 units x 5 periods (one table of 20,001 rows), made
// once. file_kB is the saved file, body_bytes_per_cell the report's body (word/document.xml) per table cell.
void BM_WriteGroupTopicReport(benchmark::State& state) {
    static const std::unique_ptr<ReportContext> report = [] {
        bench::GroupProgram& program = bench::groupProgram();
        auto rc = std::make_unique<ReportContext>(program.ctx);
        if (TopicIndicatorReport(*rc, TopicId::Operations) != ReportOutcome::Completed) rc.reset();
        return rc;
    }();
    if (!report) {
        state.SkipWithError("the report could not be made");
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.docx"));
    for (auto _ : state)
        if (!writeDocx(report->document, path)) state.SkipWithError("the document could not be written");
    const Table& table = *report->document.tables().first();
    state.counters["file_kB"] = double(QFileInfo(path).size()) / 1024;
    state.counters["body_bytes_per_cell"] =
        double(documentBodySize(path)) / double(table.rowCount() * table.columnCount());
    state.counters["table_rows"] = table.rowCount();
    state.counters["peak_memory_kB"] = peakMemoryKb();
}
BENCHMARK(BM_WriteGroupTopicReport)->Unit(benchmark::kMillisecond)->Iterations(5);

// One report's charts, drawn and encoded: Qt's PNG writer, one chart after another, beside the program's
// chart queue (drawn and encoded by the chart workers). The time per chart is the
// counter ms_per_chart (wall clock); cpu_ms_per_chart is the work of all the process's threads per chart,
// which a loaded machine does not distort. Both paths give the same pixels (tests/office).
enum class ChartPath { QtPngOneByOne, ProgramQueue };

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

QByteArray qtPng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QList<ChartDefinition> reportCharts(int count) {
    const Worksheet sheet = indicatorSheet();
    QList<ChartDefinition> charts;
    for (int i = 0; i < count; ++i) {
        const int row = 2 + i % 80;
        ChartDefinition chartDefinition = rowChart(sheet, row);
        chartDefinition.type = i % 2 ? ChartType::ColumnClustered : ChartType::LineMarkers;
        chartDefinition.valueAxisTitle = QStringLiteral("比率");
        chartDefinition.categoryAxisTitle = QStringLiteral("时间");
        chartDefinition.dataLabels = true;
        charts.append(chartDefinition);
    }
    return charts;
}

void BM_RenderOneChart(benchmark::State& state, ChartPath path) {
    const QList<ChartDefinition> charts = reportCharts(int(state.range(0)));
    qint64 bytes = 0;
    const double cpuBefore = processCpuMs();
    for (auto _ : state) {
        QList<QByteArray> pngs;
        if (path == ChartPath::QtPngOneByOne)
            for (const ChartDefinition& chartDefinition : charts)
                pngs.append(qtPng(drawChart(chartDefinition).convertToFormat(QImage::Format_RGB32)));
        else {
            QList<PngBytes> pending;
            for (const ChartDefinition& chartDefinition : charts)
                pending.append(ChartPictureQueue::shared().add(chartDefinition));
            for (const PngBytes& png : pending)
                pngs.append(png.bytes());
        }
        bytes = 0;
        for (const QByteArray& png : pngs)
            bytes += png.size();
        benchmark::DoNotOptimize(pngs);
    }
    state.counters["cpu_ms_per_chart"] =
        (processCpuMs() - cpuBefore) / double(state.iterations()) / double(charts.size());
    state.counters["ms_per_chart"] =
        benchmark::Counter(double(charts.size()) / 1000.0,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["png_kB_per_chart"] = double(bytes) / 1024 / double(charts.size());
    state.counters["peak_memory_kB"] = peakMemoryKb();
}
BENCHMARK_CAPTURE(BM_RenderOneChart, qt_png_one_by_one, ChartPath::QtPngOneByOne)
    ->Arg(1)
    ->Arg(20)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderOneChart, program_queue, ChartPath::ProgramQueue)
    ->Arg(1)
    ->Arg(20)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
