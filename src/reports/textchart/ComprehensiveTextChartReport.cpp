#include "reports/textchart/ComprehensiveTextChartReport.h"

#include "common/AnalysisDataCheck.h"
#include "common/AppContext.h"
#include "common/Database.h"
#include "common/RunState.h"
#include "office/Document.h"
#include "office/Worksheet.h"
#include "reports/charts/ChartPicture.h"
#include "reports/charts/ChartSets.h"
#include "reports/values/AuxIndicatorSheet.h"
#include "reports/values/IndicatorReadings.h"
#include "reports/run/ProgressPhase.h"
#include "reports/run/ReportContext.h"
#include "reports/run/TopicReportHandler.h"
#include "reports/word/WordReport.h"
#include "reports/indicators/TopicIndicatorGrid.h"
#include "reports/text/TextWriters.h"
#include "reports/textchart/NineTopicLayout.h"

namespace {

const QString ValuesFailed = QStringLiteral("生成明细分析指标失败！");
const QString SomeInvalidSentence = QStringLiteral("此指标比较系列中含有非法值，不能生成相应图表！");
const QString ReportTitle = QStringLiteral("智能商务分析报告");

// The report is the logged-in unit's: the data check, the period reversal, the charts and the conclusions
// all run as for one unit, and nothing is compared with industry standards, of which the report writes
// none. The analysis settings are given back when the report ends.
class LoggedInUnitRun {
  public:
    explicit LoggedInUnitRun(RunState& state)
        : state_(state), groupCorpCount_(state.GroupCorpCount), refTradeIndex_(state.RefTradeIndex) {
        state.GroupCorpCount = 0;
        state.RefTradeIndex = false;
    }
    ~LoggedInUnitRun() {
        state_.GroupCorpCount = groupCorpCount_;
        state_.RefTradeIndex = refTradeIndex_;
    }
    LoggedInUnitRun(const LoggedInUnitRun&) = delete;
    LoggedInUnitRun& operator=(const LoggedInUnitRun&) = delete;

  private:
    RunState& state_;
    int groupCorpCount_;
    bool refTradeIndex_;
};

// One chart per self-defined indicator while it has a label: a cylinder column chart of its periods, or the
// sentence when any period of it is "/0".
void drawSelfDefCharts(Document& document, Worksheet& sheet, const ChartValues& values, int firstSelfDef) {
    const ValueMatrix& matrix = values.matrix;
    for (int n = firstSelfDef; n <= matrix.layout().indicators && !matrix.label(n).trimmed().isEmpty(); ++n) {
        bool someInvalid = false;
        for (int k = 1; k <= matrix.layout().periods; ++k)
            someInvalid = someInvalid || matrix.value(n, 1, k).isInvalid();
        const QString label = matrix.label(n);
        if (someInvalid) {
            document.appendText(QStringLiteral("\r\r") + label);
            document.lastParagraph().setAlignment(Alignment::Center);
            document.appendText(QStringLiteral("\r"));
            document.lastParagraph().setAlignment(Alignment::Center);
            document.appendInPlaceOfPicture(SomeInvalidSentence);
            document.appendText(QStringLiteral("\r"));
            continue;
        }
        ChartPictureInput input;
        input.indicator = n;
        input.kind = ChartType::CylinderColumn;
        input.valueAxisTitle = QStringLiteral("比率");
        input.seriesName = IndicatorReadings::indicatorName(label);
        input.opening = CaptionOpening::SeparatedCentred;
        input.sheetNumberWithoutCounter = matrix.layout().row(n) + 2;
        int noCounter = 0;
        const QList<PlannedChartPicture> picture{planChartPicture(values, input, noCounter)};
        writeChartPictures(document, picture);
        keepChartSheets(sheet, picture);
    }
}

// The Word table's values: the sheet's, but for the table's labels and 资产负债率 shown without grouping.
ValueMatrix tableValues(const ValueMatrix& sheetValues, const NineTopicLayout& layout) {
    ValueMatrix table = sheetValues;
    for (int n = 1; n <= layout.fixedCount(); ++n) {
        const IndicatorDef& def = *layout.fixed()[n - 1];
        table.setLabel(n, layout.tableLabel(n));
        if (def.ungroupedInComprehensive) table.setFormat(n, ValueFormat::UngroupedPercent);
    }
    return table;
}

ReportOutcome run(ReportContext& rc) {
    AppContext& app = rc.app;
    RunState& state = app.state;
    const QString title = QString::fromUtf16(ComprehensiveTextChartTitle);
    const LoggedInUnitRun loggedInUnit(state);

    CheckAnalysisDataExists(app, rc.statements.presence());
    if (state.DataCheckState < 0) return ReportOutcome::Stopped;

    NineTopicLayout layout(true);
    TopicIndicatorGrid rows;
    // The values the sheet keeps and the conclusions and charts read: the sheet's labels, one unit, no
    // standards.
    ConclusionValues values;

    if (!runPhase(rc, title, QString::fromUtf16(DocumentFailedMessage), [&] {
            ProbeAnalysisData(app, rc.statements.presence());
            layout = NineTopicLayout(state.DataCheckState == 0);
            rc.fileTitle = state.CorpName + ReportTitle;
            rc.document.appendText(ReportTitle + QStringLiteral("\r\r") + state.CorpName +
                                   QStringLiteral("\r\r综合分析：\r"));
            rows = TopicIndicatorGrid::rows(app, layout.fixed(), rc.selfDefs.all());
            values.matrix = rows.labelled(state);
            for (int n = 1; n <= layout.fixedCount(); ++n)
                values.matrix.setLabel(n, layout.sheetLabel(n));
        }))
        return ReportOutcome::Stopped;

    if (!runPhase(rc, title, ValuesFailed, [&] {
            computeNineTopicValues(app, layout, rows, rc.statements, values.matrix, rc.progress);

            // The sinks: the Word table, the sheet, the conclusions and the charts.
            const ValueMatrix table = tableValues(values.matrix, layout);
            const CellWriter tableCells = tableCellWriter(
                addIndicatorTable(rc.document, table.layout().rowCount(), table.layout().columnCount()));
            writeMatrixFrame(table, tableCells, QString(), QString());
            writeMatrixValues(table, tableCells);
            AuxIndicatorSheet(*rc.sheet, values.matrix.layout()).write(values.matrix);

            const ConclusionRun conclusions{state,         rc.statements,  rc.document,
                                            values.matrix, values.budgets, QString()};
            WriteSingleTextAnalysis(conclusions, comprehensiveTextSubject(layout.fixedCount()));
            rc.document.appendText(QStringLiteral("\r\r"));

            const ChartRun chartRun = ChartRun::of(state);
            // Nothing is compared with the standards: the sheet has no "行业标准" column.
            const ChartValues chartValues{values.matrix, true, false};
            for (TopicId topic : layout.topics()) {
                int sheetCounter = 0;
                DrawChartSet(rc.document, *rc.sheet, chartValues, chartRun, *findTopicChartSet(topic),
                             layout.firstNumber(topic), sheetCounter);
            }
            drawSelfDefCharts(rc.document, *rc.sheet, chartValues, layout.fixedCount() + 1);
            EndWordReport(rc);
            reportStep(rc.progress, rows.valueSteps() + 1, rows.valueSteps() + 1);
        }))
        return ReportOutcome::Stopped;
    // The scratch workbook of this report is never shown.
    rc.deliverSheet = false;
    return ReportOutcome::Completed;
}

} // namespace

ReportOutcome ComprehensiveTextChartReport(ReportContext& rc) {
    return runReadingReport(rc, QString::fromUtf16(ComprehensiveTextChartTitle), [&] { return run(rc); });
}
