/*
 * Collects sheets and cells in memory and writes them as an .xlsx file only in save, through
 * libxlsxwriter. Rows and columns count from 1 until save turns them into the library's zero-based
 * ones. Separately, writePackage zips given parts as they are, for packages whose contents a test
 * spells out itself.
 */
#include "XlsxMaker.h"

#include <stdexcept>
#include <xlsxwriter.h>
#include <zip.h>

// Finds the sheet or appends it, so sheets stand in the order of their first use. The reference
// holds only until the next sheet is appended, as that may move the list.
XlsxMaker::Sheet& XlsxMaker::sheet(const QString& name) {
    for (Sheet& s : sheets_)
        if (s.name == name) return s;
    sheets_.append({name, {}, false});
    return sheets_.last();
}

void XlsxMaker::addChartSheet(const QString& name) {
    sheets_.append({name, {}, true});
}

void XlsxMaker::set(const QString& sheetName, int row, int column, const QVariant& value,
                    const QString& format) {
    sheet(sheetName).cells.append({row, column, value, format});
}

void XlsxMaker::statement(const QString& sheetName, int firstRow, const QStringList& captions,
                          const QList<QList<double>>& columns) {
    for (int i = 0; i < captions.size(); ++i) {
        set(sheetName, firstRow + i, 1, captions[i]);
        // Captions take column 1, so amount column c goes to column 2 + c. A list shorter than the
        // captions leaves its remaining cells unwritten.
        for (int c = 0; c < columns.size(); ++c)
            if (i < columns[c].size()) set(sheetName, firstRow + i, 2 + c, columns[c][i]);
    }
}

void XlsxMaker::save(const QString& path, bool inlineStrings) const {
    lxw_workbook_options options = {};
    // In this mode libxlsxwriter writes strings into the sheet itself instead of the shared string
    // table.
    options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* wb = workbook_new_opt(path.toUtf8().constData(), &options);
    if (!wb) throw std::runtime_error("cannot create the workbook");
    for (const Sheet& s : sheets_) {
        if (s.chart) {
            lxw_chartsheet* cs = workbook_add_chartsheet(wb, s.name.toUtf8().constData());
            lxw_chart* chart = workbook_add_chart(wb, LXW_CHART_COLUMN);
            chart_add_series(chart, nullptr, "=Sheet9!$A$1:$A$2");
            chartsheet_set_chart(cs, chart);
            continue;
        }
        lxw_worksheet* ws = workbook_add_worksheet(wb, s.name.toUtf8().constData());
        // Sorts a copy, since save is const. The sort is stable, so of two values for one cell the
        // later is still written last.
        QList<Cell> cells = s.cells;
        // constant_memory mode needs the cells row by row
        std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        });
        for (const Cell& c : cells) {
            // A null format means the default cell format.
            lxw_format* fmt = nullptr;
            if (!c.numberFormat.isEmpty()) {
                fmt = workbook_add_format(wb);
                format_set_num_format(fmt, c.numberFormat.toUtf8().constData());
            }
            const auto r = static_cast<lxw_row_t>(c.row - 1);
            const auto col = static_cast<lxw_col_t>(c.column - 1);
            switch (c.value.typeId()) {
            case QMetaType::QString: {
                const QString text = c.value.toString();
                // A text starting with "=" is written as a formula, not as a string.
                if (text.startsWith('='))
                    worksheet_write_formula(ws, r, col, text.toUtf8().constData(), fmt);
                else
                    worksheet_write_string(ws, r, col, text.toUtf8().constData(), fmt);
                break;
            }
            case QMetaType::Bool:
                worksheet_write_boolean(ws, r, col, c.value.toBool(), fmt);
                break;
            // Every other type is written as a number, so an empty QVariant becomes 0.
            default:
                worksheet_write_number(ws, r, col, c.value.toDouble(), fmt);
            }
        }
    }
    if (workbook_close(wb) != LXW_NO_ERROR) throw std::runtime_error("cannot write the workbook");
}

double fixtureAmount(int k, int p) {
    // Account 3 in period 1 gives 3010.25; account 7 in period 2 gives -7020.25, as every seventh
    // is negative. The fraction .25 is exact in binary.
    return (k % 7 == 0 ? -1 : 1) * (k * 1000 + p * 10 + 0.25);
}

void writePackage(const QString& path, const QList<QPair<QString, QByteArray>>& parts) {
    int error = 0;
    zip_t* z = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) throw std::runtime_error("cannot create the package");
    // libzip reads the buffers only when the archive is closed; the parts outlive that.
    for (const auto& [name, data] : parts) {
        // The final 0 leaves the buffer in the caller's ownership.
        zip_source_t* src = zip_source_buffer(z, data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
        const zip_int64_t index =
            src ? zip_file_add(z, name.toUtf8().constData(), src, ZIP_FL_OVERWRITE) : -1;
        // libzip takes over the source only when adding succeeds, so it is freed here on failure.
        if (index < 0) {
            zip_source_free(src);
            zip_discard(z);
            throw std::runtime_error("cannot add a part to the package");
        }
        zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1); // quick to write
    }
    if (zip_close(z) != 0) {
        // A failed zip_close leaves the archive open, so it still has to be discarded.
        zip_discard(z);
        throw std::runtime_error("cannot write the package");
    }
}

// Names xl/workbook.xml as the main part, so a package using this needs a part at that path.
const QByteArray rootRels = R"~(<?xml version="1.0"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>)~";
