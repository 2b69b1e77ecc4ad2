/*
 * Builds the full chart set of each topic from the indicator catalogue and turns a set into
 * planned or drawn pictures. The sets are made once, with one entry per catalogue indicator plus a
 * few exceptions for axis titles, captions and series names. planChartSet joins such an entry with
 * the run's options and the layout of the values, and planChartPicture does the rest. Places count
 * from 1 while the lists count from 0, and an entry's place also fixes its indicator number, so
 * catalogue order and chart order must stay the same.
 */
#include "reports/charts/ChartSets.h"

#include "common/RunState.h"
#include "office/Document.h"
#include "office/Worksheet.h"
#include "reports/values/ValueMatrix.h"

namespace {

const QString kAmount = QStringLiteral("金额");
const QString kRatio = QStringLiteral("比率");
const QString kDays = QStringLiteral("天数");

// The topic's charts in catalogue order, each of the value-axis title of its place: axes[i] is the title
// of the charts from place i's first on (pairs of first place and title).
QList<ChartSetEntry> charts(TopicId topic, const QList<QPair<int, QString>>& axes) {
    QList<ChartSetEntry> entries;
    const QList<const IndicatorDef*> defs = IndicatorCatalogue::ofTopic(topic);
    QString axis;
    for (int place = 1; place <= defs.size(); ++place) {
        // A title holds until a later pair replaces it: with {1, 金额} and {11, 比率}, places 1 to 10
        // read 金额 and the rest 比率.
        for (const auto& [from, title] : axes)
            if (from == place) axis = title;
        entries.append(ChartSetEntry{defs[place - 1], axis, {}});
    }
    return entries;
}

QList<ChartSetEntry> charts(TopicId topic, const QString& axis) {
    return charts(topic, {{1, axis}});
}

// The series names the charts spell otherwise than the catalogue: the topic's chart place and the name.
struct SpelledName {
    // The place counts from 1 and must exist in the topic's set, because it is used as a list
    // index without a check.
    TopicId topic;
    int place;
    const char16_t* name;
};
constexpr SpelledName kSpelledNames[] = {
    {TopicId::Solvency, 5, u"利息保障倍数"},
    {TopicId::Operations, 5, u" 固定资产周转率"},
    {TopicId::Operations, 15, u" 应收账款周转率"},
    {TopicId::CapitalStructure, 1, u" 产权比例"},
    {TopicId::Income, 2, u"其他业务收入"},
};

// The operations topic: nine pairs of turnover ratio and days, then the cash cycle in days.
QList<ChartSetEntry> operationCharts() {
    QList<ChartSetEntry> entries = charts(TopicId::Operations, kDays);
    // Every entry starts as days, and the odd places become ratios. The last place is left out by
    // the strict comparison: with 19 entries, places 1 to 17 change and the cash cycle at 19 stays
    // in days.
    for (int place = 1; place < entries.size(); place += 2)
        entries[place - 1].valueAxisTitle = kRatio;
    return entries;
}

QList<TopicChartSet> makeTopicChartSets() {
    TopicChartSet capital{TopicId::CapitalStructure, charts(TopicId::CapitalStructure, kRatio)};
    // This is place 6. Its mixed title differs from 金额, so the chart still takes the industry
    // standard when the run compares with it.
    capital.charts[5].valueAxisTitle = QStringLiteral("比率或金额或天数");
    // A group's no-chart sentence of charts 3 and 12 ends its paragraph.
    capital.charts[2].groupSentenceMark = true;
    capital.charts[11].groupSentenceMark = true;
    TopicChartSet cash{TopicId::CashFlow, charts(TopicId::CashFlow, {{1, kAmount}, {11, kRatio}})};
    // A group's chart 4 opens its caption with two marks and no formatting.
    cash.charts[3].groupPlainCaption = true;
    // The list copies capital and cash, so their exceptions have to be set before this point.
    QList<TopicChartSet> sets = {
        {TopicId::Profit, charts(TopicId::Profit, kAmount)},
        {TopicId::Profitability, charts(TopicId::Profitability, kRatio)},
        {TopicId::Solvency, charts(TopicId::Solvency, kRatio)},
        {TopicId::Operations, operationCharts()},
        {TopicId::AssetStructure, charts(TopicId::AssetStructure, kRatio)},
        capital,
        {TopicId::Income, charts(TopicId::Income, kAmount)},
        {TopicId::CostExpense, charts(TopicId::CostExpense, kAmount)},
        cash,
        {TopicId::Risk, charts(TopicId::Risk, {{1, kAmount}, {2, kRatio}})},
        {TopicId::Growth, charts(TopicId::Growth, kRatio)},
    };
    // Done on the finished list, since the names belong to several topics; place 15 of the
    // operations topic is entry 14.
    for (const SpelledName& spelled : kSpelledNames)
        for (TopicChartSet& set : sets)
            if (set.topic == spelled.topic) set.charts[spelled.place - 1].spelledName = QString::fromUtf16(spelled.name);
    return sets;
}

bool takesStandard(const ChartRun& run, const ChartSetEntry& entry) {
    // The axis title is the only sign of an amount chart, so changing a title can also add or
    // remove the standard category.
    return run.refTradeIndex && entry.valueAxisTitle != kAmount;
}

// The frame of every live set: kinds alternate line and column, column charts filled.
ChartPictureInput liveInput(const ChartRun& run, const ChartSetEntry& entry, int place) {
    ChartPictureInput input;
    input.kind = place % 2 == 1 ? ChartType::LineMarkers : ChartType::ColumnClustered;
    input.columnFill = input.kind == ChartType::ColumnClustered;
    input.valueAxisTitle = entry.valueAxisTitle;
    input.withStandard = takesStandard(run, entry);
    // Matters only while the counter is not 0: the first chart then takes the counter's number
    // unchanged.
    input.isFirstInSet = place == 1;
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

QList<PlannedChartPicture> planChartSet(const ChartValues& values, const ChartRun& run, const TopicChartSet& set,
                                        int firstIndicator, int& sheetCounter) {
    const IndicatorLayout& layout = values.matrix.layout();
    QList<PlannedChartPicture> pictures;
    for (int place = 1; place <= set.charts.size(); ++place) {
        const ChartSetEntry& entry = set.charts[place - 1];
        ChartPictureInput input = liveInput(run, entry, place);
        // With a first indicator of 20, the chart at place 3 shows indicator 22.
        input.indicator = firstIndicator + place - 1;
        input.group = layout.group;
        // Rises by one per chart: if the first indicator stands in row 8, places 1, 2 and 3 give
        // sheets 10, 11 and 12. An undrawn chart leaves a gap in the names.
        input.sheetNumberWithoutCounter = layout.row(firstIndicator) + place + 1;
        if (layout.group) {
            input.markAfterSentence = entry.groupSentenceMark;
            if (entry.groupPlainCaption) input.opening = CaptionOpening::TwoMarksUnformatted;
        } else {
            // Set for one unit only; in a group it would replace the first unit's name with the
            // indicator's.
            input.seriesName = entry.seriesName();
        }
        pictures.append(planChartPicture(values, input, sheetCounter));
    }
    return pictures;
}

void DrawChartSet(Document& document, Worksheet& sheet, const ChartValues& values, const ChartRun& run,
                  const TopicChartSet& set, int firstIndicator, int& sheetCounter) {
    // Planning moves the caller's counter when it is not 0. As a set's first chart takes the
    // counter unchanged, it continues from wherever the caller left it.
    const QList<PlannedChartPicture> pictures = planChartSet(values, run, set, firstIndicator, sheetCounter);
    writeChartPictures(document, pictures);
    keepChartSheets(sheet, pictures);
}
