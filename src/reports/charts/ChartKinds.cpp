/*
 * Maps the kind text chosen for a chart to a chart type: the pie text is settled by where the
 * chart is used, the other texts by exact match in a fixed table.
 */
#include "reports/charts/ChartKinds.h"

#include <utility>

std::optional<ChartType> ChartKindTable(const QString& kindText, ChartKindUse use) {
    if (kindText == kPieKindText) {
        switch (use) {
        case ChartKindUse::Single:
            return ChartType::Pie3D;
        case ChartKindUse::UserTableSingle:
            return ChartType::Pie;
        case ChartKindUse::Group:
            return ChartType::BarClustered;
        }
    }
    static const std::pair<QString, ChartType> kinds[] = {
        {QStringLiteral("折线图"), ChartType::LineMarkers},
        {QStringLiteral("柱形图"), ChartType::ColumnClustered},
        {QStringLiteral("圆柱图"), ChartType::CylinderColumn},
        {QStringLiteral("圆锥图"), ChartType::ConeColumn},
        {QStringLiteral("棱锥图"), ChartType::PyramidColumn},
        {QStringLiteral("条形图"), ChartType::BarClustered},
        {QStringLiteral("面积图"), ChartType::AreaStacked},
    };
    // The table has no pie row, and a text with an extra blank matches nothing, so both would end
    // at the empty result below.
    for (const auto& [text, type] : kinds)
        if (text == kindText) return type;
    return std::nullopt;
}
