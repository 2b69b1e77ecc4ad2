#include "reports/charts/ChartSets.h"

#include "common/RunState.h"
#include "office/Document.h"
#include "office/Worksheet.h"

namespace {

const QString kAmount = QStringLiteral("金额");
const QString kRatio = QStringLiteral("比率");
const QString kDays = QStringLiteral("天数");

// Charts of one value-axis title, each series named as its indicator.
QList<ChartSetEntry> named(const QString& axis, const QStringList& names) {
    QList<ChartSetEntry> entries;
    for (const QString& name : names)
        entries.append(ChartSetEntry{axis, name});
    return entries;
}

// The operations topic: nine pairs of turnover ratio and days, then the cash cycle in days. Two series
// names carry a leading blank.
QList<ChartSetEntry> operationCharts() {
    const QStringList assets = {
        QStringLiteral("总资产"),       QStringLiteral("无形资产"),   QStringLiteral("固定资产"),
        QStringLiteral("长期股权投资"), QStringLiteral("非流动资产"), QStringLiteral("流动资产"),
        QStringLiteral("存货"),         QStringLiteral("应收账款"),   QStringLiteral("应付账款")};
    QList<ChartSetEntry> entries;
    for (const QString& a : assets) {
        const bool blank = a == QStringLiteral("固定资产") || a == QStringLiteral("应收账款");
        entries.append({kRatio, (blank ? QStringLiteral(" ") : QString()) + a + QStringLiteral("周转率")});
        entries.append({kDays, a + QStringLiteral("周转天数")});
    }
    entries.append({kDays, QStringLiteral("现金周转天数")});
    return entries;
}

QList<ChartSetEntry> profitabilityCharts() {
    return named(kRatio, {QStringLiteral("营业净利率"), QStringLiteral("营业利润率"),
                          QStringLiteral("主营业务利润率"), QStringLiteral("营业毛利率"),
                          QStringLiteral("总资产净利率"), QStringLiteral("无形资产净利率"),
                          QStringLiteral("固定资产净利率"), QStringLiteral("长期股权投资净利率"),
                          QStringLiteral("非流动资产净利率"), QStringLiteral("流动资产净利率"),
                          QStringLiteral("存货净利率"), QStringLiteral("应收账款净利率"),
                          QStringLiteral("短期投资净利率")});
}

QList<ChartSetEntry> capitalStructureCharts() {
    QList<ChartSetEntry> entries = named(
        kRatio, {QStringLiteral(" 产权比例"), QStringLiteral("流动负债占总负债比例"),
                 QStringLiteral("短期银行借款占流动负债比例"), QStringLiteral("应付账款占流动负债比例"),
                 QStringLiteral("应付票据占流动负债比例"), QStringLiteral("预收账款占流动负债比例"),
                 QStringLiteral("应付工资及福利费用占流动负债比例"), QStringLiteral("应交税金占流动负债比例"),
                 QStringLiteral("长期借款占长期负债比例"), QStringLiteral("应付债券占长期负债比例"),
                 QStringLiteral("实收资本占所有者权益比例"), QStringLiteral("资本公积占所有者权益比例"),
                 QStringLiteral("未分配利润占所有者权益比例")});
    entries[5].valueAxisTitle = QStringLiteral("比率或金额或天数");
    return entries;
}

QList<ChartSetEntry> cashFlowCharts() {
    return named(kAmount, {QStringLiteral("净现金流量"), QStringLiteral("经营活动现金净流量"),
                           QStringLiteral("经营活动现金流入"), QStringLiteral("经营活动现金流出"),
                           QStringLiteral("投资活动现金净流量"), QStringLiteral("投资活动现金流入"),
                           QStringLiteral("投资活动现金流出"), QStringLiteral("筹资活动现金净流量"),
                           QStringLiteral("筹资活动现金流入"), QStringLiteral("筹资活动现金流出")}) +
           named(kRatio, {QStringLiteral("总现金流入流出比"), QStringLiteral("经营活动现金流入流出比"),
                          QStringLiteral("投资活动现金流入流出比"), QStringLiteral("筹资活动现金流入流出比"),
                          QStringLiteral("现金流动负债保障系数"), QStringLiteral("现金长期负债保障系数"),
                          QStringLiteral("现金总负债保障系数"), QStringLiteral("现金短期借款保障系数"),
                          QStringLiteral("现金工资福利保障系数"), QStringLiteral("现金应付账款保障系数"),
                          QStringLiteral("现金应付票据保障系数"), QStringLiteral("现金利息保障系数")});
}

const QStringList kProfit = {QStringLiteral("主营业务利润"), QStringLiteral("其它业务利润"),
                             QStringLiteral("营业利润"),     QStringLiteral("营业外利润"),
                             QStringLiteral("利润总额"),     QStringLiteral("净利润")};
const QStringList kSolvency = {QStringLiteral("资产负债率"), QStringLiteral("流动比率"),
                               QStringLiteral("速动比率"), QStringLiteral("现金比率"),
                               QStringLiteral("利息保障倍数")};
const QStringList kCostExpense = {QStringLiteral("成本费用"),   QStringLiteral("营业成本"),
                                  QStringLiteral("营业外支出"), QStringLiteral("营业费用"),
                                  QStringLiteral("管理费用"),   QStringLiteral("财务费用")};
const QStringList kAssetStructure = {
    QStringLiteral("流动资产占总资产比例"),     QStringLiteral("非流动资产占总资产比例"),
    QStringLiteral("货币资金占流动资产比例"),   QStringLiteral("应收账款占流动资产比例"),
    QStringLiteral("存货占流动资产比例"),       QStringLiteral("固定资产占总资产比例"),
    QStringLiteral("长期股权投资占总资产比例"), QStringLiteral("无形资产占总资产比例")};

QList<TopicChartSet> makeTopicChartSets() {
    TopicChartSet capital{TopicId::CapitalStructure, capitalStructureCharts()};
    // A group's no-chart sentence of charts 3 and 12 ends its paragraph.
    capital.charts[2].groupSentenceMark = true;
    capital.charts[11].groupSentenceMark = true;
    TopicChartSet cash{TopicId::CashFlow, cashFlowCharts()};
    // A group's chart 4 opens its caption with two marks and no formatting.
    cash.charts[3].groupPlainCaption = true;
    return {
        {TopicId::Profit, named(kAmount, kProfit)},
        {TopicId::Profitability, profitabilityCharts()},
        {TopicId::Solvency, named(kRatio, kSolvency)},
        {TopicId::Operations, operationCharts()},
        {TopicId::AssetStructure, named(kRatio, kAssetStructure)},
        capital,
        {TopicId::Income,
         named(kAmount, {QStringLiteral("营业收入"), QStringLiteral("其他业务收入"),
                         QStringLiteral("营业外收入"), QStringLiteral("投资收益")})},
        {TopicId::CostExpense, named(kAmount, kCostExpense)},
        cash,
        {TopicId::Risk,
         named(kAmount, {QStringLiteral("盈亏平衡点营业收入")}) +
             named(kRatio, {QStringLiteral("经营安全系数"), QStringLiteral("经营杠杆系数"),
                            QStringLiteral("财务杠杆系数")})},
        {TopicId::Growth,
         named(kRatio, {QStringLiteral("市场规模增长率"), QStringLiteral("总资产规模增长率"),
                        QStringLiteral("资本规模增长率"), QStringLiteral("成本费用规模增长率")})},
    };
}

bool takesStandard(const ChartRun& run, const ChartSetEntry& entry) {
    return run.refTradeIndex && entry.valueAxisTitle != kAmount;
}

// The frame of every live set: kinds alternate line and column, column charts filled.
ChartPictureInput liveInput(const ChartRun& run, const ChartSetEntry& entry, int place, int startRow) {
    ChartPictureInput input;
    input.kind = place % 2 == 1 ? ChartType::LineMarkers : ChartType::ColumnClustered;
    input.columnFill = input.kind == ChartType::ColumnClustered;
    input.valueAxisTitle = entry.valueAxisTitle;
    input.withStandard = takesStandard(run, entry);
    input.isFirstInSet = place == 1;
    input.sheetNumberWithoutCounter = startRow + place + 1;
    return input;
}

} // namespace

const QList<TopicChartSet>& topicChartSets() {
    static const QList<TopicChartSet> sets = makeTopicChartSets();
    return sets;
}

const TopicChartSet* findTopicChartSet(TopicId topic) {
    for (const TopicChartSet& set : topicChartSets())
        if (set.topic == topic) return &set;
    return nullptr;
}

ChartRun ChartRun::of(const RunState& state) {
    return ChartRun{state.periodCount(), state.GroupCorpCount, state.RefTradeIndex, state.DataCheckState};
}

void DrawChartSetSingle(Document& document, Worksheet& sheet, const ChartRun& run, const TopicChartSet& set,
                        int startRow, int& sheetCounter) {
    QList<PlannedChartPicture> pictures;
    for (int place = 1; place <= set.charts.size(); ++place) {
        const ChartSetEntry& entry = set.charts[place - 1];
        ChartPictureInput input = liveInput(run, entry, place, startRow);
        input.row = startRow + place - 1;
        input.seriesName = entry.seriesName;
        pictures.append(planChartPicture(sheet, run.periodCount, input, sheetCounter));
    }
    writeChartPictures(document, pictures);
}

void DrawChartSetGroup(Document& document, Worksheet& sheet, const ChartRun& run, const TopicChartSet& set,
                       int startRow, int& sheetCounter) {
    const int units = std::max(run.groupCorpCount, 1);
    QList<PlannedChartPicture> pictures;
    for (int place = 1; place <= set.charts.size(); ++place) {
        const ChartSetEntry& entry = set.charts[place - 1];
        ChartPictureInput input = liveInput(run, entry, place, startRow);
        input.row = startRow + (place - 1) * units;
        input.units = units;
        input.group = true;
        input.markAfterSentence = entry.groupSentenceMark;
        if (entry.groupPlainCaption) input.opening = CaptionOpening::TwoMarksUnformatted;
        pictures.append(planChartPicture(sheet, run.periodCount, input, sheetCounter));
    }
    writeChartPictures(document, pictures);
}
