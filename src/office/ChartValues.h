#pragma once

#include "office/ChartDefinition.h"

#include <QStringList>
#include <optional>

// The numbers a chart plots, read from its definition the same way by every way of drawing it.
class ChartValues {
  public:
    explicit ChartValues(const ChartDefinition& chart);

    const ChartDefinition& chart() const { return chart_; }
    qsizetype categoryCount() const { return chart_.categories.size(); }
    // Every number of the chart is a percentage: they are plotted in percent, so the axis reads "12%".
    bool percent() const { return percent_; }
    // The plotted number of a point; "/0", other texts, empty cells and missing points are gaps.
    std::optional<double> plotted(const ChartSeries& series, qsizetype category) const;
    // The text of a point's data label: the value as its cell shows it.
    static QString labelText(const ChartSeries& series, qsizetype category);
    // The lowest and highest plotted value, zero always within; stacked: of the running sums per category.
    void bounds(double& low, double& high, bool stacked = false) const;
    // The category names, each made distinct (an axis of categories merges equal names).
    QStringList distinctCategories() const;

  private:
    const ChartDefinition& chart_;
    bool percent_ = false;
};

// A value axis with round numbers: from low to high in ticks - 1 equal steps of 1, 2 or 5 times a power of
// ten, enclosing the plotted range (the loose labelling of Heckbert's nice numbers). Every label shows as
// many decimals as the step needs, so no two ticks read alike at any range.
struct ValueScale {
    double low = 0;
    double high = 1;
    int ticks = 5;
    int decimals = 0; // of every tick label: 0 for a step of 1 or more, 1 for 0.2, 2 for 0.05...

    static ValueScale enclosing(double low, double high);
    // The value of a tick, a whole number of steps from zero, computed without adding up rounding errors.
    double valueAt(int tick) const;
    // The label of a tick: the amount written out in full and grouped as the data labels are
    // ("400,000,000", never "4e+08"), or "12%" / "0.2%".
    QString label(int tick, bool percent) const;

  private:
    double firstStep_ = 0; // low in steps
    int stepDigit_ = 1;    // the step is stepDigit_ x 10^stepPower_
    int stepPower_ = 0;
};
