#include "reports/indicators/TopicIndicatorReport.h"

#include "common/AnalysisDataCheck.h"
#include "common/Database.h"
#include "common/MessageService.h"
#include "common/RunState.h"
#include "office/Table.h"
#include "reports/frame/IndicatorLayout.h"
#include "reports/frame/ReportContext.h"
#include "reports/frame/ReportUnits.h"
#include "reports/frame/WordReport.h"
#include "reports/indicators/IndicatorCatalogue.h"
#include "reports/indicators/IndicatorEvaluator.h"
#include "reports/indicators/IndustryStandards.h"
#include "reports/indicators/SelfDefIndex.h"
#include "reports/indicators/UnitPeriodStatements.h"

#include <exception>

namespace {

const QString documentFailed = QStringLiteral("生成word格式分析报告失败！");
const QString valuesFailed = QStringLiteral("生成明细分析指标失败！");

struct Plan {
    const AnalysisTopic& topic;
    QList<const IndicatorDef*> fixed;
    QList<SelfDefIndex> selfDefs;
    ReportUnits units;
    IndicatorLayout layout;
};

// Header, labels, standards and unit names: everything but the values.
Table& writeTableFrame(ReportContext& rc, Plan& plan) {
    AppContext& app = rc.app;
    const RunState& state = app.state;
    const IndicatorLayout& layout = plan.layout;
    Table& table = addIndicatorTable(rc.document, layout.rowCount(), layout.columnCount());

    table.setText(1, IndicatorLayout::labelColumn, QStringLiteral("指标名称"));
    if (layout.group) table.setText(1, IndicatorLayout::unitColumn, QStringLiteral("单位名称"));
    for (int k = 1; k <= layout.periods; ++k)
        table.setText(1, layout.periodColumn(k), periodLabel(state, k));
    if (layout.standard) table.setText(1, layout.standardColumn(), QStringLiteral("行业标准"));

    const int rowsPerIndicator = layout.group ? layout.units : 1;
    IndustryStandards standards(app.db);
    for (int i = 1; i <= plan.fixed.size(); ++i) {
        const IndicatorDef& def = *plan.fixed[i - 1];
        const QString label = def.label(i);
        for (int u = 1; u <= rowsPerIndicator; ++u) {
            const int row = layout.row(i, u);
            table.setText(row, IndicatorLayout::labelColumn, label);
            if (layout.standard)
                table.setText(row, layout.standardColumn(),
                              standards.shown(def, plan.units.units[u - 1].trade, state.PeriodDays,
                                              state.CumulativeDays));
        }
    }
    const int fixedCount = int(plan.fixed.size());
    for (int s = 1; s <= plan.selfDefs.size(); ++s) {
        const QString label =
            QString::number(fixedCount + s) + QStringLiteral("、") + plan.selfDefs[s - 1].name;
        for (int u = 1; u <= rowsPerIndicator; ++u) {
            const int row = layout.row(fixedCount + s, u);
            table.setText(row, IndicatorLayout::labelColumn, label);
            if (layout.standard) table.setText(row, layout.standardColumn(), QStringLiteral("无"));
        }
    }
    if (layout.group)
        for (int j = 1; j <= layout.indicators; ++j)
            for (int u = 1; u <= layout.units; ++u)
                table.setText(layout.row(j, u), IndicatorLayout::unitColumn, plan.units.units[u - 1].name);
    return table;
}

void writeValues(ReportContext& rc, const Plan& plan, Table& table) {
    AppContext& app = rc.app;
    const RunState& state = app.state;
    const IndicatorLayout& layout = plan.layout;
    const bool cashFlowAvailable = state.DataCheckState == 0;
    const int fixedCount = int(plan.fixed.size());
    const int total = layout.periods * layout.units + 1;
    int done = 1;
    StatementRowCache cache;
    for (int k = 1; k <= layout.periods; ++k) {
        cache.forgetBefore(k);
        const int column = layout.periodColumn(k);
        for (int u = 1; u <= layout.units; ++u) {
            UnitPeriodStatements source(app.db, state, plan.units.units[u - 1].id, k, &cache);
            QList<IndicatorValue> values;
            for (int i = 1; i <= fixedCount; ++i) {
                const IndicatorDef& def = *plan.fixed[i - 1];
                values.append(evaluateIndicator(def, source, state.PeriodDays, values));
                table.setText(layout.row(i, u), column, formatIndicatorValue(def.kind, values.last()));
            }
            for (int s = 1; s <= plan.selfDefs.size(); ++s) {
                const IndicatorValue v =
                    evaluateSelfDefIndex(plan.selfDefs[s - 1], source, cashFlowAvailable);
                table.setText(layout.row(fixedCount + s, u), column,
                              formatIndicatorValue(IndicatorKind::Ratio, v));
            }
            reportStep(rc.progress, ++done, total);
        }
    }
}

ReportOutcome run(ReportContext& rc, const AnalysisTopic& topic) {
    AppContext& app = rc.app;
    RunState& state = app.state;

    CheckAnalysisDataExists(app);
    if (state.DataCheckState < 0) return ReportOutcome::Stopped;
    if (topic.id == TopicId::CashFlow && state.DataCheckState == 1) {
        app.messages.error(QString::fromUtf16(NoCashFlowMessage), topic.text);
        return ReportOutcome::Stopped;
    }
    Plan plan{topic, IndicatorCatalogue::ofTopic(topic.id), {}, reportUnits(state), {}};
    plan.layout.units = plan.units.count();
    plan.layout.group = plan.units.isGroup;
    plan.layout.periods = state.periodCount();
    plan.layout.standard = state.RefTradeIndex;

    Table* table = nullptr;
    try {
        ProbeAnalysisData(app);
        BeginWordReport(rc, topic.text, plan.units.titleName());
        if (countSelfDefIndices(app.db, topic.text) > 0)
            plan.selfDefs = loadSelfDefIndices(app.db, topic.text);
        plan.layout.indicators = int(plan.fixed.size() + plan.selfDefs.size());
        table = &writeTableFrame(rc, plan);
        reportStep(rc.progress, 1, plan.layout.periods * plan.layout.units + 1);
    } catch (const ReportCancelled&) {
        throw;
    } catch (const std::exception&) {
        app.messages.error(documentFailed, topic.indicatorTitle());
        return ReportOutcome::Stopped;
    }

    try {
        writeValues(rc, plan, *table);
        EndWordReport(rc);
    } catch (const ReportCancelled&) {
        throw;
    } catch (const std::exception&) {
        app.messages.error(valuesFailed, topic.indicatorTitle());
        return ReportOutcome::Stopped;
    }
    return ReportOutcome::Completed;
}

} // namespace

ReportOutcome TopicIndicatorReport(ReportContext& rc, TopicId topicId) {
    const AnalysisTopic& topic = AnalysisTopics::topic(topicId);
    ReportOutcome outcome = ReportOutcome::Stopped;
    try {
        // One read transaction keeps the database file locked once for the thousands of reads of a group,
        // instead of once per statement. The report writes nothing.
        rc.app.db.transaction([&] { outcome = run(rc, topic); });
    } catch (const ReportCancelled&) {
        return ReportOutcome::Cancelled;
    } catch (const std::exception&) {
        rc.app.messages.error(documentFailed, topic.indicatorTitle());
        return ReportOutcome::Stopped;
    }
    return outcome;
}
