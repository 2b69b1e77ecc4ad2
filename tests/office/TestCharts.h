#pragma once

#include "office/ChartDefinition.h"

// Charts for the charts' tests, their points typed as texts the way a scratch sheet keeps them ("1,234.56"
// a grouped amount, "45.20%" a percentage, "/0" a gap).

// Categories, and one series per row: its name, then its points.
ChartDefinition textChart(const QStringList& categories, const QList<QStringList>& rows);

// As the reports make them: one or more units over five periods and the standard, in percent or as amounts;
// the second unit's values run negative, the third has a gap.
ChartDefinition reportChart(int units, bool percent);
