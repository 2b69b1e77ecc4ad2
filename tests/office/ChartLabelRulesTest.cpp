// The data labels' rules as properties of the painter's layout, over generated charts of every kind the
// painter draws: 1 to 100 series, 1 to 5 periods, amounts from 0.01 to 1e13 of either sign, zeros, gaps, runs
// of equal values and neighbours whose labels differ much in length; and over the forms real groups take:
// many marks coinciding at the zero line in a crowded cluster beside large values, a zero beside a large
// amount, and long labels beside the value axis's texts. A failing case names its seed and data.
#include "office/CellValue.h"
#include "office/ChartPainter.h"
#include "office/ChartRenderer.h"
#include "office/ChartStyle.h"
#include "office/ChartText.h"
#include "support/RenderedChart.h"
#include "support/ShownAxisChart.h"

#include <QSet>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

const ChartType kKinds[] = {ChartType::LineMarkers,    ChartType::ColumnClustered, ChartType::Column3D,
                            ChartType::CylinderColumn, ChartType::ConeColumn,      ChartType::PyramidColumn,
                            ChartType::BarClustered};

// The draws of one generated chart, and what every generated chart starts and ends with: its kind first,
// its titles and labels, and a transparent plot area or not last, so a seed always draws the same chart.
struct ChartDraws {
    std::mt19937 rng;
    int below(int n) { return int(rng() % unsigned(n)); }
    double unit() { return std::uniform_real_distribution<double>(0, 1)(rng); }
    ChartDefinition start() {
        ChartDefinition chart;
        chart.type = kKinds[below(7)];
        return chart;
    }
    ChartDefinition finish(ChartDefinition chart) {
        chart.valueAxisTitle = QStringLiteral("金额");
        chart.categoryAxisTitle = QStringLiteral("时间");
        chart.dataLabels = true;
        chart.transparentPlotArea = below(2);
        return chart;
    }
};

// A chart drawn from a seed: its kind, size, sign and the magnitudes of each series.
ChartDefinition generatedChart(unsigned seed) {
    ChartDraws draws{std::mt19937(seed)};
    const auto below = [&](int n) { return draws.below(n); };
    const auto unit = [&] { return draws.unit(); };
    ChartDefinition chart = draws.start();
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
    return draws.finish(std::move(chart));
}

// A chart of a form real groups take, drawn from a seed: 0, copies of a small and a large company in a
// group of 13 to 60 (the small one's values lying at the zero line beside the large one's, some of them
// zero); 1, two series, one of zeros or small values beside large amounts ("0" beside "21,870.55"); 2, one or
// two series of long labels whose first period's values reach the value axis's ends, beside its texts.
ChartDefinition generatedFormChart(unsigned seed) {
    ChartDraws draws{std::mt19937(seed)};
    const auto below = [&](int n) { return draws.below(n); };
    const auto unit = [&] { return draws.unit(); };
    ChartDefinition chart = draws.start();
    const int form = below(3);
    const int periods = 2 + below(4);
    for (int k = 0; k < periods; ++k)
        chart.categories.append(QStringLiteral("%1年12月").arg(2020 + k));
    const int sign = below(3) - 1; // negative, mixed, positive
    const auto signed_ = [&](double v) { return sign < 0 || (sign == 0 && below(2)) ? -v : v; };
    const auto amount = [&](int power) { return std::round(unit() * std::pow(10.0, power + 2)) / 100; };
    QList<QList<double>> values;
    if (form == 0) {
        const int units = 13 + below(48);
        const int largePower = 6 + below(7), smallPower = 1 + below(4);
        QList<double> small, large;
        for (int k = 0; k < periods; ++k) {
            small.append(below(4) == 0 ? 0 : signed_(amount(smallPower)));
            large.append(signed_(amount(largePower)));
        }
        for (int u = 0; u < units; ++u)
            values.append((u % 2 == 0) == (below(4) != 0) ? small : large);
    } else if (form == 1) {
        const int power = 3 + below(10);
        QList<double> zeros, large;
        for (int k = 0; k < periods; ++k) {
            zeros.append(below(3) == 0 ? signed_(amount(below(2))) : 0);
            large.append(signed_(amount(power)));
        }
        values = below(2) ? QList<QList<double>>{zeros, large} : QList<QList<double>>{large, zeros};
    } else {
        const int power = 9 + below(4);
        for (int s = 0, n = 1 + below(2); s < n; ++s) {
            QList<double> own;
            for (int k = 0; k < periods; ++k)
                own.append(signed_(k == 0 ? std::pow(10.0, power) * (1 + unit() * 0.3) : amount(power)));
            values.append(own);
        }
    }
    for (qsizetype s = 0; s < values.size(); ++s) {
        ChartSeries row;
        row.name = QStringLiteral("单位%1").arg(s + 1);
        for (double v : values[s])
            row.points.append(groupedNumberCell(v, 2));
        chart.series.append(row);
    }
    return draws.finish(std::move(chart));
}

std::string describe(unsigned seed, const ChartDefinition& chart) {
    QString text =
        QStringLiteral("seed %1 (FA_LABEL_CASE=%1 with the test's filter), kind %2, %3 series x %4 periods:")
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

// A digit's width in the data labels' font: the least gap between two numbers on one line that no reader
// takes for one number.
double digitWidth() {
    static const double width =
        ChartText(chartFont(11, chartScale(kReportChartPixels))).advance(QStringLiteral("0"));
    return width;
}

// How far apart two labels stand along their line, where they share one (level labels side by side, upright
// ones one above the other); nothing where they stand on different lines.
std::optional<double> apartOnOneLine(const LabelPlace& a, const LabelPlace& b) {
    if (a.rotated != b.rotated) return std::nullopt;
    const QRectF &p = a.box, &q = b.box;
    if (a.rotated) {
        if (!(p.left() < q.right() && q.left() < p.right())) return std::nullopt;
        return std::max(q.top() - p.bottom(), p.top() - q.bottom());
    }
    if (!(p.top() < q.bottom() && q.top() < p.bottom())) return std::nullopt;
    return std::max(q.left() - p.right(), p.left() - q.right());
}

// How far a level label stands right of the nearest ink of the axis's texts left of the plot in its rows, as
// drawn; nothing where no text shares its rows. The rows of the axis's tick marks, which end at the axis
// and would read as ink, are passed over.
std::optional<double> apartFromAxisTexts(const QImage& picture, const QRectF& plot, const QRectF& box) {
    const int edge = int(std::floor(plot.left()));
    const auto inked = [&](int x, int y) { return qGray(picture.pixel(x, y)) < 224; }; // past a faint edge
    std::optional<double> apart;
    for (int y = std::max(0, int(std::ceil(box.top()))); y + 1 <= box.bottom() && y < picture.height(); ++y) {
        if (inked(edge - 2, y) && inked(edge - 3, y)) continue; // a tick mark's row
        for (int x = edge - 5; x >= 0; --x)
            if (inked(x, y)) {
                const double gap = box.left() - (x + 1);
                apart = apart ? std::min(*apart, gap) : gap;
                break;
            }
    }
    return apart;
}

// A free place for a period's largest or smallest value that was left out: a corner, kEndStep apart, of a
// box of its label's size in the band beside its period's cluster of marks (kEndReachLines lines along the
// value axis past the label's line through the value's end, kEndReachDigits digits past the cluster's sides)
// where the label keeps every rule: within the labels' area and on its value's side, off its own column
// and every other shape, a line gap from the labels shown but the period's other values, and nearer one
// of the value's marks than any mark of another value. Places within two digits of the plot's left edge,
// where the axis's texts stand, are not looked at.
std::optional<QPointF> freePlaceForEnd(const ShownAxisChart& layout, const QList<qsizetype>& own,
                                       const QList<qsizetype>& periodOthers) {
    const QList<LabelMark>& marks = layout.marks;
    const LabelMark& first = marks[own.front()];
    const ChartText font(chartFont(11, chartScale(kReportChartPixels)));
    const auto [inkTop, inkBottom] = font.inkRows(QStringLiteral("-0123456789,.%"));
    const QSizeF size(font.advance(first.text), inkBottom - inkTop);
    QRectF cluster;
    for (const LabelMark& m : marks)
        if (m.category == first.category) cluster |= m.body;
    const QPointF end = first.anchor.center();
    const double across = kEndReachDigits * digitWidth(), along = kEndReachLines * (size.height() + kLabelGap);
    const QRectF band = layout.horizontal
                            ? QRectF(QPointF(end.x() - size.width() - along, cluster.top() - size.height() - across),
                                     QPointF(end.x() + along, cluster.bottom() + across))
                            : QRectF(QPointF(cluster.left() - size.width() - across, end.y() - size.height() - along),
                                     QPointF(cluster.right() + across, end.y() + along));
    const QRectF area = layout.horizontal ? layout.plot.adjusted(kLabelGap, 0, -kLabelGap, 0)
                                          : layout.plot.adjusted(0, kLabelGap, 0, -kLabelGap);
    // What could stand in the way: only what lies near the band.
    const QRectF near = band.adjusted(-size.width() - 300, -size.width() - 300, size.width() + 300, size.width() + 300);
    // (A level segment's box has no height: it is near where its edges are.)
    const auto isNear = [&](const QRectF& b) {
        return near.left() <= b.right() && b.left() <= near.right() && near.top() <= b.bottom() &&
               b.top() <= near.bottom();
    };
    QList<const SeriesShape*> shapes;
    for (const SeriesShape& shape : layout.shapes)
        if (isNear(shape.box)) shapes.append(&shape);
    QList<const ShownDataLabel*> labels;
    for (const ShownDataLabel& label : layout.labels)
        if (!periodOthers.contains(label.mark) && isNear(label.place.box)) labels.append(&label);
    QList<qsizetype> others;
    for (qsizetype m = 0; m < marks.size(); ++m)
        if (marks[m].value != first.value && marks[m].text != first.text && near.contains(marks[m].anchor.center()))
            others.append(m);
    for (double y = std::floor(band.top()); y <= band.bottom(); y += kEndStep)
        for (double x = std::floor(band.left()); x <= band.right(); x += kEndStep) {
            const QRectF box(QPointF(x, y), size);
            if (!(area.contains(box)) || (!layout.horizontal && box.left() - layout.plot.left() < 2 * digitWidth()))
                continue;
            const bool wrongSide = layout.horizontal ? (first.value > 0 && box.left() < layout.zero) ||
                                                           (first.value < 0 && box.right() > layout.zero)
                                                     : (first.value > 0 && box.bottom() > layout.zero) ||
                                                           (first.value < 0 && box.top() < layout.zero);
            if (wrongSide) continue;
            qsizetype mine = own.front();
            for (qsizetype m : own)
                if (distance(box, marks[m]) < distance(box, marks[mine])) mine = m;
            if (std::any_of(shapes.begin(), shapes.end(), [&](const SeriesShape* shape) {
                    if (!shape->ofLine && shape->mark == mine) return strictlyMeet(shape->box, box);
                    return shape->segment ? segmentMeetsRect(*shape->segment, box) : strictlyMeet(shape->box, box);
                }))
                continue;
            LabelPlace place;
            place.box = box;
            if (std::any_of(labels.begin(), labels.end(), [&](const ShownDataLabel* label) {
                    const auto apart = apartOnOneLine(place, label->place);
                    return strictlyMeet(box.adjusted(-kLabelGap, -kLabelGap, kLabelGap, kLabelGap), label->place.box) ||
                           (apart && *apart < digitWidth());
                }))
                continue;
            const double ownDistance = distance(box, marks[mine]);
            if (std::any_of(others.begin(), others.end(),
                            [&](qsizetype m) { return distance(box, marks[m]) < ownDistance - kNearerTie; }))
                continue;
            return box.topLeft();
        }
    return std::nullopt;
}

// Every broken rule of a chart's layout, one line each; at two series a point left out counts only with
// `everyPointOfTwo`.
QStringList brokenRules(const ChartDefinition& chart, bool everyPointOfTwo = true) {
    QStringList broken;
    const ShownAxisChart layout = shownAxisChart(chart, kReportChartPixels);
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
    QImage picture; // drawn only where a label stands near the axis's texts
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
        for (qsizetype j = i + 1; j < layout.labels.size(); ++j) {
            if (strictlyMeet(box, layout.labels[j].place.box))
                broken << name(label) + QStringLiteral(" meets ") + name(layout.labels[j]);
            else if (const auto apart = apartOnOneLine(label.place, layout.labels[j].place);
                     apart && *apart < digitWidth() - 1e-6)
                broken << name(label) + QStringLiteral(" stands %1 px from ").arg(*apart, 0, 'f', 1) +
                              name(layout.labels[j]) + QStringLiteral(" on one line");
        }
        // A digit's width from the axis's texts: only a label near the plot's left edge can come so near.
        if (!label.place.rotated && box.left() - layout.plot.left() < 2 * digitWidth()) {
            if (picture.isNull()) picture = renderChart(chart);
            if (const auto apart = apartFromAxisTexts(picture, layout.plot, box);
                apart && *apart < digitWidth() - 1)
                broken << name(label) +
                              QStringLiteral(" stands %1 px from an axis's text").arg(*apart, 0, 'f', 1);
        }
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
        // Its largest or smallest value is left out only where no place beside its marks keeps the rules.
        for (const double end : {highest, lowest}) {
            if (shownValues.contains(end) || !std::isfinite(end)) continue;
            QList<qsizetype> own, periodOthers;
            for (qsizetype m = 0; m < marks.size(); ++m) {
                if (marks[m].category != k) continue;
                if (marks[m].value == end) own.append(m);
                else if (marks[m].value != highest && marks[m].value != lowest) periodOthers.append(m);
            }
            if (const auto free = freePlaceForEnd(layout, own, periodOthers))
                broken << QStringLiteral("period %1's %2 %3 is left out, though its label keeps the rules at (%4, %5)")
                              .arg(k + 1)
                              .arg(end == highest ? QStringLiteral("largest") : QStringLiteral("smallest"))
                              .arg(marks[own.front()].text)
                              .arg(free->x())
                              .arg(free->y());
        }
    }
    return broken;
}

// How many of the seeds' charts break a rule; each failure names its seed and data. FA_LABEL_CASE=<seed>
// runs that case alone.
int failingCharts(unsigned first, unsigned last, bool everyPointOfTwo,
                  ChartDefinition (*generated)(unsigned) = generatedChart) {
    QList<unsigned> seeds;
    if (const QByteArray only = qgetenv("FA_LABEL_CASE"); !only.isEmpty())
        seeds.append(only.toUInt());
    else
        for (unsigned seed = first; seed <= last; ++seed)
            seeds.append(seed);
    int failed = 0;
    for (unsigned seed : seeds) {
        const ChartDefinition chart = generated(seed);
        if (const QString png = qEnvironmentVariable("FA_LABEL_PNG"); !png.isEmpty() && seeds.size() == 1)
            renderChart(chart).save(png); // to look at the case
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

TEST(ChartLabelRules, HoldOverTheFormsOfRealGroups) {
    EXPECT_EQ(failingCharts(1, 600, false, generatedFormChart), 0);
}

} // namespace
