/*
 * Checks the table of chart sets, one for each of eleven topics, and the drawing of a whole set or
 * of the indicators that follow a topic's fixed ones. Table entries, catalogue indicators and
 * matrix rows are matched by position, so their order matters as much as their content. The
 * drawing tests build labelled rows, mark some invalid, and read back sheet names, chart kinds and
 * paragraphs. A chart's kind follows its place in the set, while a running sheet number moves on
 * only with charts that are drawn.
 */
#include "ChartSheets.h"

#include "reports/charts/ChartSets.h"
#include "reports/charts/SelfDefIndexCharts.h"

#include <gtest/gtest.h>

using namespace chartsheets;

namespace {

// Builds row labels such as "1、利润1", "2、利润2"; firstNumber shifts the leading number alone. Chained
// arg calls fill the lowest marker left, so the prefix must not contain a marker of its own.
QStringList labels(const QString& prefix, int count, int firstNumber = 1) {
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(QStringLiteral("%1、%2%3").arg(firstNumber + i).arg(prefix).arg(i + 1));
    return list;
}

QStringList sheetNames(const Worksheet& sheet) {
    QStringList names;
    for (const auto& made : sheet.chartSheets())
        names.append(made.name);
    return names;
}

// Goes from the topic's text to its id and from there to its set. An unknown text gives no topic
// and so no set, and the failed expectation names the text.
const TopicChartSet& set(const char* topic) {
    const AnalysisTopic* t = AnalysisTopics::byText(QString::fromUtf8(topic));
    const TopicChartSet* found = t ? findTopicChartSet(t->id) : nullptr;
    EXPECT_NE(found, nullptr) << topic;
    return *found;
}

// The topics are collected into a list and compared as a whole, so a changed order fails as well
// as a missing topic. A new chart has to be counted here too.
TEST(TopicChartSets, HoldTheElevenTopicsWithTheirChartCounts) {
    QStringList topics;
    QList<int> counts;
    for (const TopicChartSet& s : topicChartSets()) {
        topics.append(AnalysisTopics::topic(s.topic).text);
        counts.append(int(s.charts.size()));
    }
    EXPECT_EQ(topics,
              (QStringList{QStringLiteral("利润分析"), QStringLiteral("获利分析"), QStringLiteral("偿债分析"),
                           QStringLiteral("营运分析"), QStringLiteral("资产结构分析"),
                           QStringLiteral("资本结构分析"), QStringLiteral("收入分析"),
                           QStringLiteral("成本费用分析"), QStringLiteral("现金流量分析"),
                           QStringLiteral("风险分析"), QStringLiteral("成长分析")}));
    EXPECT_EQ(counts, (QList<int>{6, 13, 5, 19, 8, 13, 4, 6, 22, 4, 4}));
}

// The pointers themselves are compared, so an entry must refer to the catalogue's own indicator at
// the same place. The lengths are asserted first because the loop indexes both lists with one
// number.
TEST(TopicChartSets, ChartTheCataloguesIndicatorsInOrderUnderTheirNames) {
    int spelledOtherwise = 0;
    for (const TopicChartSet& s : topicChartSets()) {
        const QList<const IndicatorDef*> defs = IndicatorCatalogue::ofTopic(s.topic);
        ASSERT_EQ(s.charts.size(), defs.size()) << AnalysisTopics::topic(s.topic).text.toStdString();
        for (qsizetype i = 0; i < defs.size(); ++i) {
            EXPECT_EQ(s.charts[i].indicator, defs[i]);
            // Differing names are allowed but counted, so an accidental change of spelling shows
            // up as a total other than 5.
            if (s.charts[i].seriesName() != defs[i]->name) ++spelledOtherwise;
        }
    }
    EXPECT_EQ(spelledOtherwise, 5);
}

// Places count from 0, so charts[4] is the fifth chart. The first three names begin with a space
// that is part of the stored text; trimming it would change what the chart shows.
TEST(TopicChartSets, KeepTheSeriesNamesThatDifferFromTheirIndicators) {
    EXPECT_EQ(set("营运分析").charts[4].seriesName(), QStringLiteral(" 固定资产周转率"));
    EXPECT_EQ(set("营运分析").charts[14].seriesName(), QStringLiteral(" 应收账款周转率"));
    EXPECT_EQ(set("资本结构分析").charts[0].seriesName(), QStringLiteral(" 产权比例"));
    EXPECT_EQ(set("收入分析").charts[1].seriesName(), QStringLiteral("其他业务收入"));
    EXPECT_EQ(set("偿债分析").charts[4].seriesName(), QStringLiteral("利息保障倍数"));
    EXPECT_EQ(set("营运分析").charts[3].seriesName(), QStringLiteral("无形资产周转天数"));
}

// Several checks stand on either side of a change of title: after the fifth chart of "资本结构分析", the
// first of "风险分析" and the tenth of "现金流量分析". Inserting or moving a chart there would give it the
// wrong axis title.
TEST(TopicChartSets, ValueAxisTitlesByPlace) {
    EXPECT_EQ(set("营运分析").charts[0].valueAxisTitle, QStringLiteral("比率"));
    EXPECT_EQ(set("营运分析").charts[17].valueAxisTitle, QStringLiteral("天数"));
    EXPECT_EQ(set("营运分析").charts[18].valueAxisTitle, QStringLiteral("天数"));
    EXPECT_EQ(set("资本结构分析").charts[4].valueAxisTitle, QStringLiteral("比率"));
    EXPECT_EQ(set("资本结构分析").charts[5].valueAxisTitle, QStringLiteral("比率或金额或天数"));
    EXPECT_EQ(set("风险分析").charts[0].valueAxisTitle, QStringLiteral("金额"));
    EXPECT_EQ(set("风险分析").charts[1].valueAxisTitle, QStringLiteral("比率"));
    EXPECT_EQ(set("现金流量分析").charts[9].valueAxisTitle, QStringLiteral("金额"));
    EXPECT_EQ(set("现金流量分析").charts[10].valueAxisTitle, QStringLiteral("比率"));
    EXPECT_EQ(set("利润分析").charts[5].valueAxisTitle, QStringLiteral("金额"));
}

// With counter 0 the sheets are numbered place + 3, so the six charts run from sheet4 to sheet9
// and the counter is left alone.
TEST(DrawChartSet, ProfitChartsAlternateKindsAndAreNamedAfterTheirRows) {
    const ValueMatrix m = unitValues(3, labels(QStringLiteral("利润"), 6), true);
    Worksheet sheet;
    Document doc;
    int counter = 0;
    DrawChartSet(doc, sheet, ChartValues{m, true, true}, ChartRun{3, 1, true, 0}, set("利润分析"), 1, counter);
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(sheetNames(sheet),
              (QStringList{QStringLiteral("sheet4"), QStringLiteral("sheet5"), QStringLiteral("sheet6"),
                           QStringLiteral("sheet7"), QStringLiteral("sheet8"), QStringLiteral("sheet9")}));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const ChartDefinition& chart = sheet.chartSheets()[i].chart;
        // i counts from 0: charts 1, 3 and 5 are lines, charts 2, 4 and 6 are columns, and the
        // columns alone carry the gradient.
        EXPECT_EQ(chart.effectiveType(), i % 2 == 0 ? ChartType::LineMarkers : ChartType::ColumnClustered);
        EXPECT_EQ(chart.series[0].gradient.has_value(), i % 2 == 1);
        // Amount charts never take the standard, whatever the option says.
        EXPECT_EQ(chart.categories.size(), 3);
        EXPECT_EQ(chart.series[0].name, set("利润分析").charts[i].seriesName());
    }
    EXPECT_EQ(doc.pictures().size(), 6);
    EXPECT_EQ(paragraphTexts(doc).mid(1, 4),
              (QStringList{QStringLiteral("1、利润1"), QStringLiteral("[图]"), QStringLiteral("2、利润2"),
                           QStringLiteral("[图]")}));
}

// The table has the standard's column in both rounds and only the run's option changes. The ratio
// chart goes from 3 categories to 4 with it, while the amount chart stays at 3.
TEST(DrawChartSet, RiskRatiosTakeTheStandardOnlyWithTheOption) {
    for (bool option : {true, false}) {
        SCOPED_TRACE(option);
        const ValueMatrix m = unitValues(3, labels(QStringLiteral("风险"), 4), true);
        Worksheet sheet;
        Document doc;
        int counter = 0;
        DrawChartSet(doc, sheet, ChartValues{m, true, true}, ChartRun{3, 1, option, 0}, set("风险分析"), 1,
                     counter);
        ASSERT_EQ(sheet.chartSheets().size(), 4);
        EXPECT_EQ(sheet.chartSheets()[0].chart.categories.size(), 3); // the amount chart
        EXPECT_EQ(sheet.chartSheets()[1].chart.categories.size(), option ? 4 : 3);
        EXPECT_EQ(sheet.chartSheets()[1].chart.valueAxisTitle, QStringLiteral("比率"));
    }
}

TEST(DrawChartSet, AnInvalidIndicatorLeavesTheCounterAndKindsOfTheOthers) {
    // Counter 10, chart 2 all "/0": sheet10, then sheet11 to sheet14 for charts 3 to 6.
    const ValueMatrix m = unitValues(2, labels(QStringLiteral("利润"), 6), false, {2});
    Worksheet sheet;
    Document doc;
    int counter = 10;
    DrawChartSet(doc, sheet, ChartValues{m, true, false}, ChartRun{2, 1, false, 0}, set("利润分析"), 1, counter);
    EXPECT_EQ(sheetNames(sheet),
              (QStringList{QStringLiteral("sheet10"), QStringLiteral("sheet11"), QStringLiteral("sheet12"),
                           QStringLiteral("sheet13"), QStringLiteral("sheet14")}));
    // Five charts are drawn and the first takes the counter as it stands, so it ends at 10 + 4 =
    // 14.
    EXPECT_EQ(counter, 14);
    // The second sheet belongs to chart 3, which is a line because of its place in the set.
    // Choosing the kind by the number of drawn charts would make it a column.
    EXPECT_EQ(sheet.chartSheets()[1].chart.effectiveType(), ChartType::LineMarkers); // chart 3
    // Index 4 comes after the first paragraph, chart 1's caption and picture, and chart 2's
    // caption.
    EXPECT_EQ(paragraphTexts(doc)[4], kNoChartSentence);
}

TEST(DrawChartSet, AllInvalidIndicatorsGiveSentencesAndNoSheets) {
    const ValueMatrix m = unitValues(2, labels(QStringLiteral("成本"), 6), false, {1, 2, 3, 4, 5, 6});
    Worksheet sheet;
    Document doc;
    int counter = 0;
    DrawChartSet(doc, sheet, ChartValues{m, true, false}, ChartRun{2, 1, false, 0}, set("成本费用分析"), 1,
                 counter);
    EXPECT_TRUE(sheet.chartSheets().isEmpty());
    EXPECT_EQ(paragraphTexts(doc).count(kNoChartSentence), 6);
    // The document's first paragraph, then a caption and a sentence for each of the six
    // indicators.
    EXPECT_EQ(doc.paragraphCount(), 1 + 12);
}

// Sheet names follow the chart's place, place + 3, and do not grow with the three units.
// DrawChartSet hides no rows, even for a group.
TEST(DrawChartSet, AGroupChartsEveryUnitAndNamesSheetsByPlace) {
    const ValueMatrix m = groupValues(2, 3, labels(QStringLiteral("偿债"), 5), true);
    Worksheet sheet;
    Document doc;
    int counter = 0;
    DrawChartSet(doc, sheet, ChartValues{m, true, true}, ChartRun{2, 3, true, 0}, set("偿债分析"), 1, counter);
    EXPECT_EQ(sheetNames(sheet),
              (QStringList{QStringLiteral("sheet4"), QStringLiteral("sheet5"), QStringLiteral("sheet6"),
                           QStringLiteral("sheet7"), QStringLiteral("sheet8")}));
    const ChartDefinition& second = sheet.chartSheets()[1].chart;
    EXPECT_EQ(second.series.size(), 3);
    EXPECT_EQ(second.series[2].name, QStringLiteral("单位3"));
    EXPECT_EQ(second.categories.last(), QStringLiteral("行业标准"));
    EXPECT_TRUE(sheet.hiddenRows().isEmpty());
    EXPECT_EQ(paragraphTexts(doc)[1], QStringLiteral("1、偿债1"));
}

// Charts 2 and 3 are both invalid, so the usual two paragraphs of chart 2 can be compared with
// chart 3, whose sentence is followed by an empty one. That extra paragraph moves chart 4's
// caption from index 7 to index 8.
TEST(DrawChartSet, CapitalStructureGroupChartsThreeAndTwelveEndTheirSentenceParagraph) {
    const ValueMatrix m = groupValues(2, 2, labels(QStringLiteral("资本"), 13), false, {2, 3});
    Worksheet sheet;
    Document doc;
    int counter = 0;
    DrawChartSet(doc, sheet, ChartValues{m, true, false}, ChartRun{2, 2, false, 0}, set("资本结构分析"), 1,
                 counter);
    const QStringList texts = paragraphTexts(doc);
    // Chart 2: caption, sentence; chart 3: caption, sentence, an empty paragraph; then chart 4's caption.
    EXPECT_EQ(texts.mid(3, 5), (QStringList{QStringLiteral("2、资本2"), kNoChartSentence,
                                            QStringLiteral("3、资本3"), kNoChartSentence, QString()}));
    EXPECT_EQ(texts[8], QStringLiteral("4、资本4"));
    // Charts 2 and 3 left no sheets, so chart 4 is the second one kept. Its number still comes
    // from its place, 4 + 3 = 7.
    EXPECT_EQ(sheet.chartSheets()[1].name, QStringLiteral("sheet7")); // chart 4 keeps start + 5
}

// Chart 3 is made invalid so that the sentence before chart 4 is known and its left alignment can
// be followed into the next caption.
TEST(DrawChartSet, CashFlowGroupChartFourOpensWithTwoPlainMarks) {
    const ValueMatrix m = groupValues(3, 2, labels(QStringLiteral("现金"), 22), true, {3});
    Worksheet sheet;
    Document doc;
    int counter = 0;
    DrawChartSet(doc, sheet, ChartValues{m, true, true}, ChartRun{3, 2, true, 0}, set("现金流量分析"), 1,
                 counter);
    const QStringList texts = paragraphTexts(doc);
    const qsizetype caption4 = texts.indexOf(QStringLiteral("4、现金4"));
    // indexOf gives -1 when the caption is missing; the assertion stops the test before the lines
    // below index backwards from it.
    ASSERT_GT(caption4, 2);
    EXPECT_EQ(texts[caption4 - 2], kNoChartSentence);
    EXPECT_EQ(texts[caption4 - 1], QString());
    // After an invalid chart 3 the plain caption keeps the sentence's left alignment.
    EXPECT_EQ(doc.paragraph(int(caption4) + 1).alignment(), Alignment::Left);
    // Charts 1 to 10 are amounts: never the standard; chart 11 takes it.
    EXPECT_EQ(sheet.chartSheets()[0].chart.categories.size(), 3);
    EXPECT_EQ(sheet.chartSheets()[9].chart.categories.size(), 4); // the 11th chart (3 was not drawn)
}

// The last argument is the number of fixed indicators: rows 7 and 8 are charted and the six before
// them are skipped. Their sheets are numbered as in a set without a counter, 7 + 3 = 10 and 8 + 3
// = 11.
TEST(DrawSelfDefIndexCharts, OneUnitChartsEveryLabelledIndicatorAfterTheFixedOnes) {
    QStringList rows = labels(QStringLiteral("利润"), 6);
    // One label with a leading number and one without: the series name drops "7、" and leaves the
    // other label as it is.
    rows << QStringLiteral("7、自定义甲") << QStringLiteral("自定义乙");
    const ValueMatrix m = unitValues(2, rows, false);
    Worksheet sheet;
    Document doc;
    DrawSelfDefIndexCharts(doc, sheet, ChartValues{m, true, false}, 6);
    EXPECT_EQ(sheetNames(sheet), (QStringList{QStringLiteral("sheet10"), QStringLiteral("sheet11")}));
    EXPECT_EQ(sheet.chartSheets()[0].chart.series[0].name, QStringLiteral("自定义甲"));
    EXPECT_EQ(sheet.chartSheets()[1].chart.series[0].name, QStringLiteral("自定义乙"));
    EXPECT_EQ(sheet.chartSheets()[0].chart.effectiveType(), ChartType::LineMarkers);
    EXPECT_EQ(sheet.chartSheets()[0].chart.valueAxisTitle, QStringLiteral("比率"));
}

// Two ways of having nothing to chart: no row after the six fixed ones, and a row whose label is
// just spaces. Both runs write to the same document and sheet, so the checks at the end cover the
// two together.
TEST(DrawSelfDefIndexCharts, ATopicWithoutIndicesAppendsNothing) {
    QStringList rows = labels(QStringLiteral("利润"), 6);
    Document doc;
    Worksheet sheet;
    const ValueMatrix withoutIndices = unitValues(2, rows, false);
    DrawSelfDefIndexCharts(doc, sheet, ChartValues{withoutIndices, true, false}, 6);
    rows << QStringLiteral("   ");
    const ValueMatrix blank = unitValues(2, rows, false);
    DrawSelfDefIndexCharts(doc, sheet, ChartValues{blank, true, false}, 6);
    EXPECT_EQ(doc.paragraphCount(), 1);
    EXPECT_TRUE(sheet.chartSheets().isEmpty());
}

// Group sheets depend on the unit count here, unlike those of a set. Five fixed blocks of four
// rows below the header fill rows 2 to 21, so the next block starts at row 22 and its sheet is 22
// + 2 = 24.
TEST(DrawSelfDefIndexCharts, GroupSheetsAreNamedAfterTheBlocksRow) {
    QStringList rows = labels(QStringLiteral("偿债"), 5);
    rows << QStringLiteral("6、自定义甲") << QStringLiteral("7、自定义乙");
    const ValueMatrix m = groupValues(2, 4, rows, false, {7});
    Worksheet sheet;
    Document doc;
    DrawSelfDefIndexCharts(doc, sheet, ChartValues{m, true, false}, 5);
    EXPECT_EQ(sheetNames(sheet), (QStringList{QStringLiteral("sheet24")})); // the block at row 22
    EXPECT_EQ(sheet.chartSheets()[0].chart.series.size(), 4);
    EXPECT_EQ(sheet.chartSheets()[0].chart.series[0].name, QStringLiteral("单位1"));
    // Indicator 7 is labelled but invalid: it still gets its caption and the sentence, though no
    // sheet.
    EXPECT_EQ(paragraphTexts(doc).last(), kNoChartSentence);
}

} // namespace
