#pragma once

#include "reports/frame/IndicatorLayout.h"
#include "reports/frame/ReportProgress.h"
#include "reports/frame/ReportUnits.h"
#include "reports/frame/SelfDefIndices.h"
#include "reports/indicators/AnalysisTopic.h"
#include "reports/indicators/IndicatorCatalogue.h"

#include <QString>
#include <functional>

struct AppContext;

// Writes one cell of the target grid: the report's Word table or the scratch sheet.
using CellWriter = std::function<void(int row, int column, const QString& text)>;

// The indicator grid of one topic for the current units and periods: which rows it has and where they lie.
// The indicator report writes it into its Word table; the text, chart and text-and-chart reports can write
// the same grid into the scratch sheet.
struct TopicIndicatorGrid {
    TopicId topic = TopicId::Profit;
    QList<const IndicatorDef*> fixed;
    QList<SelfDefIndex> selfDefs;
    ReportUnits units;
    IndicatorLayout layout;

    // The topic's fixed indicators and stored self-defined indices for the run-time state's units and
    // periods; the standard column when RefTradeIndex is on.
    static TopicIndicatorGrid plan(AppContext& app, TopicId topic);

    // Header row (period labels, "行业标准"), labels, standards ("无" for self-defined rows) and a group's
    // unit names. Throws DbError when an industry has no standards row.
    void writeFrame(AppContext& app, const CellWriter& write,
                    const QString& labelHeader = QStringLiteral("指标名称"),
                    const QString& unitHeader = QStringLiteral("单位名称")) const;

    // The shown values of every unit and period, period by period. Throws DbError on a missing statement or
    // an empty amount; reports each unit-period to the progress as step firstStep + 1, ...
    void writeValues(AppContext& app, const CellWriter& write, const ReportProgress& progress = {},
                     int firstStep = 0) const;

    // Steps writeValues reports: one per unit and period.
    int valueSteps() const { return layout.periods * layout.units; }
};
