/*
 * Writes a small sheet with two chart sheets to a real workbook, then opens the package and checks
 * its XML parts. The cells and the charts are filled separately from texts, and the charts are
 * attached with addChartSheet before writeXlsx runs. The checks then follow the file's structure
 * from the workbook's sheet list to the cells, shared strings and styles, and last to the chart
 * parts and their data sheet.
 */
#include "PackageReader.h"
#include "TestCharts.h"

#include "office/OfficeError.h"
#include "office/Worksheet.h"
#include "office/XlsxWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// In pugixml a missing node or attribute reads as an empty string, so a failed lookup shows up as
// a failed comparison and not as a crash.
QString attr(const pugi::xpath_node& n, const char* name) {
    return QString::fromUtf8(n.node().attribute(name).value());
}

TEST(XlsxWriter, CellsHiddenRowsAndNativeCharts) {
    Worksheet sheet;
    sheet.setCell(1, 2, QStringLiteral("2012年12月"));
    sheet.setCell(1, 3, QStringLiteral("2013年12月"));
    sheet.setCell(2, 1, QStringLiteral("1、资产负债率"));
    sheet.setCell(2, 2, QStringLiteral("45.20%"));
    sheet.setCell(2, 3, QStringLiteral("/0"));
    sheet.setCell(3, 1, QStringLiteral("2、营业收入"));
    sheet.setCell(3, 2, QStringLiteral("1,234.56"));
    sheet.setCell(3, 3, QStringLiteral("2,000.00"));
    sheet.hideRow(2);
    const ChartDefinition income = textChart({QStringLiteral("2012年12月"), QStringLiteral("2013年12月")},
                                     {{QStringLiteral("2、营业收入"), QStringLiteral("1,234.56"), QStringLiteral("2,000.00")}});
    ChartDefinition line = income;
    line.type = ChartType::LineMarkers;
    line.valueAxisTitle = QStringLiteral("金额");
    line.categoryAxisTitle = QStringLiteral("时间");
    line.dataLabels = true;
    line.setSeriesName(0, QStringLiteral("=\"营业收入\""));
    sheet.addChartSheet(QStringLiteral("sheet5"), line);
    ChartDefinition cone = income;
    cone.type = ChartType::ConeColumn;
    sheet.addChartSheet(QStringLiteral("sheet6"), cone);
    // Sheet names clash regardless of case. The refused chart must leave nothing behind, which the
    // count of four sheets below confirms.
    EXPECT_THROW(sheet.addChartSheet(QStringLiteral("SHEET5"), cone), OfficeError);

    // The directory is deleted when this object is destroyed. Declared before the reader, it
    // outlives it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("辅助表格.xlsx"));
    QString error;
    ASSERT_TRUE(writeXlsx(sheet, path, &error)) << error.toStdString();

    PackageReader pkg(path);
    const pugi::xml_document book = pkg.xml(QStringLiteral("xl/workbook.xml"));
    // Matching on local-name() finds elements whatever their namespace prefix.
    const auto sheets = book.select_nodes("//*[local-name()='sheet']");
    // The grid, the two chart sheets and the hidden data sheet, in that order. The assertion also
    // guards the indexing that follows.
    ASSERT_EQ(sheets.size(), 4u);
    EXPECT_EQ(attr(sheets[0], "name"), QStringLiteral("sheet1"));
    EXPECT_EQ(attr(sheets[1], "name"), QStringLiteral("sheet5"));
    EXPECT_EQ(attr(sheets[2], "name"), QStringLiteral("sheet6"));
    EXPECT_EQ(attr(sheets[3], "state"), QStringLiteral("hidden"));

    const pugi::xml_document ws = pkg.xml(QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_EQ(attr(ws.select_node("//*[local-name()='row'][@r='2']"), "hidden"), QStringLiteral("1"));
    // The cell stores the bare number; the grouping seen in "1,234.56" comes from the number
    // format looked for in the styles part below.
    EXPECT_EQ(QString::fromUtf8(
                  ws.select_node("//*[local-name()='c'][@r='B3']/*[local-name()='v']").node().child_value()),
              QStringLiteral("1234.56"));
    // Cell texts are kept in the shared strings part, so they are looked for there and not in the
    // sheet's XML.
    const QString strings = QString::fromUtf8(pkg.bytes(QStringLiteral("xl/sharedStrings.xml")));
    EXPECT_TRUE(strings.contains(QStringLiteral("/0")));
    EXPECT_TRUE(strings.contains(QStringLiteral("2013年12月")));
    EXPECT_TRUE(
        QString::fromUtf8(pkg.bytes(QStringLiteral("xl/styles.xml"))).contains(QStringLiteral("#,##0.00")));

    const QString chart1 = QString::fromUtf8(pkg.bytes(QStringLiteral("xl/charts/chart1.xml")));
    EXPECT_TRUE(chart1.contains(QStringLiteral("lineChart")));
    EXPECT_TRUE(chart1.contains(QStringLiteral("营业收入")));
    EXPECT_TRUE(chart1.contains(QStringLiteral("金额")));
    // Points come from the hidden data sheet, where "/0" is blank: a gap, not a text plotted as zero.
    EXPECT_TRUE(chart1.contains(QStringLiteral("图表数据")));
    EXPECT_FALSE(chart1.contains(QStringLiteral("sheet1!")));
    // Chart sheets are not worksheet parts, so the data sheet is fourth in the workbook but second
    // among the worksheets.
    const pugi::xml_document data = pkg.xml(QStringLiteral("xl/worksheets/sheet2.xml"));
    EXPECT_EQ(data.select_nodes("//*[local-name()='row'][@r='2']/*[local-name()='c']").size(),
              3u);                                            // name, two points
    EXPECT_TRUE(chart1.contains(QStringLiteral("#,##0.00"))); // labels as the cells show them
    const QString chart2 = QString::fromUtf8(pkg.bytes(QStringLiteral("xl/charts/chart2.xml")));
    // The element's name tells the forms apart: a 3-D column chart would be written as bar3DChart,
    // which does not contain this text.
    EXPECT_TRUE(chart2.contains(QStringLiteral("barChart"))); // a cone column in its 2-D form
}

} // namespace
