#pragma once

#include "common/AnalysisTopic.h"
#include "reports/values/IndicatorLayout.h"
#include "reports/run/ReportProgress.h"
#include "reports/run/ReportUnits.h"
#include "reports/run/SelfDefIndices.h"
#include "reports/values/ValueMatrix.h"
#include "reports/indicators/IndicatorCatalogue.h"

#include <QString>

class StatementStore;
struct AppContext;
struct RunState;
struct ReportContext;

// The indicator grid of one topic for the current units and periods: which rows it has and where they lie.
// Its matrix is computed first, then written by the indicator report into its Word table and by the chart and
// text-and-chart reports into the scratch sheet (AuxIndicatorSheet); the written conclusions read it as it
// is.
struct TopicIndicatorGrid {
    TopicId topic = TopicId::Profit;
    QList<const IndicatorDef*> fixed;
    QList<SelfDefIndex> selfDefs;
    ReportUnits units;
    IndicatorLayout layout;

    // The topic's fixed indicators and the run's self-defined indices of the topic for the run-time state's
    // units and periods; the standard column when RefTradeIndex is on.
    static TopicIndicatorGrid plan(ReportContext& rc, TopicId topic);
    // The same with other fixed rows in place of the catalogue's (a scratch sheet's own rows).
    static TopicIndicatorGrid plan(ReportContext& rc, TopicId topic, QList<const IndicatorDef*> fixed);
    // A grid of the given self-defined indices alone (no fixed rows), for the same units and periods.
    static TopicIndicatorGrid selfDefined(AppContext& app, QList<SelfDefIndex> selfDefs);
    // A grid of rows of several topics (the hidden comprehensive reports'), then the given indices, for the
    // same units and periods.
    static TopicIndicatorGrid rows(AppContext& app, QList<const IndicatorDef*> fixed,
                                   QList<SelfDefIndex> selfDefs);
    // A grid of the given rows, for the same units and periods.
    static TopicIndicatorGrid of(AppContext& app, TopicId topic, QList<const IndicatorDef*> fixed,
                                 QList<SelfDefIndex> selfDefs);

    // The matrix with its labels ("n、name", self-defined rows numbered on after the fixed ones), period
    // headers and unit names, before any value or standard.
    ValueMatrix labelled(const RunState& state) const;
    // The matrix with everything but the values: period headers, labels, a group's unit names and, with
    // the standard column, the standards ("无" for self-defined rows). Throws DbError when an industry has no
    // standards row.
    ValueMatrix frame(AppContext& app) const;

    // Computes the values of every unit and period into the matrix, unit by unit, each in its kind's
    // format. Throws DbError on a missing statement or an empty amount; reports each unit-period to the
    // progress as step firstStep + 1, ... The statements are the run's (a report passes its context's), or
    // read for this grid alone when none are given.
    void computeValues(AppContext& app, ValueMatrix& matrix, const ReportProgress& progress = {},
                       int firstStep = 0, StatementStore* statements = nullptr) const;

    // Steps computeValues reports: one per unit and period.
    int valueSteps() const { return layout.periods * layout.units; }
};
