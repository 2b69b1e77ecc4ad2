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

// How a period's column header reads: its balance-sheet year and month ("2013年12月"), or with its day too
// ("2013年12月31日", the user-defined tables').
enum class PeriodHeader { Month, Day };

// The header of period k's column (1 = newest).
QString periodLabel(const RunState& state, int period, PeriodHeader form = PeriodHeader::Month);

// A matrix of the layout before anything is set: the period headers of the layout's periods and the units'
// names. Every value matrix of a run starts from it: the topics' and the comprehensive reports' indicator
// tables and sheets, the headline tables and the user-defined tables' values.
ValueMatrix unitPeriodMatrix(const IndicatorLayout& layout, const RunState& state, const ReportUnits& units,
                             PeriodHeader form = PeriodHeader::Month);
