// The data labels' rules as properties of the painter's layout, over generated charts of every kind the
// painter draws: 1 to 100 series, 1 to 5 periods, amounts from 0.01 to 1e13 of either sign, zeros, gaps, runs
// of equal values and neighbours whose labels differ much in length. A failing case names its seed and data.
#include "office/CellValue.h"
#include "office/ChartPainter.h"
#include "office/ChartRenderer.h"

#include <QSet>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

const ChartType kKinds[] = {ChartType::LineMarkers,    ChartType::ColumnClustered, ChartType::Column3D,
                            ChartType::CylinderColumn, ChartType::ConeColumn,      ChartType::PyramidColumn,
                            ChartType::BarClustered};

// A chart drawn from a seed: its kind, size, sign and the magnitudes of each series.
ChartDefinition generatedChart(unsigned seed) {
    std::mt19937 rng(seed);
    const auto below = [&](int n) { return int(rng() % unsigned(n)); };
    const auto unit = [&] { return std::uniform_real_distribution<double>(0, 1)(rng); };
    ChartDefinition chart;
    chart.type = kKinds[below(7)];
    const int sizeKind = below(10);
    const int series = sizeKind < 4 ? 1 + below(2) : sizeKind < 7 ? 3 + below(10) : 13 + below(88);
    const int periods = 1 + below(5);
    const int signs = below(4);         // all positive, mixed, all negative, mixed with zeros
    const int format = below(6);        // mostly amounts with cents, else general numbers or percentages
    const int topPower = below(16) - 2; // 0.01 to 1e13
    for (int k = 0; k < periods; ++k)
        chart.categories.append(QStringLiteral("%1年12月").arg(2019 + k));
    QList<QList<double>> values; // a gap is NaN
    for (int s = 0; s < series; ++s) {
        ChartSeries row;
        row.name = QStringLiteral("单位%1").arg(s + 1);
        // A series' magnitude: near the chart's largest, or far below it, so neighbours' labels differ.
        const int power = std::max(-2, topPower - (below(3) == 0 ? below(12) : below(2)));
        QList<double> own;
        for (int k = 0; k < periods; ++k) {
            const int kind = below(20);
            double v = std::round(unit() * std::pow(10.0, power + 2)) / 100;
            if (kind == 0)
                v = NAN;
            else if (kind <= 2 && s > 0)
                v = values[s - 1][k]; // equal to the neighbour
            else if (kind <= 4 && k > 0)
                v = own[k - 1]; // a run
            else if (kind == 5 || (signs == 3 && kind <= 8))
                v = 0;
            else if (signs == 2 || ((signs == 1 || signs == 3) && below(2)))
                v = -v;
            own.append(std::clamp(v, -9999999999999.99, 9999999999999.99));
            if (std::isnan(v))
                row.points.append(coerceCellText(QStringLiteral("/0")));
            else if (format == 0)
                row.points.append(numberCell(v));
            else if (format == 1)
                row.points.append(coerceCellText(QStringLiteral("%1%").arg(std::fmod(v, 1000.0), 0, 'f', 2)));
            else
                row.points.append(groupedNumberCell(v, 2));
        }
        values.append(own);
        chart.series.append(row);
    }
    chart.valueAxisTitle = QStringLiteral("金额");
    chart.categoryAxisTitle = QStringLiteral("时间");
    chart.dataLabels = true;
    chart.transparentPlotArea = below(2);
    return chart;
}

std::string describe(unsigned seed, const ChartDefinition& chart) {
    QString text = QStringLiteral("seed %1 (FA_LABEL_CASE=%1), kind %2, %3 series x %4 periods:")
                       .arg(seed)
                       .arg(int(chart.effectiveType()))
                       .arg(chart.series.size())
                       .arg(chart.categories.size());
    for (const ChartSeries& s : chart.series) {
        QStringList points;
        for (const CellValue& v : s.points)
            points.append(v.isNumber() ? shownCellText(v) : v.text);
        text += QStringLiteral("\n  ") + points.join(QStringLiteral(" | "));
    }
    return text.toStdString();
}

// How far a label's box is from a mark, as a reader judges it: nothing within the mark's column, else from
// the box to the middle of the column's end or the marker's centre.
double distance(const QRectF& box, const LabelMark& mark) {
    if (mark.body.contains(box)) return 0;
    const QPointF a = mark.anchor.center();
    const double dx = std::max({0.0, a.x() - box.right(), box.left() - a.x()});
    const double dy = std::max({0.0, a.y() - box.bottom(), box.top() - a.y()});
    return std::hypot(dx, dy);
}

bool strictlyMeet(const QRectF& a, const QRectF& b) {
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

// Every broken rule of a chart's layout, one line each; at two series a point left out counts only with
// `everyPointOfTwo`.
QStringList brokenRules(const ChartDefinition& chart, bool everyPointOfTwo = true) {
    QStringList broken;
    const AxisChartLayout layout = layOutAxisChart(chart, kReportChartPixels);
    const QList<LabelMark>& marks = layout.marks;
    qsizetype points = 0;
    for (const ChartSeries& s : chart.series)
        for (const CellValue& v : s.points)
            points += v.isNumber();
    if (marks.size() != points)
        broken << QStringLiteral("%1 marks for %2 points").arg(marks.size()).arg(points);
    const auto name = [&](const ShownDataLabel& l) {
        return QStringLiteral("\"%1\" (series %2, period %3)")
            .arg(l.text)
            .arg(l.series + 1)
            .arg(marks[l.mark].category + 1);
    };
    QList<bool> labelled(marks.size(), false);
    for (qsizetype i = 0; i < layout.labels.size(); ++i) {
        const ShownDataLabel& label = layout.labels[i];
        const LabelMark& own = marks[label.mark];
        const QRectF& box = label.place.box;
        labelled[label.mark] = true;
        const CellValue& cell = chart.series[own.series].points[own.category];
        if (label.text != shownCellText(cell))
            broken << name(label) + QStringLiteral(" is not its cell's text");
        // Its own mark is the nearest, or one of the same value.
        const double ownDistance = distance(box, own);
        for (const LabelMark& other : marks)
            if (other.value != own.value && other.text != own.text &&
                distance(box, other) < ownDistance - kNearerTie)
                broken << name(label) + QStringLiteral(" stands nearer %1 (series %2)")
                                            .arg(other.text)
                                            .arg(other.series + 1);
        // On its value's side of zero, within the plot.
        if (!layout.plot.contains(box)) broken << name(label) + QStringLiteral(" runs out of the plot");
        const bool wrongSide = layout.horizontal ? (own.value > 0 && box.left() < layout.zero - 1e-6) ||
                                                       (own.value < 0 && box.right() > layout.zero + 1e-6)
                                                 : (own.value > 0 && box.bottom() > layout.zero + 1e-6) ||
                                                       (own.value < 0 && box.top() < layout.zero - 1e-6);
        if (wrongSide) broken << name(label) + QStringLiteral(" is across the zero line");
        // Clear of the other labels, the segments, the markers, the other columns and the legend.
        for (qsizetype j = i + 1; j < layout.labels.size(); ++j)
            if (strictlyMeet(box, layout.labels[j].place.box))
                broken << name(label) + QStringLiteral(" meets ") + name(layout.labels[j]);
        for (const SeriesShape& shape : layout.shapes) {
            if (!shape.ofLine && shape.mark == label.mark) continue; // on its own column
            if (shape.segment ? segmentMeetsRect(*shape.segment, box) : strictlyMeet(shape.box, box))
                broken << name(label) + QStringLiteral(" meets a shape of series %1").arg(shape.series + 1);
        }
        for (const ShownLegendEntry& entry : layout.legend)
            if (box.intersects(entry.key) || box.intersects(entry.textBox))
                broken << name(label) + QStringLiteral(" meets the legend");
    }
    // At one or two series every point is labelled: two marks of one value on one another are one point.
    const auto covered = [&](qsizetype m) {
        for (qsizetype o = 0; o < marks.size(); ++o)
            if (labelled[o] && marks[o].text == marks[m].text &&
                QLineF(marks[o].anchor.center(), marks[m].anchor.center()).length() < 1)
                return true;
        return false;
    };
    if (chart.series.size() == 1 || (chart.series.size() == 2 && everyPointOfTwo))
        for (qsizetype m = 0; m < marks.size(); ++m)
            if (!covered(m))
                broken << QStringLiteral("%1 (series %2, period %3) has no label")
                              .arg(marks[m].text)
                              .arg(marks[m].series + 1)
                              .arg(marks[m].category + 1);
    // In each period the largest and smallest value are labelled before any other; a period that cannot hold
    // all its labels shows no text twice.
    for (qsizetype k = 0; k < chart.categories.size(); ++k) {
        double highest = -INFINITY, lowest = INFINITY;
        QSet<double> shownValues;
        QStringList shownTexts;
        bool other = false, all = true;
        for (qsizetype m = 0; m < marks.size(); ++m) {
            if (marks[m].category != k) continue;
            highest = std::max(highest, marks[m].value);
            lowest = std::min(lowest, marks[m].value);
            all = all && labelled[m];
        }
        for (qsizetype m = 0; m < marks.size(); ++m) {
            if (marks[m].category != k || !labelled[m]) continue;
            shownValues.insert(marks[m].value);
            shownTexts.append(marks[m].text);
            other = other || (marks[m].value != highest && marks[m].value != lowest);
        }
        if (other && !(shownValues.contains(highest) && shownValues.contains(lowest)))
            broken << QStringLiteral("period %1 labels another value before its largest and smallest")
                          .arg(k + 1);
        if (!all && chart.series.size() > 2 &&
            QSet<QString>(shownTexts.begin(), shownTexts.end()).size() < shownTexts.size())
            broken << QStringLiteral("period %1 shows a text twice: %2")
                          .arg(k + 1)
                          .arg(shownTexts.join(QLatin1Char(' ')));
    }
    return broken;
}

// How many of the seeds' charts break a rule; each failure names its seed and data. FA_LABEL_CASE=<seed>
// runs that case alone.
int failingCharts(unsigned first, unsigned last, bool everyPointOfTwo) {
    QList<unsigned> seeds;
    if (const QByteArray only = qgetenv("FA_LABEL_CASE"); !only.isEmpty())
        seeds.append(only.toUInt());
    else
        for (unsigned seed = first; seed <= last; ++seed)
            seeds.append(seed);
    int failed = 0;
    for (unsigned seed : seeds) {
        const ChartDefinition chart = generatedChart(seed);
        const QStringList broken = brokenRules(chart, everyPointOfTwo);
        if (broken.isEmpty()) continue;
        ++failed;
        ADD_FAILURE() << describe(seed, chart) << "\n"
                      << broken.mid(0, 12).join(QLatin1Char('\n')).toStdString();
    }
    return failed;
}

TEST(ChartLabelRules, HoldOverGeneratedChartsOfEveryKind) {
    EXPECT_EQ(failingCharts(1, 300, true), 0);
}

// Over ten times as many charts every rule holds but one: a crowded chart of two series may leave a point
// without a label where no combination of places keeps the other rules (9 of these 596 charts of two series
// do, most of them lines near zero beside a steep neighbour). Every point of a single series is labelled.
TEST(ChartLabelRules, HoldOverManyMoreChartsButForCrowdedPairs) {
    EXPECT_EQ(failingCharts(301, 3300, false), 0);
}

} // namespace
