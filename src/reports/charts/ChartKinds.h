#pragma once

#include "office/ChartDefinition.h"

#include <QString>
#include <optional>

// Where a chosen kind text is used: "饼图" is a 3-D pie in a one-unit text-and-chart chart, a flat pie in
// a one-unit user-table chart, and a clustered bar in every group chart.
enum class ChartKindUse { Single, Group, UserTableSingle };

inline const QString kPieKindText = QStringLiteral("饼图");

// The chart type of a kind text ("折线图", "柱形图", "饼图", "圆柱图", "圆锥图", "棱锥图", "条形图",
// "面积图"), compared exactly; nothing for any other text, so the chart keeps a new chart's type.
std::optional<ChartType> ChartKindTable(const QString& kindText, ChartKindUse use = ChartKindUse::Single);
