/*
 * Follows one chart picture from a value matrix to the document and the worksheet.
 * planChartPicture chooses between a chart and the no-chart sentence and settles the sheet name
 * through a counter it may advance. writeChartPictures then adds the caption and the picture to
 * the document, and keepChartSheets records the chart on the worksheet. The counter lives from
 * call to call, so the pictures of a set must be planned in drawing order. chartOfIndicator is
 * tested separately for the order and the values of its points.
 */
#include "ChartSheets.h"

#include "office/ChartPictures.h"
#include "reports/charts/ChartPicture.h"
#include "support/RenderedChart.h"

#include <gtest/gtest.h>

using namespace chartsheets;

namespace {

// A filled column chart for one unit, numbered indicator + 3, so indicator 1 goes to sheet4. The
// group flag and the standard are left at their defaults, and tests that need them set them on the
// result.
ChartPictureInput columnInput(int indicator) {
    ChartPictureInput input;
    input.indicator = indicator;
    input.kind = ChartType::ColumnClustered;
    input.valueAxisTitle = QStringLiteral("金额");
    input.seriesName = QStringLiteral("营业收入");
    input.columnFill = true;
    input.isFirstInSet = true;
    input.sheetNumberWithoutCounter = indicator + 3;
    return input;
}

// Plans, writes and keeps one picture, as the chart sets do.
void appendPicture(Document& doc, Worksheet& sheet, const ChartValues& values, const ChartPictureInput& input,
                   int& counter) {
    // Planning comes first because it fixes the chart and its sheet name. Both later steps get the
    // same planned list, so the document and the worksheet describe the same chart.
    const QList<PlannedChartPicture> pictures{planChartPicture(values, input, counter)};
    writeChartPictures(doc, pictures);
    keepChartSheets(sheet, pictures);
}

// Points are compared by the text a reader sees, so rounding and number format count, while a tiny
// difference in the stored double does not.
QStringList shownPoints(const ChartSeries& series) {
    QStringList shown;
    for (const CellValue& point : series.points)
        shown << shownCellText(point);
    return shown;
}

TEST(ChartOfIndicator, CategoriesFollowThePeriodOrderAndTheStandardComesLast) {
    const ValueMatrix m = unitValues(3, {QStringLiteral("1、营业收入")}, true);
    const ChartDefinition oldest = chartOfIndicator(ChartValues{m, true, true}, 1, false, true);
    EXPECT_EQ(oldest.categories, (QStringList{QStringLiteral("2011年12月"), QStringLiteral("2012年12月"),
                                              QStringLiteral("2013年12月"), QStringLiteral("行业标准")}));
    ASSERT_EQ(oldest.series.size(), 1);
    EXPECT_EQ(oldest.series[0].name, QStringLiteral("1、营业收入"));
    EXPECT_EQ(shownPoints(oldest.series[0]),
              (QStringList{QStringLiteral("23.33"), QStringLiteral("22.22"), QStringLiteral("21.11"),
                           QStringLiteral("2")}));

    // The budget topics' charts keep the newest period first; no standard unless asked for.
    const ChartDefinition newest = chartOfIndicator(ChartValues{m, false, true}, 1, false, false);
    // The table does have the standard's column here; the last argument alone keeps it out.
    EXPECT_EQ(newest.categories, (QStringList{QStringLiteral("2013年12月"), QStringLiteral("2012年12月"),
                                              QStringLiteral("2011年12月")}));
    EXPECT_EQ(shownPoints(newest.series[0]),
              (QStringList{QStringLiteral("21.11"), QStringLiteral("22.22"), QStringLiteral("23.33")}));
}

TEST(ChartOfIndicator, PointsAreTheValuesAsTheSheetKeepsThem) {
    // A percentage rounded to its two shown decimals, a large amount grouped, "/0" a gap.
    ValueMatrix m(IndicatorLayout{1, 1, false, 3, false}, {QStringLiteral("甲"), QStringLiteral("乙"),
                                                           QStringLiteral("丙")}, {});
    m.setLabel(1, QStringLiteral("1、比率"));
    m.setValue(1, 1, 1, MatrixValue(0.123456, ValueFormat::Percent));
    m.setValue(1, 1, 2, MatrixValue(1234567.891));
    m.setValue(1, 1, 3, MatrixValue());
    const ChartDefinition chart = chartOfIndicator(ChartValues{m, false, false}, 1, false, false);
    const QList<CellValue>& points = chart.series[0].points;
    ASSERT_EQ(points.size(), 3);
    // The chart holds the very cell the sheet gets, so a data label cannot disagree with the table
    // beside it.
    EXPECT_EQ(points[0], m.value(1, 1, 1).sheetCell());
    // A percentage keeps two decimals of its shown form, which are four of the fraction: 0.123456
    // is 12.3456 %, shown as 12.35 %, and kept as 0.1235.
    EXPECT_DOUBLE_EQ(points[0].number, 0.1235);
    EXPECT_EQ(points[1].format, CellNumberFormat::GroupedDecimal);
    EXPECT_DOUBLE_EQ(points[1].number, 1234567.89);
    // A period without a value keeps its place in the list as a non-number, so points and
    // categories still match by position.
    EXPECT_FALSE(points[2].isNumber());
}

TEST(PlanChartPicture, WritesACentredSongCaptionAndThePictureBelowIt) {
    const ValueMatrix m = unitValues(3, {QStringLiteral("1、营业收入")}, true);
    Worksheet sheet;
    Document doc;
    int counter = 0;
    appendPicture(doc, sheet, ChartValues{m, true, true}, columnInput(1), counter);

    // The document's first paragraph, then the caption, then the picture's paragraph, which stays last.
    ASSERT_EQ(doc.paragraphCount(), 3);
    // paragraph() counts from 1, so 2 is the caption and 3 the picture's paragraph.
    const Paragraph& caption = doc.paragraph(2);
    EXPECT_EQ(caption.text(), QStringLiteral("1、营业收入"));
    EXPECT_EQ(caption.alignment(), Alignment::Center);
    EXPECT_EQ(caption.uniformFormat().fontName, QStringLiteral("宋体"));
    EXPECT_EQ(caption.uniformFormat().fontSize, 12);
    EXPECT_EQ(doc.lastParagraph().pictures().size(), 1);
    EXPECT_EQ(doc.lastParagraph().alignment(), Alignment::Center);
    // A counter of 0 means that no running numbers are in use: the name comes from
    // sheetNumberWithoutCounter, 1 + 3 = 4. The counter has to stay 0, or the next picture would
    // switch to running numbers.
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
    // The first series of a column chart takes scheme colour 28, and columnFill adds the gradient.
    EXPECT_EQ(chart.series[0].schemeColor, 28);
    EXPECT_TRUE(chart.series[0].gradient.has_value());
    // Without the standard: the three periods only.
    EXPECT_EQ(chart.categories.size(), 3);
}

// Drawing the kept definition again at the report's size must give the document's picture byte for
// byte, so the sheet's chart and the picture cannot drift apart.
TEST(PlanChartPicture, ThePictureIsTheDrawnChart) {
    ChartDefinition chart;
    // Each call builds its own matrix, sheet, document and counter; the two calls share nothing
    // here but the captured chart, which each one overwrites.
    const auto picture = [&chart] {
        const ValueMatrix m = unitValues(3, {QStringLiteral("1、营业收入")}, true);
        Worksheet sheet;
        Document doc;
        int counter = 0;
        appendPicture(doc, sheet, ChartValues{m, true, true}, columnInput(1), counter);
        chart = sheet.chartSheets().back().chart;
        return doc.pictures().front().png.bytes();
    };
    // This call has to come before the comparison, because it fills the chart that is rendered
    // there.
    const QByteArray painted = picture();
    EXPECT_EQ(painted, renderChartPng(chart, kReportChartPixels));
    EXPECT_EQ(picture(), painted); // and again, on the workers' kept canvases
}

// The standard's own value does not count as data: with both periods invalid there is nothing to
// compare it with. No sheet is kept and the counter stays at 7, so a chart that is not drawn uses
// up no number.
TEST(PlanChartPicture, AnIndicatorOfOnlyInvalidPeriodsGetsTheSentenceEvenWithAStandard) {
    const ValueMatrix m = unitValues(2, {QStringLiteral("1、营业收入")}, true, {1});
    Worksheet sheet;
    Document doc;
    int counter = 7;
    ChartPictureInput input = columnInput(1);
    input.withStandard = true;
    appendPicture(doc, sheet, ChartValues{m, true, true}, input, counter);
    EXPECT_EQ(paragraphTexts(doc), (QStringList{QString(), QStringLiteral("1、营业收入"), kNoChartSentence}));
    EXPECT_EQ(doc.lastParagraph().alignment(), Alignment::Left);
    EXPECT_TRUE(sheet.chartSheets().isEmpty());
    EXPECT_EQ(counter, 7);
}

TEST(PlanChartPicture, OneValidPeriodIsEnoughForAChartAndInvalidPeriodsAreGaps) {
    ValueMatrix m = unitValues(3, {QStringLiteral("1、甲")}, false, {1});
    // All three periods start invalid and the middle one gets a value back, which leaves a gap on
    // either side of it.
    m.setValue(1, 1, 2, MatrixValue(12.5));
    Worksheet sheet;
    Document doc;
    int counter = 0;
    appendPicture(doc, sheet, ChartValues{m, false, false}, columnInput(1), counter);
    ASSERT_EQ(sheet.chartSheets().size(), 1);
    const QList<CellValue>& points = sheet.chartSheets()[0].chart.series[0].points;
    ASSERT_EQ(points.size(), 3);
    EXPECT_FALSE(points[0].isNumber());
    EXPECT_DOUBLE_EQ(points[1].number, 12.5);
    EXPECT_FALSE(points[2].isNumber());
    EXPECT_EQ(doc.pictures().size(), 1);
}

// Two conditions must hold together: the input asks for the standard and the table has its column.
// Two periods then give 3 categories; without the column they give 2, although the matrix still
// holds the standard's value.
TEST(PlanChartPicture, TheStandardJoinsOnlyWhenTheTableHasItsColumn) {
    ChartPictureInput input = columnInput(1);
    input.withStandard = true;
    const ValueMatrix m = unitValues(2, {QStringLiteral("1、资产负债率")}, true);
    // Planning alone shows the result, so no document is written. The counter stays 0 and both
    // calls start alike.
    int counter = 0;
    const PlannedChartPicture named = planChartPicture(ChartValues{m, true, true}, input, counter);
    EXPECT_EQ(named.chart->categories.last(), QStringLiteral("行业标准"));
    EXPECT_EQ(named.chart->categories.size(), 3);

    // The comprehensive text-and-chart sheet has no "行业标准" header: no empty, unlabelled category.
    const PlannedChartPicture unnamed = planChartPicture(ChartValues{m, true, false}, input, counter);
    EXPECT_EQ(unnamed.chart->categories.size(), 2);
}

// The first picture takes the counter as it stands and later ones advance it before use: 10, 11,
// 12. The counter therefore ends on the last number used, not on the next free one.
TEST(PlanChartPicture, SheetNumbersFollowTheCounter) {
    const ValueMatrix m =
        unitValues(2, {QStringLiteral("1、甲"), QStringLiteral("2、乙"), QStringLiteral("3、丙")}, false);
    Worksheet sheet;
    Document doc;
    int counter = 10;
    for (int n = 1; n <= 3; ++n) {
        ChartPictureInput input = columnInput(n);
        // columnInput marks its result as the first of a set; left so, the later pictures would
        // not advance the counter.
        input.isFirstInSet = n == 1;
        appendPicture(doc, sheet, ChartValues{m, true, false}, input, counter);
    }
    QStringList names;
    for (const auto& made : sheet.chartSheets())
        names.append(made.name);
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("sheet10"), QStringLiteral("sheet11"), QStringLiteral("sheet12")}));
    EXPECT_EQ(counter, 12);
}

// Drawn or not, a picture costs a caption and one more paragraph. Indicator 2 is invalid, so the
// second call covers the sentence: 1 + 2 + 2 paragraphs in all.
TEST(PlanChartPicture, EachPictureAddsExactlyTwoParagraphs) {
    const ValueMatrix m = unitValues(2, {QStringLiteral("1、甲"), QStringLiteral("2、乙")}, false, {2});
    Worksheet sheet;
    Document doc;
    int counter = 0;
    appendPicture(doc, sheet, ChartValues{m, true, false}, columnInput(1), counter);
    const int afterFirst = doc.paragraphCount();
    appendPicture(doc, sheet, ChartValues{m, true, false}, columnInput(2), counter);
    EXPECT_EQ(doc.paragraphCount(), afterFirst + 2);
    EXPECT_EQ(doc.lastParagraph().text(), kNoChartSentence);
}

TEST(PlanChartPicture, AGroupChartsEveryUnitOfTheIndicator) {
    const ValueMatrix m = groupValues(2, 3, {QStringLiteral("1、甲"), QStringLiteral("2、乙")}, true);
    Worksheet sheet;
    Document doc;
    int counter = 0;
    ChartPictureInput input = columnInput(2);
    input.group = true;
    // Without a series name the series are named after the units, which a group needs to tell them
    // apart.
    input.seriesName.reset();
    input.withStandard = true;
    appendPicture(doc, sheet, ChartValues{m, true, true}, input, counter);
    EXPECT_TRUE(sheet.hiddenRows().isEmpty()); // hiding rows is the delivering report's step
    const ChartDefinition& chart = sheet.chartSheets()[0].chart;
    ASSERT_EQ(chart.series.size(), 3);
    EXPECT_EQ(chart.series[0].name, QStringLiteral("单位1"));
    EXPECT_EQ(chart.series[2].name, QStringLiteral("单位3"));
    // Unit 3's values of indicator 2: the older period, the newer one, then the standard.
    EXPECT_EQ(shownPoints(chart.series[2]),
              (QStringList{QStringLiteral("302.5"), QStringLiteral("301.5"), QStringLiteral("3")}));
    EXPECT_EQ(chart.categories.last(), QStringLiteral("行业标准"));
    // Column charts colour series 1 to 5 by scheme colours 28, 27, 26, 23 and 22.
    EXPECT_EQ(chart.series[1].schemeColor, 27);
    EXPECT_EQ(chart.series[2].schemeColor, 26);
}

// A block that starts at row 2 has nothing but row 1 above it, and that row stays visible; a block
// at row 5 hides three rows.
TEST(HideRowsAboveBlock, HidesRowsTwoToTheRowAboveTheBlock) {
    Worksheet sheet;
    hideRowsAboveBlock(sheet, 2);
    EXPECT_TRUE(sheet.hiddenRows().isEmpty());
    hideRowsAboveBlock(sheet, 5);
    EXPECT_EQ(sheet.hiddenRows(), (QList<int>{2, 3, 4}));
}

} // namespace
