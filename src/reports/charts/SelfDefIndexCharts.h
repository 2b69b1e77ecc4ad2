#pragma once

#include "reports/charts/ChartSets.h"

// One line chart per self-defined index of the values, from the indicator after the fixed ones down to the
// first whose label is blank. One unit: the series is named by the label after its first "、". A group: one
// series per unit. Each chart sheet is named after the index's sheet row.
QList<PlannedChartPicture> planSelfDefIndexCharts(const ChartValues& values, int fixedIndicators);

// The charts appended to the document and kept on the workbook's chart sheets.
void DrawSelfDefIndexCharts(Document& document, Worksheet& sheet, const ChartValues& values, int fixedIndicators);
