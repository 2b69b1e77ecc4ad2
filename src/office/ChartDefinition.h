#pragma once

#include "office/CellValue.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Chart types by the chart application's published codes, the ones the reports ask for.
enum class ChartType : int {
    LineMarkers = 65,
    ColumnClustered = 51,
    BarClustered = 57,
    Pie = 5,
    Doughnut = -4120,
    Area = 1,
    AreaStacked = 76,
    Pie3D = -4102,
    Column3D = 54,
    CylinderColumn = 92,
    ConeColumn = 99,
    PyramidColumn = 106,
};

// The type a new chart has when none is set: a clustered column chart.
constexpr ChartType kDefaultChartType = ChartType::ColumnClustered;

// The chart type of a code; nothing for a code that is not one of the types above.
std::optional<ChartType> chartTypeFromCode(int code);

// One-colour gradient fill of a series (style, variant and degree as the reports give them).
struct GradientFill {
    int style = 2;
    int variant = 4;
    double degree = 0.231372549019608;
};

struct ChartSeries {
    QString name;
    QList<CellValue> points; // one per category; a text or empty point is a gap
    std::optional<GradientFill> gradient;
    std::optional<int> schemeColor; // fore colour by colour-scheme entry
};

// A chart description: its categories and series, then its formatting.
struct ChartDefinition {
    std::optional<ChartType> type; // nothing: the default type
    QStringList categories;
    QList<ChartSeries> series;
    QString valueAxisTitle;
    QString categoryAxisTitle;
    bool dataLabels = false; // values, shown as their cells show them
    bool transparentPlotArea = false;

    ChartType effectiveType() const { return type.value_or(kDefaultChartType); }

    // Sets a series' name (0-based); a formula text such as ="营业收入" names it by the text between quotes.
    void setSeriesName(int index, const QString& name);
    // Gives series `index` the reports' one-colour gradient, with a fore colour by scheme entry when given.
    void setGradientFill(int index, std::optional<int> schemeColor, const GradientFill& fill = {});
};

// The colour of a colour-scheme entry of the chart palette (entries 1 to 56).
QColor schemeColor(int entry);
