/*
 * Checks the two steps behind a topic's headline charts: turning a kind text into a chart type,
 * and drawing the topic's one or two charts. The drawing tests pass a value matrix, a run
 * description and the topic's table entry to DrawTopicChartPair, then read back what it left
 * behind. The worksheet shows the chart definitions and their sheet names; the document shows
 * captions, pictures and no-chart sentences in order. An empty list of kinds leaves the topic's
 * own kinds in force.
 */
#include "ChartSheets.h"

#include "reports/charts/ChartKinds.h"
#include "reports/charts/ChartPairs.h"
#include "support/RecordingMessageService.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

using namespace chartsheets;

namespace {

// The expected type of one kind text in three uses. An empty optional means that the text yields
// no chart type, which holds for the empty text and for a kind the table does not know.
struct KindCase {
    const char* text;
    std::optional<ChartType> single;
    std::optional<ChartType> group;
    std::optional<ChartType> userTable;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside
// KindCase. A failing case is then reported by its kind text and not as a dump of the struct's
// bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.text;
}

class ChartKindTableCase : public ::testing::TestWithParam<KindCase> {};

TEST_P(ChartKindTableCase, TurnsTheKindTextIntoAChartType) {
    const KindCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(ChartKindTable(text, ChartKindUse::Single), c.single);
    EXPECT_EQ(ChartKindTable(text, ChartKindUse::Group), c.group);
    EXPECT_EQ(ChartKindTable(text, ChartKindUse::UserTableSingle), c.userTable);
}

// "饼图" is the one row whose three types differ: a 3D pie for one unit, a bar for a group, a flat
// pie for the user table. The name suffix is built from the index, "case2" for that row, because
// GoogleTest accepts only ASCII letters, digits and underscores there and the kind texts are
// Chinese.
INSTANTIATE_TEST_SUITE_P(
    KindTexts, ChartKindTableCase,
    ::testing::Values(
        KindCase{"折线图", ChartType::LineMarkers, ChartType::LineMarkers, ChartType::LineMarkers},
        KindCase{"柱形图", ChartType::ColumnClustered, ChartType::ColumnClustered,
                 ChartType::ColumnClustered},
        KindCase{"饼图", ChartType::Pie3D, ChartType::BarClustered, ChartType::Pie},
        KindCase{"圆柱图", ChartType::CylinderColumn, ChartType::CylinderColumn, ChartType::CylinderColumn},
        KindCase{"圆锥图", ChartType::ConeColumn, ChartType::ConeColumn, ChartType::ConeColumn},
        KindCase{"棱锥图", ChartType::PyramidColumn, ChartType::PyramidColumn, ChartType::PyramidColumn},
        KindCase{"条形图", ChartType::BarClustered, ChartType::BarClustered, ChartType::BarClustered},
        KindCase{"面积图", ChartType::AreaStacked, ChartType::AreaStacked, ChartType::AreaStacked},
        KindCase{"", std::nullopt, std::nullopt, std::nullopt},
        KindCase{"雷达图", std::nullopt, std::nullopt, std::nullopt}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return "case" + std::to_string(info.index); });

// One unit's values of indicators "1、指标1" to "n、指标n", as the text-and-chart reports compute them.
ValueMatrix pairValues(int periods, int indicators, bool standard, const QList<int>& invalid = {}) {
    QStringList labels;
    // One arg call fills both markers, so p = 4 gives "4、指标4". The repeated number still tells
    // which indicator was charted after the caption has lost its leading one.
    for (int p = 1; p <= indicators; ++p)
        labels.append(QStringLiteral("%1、指标%1").arg(p));
    return unitValues(periods, labels, standard, invalid);
}

// The text must be that of a topic with a chart pair, since both lookup results are used directly.
const TopicChartPair& pair(const char* topic) {
    return *findTopicChartPair(AnalysisTopics::byText(QString::fromUtf8(topic))->id);
}

// The sheets are numbered indicator + 3 here: indicators 4 and 5 give sheet7 and sheet8. Series
// names come from the topic's table and captions from the matrix labels, so "营业费用" is drawn under
// the caption "指标4".
TEST(DrawTopicChartPair, CostAndExpenseDrawsALineAndAFilledColumnChartThenCrLf) {
    const ValueMatrix m = pairValues(3, 6, false);
    Worksheet sheet;
    Document doc;
    DrawTopicChartPair(doc, sheet, ChartValues{m, true, false}, ChartRun{3, 1, false, 0}, pair("成本费用分析"), {},
                       nullptr);
    // Asserted and not just expected, because the lines below index both charts.
    ASSERT_EQ(sheet.chartSheets().size(), 2);
    EXPECT_EQ(sheet.chartSheets()[0].name, QStringLiteral("sheet7"));
    EXPECT_EQ(sheet.chartSheets()[1].name, QStringLiteral("sheet8"));
    const ChartDefinition& first = sheet.chartSheets()[0].chart;
    const ChartDefinition& second = sheet.chartSheets()[1].chart;
    EXPECT_EQ(first.effectiveType(), ChartType::LineMarkers);
    EXPECT_EQ(first.series[0].name, QStringLiteral("营业费用"));
    EXPECT_FALSE(first.series[0].gradient.has_value());
    EXPECT_EQ(second.effectiveType(), ChartType::ColumnClustered);
    EXPECT_EQ(second.series[0].name, QStringLiteral("管理费用"));
    EXPECT_EQ(second.series[0].schemeColor, 28);
    EXPECT_EQ(first.valueAxisTitle, QStringLiteral("金额"));
    // Captions without their numbers; CR LF only after the second picture.
    EXPECT_EQ(paragraphTexts(doc), (QStringList{QString(), QStringLiteral("指标4"), QStringLiteral("[图]"),
                                                QStringLiteral("指标5"), QStringLiteral("[图]"), QString()}));
}

// The run asks for the standard and the table has its column, yet the first chart stays at its
// three periods. The chart's own entry in the topic's table has to allow the standard as well.
TEST(DrawTopicChartPair, OnlyTheFlaggedChartTakesTheStandard) {
    const ValueMatrix m = pairValues(3, 16, true);
    Worksheet sheet;
    Document doc;
    DrawTopicChartPair(doc, sheet, ChartValues{m, true, true}, ChartRun{3, 1, true, 0}, pair("现金流量分析"), {},
                       nullptr);
    ASSERT_EQ(sheet.chartSheets().size(), 2);
    EXPECT_EQ(sheet.chartSheets()[0].name, QStringLiteral("sheet4"));
    EXPECT_EQ(sheet.chartSheets()[0].chart.categories.size(), 3);
    EXPECT_EQ(sheet.chartSheets()[1].name, QStringLiteral("sheet18"));
    EXPECT_EQ(sheet.chartSheets()[1].chart.categories.last(), QStringLiteral("行业标准"));
}

TEST(DrawTopicChartPair, AOneUnitPieHasNoAxesAndNoFill) {
    const ValueMatrix m = pairValues(2, 16, false);
    Worksheet sheet;
    Document doc;
    // Chosen kinds replace the topic's own by position: the first chart becomes a column chart,
    // the second a pie.
    DrawTopicChartPair(doc, sheet, ChartValues{m, true, false}, ChartRun{2, 1, false, 0}, pair("现金流量分析"),
                       {QStringLiteral("柱形图"), QStringLiteral("饼图")}, nullptr);
    const ChartDefinition& pie = sheet.chartSheets()[1].chart;
    EXPECT_EQ(pie.effectiveType(), ChartType::Pie3D);
    EXPECT_TRUE(pie.valueAxisTitle.isEmpty());
    EXPECT_FALSE(pie.series[0].gradient.has_value());
    EXPECT_EQ(sheet.chartSheets()[0].chart.effectiveType(), ChartType::ColumnClustered);
}

TEST(DrawTopicChartPair, AGroupPieIsABarAndOnlyTheProfitTopicSaysSo) {
    RecordingMessageService messages;
    // Six equal labels give the same caption whichever indicator the topic charts. The second kind
    // passed below is empty because this topic has a single headline chart.
    const ValueMatrix profitValues = groupValues(2, 3, QStringList(6, QStringLiteral("5、利润总额")), false);
    Worksheet profit;
    Document doc;
    DrawTopicChartPair(doc, profit, ChartValues{profitValues, true, false}, ChartRun{2, 3, false, 0},
                       pair("利润分析"), {QStringLiteral("饼图"), {}}, &messages);
    EXPECT_EQ(messages.texts(), QStringList{kGroupPieMessage});
    ASSERT_EQ(profit.chartSheets().size(), 1);
    EXPECT_EQ(profit.chartSheets()[0].chart.effectiveType(), ChartType::BarClustered);
    EXPECT_EQ(profit.chartSheets()[0].name, QStringLiteral("sheet4"));
    EXPECT_EQ(profit.chartSheets()[0].chart.series.size(), 3);
    EXPECT_EQ(profit.chartSheets()[0].chart.valueAxisTitle, QStringLiteral("金额"));

    // The same substitution without the message: both charts are asked for as pies and the service
    // must stay empty. Reusing the document does no harm, as the checks from here on read the
    // worksheet and the messages.
    RecordingMessageService quiet;
    const ValueMatrix solvencyValues =
        groupValues(2, 3, {QStringLiteral("1、资产负债率"), QStringLiteral("2、流动比率")}, false);
    Worksheet solvency;
    DrawTopicChartPair(doc, solvency, ChartValues{solvencyValues, true, false}, ChartRun{2, 3, false, 0},
                       pair("偿债分析"), {QStringLiteral("饼图"), QStringLiteral("饼图")}, &quiet);
    EXPECT_TRUE(quiet.empty());
    // The bar that stands in for a pie takes no gradient, unlike a filled column chart.
    EXPECT_FALSE(solvency.chartSheets()[1].chart.series[0].gradient.has_value());
}

TEST(DrawTopicChartPair, GroupSheetNumbersFollowTheUnitCount) {
    // Operations, two units: sheets 30 and 31.
    QStringList labels;
    // Sixteen rows are needed because the second chart shows indicator 16.
    for (int p = 1; p <= 16; ++p)
        labels.append(QStringLiteral("%1、营运%1").arg(p));
    const ValueMatrix m = groupValues(2, 2, labels, false);
    Worksheet sheet;
    Document doc;
    DrawTopicChartPair(doc, sheet, ChartValues{m, true, false}, ChartRun{2, 2, false, 0}, pair("营运分析"), {},
                       nullptr);
    ASSERT_EQ(sheet.chartSheets().size(), 2);
    EXPECT_EQ(sheet.chartSheets()[0].name, QStringLiteral("sheet30"));
    EXPECT_EQ(sheet.chartSheets()[1].name, QStringLiteral("sheet31"));
    // Index 3 skips the document's first paragraph, the first caption and the first picture.
    EXPECT_EQ(paragraphTexts(doc)[3], QStringLiteral("营运16"));
    // Every unit's series of the second chart carries the gradient, by scheme colour.
    EXPECT_EQ(sheet.chartSheets()[1].chart.series[1].schemeColor, 27);
}

// Indicator 4 is invalid in both periods. Its caption stays, the sentence takes the picture's
// place, and the closing empty paragraph still follows the second chart.
TEST(DrawTopicChartPair, AnInvalidFirstChartStillLetsTheSecondBeDrawn) {
    const ValueMatrix m = pairValues(2, 6, false, {4});
    Worksheet sheet;
    Document doc;
    DrawTopicChartPair(doc, sheet, ChartValues{m, true, false}, ChartRun{2, 1, false, 0}, pair("成本费用分析"), {},
                       nullptr);
    EXPECT_EQ(paragraphTexts(doc), (QStringList{QString(), QStringLiteral("指标4"), kNoChartSentence,
                                                QStringLiteral("指标5"), QStringLiteral("[图]"), QString()}));
    // paragraph() counts from 1 while the text list counts from 0: paragraph 3 is the sentence and
    // paragraph 4 the next caption. The sentence's left alignment must not carry over to that
    // caption.
    EXPECT_EQ(doc.paragraph(3).alignment(), Alignment::Left);
    EXPECT_EQ(doc.paragraph(4).alignment(), Alignment::Center);
}

// Each topic with a pair must also have a full chart set, so the two tables have to be changed
// together when a topic is added or removed.
TEST(DrawTopicChartPair, EveryTopicHasOneOrTwoHeadlineCharts) {
    ASSERT_EQ(topicChartPairs().size(), 11);
    for (const TopicChartPair& p : topicChartPairs()) {
        const std::string topic = AnalysisTopics::topic(p.topic).text.toStdString();
        EXPECT_NE(findTopicChartSet(p.topic), nullptr) << topic;
        EXPECT_TRUE(p.charts.size() == 1 || p.charts.size() == 2) << topic;
    }
    // The leading space belongs to the stored name; trimming it would change the series name.
    EXPECT_EQ(pair("资本结构分析").charts[0].seriesName, QStringLiteral(" 产权比例"));
}

} // namespace
