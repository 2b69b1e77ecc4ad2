#include "office/ChartValues.h"

#include <algorithm>
#include <cmath>

namespace {

bool allPercent(const ChartDefinition& chart) {
    bool any = false;
    for (const ChartSeries& s : chart.series)
        for (const CellValue& v : s.points) {
            if (!v.isNumber()) continue;
            if (v.format != CellNumberFormat::Percent && v.format != CellNumberFormat::PercentDecimal)
                return false;
            any = true;
        }
    return any;
}

// The nearest number of the form 1, 2 or 5 times a power of ten: rounded up, or to the nearest.
double niceNumber(double x, bool roundUp) {
    const double power = std::pow(10.0, std::floor(std::log10(x)));
    const double fraction = x / power;
    double nice = 10;
    if (roundUp) {
        if (fraction <= 1)
            nice = 1;
        else if (fraction <= 2)
            nice = 2;
        else if (fraction <= 5)
            nice = 5;
    } else {
        if (fraction < 1.5)
            nice = 1;
        else if (fraction < 3)
            nice = 2;
        else if (fraction < 7)
            nice = 5;
    }
    return nice * power;
}

} // namespace

ChartValues::ChartValues(const ChartDefinition& chart) : chart_(chart), percent_(allPercent(chart)) {}

std::optional<double> ChartValues::plotted(const ChartSeries& series, qsizetype category) const {
    if (category < 0 || category >= series.points.size()) return std::nullopt;
    const CellValue& v = series.points[category];
    if (!v.isNumber()) return std::nullopt;
    return percent_ ? v.number * 100 : v.number;
}

QString ChartValues::labelText(const ChartSeries& series, qsizetype category) {
    return shownCellText(series.points[category]);
}

void ChartValues::bounds(double& low, double& high, bool stacked) const {
    low = 0;
    high = 0;
    for (qsizetype x = 0; x < categoryCount(); ++x) {
        double sum = 0;
        for (const ChartSeries& s : chart_.series) {
            const auto v = plotted(s, x);
            if (!v) continue;
            sum = stacked ? sum + *v : *v;
            low = std::min(low, sum);
            high = std::max(high, sum);
        }
    }
}

QStringList ChartValues::distinctCategories() const {
    QStringList c = chart_.categories;
    for (qsizetype i = 0; i < c.size(); ++i)
        if (c[i].isEmpty() || c.indexOf(c[i]) != i) c[i] = c[i] + QString(int(i) + 1, QChar(0x200B));
    return c;
}

ValueScale ValueScale::enclosing(double low, double high) {
    if (low == high) high = low + 1;
    const int wanted = 5;
    const double range = niceNumber(high - low, true);
    const double step = niceNumber(range / (wanted - 1), false);
    const double first = std::floor(low / step);
    const double last = std::ceil(high / step);
    return ValueScale{first * step, last * step, int(last - first) + 1};
}

QString ValueScale::label(int tick, bool percent) const {
    return percent ? QString::asprintf("%.0f%%", valueAt(tick)) : QString::asprintf("%.15g", valueAt(tick));
}
