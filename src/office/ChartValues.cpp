/*
 * Turns a chart's cells into plotted numbers and fits a value axis to them. Whether the chart
 * counts as percent is settled once, at construction; plotted then multiplies by 100, so bounds
 * come out in percent too. ValueScale keeps its ticks as whole multiples of a step of 1, 2 or 5
 * times a power of ten.
 */
#include "office/ChartValues.h"

#include "numbers/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace {

// One number in another format makes the whole chart plain, as does having no numbers; other cells
// are passed over.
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

// A number of the form 1, 2 or 5 times a power of ten, as its digit and its power.
struct NiceNumber {
    int digit = 1;
    int power = 0;

    double value() const { return scaled(digit, power); }
    // n x 10^power, dividing for a negative power so 3 x 2 x 10^-1 is 0.6 and not 0.6000000000000001.
    static double scaled(double n, int power) {
        return power >= 0 ? n * std::pow(10.0, power) : n / std::pow(10.0, -power);
    }
};

// The nearest such number to x: rounded up, or to the nearest.
NiceNumber niceNumber(double x, bool roundUp) {
    int power = int(std::floor(std::log10(x)));
    const double fraction = x / std::pow(10.0, power);
    int digit = 10;
    if (roundUp) {
        if (fraction <= 1)
            digit = 1;
        else if (fraction <= 2)
            digit = 2;
        else if (fraction <= 5)
            digit = 5;
    } else {
        if (fraction < 1.5)
            digit = 1;
        else if (fraction < 3)
            digit = 2;
        else if (fraction < 7)
            digit = 5;
    }
    // Ten is carried into the power, which also sets the axis's decimals: 87 rounded up has
    // fraction 8.7 and gives 1 x 10^2.
    if (digit == 10) {
        digit = 1;
        ++power;
    }
    return {digit, power};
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
            // Stacked, each partial sum counts: 5 then -8 reach 5 and -3, so the bounds are -3 and
            // 5.
            sum = stacked ? sum + *v : *v;
            low = std::min(low, sum);
            high = std::max(high, sum);
        }
    }
}

QStringList ChartValues::distinctCategories() const {
    QStringList c = chart_.categories;
    // Zero-width spaces, one more than the index, set blank and repeated names apart unseen: a
    // second "A" at index 2 gains three.
    for (qsizetype i = 0; i < c.size(); ++i)
        if (c[i].isEmpty() || c.indexOf(c[i]) != i) c[i] = c[i] + QString(int(i) + 1, QChar(0x200B));
    return c;
}

ValueScale ValueScale::enclosing(double low, double high) {
    // Equal bounds, as in a chart of zeros, would leave niceNumber the logarithm of zero.
    if (low == high) high = low + 1;
    const int wanted = 5;
    const double range = niceNumber(high - low, true).value();
    // For 0 to 87 the range is 100, and its quarter, 25, rounds to a step of 20: six ticks, 0 to
    // 100.
    const NiceNumber step = niceNumber(range / (wanted - 1), false);
    const double first = std::floor(low / step.value());
    const double last = std::ceil(high / step.value());
    ValueScale scale;
    scale.firstStep_ = first;
    scale.stepDigit_ = step.digit;
    scale.stepPower_ = step.power;
    scale.ticks = int(last - first) + 1;
    // A step of 0.2 is 2 x 10^-1, so its labels take one decimal.
    scale.decimals = std::max(0, -step.power);
    scale.low = scale.valueAt(0);
    scale.high = scale.valueAt(scale.ticks - 1);
    return scale;
}

double ValueScale::valueAt(int tick) const {
    const double v = NiceNumber::scaled((firstStep_ + tick) * stepDigit_, stepPower_);
    return v == 0 ? 0.0 : v; // never "-0"
}

QString ValueScale::label(int tick, bool percent) const {
    const QString number = formatNumber(valueAt(tick), decimals);
    return percent ? number + QLatin1Char('%') : number;
}
