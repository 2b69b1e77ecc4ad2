#include "ChartSheets.h"

#include "office/ChartPictures.h"
#include "reports/charts/ChartPicture.h"

#include <gtest/gtest.h>

using namespace chartsheets;

namespace {

struct RangeCase {
    const char* name;
    int periods;
    bool standard;
    int row;
    int units;
    bool group;
    const char* expected;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

class ChartRangeText : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ChartRangeText, NamesTheHeaderAndTheRowUpToTheLastColumn) {
    const RangeCase& c = GetParam();
    ChartPictureInput input;
    input.row = c.row;
    input.units = c.units;
    input.group = c.group;
    input.withStandard = c.standard;
    EXPECT_EQ(chartRangeText(input, c.periods), QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    OneUnitAndGroup, ChartRangeText,
    ::testing::Values(RangeCase{"two_periods", 2, false, 2, 1, false, "A1:C1,A2:C2"},
                      RangeCase{"two_periods_standard", 2, true, 2, 1, false, "A1:D1,A2:D2"},
                      RangeCase{"three_periods_row5", 3, false, 5, 1, false, "A1:D1,A5:D5"},
                      RangeCase{"five_periods_standard_row107", 5, true, 107, 1, false, "A1:G1,A107:G107"},
                      RangeCase{"group_two_periods", 2, false, 5, 3, true, "B1:D1,B5:D7"},
                      RangeCase{"group_two_periods_standard", 2, true, 5, 3, true, "B1:E1,B5:E7"},
                      RangeCase{"group_five_periods_standard", 5, true, 2, 2, true, "B1:H1,B2:H3"}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

ChartPictureInput columnInput(int row) {
    ChartPictureInput input;
    input.row = row;
    input.kind = ChartType::ColumnClustered;
    input.valueAxisTitle = QStringLiteral("金额");
    input.seriesName = QStringLiteral("营业收入");
    input.columnFill = true;
    input.isFirstInSet = true;
    input.sheetNumberWithoutCounter = row + 2;
    return input;
}

TEST(AppendChartPicture, WritesACentredSongCaptionAndThePictureBelowIt) {
    Worksheet sheet = unitSheet(3, {QStringLiteral("1、营业收入")}, true);
    Document doc;
    int counter = 0;
    AppendChartPicture(doc, sheet, 3, columnInput(2), counter);

    // The document's first paragraph, then the caption, then the picture's paragraph, which stays last.
    ASSERT_EQ(doc.paragraphCount(), 3);
    const Paragraph& caption = doc.paragraph(2);
    EXPECT_EQ(caption.text(), QStringLiteral("1、营业收入"));
    EXPECT_EQ(caption.alignment(), Alignment::Center);
    EXPECT_EQ(caption.uniformFormat().fontName, QStringLiteral("宋体"));
    EXPECT_EQ(caption.uniformFormat().fontSize, 12);
    EXPECT_EQ(doc.lastParagraph().pictures().size(), 1);
    EXPECT_EQ(doc.lastParagraph().alignment(), Alignment::Center);
    EXPECT_EQ(counter, 0);

    ASSERT_EQ(sheet.chartSheets().size(), 1);
    const Worksheet::ChartSheet& made = sheet.chartSheets().front();
    EXPECT_EQ(made.name, QStringLiteral("sheet4"));
    const ChartDefinition& chart = made.chart;
    EXPECT_EQ(chart.effectiveType(), ChartType::ColumnClustered);
    EXPECT_EQ(chart.valueAxisTitle, QStringLiteral("金额"));
    EXPECT_EQ(chart.categoryAxisTitle, QStringLiteral("时间"));
    EXPECT_TRUE(chart.dataLabels);
    EXPECT_TRUE(chart.transparentPlotArea);
    ASSERT_EQ(chart.series.size(), 1);
    EXPECT_EQ(chart.series[0].name, QStringLiteral("营业收入"));
    EXPECT_EQ(chart.series[0].schemeColor, 28);
    EXPECT_TRUE(chart.series[0].gradient.has_value());
    // Without the standard: the three periods only.
    EXPECT_EQ(chart.categories.size(), 3);
}

TEST(AppendChartPicture, ThePictureIsMadeTheWayInForceOnTheThread) {
    ChartDefinition chart;
    const auto picture = [&chart] {
        Worksheet sheet = unitSheet(3, {QStringLiteral("1、营业收入")}, true);
        Document doc;
        int counter = 0;
        AppendChartPicture(doc, sheet, 3, columnInput(2), counter);
        chart = sheet.chartSheets().back().chart;
        return doc.pictures().front().png.bytes();
    };
    const QByteArray painted = picture();
    EXPECT_EQ(painted, renderChartPng(chart, kReportChartPixels));
    {
        const ChartPictureWayScope perChartSet({false});
        EXPECT_EQ(picture(), painted); // the same picture made without the queue
    }
    EXPECT_EQ(picture(), painted);
}

TEST(AppendChartPicture, ARowOfOnlyInvalidPeriodsGetsTheSentenceEvenWithAStandard) {
    Worksheet sheet = unitSheet(2, {QStringLiteral("1、营业收入")}, true, {2});
    Document doc;
    int counter = 7;
    ChartPictureInput input = columnInput(2);
    input.withStandard = true;
    AppendChartPicture(doc, sheet, 2, input, counter);
    EXPECT_EQ(paragraphTexts(doc), (QStringList{QString(), QStringLiteral("1、营业收入"), kNoChartSentence}));
    EXPECT_EQ(doc.lastParagraph().alignment(), Alignment::Left);
    EXPECT_TRUE(sheet.chartSheets().isEmpty());
    EXPECT_EQ(counter, 7);
}

TEST(AppendChartPicture, OneValidOrEmptyCellIsEnoughForAChartAndInvalidCellsAreGaps) {
    Worksheet sheet = unitSheet(3, {QStringLiteral("1、甲"), QStringLiteral("2、乙")}, false, {2, 3});
    sheet.setCell(2, 3, QStringLiteral("12.50"));
    sheet.clearCell(3, 2); // an empty cell differs from "/0"
    Document doc;
    int counter = 0;
    AppendChartPicture(doc, sheet, 3, columnInput(2), counter);
    AppendChartPicture(doc, sheet, 3, columnInput(3), counter);
    ASSERT_EQ(sheet.chartSheets().size(), 2);
    const QList<CellValue>& points = sheet.chartSheets()[0].chart.series[0].points;
    ASSERT_EQ(points.size(), 3);
    EXPECT_FALSE(points[0].isNumber());
    EXPECT_DOUBLE_EQ(points[1].number, 12.5);
    EXPECT_FALSE(points[2].isNumber());
    EXPECT_EQ(doc.pictures().size(), 2);
}

TEST(AppendChartPicture, TheStandardJoinsOnlyWhenRowOneNamesIt) {
    ChartPictureInput input = columnInput(2);
    input.withStandard = true;
    Document doc;
    int counter = 0;
    Worksheet named = unitSheet(2, {QStringLiteral("1、资产负债率")}, true);
    AppendChartPicture(doc, named, 2, input, counter);
    EXPECT_EQ(named.chartSheets()[0].chart.categories.last(), QStringLiteral("行业标准"));
    EXPECT_EQ(named.chartSheets()[0].chart.categories.size(), 3);

    // The comprehensive text-and-chart sheet has no "行业标准" header: no empty, unlabelled category.
    Worksheet unnamed = unitSheet(2, {QStringLiteral("1、资产负债率")}, false);
    AppendChartPicture(doc, unnamed, 2, input, counter);
    EXPECT_EQ(unnamed.chartSheets()[0].chart.categories.size(), 2);
}

TEST(AppendChartPicture, SheetNumbersFollowTheCounter) {
    Worksheet sheet =
        unitSheet(2, {QStringLiteral("1、甲"), QStringLiteral("2、乙"), QStringLiteral("3、丙")}, false);
    Document doc;
    int counter = 10;
    for (int row = 2; row <= 4; ++row) {
        ChartPictureInput input = columnInput(row);
        input.isFirstInSet = row == 2;
        AppendChartPicture(doc, sheet, 2, input, counter);
    }
    QStringList names;
    for (const auto& made : sheet.chartSheets())
        names.append(made.name);
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("sheet10"), QStringLiteral("sheet11"), QStringLiteral("sheet12")}));
    EXPECT_EQ(counter, 12);
}

TEST(AppendChartPicture, EachPictureAddsExactlyTwoParagraphs) {
    Worksheet sheet = unitSheet(2, {QStringLiteral("1、甲"), QStringLiteral("2、乙")}, false, {3});
    Document doc;
    int counter = 0;
    AppendChartPicture(doc, sheet, 2, columnInput(2), counter);
    const int afterFirst = doc.paragraphCount();
    AppendChartPicture(doc, sheet, 2, columnInput(3), counter);
    EXPECT_EQ(doc.paragraphCount(), afterFirst + 2);
    EXPECT_EQ(doc.lastParagraph().text(), kNoChartSentence);
}

TEST(AppendChartPicture, AGroupBlockChartsEveryUnitAndHidesTheRowsAboveIt) {
    Worksheet sheet = groupSheet(2, 3, {QStringLiteral("1、甲"), QStringLiteral("2、乙")}, true);
    Document doc;
    int counter = 0;
    ChartPictureInput input = columnInput(5);
    input.units = 3;
    input.group = true;
    input.seriesName.reset();
    input.withStandard = true;
    AppendChartPicture(doc, sheet, 2, input, counter);
    EXPECT_EQ(sheet.hiddenRows(), (QList<int>{2, 3, 4}));
    const ChartDefinition& chart = sheet.chartSheets()[0].chart;
    ASSERT_EQ(chart.series.size(), 3);
    EXPECT_EQ(chart.series[0].name, QStringLiteral("单位1"));
    EXPECT_EQ(chart.series[2].name, QStringLiteral("单位3"));
    EXPECT_EQ(chart.categories.last(), QStringLiteral("行业标准"));
    // Column charts colour series 1 to 5 by scheme colours 28, 27, 26, 23 and 22.
    EXPECT_EQ(chart.series[1].schemeColor, 27);
    EXPECT_EQ(chart.series[2].schemeColor, 26);
}

} // namespace
