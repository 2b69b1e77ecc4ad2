#include "reports/charts/SelfDefIndexCharts.h"

#include "office/Worksheet.h"
#include "reports/frame/IndicatorReadings.h"

int SelfDefIndexRowOffset(const QString& topic, int dataCheckState) {
    if (topic == QStringLiteral("综合分析")) {
        int all = 0;
        for (const TopicChartSet& set : topicChartSets())
            if (dataCheckState == 0 || set.topic != TopicId::CashFlow)
                all += int(set.charts.size());
        return all;
    }
    const AnalysisTopic* t = AnalysisTopics::byText(topic);
    const TopicChartSet* set = t ? findTopicChartSet(t->id) : nullptr;
    return set ? int(set->charts.size()) : 0;
}

void DrawSelfDefIndexCharts(Document& document, Worksheet& sheet, const ChartRun& run, const QString& topic) {
    const bool group = run.groupCorpCount > 1;
    const int units = group ? run.groupCorpCount : 1;
    const int offset = SelfDefIndexRowOffset(topic, run.dataCheckState);
    QList<PlannedChartPicture> pictures;
    int noCounter = 0; // self-defined charts are named by their row alone
    for (int row = offset * units + 2; !sheet.text(row, 1).trimmed().isEmpty(); row += units) {
        ChartPictureInput input;
        input.row = row;
        input.units = units;
        input.group = group;
        input.kind = ChartType::LineMarkers;
        input.valueAxisTitle = QStringLiteral("比率");
        input.sheetNumberWithoutCounter = row + 2;
        if (!group) {
            input.seriesName = IndicatorReadings::indicatorName(sheet.text(row, 1));
        }
        pictures.append(planChartPicture(sheet, run.periodCount, input, noCounter));
    }
    writeChartPictures(document, pictures);
}
