#pragma once

#include "common/AnalysisTopic.h"
#include "reports/frame/IndicatorLayout.h"
#include "reports/frame/ReportProgress.h"
#include "reports/frame/ReportUnits.h"
#include "reports/frame/SelfDefIndices.h"
#include "reports/frame/ValueMatrix.h"
#include "reports/indicators/IndicatorCatalogue.h"

#include <QString>
#include <functional>
#include <vector>

class StatementStore;
struct AppContext;

// The indicator grid of one topic for the current units and periods: which rows it has and where they lie.
// Its matrix is written by the indicator report into its Word table and by the chart and text-and-chart
// reports into the scratch sheet (AuxIndicatorSheet); the written conclusions read it as it is.
struct TopicIndicatorGrid {
    TopicId topic = TopicId::Profit;
    QList<const IndicatorDef*> fixed;
    QList<SelfDefIndex> selfDefs;
    ReportUnits units;
    IndicatorLayout layout;

    // The topic's fixed indicators and stored self-defined indices for the run-time state's units and
    // periods; the standard column when RefTradeIndex is on.
    static TopicIndicatorGrid plan(AppContext& app, TopicId topic);
    // The same with other fixed rows in place of the catalogue's (a scratch sheet's own rows).
    static TopicIndicatorGrid plan(AppContext& app, TopicId topic, QList<const IndicatorDef*> fixed);
    // A grid of the given self-defined indices alone (no fixed rows), for the same units and periods.
    static TopicIndicatorGrid selfDefined(AppContext& app, QList<SelfDefIndex> selfDefs);

    // The matrix with everything but the values: period headers, labels, a group's unit names and, with
    // the standard column, the standards ("无" for self-defined rows). Throws DbError when an industry has no
    // standards row.
    ValueMatrix frame(AppContext& app) const;

    // Computes the values of every unit and period into the matrix, unit by unit, each with its shown
    // text. Throws DbError on a missing statement or an empty amount; reports each unit-period to the
    // progress as step firstStep + 1, ... The statements are the run's (a report passes its context's), or
    // read for this grid alone when none are given.
    void computeValues(AppContext& app, ValueMatrix& matrix, const ReportProgress& progress = {},
                       int firstStep = 0, StatementStore* statements = nullptr) const;

    // The frame and the values written straight through a sink, for a routine that needs no matrix of its
    // own: writeFrame writes frame(app), writeValues each unit-period's values as they are computed.
    void writeFrame(AppContext& app, const CellWriter& write,
                    const QString& labelHeader = QStringLiteral("指标名称"),
                    const QString& unitHeader = QStringLiteral("单位名称")) const;
    void writeValues(AppContext& app, const CellWriter& write, const ReportProgress& progress = {},
                     int firstStep = 0, StatementStore* statements = nullptr) const;

    // Steps computeValues reports: one per unit and period.
    int valueSteps() const { return layout.periods * layout.units; }

  private:
    // The values of one unit and period, indicator by indicator (fixed rows, then self-defined ones).
    using UnitPeriodValues =
        std::function<void(int unit, int period, const std::vector<MatrixValue>& values)>;
    // Computes every unit and period in computeValues' order, handing each one's values to `take`.
    void computeEach(AppContext& app, const ReportProgress& progress, int firstStep,
                     StatementStore* statements, const UnitPeriodValues& take) const;
};
