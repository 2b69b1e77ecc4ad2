/*
 * Plans and draws the one or two headline charts of a topic from a fixed table of indicators. The
 * table is built once and searched by topic; planning turns each row into the input of
 * planChartPicture, and drawing passes the finished plan first to the document and then to the
 * workbook. Indicator numbers count within one topic, so the values handed in must come from a
 * matrix laid out for that topic alone.
 */
#include "reports/charts/ChartPairs.h"

#include "common/MessageService.h"
#include "reports/charts/ChartKinds.h"

namespace {

QList<TopicChartPair> makePairs() {
    // number, standard, series name, group sheet: units factor and offset.
    return {
        {TopicId::Profit, {{5, false, QStringLiteral("利润总额"), 0, 4}}, true},
        {TopicId::Profitability,
         {{1, true, QStringLiteral("营业净利率"), 0, 4}, {5, true, QStringLiteral("总资产净利率"), 0, 5}}},
        {TopicId::Solvency,
         {{1, true, QStringLiteral("资产负债率"), 0, 4}, {2, true, QStringLiteral("流动比率"), 0, 5}}},
        {TopicId::Operations,
         {{14, true, QStringLiteral("存货周转天数"), 13, 4},
          {16, true, QStringLiteral("应收账款周转天数"), 13, 5}}},
        {TopicId::AssetStructure, {{1, true, QStringLiteral("流动资产占总资产比例"), 0, 4}}},
        {TopicId::CapitalStructure, {{1, true, QStringLiteral(" 产权比例"), 0, 4}}},
        {TopicId::Income, {{1, false, QStringLiteral("营业收入"), 0, 4}}},
        {TopicId::CostExpense,
         {{4, false, QStringLiteral("营业费用"), 3, 5}, {5, false, QStringLiteral("管理费用"), 3, 6}}},
        {TopicId::CashFlow,
         {{1, false, QStringLiteral("净现金流量"), 0, 4},
          {15, true, QStringLiteral("现金流动负债保障系数"), 0, 5}}},
        {TopicId::Risk, {{1, false, QStringLiteral("盈亏平衡点营业收入"), 0, 4}}},
        {TopicId::Growth, {{3, true, QStringLiteral("资本规模增长率"), 2, 4}}},
    };
}

} // namespace

const QList<TopicChartPair>& topicChartPairs() {
    // Built on first use and kept until the program ends, which keeps the pointers returned by
    // findTopicChartPair valid.
    static const QList<TopicChartPair> pairs = makePairs();
    return pairs;
}

const TopicChartPair* findTopicChartPair(TopicId topic) {
    for (const TopicChartPair& pair : topicChartPairs())
        if (pair.topic == topic) return &pair;
    return nullptr;
}

QList<PlannedChartPicture> planTopicChartPair(const ChartValues& values, const ChartRun& run,
                                              const TopicChartPair& pair, const ChartPairKinds& kinds,
                                              MessageService* messages) {
    const bool group = values.matrix.layout().group;
    const int units = values.matrix.layout().units;
    QList<PlannedChartPicture> pictures;
    // Stays 0 throughout, because planChartPicture advances only a nonzero counter; each sheet is
    // therefore named by the fixed number worked out below.
    int noCounter = 0;
    for (qsizetype i = 0; i < pair.charts.size(); ++i) {
        const ChartPairMember& member = pair.charts[i];
        const bool second = i == 1;
        const QString kindText = second ? kinds.second : kinds.first;
        const bool pie = kindText == kPieKindText;
        // Runs once per chart of the pair, so the message appears a single time only because the
        // flagged topic has one chart.
        if (group && pie && pair.warnGroupPie && messages) messages->info(kGroupPieMessage, kGroupPieTitle);

        ChartPictureInput input;
        input.indicator = member.number;
        input.group = group;
        // A text without a known type leaves the kind empty, and the chart then keeps the default
        // type.
        input.kind = ChartKindTable(kindText, group ? ChartKindUse::Group : ChartKindUse::Single);
        // Every chart's value axis reads "金额", ratios and days included; a one-unit pie has no axes.
        if (group || !pie) input.valueAxisTitle = QStringLiteral("金额");
        input.withStandard = member.withStandard && run.refTradeIndex;
        if (!group) input.seriesName = member.seriesName;
        // Tests the chosen text, not the resulting type: a group's second chart chosen as a pie
        // becomes a bar chart but still gets no gradient.
        input.columnFill = second && !pie;
        input.captionAfterMark = true;
        // For a group of 3 units the operations pair gets 13 × 3 + 4 = 43 and 13 × 3 + 5 = 44. A
        // single unit uses the indicator's row in the layout plus 2.
        input.sheetNumberWithoutCounter = group ? member.groupSheetUnits * units + member.groupSheetOffset
                                                : values.matrix.layout().row(member.number) + 2;
        input.lineBreakAfter = i == pair.charts.size() - 1;
        pictures.append(planChartPicture(values, input, noCounter));
    }
    return pictures;
}

void DrawTopicChartPair(Document& document, Worksheet& sheet, const ChartValues& values, const ChartRun& run,
                        const TopicChartPair& pair, const ChartPairKinds& kinds, MessageService* messages) {
    const QList<PlannedChartPicture> pictures = planTopicChartPair(values, run, pair, kinds, messages);
    writeChartPictures(document, pictures);
    keepChartSheets(sheet, pictures);
}
