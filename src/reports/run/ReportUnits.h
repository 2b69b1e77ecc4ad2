#pragma once

#include "reports/values/ValueMatrix.h"

#include <QList>
#include <QString>

struct RunState;

// One analysed unit: its id, name and industry.
struct ReportUnit {
    QString id;
    QString name;
    QString trade;
};

// The units a report covers: the logged-in unit (no group), the one chosen unit (a group of one), or every
// unit of the group in list order.
struct ReportUnits {
    QList<ReportUnit> units;
    bool isGroup = false;

    int count() const { return int(units.size()); }
    // The unit name a one-unit report is titled with; empty for a group.
    QString titleName() const { return isGroup || units.isEmpty() ? QString() : units.first().name; }
};

ReportUnits reportUnits(const RunState& state);

// The header of period k's column (1 = newest): balance-sheet year, "年", month, "月".
QString periodLabel(const RunState& state, int period);

// A matrix of the layout before anything is set: the period headers of the layout's periods and the units'
// names. Every indicator table, sheet and headline table of a run starts from it.
ValueMatrix unitPeriodMatrix(const IndicatorLayout& layout, const RunState& state, const ReportUnits& units);
