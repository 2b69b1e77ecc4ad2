/*
 * Turns a worksheet into a workbook in one pass through libxlsxwriter. Cells, hidden rows and
 * column widths go to the first sheet; then the chart sheets are added, then one hidden data sheet
 * that all charts share, and last each chart is filled and put on its chart sheet. The library
 * keeps everything in memory under the workbook handle and writes the file in workbook_close, so
 * errors of the path or disk show up there, and every way out after creation has to pass through
 * that call.
 */
#include "office/XlsxWriter.h"

#include "office/ChartStyle.h"
#include "office/Worksheet.h"

#include <QFile>
#include <QHash>
#include <xlsxwriter.h>

namespace {

// Null for General means no format at all: the cell is then written in the default style, and
// chart labels and axes keep their own. A percent is stored as a fraction, so 0.1234 under "0.00%"
// shows as 12.34%.
const char* numberFormat(CellNumberFormat f) {
    switch (f) {
    case CellNumberFormat::Grouped:
        return "#,##0";
    case CellNumberFormat::GroupedDecimal:
        return "#,##0.00";
    case CellNumberFormat::Percent:
        return "0%";
    case CellNumberFormat::PercentDecimal:
        return "0.00%";
    case CellNumberFormat::General:
        break;
    }
    return nullptr;
}

// The library has no 3-D, cylinder, cone or pyramid charts: those take their 2-D form.
uint8_t libraryType(ChartType t) {
    switch (t) {
    case ChartType::LineMarkers:
        return LXW_CHART_LINE;
    case ChartType::BarClustered:
        return LXW_CHART_BAR;
    case ChartType::Pie:
    case ChartType::Pie3D:
        return LXW_CHART_PIE;
    case ChartType::Doughnut:
        return LXW_CHART_DOUGHNUT;
    case ChartType::Area:
        return LXW_CHART_AREA;
    case ChartType::AreaStacked:
        return LXW_CHART_AREA_STACKED;
    case ChartType::ColumnClustered:
    case ChartType::Column3D:
    case ChartType::CylinderColumn:
    case ChartType::ConeColumn:
    case ChartType::PyramidColumn:
        break;
    }
    // The column types break out of the switch to here, so the solid-shaped ones become plain
    // clustered columns.
    return LXW_CHART_COLUMN;
}

// These charts have no axes and show a single series, so the writer skips axis settings, series
// colours and further series for them.
bool isPie(ChartType t) {
    return t == ChartType::Pie || t == ChartType::Pie3D || t == ChartType::Doughnut;
}

} // namespace

bool writeXlsx(const Worksheet& sheet, const QString& path, QString* error) {
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* book = workbook_new(file.constData());
    if (!book) {
        if (error) *error = QStringLiteral("cannot create workbook %1").arg(path);
        return false;
    }
    const QByteArray sheetName = sheet.name().toUtf8();
    lxw_worksheet* ws = workbook_add_worksheet(book, sheetName.constData());

    QHash<int, lxw_format*> formats;
    // Makes each format once, on first use, and shares it between cells and chart data. The
    // formats belong to the workbook, which frees them on closing.
    auto formatOf = [&](CellNumberFormat f) -> lxw_format* {
        const char* code = numberFormat(f);
        if (!code) return nullptr;
        if (!formats.contains(int(f))) {
            lxw_format* fmt = workbook_add_format(book);
            format_set_num_format(fmt, code);
            formats.insert(int(f), fmt);
        }
        return formats.value(int(f));
    };
    for (const Worksheet::CellEntry& cell : sheet.cells()) {
        // The library counts rows and columns from 0, the worksheet from 1: row 1, column 1 is
        // written at 0, 0.
        const lxw_row_t row = lxw_row_t(cell.row - 1);
        const lxw_col_t col = lxw_col_t(cell.column - 1);
        if (cell.value.isNumber())
            worksheet_write_number(ws, row, col, cell.value.number, formatOf(cell.value.format));
        else
            worksheet_write_string(ws, row, col, cell.value.text.toUtf8().constData(), nullptr);
    }
    // The first field hides the row; the other two leave it without an outline level and not
    // collapsed.
    lxw_row_col_options hidden{1, 0, 0};
    for (int r : sheet.hiddenRows())
        worksheet_set_row_opt(ws, lxw_row_t(r - 1), LXW_DEF_ROW_HEIGHT, nullptr, &hidden);
    worksheet_set_column(ws, 0, 0, 24, nullptr);
    worksheet_set_column(ws, 1, 10, 14, nullptr);

    const QList<Worksheet::ChartSheet>& charts = sheet.chartSheets();
    lxw_worksheet* data = nullptr;
    const QByteArray dataName = QStringLiteral("图表数据").toUtf8();
    int dataRow = 0;
    QList<lxw_chartsheet*> chartsheets;
    for (const Worksheet::ChartSheet& cs : charts) {
        // The library gives null for a name Excel would not accept, such as one longer than 31
        // characters or one with a slash in it.
        lxw_chartsheet* c = workbook_add_chartsheet(book, cs.name.toUtf8().constData());
        if (!c) {
            // Closing is what frees the workbook, but it also writes the incomplete file, which is
            // therefore removed afterwards.
            workbook_close(book);
            QFile::remove(path);
            if (error) *error = QStringLiteral("the chart sheet name %1 is refused").arg(cs.name);
            return false;
        }
        chartsheets.append(c);
    }
    if (!charts.isEmpty()) {
        // Added after the chart sheets, so that it is the last sheet of the workbook.
        data = workbook_add_worksheet(book, dataName.constData());
        worksheet_hide(data);
    }

    // Each chart takes a block of rows on the data sheet: one for the categories, then one per
    // series, with the series name in column 0 and the points from column 1. A chart of three
    // categories and two series fills rows 0 to 2 and has lastColumn 3; the next chart starts at
    // row 3. dataRow runs on across the charts, so blocks never overlap.
    for (qsizetype i = 0; i < charts.size(); ++i) {
        const ChartDefinition& chartDefinition = charts[i].chart;
        const ChartType type = chartDefinition.effectiveType();
        lxw_chart* chart = workbook_add_chart(book, libraryType(type));
        // The chart shows what its picture showed: categories, names and points are copied to the data
        // sheet as they stood when the chart was made (the report may reorder sheet1 afterwards).
        const int categoryRow = dataRow++;
        for (qsizetype c = 0; c < chartDefinition.categories.size(); ++c)
            worksheet_write_string(data, lxw_row_t(categoryRow), lxw_col_t(c + 1),
                                   chartDefinition.categories[c].toUtf8().constData(), nullptr);
        // At least 1, so that a chart without categories still refers to a range that does not end
        // before it starts.
        const lxw_col_t lastColumn = lxw_col_t(std::max<qsizetype>(chartDefinition.categories.size(), 1));
        for (qsizetype s = 0; s < chartDefinition.series.size(); ++s) {
            const ChartSeries& series = chartDefinition.series[s];
            if (isPie(type) && s > 0) break;
            const lxw_row_t row = lxw_row_t(dataRow++);
            worksheet_write_string(data, row, 0, series.name.toUtf8().constData(), nullptr);
            const char* labelFormat = nullptr;
            for (qsizetype p = 0; p < series.points.size(); ++p) {
                // The column comes from p, so a skipped point leaves its own cell empty and later
                // points stay under their categories.
                if (!series.points[p].isNumber()) continue; // blank: a gap
                worksheet_write_number(data, row, lxw_col_t(p + 1), series.points[p].number,
                                       formatOf(series.points[p].format));
                // The first number with a format other than General decides the format of the
                // whole series' labels.
                if (!labelFormat) labelFormat = numberFormat(series.points[p].format);
            }
            lxw_chart_series* ls = chart_add_series(chart, nullptr, nullptr);
            chart_series_set_categories(ls, dataName.constData(), lxw_row_t(categoryRow), 1,
                                        lxw_row_t(categoryRow), lastColumn);
            chart_series_set_values(ls, dataName.constData(), row, 1, row, lastColumn);
            chart_series_set_name_range(ls, dataName.constData(), row, 0);
            if (chartDefinition.dataLabels) {
                chart_series_set_labels(ls);
                if (labelFormat) chart_series_set_labels_num_format(ls, labelFormat);
            }
            if (type == ChartType::LineMarkers) chart_series_set_marker_type(ls, LXW_CHART_MARKER_AUTOMATIC);
            if (series.schemeColor && !isPie(type)) {
                lxw_chart_fill fill{};
                // rgb() carries the alpha in its top byte, while the library takes plain RGB:
                // 0xFF4472C4 becomes 0x4472C4.
                fill.color = lxw_color_t(schemeColor(*series.schemeColor).rgb() & 0xFFFFFF);
                chart_series_set_fill(ls, &fill);
            }
            // All series share one value axis, which takes its number format from the first.
            if (s == 0 && labelFormat && !isPie(type)) chart_axis_set_num_format(chart->y_axis, labelFormat);
        }
        if (!isPie(type)) {
            if (!chartDefinition.categoryAxisTitle.isEmpty())
                chart_axis_set_name(chart->x_axis, chartDefinition.categoryAxisTitle.toUtf8().constData());
            if (!chartDefinition.valueAxisTitle.isEmpty())
                chart_axis_set_name(chart->y_axis, chartDefinition.valueAxisTitle.toUtf8().constData());
        }
        if (chartDefinition.transparentPlotArea) {
            lxw_chart_fill none{};
            none.none = 1;
            chart_plotarea_set_fill(chart, &none);
        }
        chart_show_blanks_as(chart, LXW_CHART_BLANKS_AS_GAP);
        chartsheet_set_chart(chartsheets[i], chart);
    }

    // Frees the workbook even when writing fails, so no pointer got from it may be used from here
    // on.
    const lxw_error result = workbook_close(book);
    if (result != LXW_NO_ERROR) {
        if (error) *error = QString::fromUtf8(lxw_strerror(result));
        return false;
    }
    return true;
}
