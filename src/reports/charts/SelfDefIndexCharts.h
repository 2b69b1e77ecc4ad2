#pragma once

#include "reports/charts/ChartSets.h"

// The rows of fixed indicators before a topic's self-defined rows on the scratch sheet: the topic's chart
// count, for "综合分析" 104 (82 without the cash-flow rows, dataCheckState not 0); 0 for any other text.
int SelfDefIndexRowOffset(const QString& topic, int dataCheckState);

// One line chart per self-defined index of the topic, from the row after the topic's fixed rows down to the
// first row (block) whose label is blank. One unit: the series is named by the label after its first "、".
// A group: one series per unit; the rows above each block are hidden first.
void DrawSelfDefIndexCharts(Document& document, Worksheet& sheet, const ChartRun& run, const QString& topic);
