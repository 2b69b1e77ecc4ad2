#include "office/ChartPainter.h"

#include "office/ChartColumns.h"
#include "office/ChartLabels.h"
#include "office/ChartLegend.h"
#include "office/ChartStyle.h"
#include "office/ChartText.h"
#include "office/ChartValues.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>

// The measures below are those of the Qt Charts scene the reports drew with before, so a chart reads the
// same whichever way it is drawn: the scene's margins, paddings and text-item margins, and its light
// theme's colours.

bool paintsChartType(ChartType type) {
    switch (type) {
    case ChartType::LineMarkers:
    case ChartType::ColumnClustered:
    case ChartType::Column3D:
    case ChartType::CylinderColumn:
    case ChartType::ConeColumn:
    case ChartType::PyramidColumn:
    case ChartType::BarClustered:
        return true;
    case ChartType::Pie:
    case ChartType::Pie3D:
    case ChartType::Doughnut:
    case ChartType::Area:
    case ChartType::AreaStacked:
        return false;
    }
    return false;
}

namespace {

QStringList seriesNames(const ChartDefinition& chart) {
    QStringList names;
    for (const ChartSeries& s : chart.series)
        names.append(s.name);
    return names;
}

constexpr double kOuterMargin = 29; // the chart's margin and its layout's, on every side
constexpr double kLabelPadding = 4; // between an axis and its labels; also the length of a tick
constexpr double kTitlePadding = 2; // above and below an axis title
constexpr double kBarWidth = 0.5;   // the share of a category its columns take together
constexpr double kAxisShare = 0.4;  // the most an axis may take of the chart's width or height
constexpr double kReachSlack = 1;   // more room along the value axis than a label needs, for rounding

const QColor kTextColor(0x40, 0x40, 0x44);
const QColor kDataLabelColor(0x26, 0x26, 0x26);
const QColor kGridColor(0xD9, 0xD9, 0xD9);
const QColor kAxisColor(0x86, 0x86, 0x86);
const QColor kPlotAreaFill(0xC0, 0xC0, 0xC0);

ChartLegend chartLegend(const ChartDefinition& chart, double scale) {
    return ChartLegend(seriesNames(chart), chartFont(12, scale));
}

// The frame grown at its foot by the legend's rows past its first.
QSize grownFrame(const QSize& frame, ChartLegend& legend) {
    legend.height(frame.width() - 2 * kOuterMargin);
    const double growth = double(std::max<qsizetype>(0, legend.rowCount() - 1)) * legend.rowHeight();
    return QSize(frame.width(), frame.height() + int(std::ceil(growth)));
}

// A drawn column, kept from the layout to the painting.
struct Column {
    int series;
    QRectF rect;
    bool positive;
};

// Where a label may go around its value's point, and how it then reads.
enum class Side { Above, Below, Right, Left };

class AxisChart {
  public:
    AxisChart(const ChartDefinition& chart, const QSize& frame)
        : chart_(chart), values_(chart), size_(frame),
          horizontal_(chart.effectiveType() == ChartType::BarClustered),
          line_(chart.effectiveType() == ChartType::LineMarkers),
          shape_(columnShapeOf(chart.effectiveType())), scale_(chartScale(frame)),
          labels_(chartFont(12, scale_)), titles_(chartFont(13, scale_)), dataLabels_(chartFont(11, scale_)),
          labelInk_(dataLabels_.inkRows(QStringLiteral("-0123456789,.%"))),
          legend_(chartLegend(chart, scale_)) {
        for (int i = 0; i < chart.series.size(); ++i)
            looks_.append(seriesLookOf(chart, i));
        double low = 0, high = 0;
        values_.bounds(low, high);
        zeroUp_ = high > 0 || low == 0;
        categoryCount_ = std::max<qsizetype>(1, values_.categoryCount());
        layOut(ValueScale::enclosing(low, high));
        // The value axis reaches past every period's largest and smallest value by its label; in a chart of
        // one or two units, as far as the labels placed need. The labels are placed once the axis is settled.
        // Where widening shows no more labels (they lack room across the value axis, or on both sides of
        // zero at once), the least widened scale that shows the most is kept.
        bool placed = false;
        std::optional<std::pair<ValueScale, qsizetype>> best;
        for (int widened = 0; widened < 8 && chart_.dataLabels; ++widened) {
            auto [lowSide, highSide] = labelReach(false);
            if (lowSide <= 0 && highSide <= 0 && labelRules().everyPoint) {
                placeDataLabels();
                placed = true;
                if (!best || shownLabels() > best->second) best.emplace(valueScale_, shownLabels());
                std::tie(lowSide, highSide) = labelReach(true);
            }
            if (lowSide <= 0 && highSide <= 0) break;
            const double length = horizontal_ ? plot_.width() : plot_.height();
            if (length <= 0) break;
            const double perPixel = (valueScale_.high - valueScale_.low) / length;
            if (lowSide > 0) low = std::min(low, valueScale_.low - lowSide * perPixel);
            if (highSide > 0) high = std::max(high, valueScale_.high + highSide * perPixel);
            layOut(ValueScale::enclosing(low, high));
            placed = false;
        }
        if (!placed) placeDataLabels();
        if (best && shownLabels() < best->second) {
            layOut(best->first);
            placeDataLabels();
        }
    }

    qsizetype shownLabels() const {
        return std::count_if(labelPlaces_.begin(), labelPlaces_.end(), [](const auto& p) { return p.has_value(); });
    }

    AxisChartLayout result() const {
        AxisChartLayout out;
        out.picture = pictureSize();
        out.plot = plot_;
        out.valueTicks = valueLabels_;
        out.shapes = shapes_;
        out.zero = valuePos(0);
        out.horizontal = horizontal_;
        for (qsizetype i = 0; i < labelRequests_.size(); ++i) {
            const LabelMark& mark = labelRequests_[i].mark;
            out.marks.append(mark);
            if (labelPlaces_[i]) out.labels.append({mark.text, mark.series, *labelPlaces_[i], i});
        }
        const QList<ChartLegend::Entry> entries = legend_.entries(legendRect_);
        for (qsizetype i = 0; i < entries.size(); ++i)
            out.legend.append({int(i), entries[i].shown, entries[i].key, entries[i].text});
        return out;
    }

    QSize pictureSize() const { return picture_; }

    void paint(QImage& canvas) const {
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        if (!chart_.transparentPlotArea) painter.fillRect(plot_, kPlotAreaFill);
        drawGrid(painter);
        drawAxes(painter);
        if (line_) {
            drawLines(painter); // a marker on the plot's edge is drawn whole
        } else {
            painter.save();
            painter.setClipRect(plot_); // a column's outline stops at the axis
            drawColumns(painter);
            painter.restore();
        }
        drawLegend(painter);
        drawDataLabels(painter);
    }

  private:
    // --- layout ---------------------------------------------------------------------------------------

    void layOut(const ValueScale& scale) {
        valueScale_ = scale;
        columns_.clear();
        runs_.clear();
        shapes_.clear();
        labelRequests_.clear();
        asked_.clear();
        outward_.clear();
        layout();
        if (line_)
            layOutLines();
        else
            layOutColumns();
        labelPlaces_.clear();
        beyondArea_.clear();
    }

    // How far past the labels' area along the value axis the labels would need to reach, on the low values'
    // side and on the high values' side: before the labels are placed, a period's largest or smallest value
    // as far as its label past its mark needs; once placed, in a chart of one or two units, a label left out
    // as far as the least of its places that only the area keeps out needs.
    std::pair<double, double> labelReach(bool placed) const {
        const LabelRules rules = labelRules();
        const QRectF& area = rules.area;
        const QList<bool> ends = periodEnds(labelRequests_);
        double lowSide = 0, highSide = 0;
        // How far a box runs past the area's end on its value's side (negative within it).
        const auto past = [&](const QRectF& b, bool up) {
            if (horizontal_) return up ? b.right() - area.right() : area.left() - b.left();
            return up ? area.top() - b.top() : b.bottom() - area.bottom();
        };
        for (qsizetype i = 0; i < labelRequests_.size(); ++i) {
            const LabelRequest& request = labelRequests_[i];
            const bool up = isUp(request.mark.value);
            double need = ends[i] && !placed ? past(outward_[i], up) : 0;
            if (placed && rules.everyPoint) {
                double least = std::numeric_limits<double>::max();
                for (const QRectF& box : beyondArea_[i])
                    if (const double beyond = past(box, up); beyond > 0) least = std::min(least, beyond);
                if (least < std::numeric_limits<double>::max()) need = std::max(need, least);
            }
            if (need <= 0) continue;
            (up ? highSide : lowSide) = std::max(up ? highSide : lowSide, need + kReachSlack);
        }
        return {lowSide, highSide};
    }

    // Whether a value's label goes past its mark upward (rightward in a bar chart): a positive value's, and a
    // zero's unless the chart has no positive value.
    bool isUp(double v) const { return v > 0 || (v == 0 && zeroUp_); }

    QStringList valueLabels() const {
        QStringList list;
        for (int i = 0; i < valueScale_.ticks; ++i)
            list.append(valueScale_.label(i, values_.percent()));
        return list;
    }

    double widest(const QStringList& texts) const {
        double w = 0;
        for (const QString& t : texts)
            w = std::max(w, labels_.box(t).width());
        return w;
    }

    const SeriesLook& lookOf(int index) const { return looks_[index]; }
    QColor colorOf(int index) const { return lookOf(index).color; }
    QBrush brushOf(int index) const { return lookFill(lookOf(index), chart_.series[index], horizontal_); }

    // A column's outline: a shade of its colour, or the colour itself, thicker, round a hollow column.
    QPen columnPen(int index) const {
        return lookOf(index).hollow ? QPen(colorOf(index), 1.5 * scale_)
                                    : QPen(colorOf(index).darker(130), 0.8);
    }

    void layout() {
        picture_ = grownFrame(size_, legend_);
        const double legendHeight = legend_.height(size_.width() - 2 * kOuterMargin);
        QRectF content = QRectF(QPointF(0, 0), QSizeF(pictureSize()))
                             .adjusted(kOuterMargin, kOuterMargin, -kOuterMargin, -kOuterMargin);
        legendRect_ = QRectF(content.left(), content.bottom() - legendHeight, content.width(), legendHeight);
        content.setBottom(content.bottom() - legendHeight);

        categoryLabels_ = chart_.categories;
        valueLabels_ = valueLabels();
        const QString& verticalTitle = horizontal_ ? chart_.categoryAxisTitle : chart_.valueAxisTitle;
        const QString& horizontalTitle = horizontal_ ? chart_.valueAxisTitle : chart_.categoryAxisTitle;
        const double titleHeight = titles_.box(QString()).height();
        const double labelHeight = labels_.box(QString()).height();
        const double verticalTitleBlock = verticalTitle.isEmpty() ? 0 : titleHeight + 2 * kTitlePadding;
        const double horizontalTitleBlock = horizontalTitle.isEmpty() ? 0 : titleHeight + 2 * kTitlePadding;
        const double ellipsisWidth = labels_.box(kChartEllipsis).width();

        // Preferred and least sizes of the two axes; the height of the vertical one and the width of the
        // horizontal one are how far their end labels reach past the plot.
        double left = 0, leftReach = 0, leftLeastReach = 0, bottom = 0, bottomReach = 0, bottomLeastReach = 0;
        if (horizontal_) {
            left = widest(categoryLabels_) + kLabelPadding + verticalTitleBlock + 1 +
                   (verticalTitleBlock > 0 ? kLabelPadding : 0);
            bottom = labelHeight + kLabelPadding + horizontalTitleBlock + 1;
            bottomReach = std::max(labels_.box(valueLabels_.front()).width(),
                                   labels_.box(valueLabels_.back()).width()) /
                          2;
            bottomLeastReach = ellipsisWidth / 2;
        } else {
            left = widest(valueLabels_) + kLabelPadding + verticalTitleBlock + 2;
            leftReach = labelHeight / 2;
            leftLeastReach = labelHeight / 2;
            bottom = labelHeight + kLabelPadding + horizontalTitleBlock + 1;
        }
        left = std::min(left, double(int(kAxisShare * content.width())));
        bottom = std::min(bottom, double(int(kAxisShare * content.height())));
        const double leastHeight = leftLeastReach + 1;
        const double leastWidth = bottomLeastReach + 1;
        left = std::max(left, bottomReach);
        const double right = bottomReach;
        const double top = leftReach;
        bottom = std::max(bottom, leftReach);
        plot_ = content.adjusted(std::max(left, leastWidth / 2), std::max(top, leastHeight / 2),
                                 -std::max(right, leastWidth / 2), -std::max(bottom, leastHeight / 2));
        // The axes' own rectangles, in whole pixels as the scene places them.
        leftAxis_ = QRectF(int(plot_.left() - left), int(content.top()), int(left), int(content.bottom()));
        bottomAxis_ = QRectF(int(content.left()), int(plot_.bottom()), int(content.width()), int(bottom));
    }

    // --- mapping --------------------------------------------------------------------------------------

    // A place along the category axis: category k's middle is k; the axis runs from -0.5 to n - 0.5.
    double categoryPos(double x) const {
        const double share = (x + 0.5) / double(categoryCount_);
        return horizontal_ ? plot_.bottom() - share * plot_.height() : plot_.left() + share * plot_.width();
    }
    double valuePos(double v) const {
        const double share = (v - valueScale_.low) / (valueScale_.high - valueScale_.low);
        return horizontal_ ? plot_.left() + share * plot_.width() : plot_.bottom() - share * plot_.height();
    }
    QPointF point(double category, double value) const {
        return horizontal_ ? QPointF(valuePos(value), categoryPos(category))
                           : QPointF(categoryPos(category), valuePos(value));
    }

    // --- axes ------------------------------------------------------------------------------------------

    // An axis without categories shows no line, ticks or boundaries.
    bool hasCategories() const { return !chart_.categories.isEmpty(); }

    void drawGrid(QPainter& painter) const {
        painter.setPen(QPen(kGridColor, 1));
        const qsizetype n = hasCategories() ? categoryCount_ : -1;
        // Category boundaries, the plot's two edges among them.
        for (qsizetype i = 0; i <= n; ++i) {
            const double at = categoryPos(double(i) - 0.5);
            if (horizontal_)
                painter.drawLine(QPointF(plot_.left(), at), QPointF(plot_.right(), at));
            else
                painter.drawLine(QPointF(at, plot_.top()), QPointF(at, plot_.bottom()));
        }
        for (int i = 0; i < valueScale_.ticks; ++i) {
            const double at = tickPos(i);
            if (horizontal_)
                painter.drawLine(QPointF(at, plot_.top()), QPointF(at, plot_.bottom()));
            else
                painter.drawLine(QPointF(plot_.left(), at), QPointF(plot_.right(), at));
        }
    }

    double tickPos(int i) const {
        const double share = double(i) / double(valueScale_.ticks - 1);
        return horizontal_ ? plot_.left() + share * plot_.width() : plot_.bottom() - share * plot_.height();
    }

    void drawAxes(QPainter& painter) const {
        painter.setPen(QPen(kAxisColor, 1));
        const double axisX = leftAxis_.right();
        const double axisY = bottomAxis_.top();
        if (!horizontal_ || hasCategories())
            painter.drawLine(QPointF(axisX, plot_.top()), QPointF(axisX, plot_.bottom()));
        if (horizontal_ || hasCategories())
            painter.drawLine(QPointF(plot_.left(), axisY), QPointF(plot_.right(), axisY));
        if (horizontal_) {
            drawLeftLabels(painter, categoryTicks(), categoryLabels_, true);
            drawBottomLabels(painter, valueTicks(), valueLabels_, false);
        } else {
            drawLeftLabels(painter, valueTicks(), valueLabels_, false);
            drawBottomLabels(painter, categoryTicks(), categoryLabels_, true);
        }
        const QString& verticalTitle = horizontal_ ? chart_.categoryAxisTitle : chart_.valueAxisTitle;
        const QString& horizontalTitle = horizontal_ ? chart_.valueAxisTitle : chart_.categoryAxisTitle;
        if (!verticalTitle.isEmpty()) {
            const QSizeF box = titles_.box(verticalTitle);
            painter.save();
            painter.translate(leftAxis_.left() + kTitlePadding + box.height() / 2, plot_.center().y());
            painter.rotate(-90);
            titles_.drawInBox(painter, QPointF(-box.width() / 2, -box.height() / 2), verticalTitle,
                              kTextColor);
            painter.restore();
        }
        if (!horizontalTitle.isEmpty()) {
            const QSizeF box = titles_.box(horizontalTitle);
            titles_.drawInBox(painter,
                              QPointF(plot_.center().x() - box.width() / 2,
                                      bottomAxis_.bottom() - box.height() - kTitlePadding),
                              horizontalTitle, kTextColor);
        }
    }

    // Places of the ticks along the axis: the value ticks, or the category boundaries (labels between).
    QList<double> valueTicks() const {
        QList<double> at;
        for (int i = 0; i < valueScale_.ticks; ++i)
            at.append(tickPos(i));
        return at;
    }
    QList<double> categoryTicks() const {
        QList<double> at;
        for (qsizetype i = 0; hasCategories() && i <= categoryCount_; ++i)
            at.append(categoryPos(double(i) - 0.5));
        return at;
    }

    // The vertical axis's ticks and labels, right-aligned beside it from the bottom up; a label that would
    // overlap the one below it is left out.
    void drawLeftLabels(QPainter& painter, const QList<double>& ticks, const QStringList& texts,
                        bool between) const {
        painter.setPen(QPen(kAxisColor, 1));
        for (double y : ticks)
            painter.drawLine(QPointF(leftAxis_.right() - kLabelPadding, y), QPointF(leftAxis_.right(), y));
        double lowestTop = std::numeric_limits<double>::max();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (between && i + 1 >= ticks.size()) break;
            const QSizeF box = labels_.box(texts[i]);
            const double y = between ? (ticks[i] + ticks[i + 1]) / 2 : ticks[i];
            const QPoint at =
                QPointF(leftAxis_.right() - box.width() - kLabelPadding, y - box.height() / 2).toPoint();
            if (at.y() + box.height() > lowestTop) continue;
            lowestTop = at.y();
            labels_.drawInBox(painter, at, texts[i], kTextColor);
        }
    }

    void drawBottomLabels(QPainter& painter, const QList<double>& ticks, const QStringList& texts,
                          bool between) const {
        painter.setPen(QPen(kAxisColor, 1));
        for (double x : ticks)
            painter.drawLine(QPointF(x, bottomAxis_.top()), QPointF(x, bottomAxis_.top() + kLabelPadding));
        double rightmost = std::numeric_limits<double>::lowest();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (between && i + 1 >= ticks.size()) break;
            const QSizeF box = labels_.box(texts[i]);
            const double x = between ? (ticks[i] + ticks[i + 1]) / 2 : ticks[i];
            const QPoint at = QPointF(x - box.width() / 2, bottomAxis_.top() + kLabelPadding).toPoint();
            // Value ticks' texts that would run into the one before are left out, as beside the vertical axis.
            if (!between && at.x() < rightmost) continue;
            rightmost = at.x() + box.width();
            labels_.drawInBox(painter, at, texts[i], kTextColor);
        }
    }

    // --- series ----------------------------------------------------------------------------------------

    void layOutColumns() {
        const int n = int(chart_.series.size());
        for (int i = 0; i < n; ++i) {
            const ChartSeries& s = chart_.series[i];
            for (qsizetype x = 0; x < values_.categoryCount(); ++x) {
                const auto v = values_.plotted(s, x);
                if (!v) continue; // a gap draws no column and no label
                const double from = double(x) - kBarWidth / 2 + double(i) * kBarWidth / n;
                const double to = double(x) - kBarWidth / 2 + double(i + 1) * kBarWidth / n;
                const QRectF rect = QRectF(point(from, *v), point(to, 0)).normalized();
                columns_.append(Column{i, rect, *v >= 0});
                shapes_.append(SeriesShape{i, rect, std::nullopt, false, chart_.dataLabels ? labelRequests_.size() : -1});
                if (!chart_.dataLabels) continue;
                const double end = valuePos(*v);
                const QRectF anchor = horizontal_ ? QRectF(end, rect.top(), 0, rect.height())
                                                  : QRectF(rect.left(), end, rect.width(), 0);
                const LabelMark mark{i, int(x), *v, ChartValues::labelText(s, x), rect, anchor};
                const QPointF p = point((from + to) / 2, *v);
                const double width = dataLabels_.advance(mark.text);
                const bool up = isUp(*v);
                const LabelPlace past = horizontal_ ? levelPlace(width, p, up ? Side::Right : Side::Left, 4)
                                                    : levelPlace(width, p, up ? Side::Above : Side::Below, up ? 5 : 3);
                askLabel(mark, p, width, Turn::Peak, past.box);
            }
        }
    }

    // Lines through the points, split at gaps, with a round marker on every point.
    void layOutLines() {
        const double markerRadius = this->markerRadius();
        for (int i = 0; i < chart_.series.size(); ++i) {
            const ChartSeries& s = chart_.series[i];
            QPolygonF run;
            const auto flush = [&] {
                for (qsizetype k = 1; k < run.size(); ++k) {
                    const QLineF segment(run[k - 1], run[k]);
                    shapes_.append(SeriesShape{i, QRectF(segment.p1(), segment.p2()).normalized(), segment, true});
                }
                if (!run.isEmpty()) runs_.append({i, run});
                run.clear();
            };
            for (qsizetype x = 0; x < values_.categoryCount(); ++x) {
                const auto v = values_.plotted(s, x);
                if (!v) {
                    flush();
                    continue;
                }
                const QPointF p = point(double(x), *v);
                run.append(p);
                const QRectF marker(p.x() - markerRadius, p.y() - markerRadius, 2 * markerRadius, 2 * markerRadius);
                shapes_.append(SeriesShape{i, marker, std::nullopt, true});
                if (!chart_.dataLabels) continue;
                const LabelMark mark{i, int(x), *v, ChartValues::labelText(s, x), marker, QRectF(p, p)};
                const double width = dataLabels_.advance(mark.text);
                const double clear = markerRadius + 2;
                const LabelPlace past = levelPlace(width, p, isUp(*v) ? Side::Above : Side::Below, clear);
                askLabel(mark, p, width, turnOf(*v, values_.plotted(s, x - 1), values_.plotted(s, x + 1)), past.box);
            }
            flush();
        }
    }

    double markerRadius() const { return 7 * scale_; }

    void drawColumns(QPainter& painter) const {
        for (const Column& c : columns_) {
            // A hollow column's shaped body is shaded white.
            const QColor shading = lookOf(c.series).hollow ? QColor(Qt::white) : colorOf(c.series);
            const ColumnLook look{brushOf(c.series), columnPen(c.series), shading};
            drawColumn(painter, c.rect, c.positive, horizontal_ ? ColumnShape::Box : shape_, look);
        }
    }

    void drawLines(QPainter& painter) const {
        const double markerRadius = this->markerRadius();
        for (const auto& [series, run] : runs_) {
            const QColor color = colorOf(series);
            if (run.size() > 1) {
                // Separate segments rather than one polyline: the raster engine draws wide straight
                // segments directly instead of stroking an outline. The markers cover the joints.
                QList<QLineF> segments;
                for (qsizetype k = 1; k < run.size(); ++k)
                    segments.append(QLineF(run[k - 1], run[k]));
                painter.setPen(QPen(color, 2.5 * scale_));
                painter.setBrush(Qt::NoBrush);
                painter.drawLines(segments);
            }
            for (const QPointF& p : run)
                drawMarker(painter, lookOf(series), p, markerRadius, QPen(Qt::NoPen), 2 * scale_);
        }
    }

    // A marker of the look about the point: filled with its colour and outlined by the pen, or, hollow,
    // white within an outline of its colour as wide as given, which stays within the radius.
    static void drawMarker(QPainter& painter, const SeriesLook& look, const QPointF& p, double radius,
                           const QPen& solidPen, double hollowWidth) {
        if (look.hollow) {
            painter.setPen(QPen(look.color, hollowWidth));
            painter.setBrush(Qt::white);
            radius -= hollowWidth / 2;
        } else {
            painter.setPen(solidPen);
            painter.setBrush(look.color);
        }
        if (look.marker == MarkerShape::Circle)
            painter.drawEllipse(p, radius, radius);
        else
            painter.drawPath(markerPath(look.marker, p, radius));
    }

    // --- data labels -----------------------------------------------------------------------------------

    // A label `w` wide and a line high beside the point: centred 5 pixels above it or `gap` below it, or
    // `gap` to its right or left. It is drawn in a band as wide as the chart, as it always was, so a label
    // that keeps its place keeps its pixels; its box is the band's rows that hold ink.
    LabelPlace levelPlace(double w, const QPointF& p, Side side, double gap) const {
        const double h = dataLabels_.lineHeight();
        const double reach = size_.width(); // wider than any label
        const auto place = [&](double left, double top, const QRectF& band, Qt::Alignment alignment) {
            LabelPlace level;
            level.box = QRectF(left, top + labelInk_.first, w, labelInk_.second - labelInk_.first);
            level.drawRect = band;
            level.alignment = int(alignment | Qt::AlignTop);
            return level;
        };
        switch (side) {
        case Side::Above: {
            const double top = p.y() - gap - h;
            return place(p.x() - w / 2, top, QRectF(p.x() - reach, top, 2 * reach, h), Qt::AlignHCenter);
        }
        case Side::Below:
            return place(p.x() - w / 2, p.y() + gap, QRectF(p.x() - reach, p.y() + gap, 2 * reach, h),
                         Qt::AlignHCenter);
        case Side::Right:
            return place(p.x() + gap, p.y() - h / 2, QRectF(p.x() + gap, p.y() - h / 2, reach, h), Qt::AlignLeft);
        case Side::Left:
            break;
        }
        return place(p.x() - gap - w, p.y() - h / 2, QRectF(p.x() - gap - reach, p.y() - h / 2, reach, h),
                     Qt::AlignRight);
    }

    // A label `w` long turned to read upward, its ink centred on the point's column, above or below the
    // point.
    LabelPlace rotatedPlace(double w, const QPointF& p, Side side, double gap) const {
        const double h = dataLabels_.lineHeight();
        const double inkWidth = labelInk_.second - labelInk_.first;
        const double left = p.x() - inkWidth / 2; // the ink's left edge
        const double bottom = side == Side::Above ? p.y() - gap : p.y() + gap + w;
        LabelPlace place;
        place.box = QRectF(left, bottom - w, inkWidth, w);
        place.drawRect = QRectF(0, 0, w, h);
        place.alignment = Qt::AlignLeft | Qt::AlignTop;
        place.rotated = true;
        // Turned, the band's top edge runs up the left: the ink starts labelInk_.first right of it.
        place.origin = QPointF(left - labelInk_.first, bottom);
        return place;
    }

    // The places of a column's label in each arrangement: past the column's end on its value's side, 5
    // pixels above a positive one, 3 below a negative one (4 beside a bar); moved in where it would run past
    // the plot's side, as long as it stays over its point; where that does not fit, on the column's end if
    // the column holds it, or, where it runs past the column's sides, leaning to either side with its edge on
    // the column's; beside a bar, also leaning so or just off it, clear of a neighbour's end. In a column
    // chart the labels may also stand upright (on a wide column also leaning), which narrow neighbouring
    // columns need: all that fit so (and the others level), or level where they fit and upright where only
    // that fits.
    QList<QList<LabelPlace>> columnLabelPlaces(const LabelMark& mark, const QPointF& p, double width) const {
        const QRectF& rect = mark.body;
        const bool up = isUp(mark.value);
        const auto onColumn = [&](LabelPlace place) {
            place.inside = true;
            return place;
        };
        const bool fillable = horizontal_ || shape_ == ColumnShape::Box || shape_ == ColumnShape::Cylinder;
        const QRectF inner = rect.adjusted(1, 1, -1, -1);
        QList<LabelPlace> level, upright;
        if (horizontal_) {
            level = {levelPlace(width, p, up ? Side::Right : Side::Left, 4),
                     onColumn(levelPlace(width, p, up ? Side::Left : Side::Right, 4))};
        } else {
            level = {levelPlace(width, p, up ? Side::Above : Side::Below, up ? 5 : 3),
                     onColumn(levelPlace(width, p, up ? Side::Below : Side::Above, 3))};
            upright = {rotatedPlace(width, p, up ? Side::Above : Side::Below, up ? 5 : 3),
                       onColumn(rotatedPlace(width, p, up ? Side::Below : Side::Above, 3))};
        }
        const auto keepFitting = [&](QList<LabelPlace>& places) {
            places.removeIf([&](const LabelPlace& place) {
                return place.inside && (!fillable || !inner.contains(place.box));
            });
        };
        keepFitting(level);
        keepFitting(upright);
        const auto moved = [](LabelPlace place, double dx, double dy) {
            place.box.translate(dx, dy);
            if (place.rotated)
                place.origin += QPointF(dx, dy);
            else
                place.drawRect.translate(dx, dy);
            return place;
        };
        // The place leaning to either side of the column, its edge on the column's.
        const auto leaning = [&](const LabelPlace& place) {
            return QList<LabelPlace>{moved(place, rect.right() - place.box.right(), 0),
                                     moved(place, rect.left() - place.box.left(), 0)};
        };
        const LabelPlace past = level.front();
        const QRectF area = labelRules().area;
        const double half = past.box.width() / 2;
        LabelPlace movedIn = past; // over its point, within the plot's sides
        if (const double in = area.left() - past.box.left(); in > 0 && in < half)
            movedIn = moved(past, in, 0);
        else if (const double out = past.box.right() - area.right(); out > 0 && out < half)
            movedIn = moved(past, -out, 0);
        if (movedIn.box != past.box) level.insert(1, movedIn);
        if (horizontal_) {
            level += {moved(past, 0, rect.top() - past.box.top()), moved(past, 0, rect.bottom() - past.box.bottom()),
                      moved(past, 0, rect.top() - past.box.bottom()), moved(past, 0, rect.bottom() - past.box.top())};
        } else {
            if (past.box.width() > rect.width()) level += leaning(past);
            if (!upright.isEmpty() && !upright.front().inside && upright.front().box.width() < rect.width())
                upright += leaning(upright.front());
            // Further past the end, a line at a time, also leaning, where a neighbour's wide label stands at
            // the first.
            const double step = (past.box.height() + kLabelGap) * (up ? -1 : 1);
            for (int k = 1; k <= 2; ++k) {
                level.append(moved(movedIn, 0, k * step));
                if (past.box.width() > rect.width()) level += leaning(moved(past, 0, k * step));
            }
        }
        if (horizontal_) return {level};
        return {level, upright + level, level + upright};
    }

    // Whether a point of a line is a peak (no neighbour higher), a dip (no neighbour lower) or neither; a
    // point without neighbours counts as a peak.
    enum class Turn { Peak, Dip, Slope };
    static Turn turnOf(double v, std::optional<double> before, std::optional<double> after) {
        const bool higherNeighbour = (before && *before > v) || (after && *after > v);
        const bool lowerNeighbour = (before && *before < v) || (after && *after < v);
        if (!higherNeighbour) return Turn::Peak;
        if (!lowerNeighbour) return Turn::Dip;
        return Turn::Slope;
    }

    // A level label `w` wide whose ink's corner nearest the point lies `gap` from it on both axes, toward the
    // side.
    LabelPlace cornerPlace(double w, const QPointF& p, bool above, bool right, double gap) const {
        const double h = dataLabels_.lineHeight();
        const double left = right ? p.x() + gap : p.x() - gap - w;
        const double top = above ? p.y() - gap - labelInk_.second : p.y() + gap - labelInk_.first;
        LabelPlace place;
        place.box = QRectF(left, top + labelInk_.first, w, labelInk_.second - labelInk_.first);
        place.drawRect = QRectF(left, top, w + size_.width(), h);
        place.alignment = int(Qt::AlignLeft | Qt::AlignTop);
        return place;
    }

    // The places of a point's label, clear of its marker: above a peak, below a dip, above or below a point on a slope;
    // where the line or another label is in the way, to a corner beside the point, right or left of it,
    // above or below leaning to a side, or further above or below, centred or leaning.
    QList<QList<LabelPlace>> pointLabelPlaces(const LabelMark& mark, const QPointF& p, double width, Turn turn) const {
        const double clear = markerRadius() + 2;
        const LabelPlace above = levelPlace(width, p, Side::Above, clear);
        const LabelPlace below = levelPlace(width, p, Side::Below, clear);
        const double corner = clear; // off the marker's square
        QList<LabelPlace> places =
            turn == Turn::Dip ? QList<LabelPlace>{below, above} : QList<LabelPlace>{above, below};
        const bool up = turn != Turn::Dip;
        places += {cornerPlace(width, p, up, true, corner), cornerPlace(width, p, up, false, corner),
                   cornerPlace(width, p, !up, true, corner), cornerPlace(width, p, !up, false, corner)};
        // Beside the marker, moved along the value axis into the area and onto its value's side as far as
        // it stays beside the marker.
        const LabelRules rules = labelRules();
        const double reach = mark.body.height() / 2;
        for (Side side : {Side::Right, Side::Left}) {
            LabelPlace beside = levelPlace(width, p, side, clear);
            places.append(beside);
            double low = rules.area.top(), high = rules.area.bottom(); // where the box's edges may go
            if (mark.value > 0) high = std::min(high, rules.zero);
            if (mark.value < 0) low = std::max(low, rules.zero);
            const double shift = beside.box.top() < low ? low - beside.box.top()
                                 : beside.box.bottom() > high ? high - beside.box.bottom() : 0;
            if (shift == 0 || std::abs(shift) >= reach + beside.box.height() / 2) continue;
            beside.box.translate(0, shift);
            beside.drawRect.translate(0, shift);
            places.append(beside);
        }
        // Above and below leaning to either side, the label's edge on the marker's.
        const auto leaning = [&](const LabelPlace& place) {
            QList<LabelPlace> out;
            for (double edge : {mark.body.left() - place.box.left(), mark.body.right() - place.box.right()}) {
                LabelPlace leaning = place;
                leaning.box.translate(edge, 0);
                leaning.drawRect.translate(edge, 0);
                out.append(leaning);
            }
            return out;
        };
        places += leaning(places[0]) + leaning(places[1]);
        // Further above and below, a line at a time, up to three, and so leaning.
        const double step = above.box.height() + kLabelGap;
        for (int k = 1; k <= 3; ++k)
            for (Side side : {up ? Side::Above : Side::Below, up ? Side::Below : Side::Above}) {
                const LabelPlace further = levelPlace(width, p, side, clear + k * step);
                places += QList<LabelPlace>{further} + leaning(further);
            }
        return {places};
    }

    // A label asked for, its places laid out when the labels are placed: its mark, its point, its width and
    // the place past its mark on its value's side, which the value axis makes room for.
    void askLabel(const LabelMark& mark, const QPointF& p, double width, Turn turn, const QRectF& outward) {
        labelRequests_.append(LabelRequest{mark, {}});
        asked_.append({p, width, turn});
        outward_.append(outward);
    }

    // Labels stand within the plot, off the gridlines at the value axis's ends; a chart of one or two units
    // labels every point.
    LabelRules labelRules() const {
        LabelRules rules;
        rules.area = horizontal_ ? plot_.adjusted(kLabelGap, 0, -kLabelGap, 0) : plot_.adjusted(0, kLabelGap, 0, -kLabelGap);
        rules.zero = valuePos(0);
        rules.horizontal = horizontal_;
        rules.everyPoint = chart_.series.size() <= 2;
        return rules;
    }

    void placeDataLabels() {
        for (qsizetype i = 0; i < labelRequests_.size(); ++i) {
            LabelRequest& request = labelRequests_[i];
            const Asked& a = asked_[i];
            request.arrangements = line_ ? pointLabelPlaces(request.mark, a.point, a.width, a.turn)
                                         : columnLabelPlaces(request.mark, a.point, a.width);
        }
        labelPlaces_ = placeLabels(labelRequests_, shapes_, labelRules(), &beyondArea_);
    }

    // A line series' key is its marker, outlined thin and black (a hollow one in its colour); a column
    // series' key is a square of its fill.
    void drawLegend(QPainter& painter) const {
        legend_.draw(
            painter, legendRect_,
            [this](QPainter& p, int i, const QRectF& key) {
                if (line_) {
                    drawMarker(p, lookOf(i), key.center(), key.width() / 2 + 1, QPen(Qt::black, 0),
                               1.5 * scale_);
                    return;
                }
                p.setPen(columnPen(i));
                p.setBrush(brushOf(i));
                p.drawRect(key);
            },
            kTextColor);
    }

    // Data labels over everything, each laid out once within its band; a label on a dark column is white.
    void drawDataLabels(QPainter& painter) const {
        painter.setFont(dataLabels_.font());
        for (qsizetype i = 0; i < labelPlaces_.size(); ++i) {
            if (!labelPlaces_[i]) continue;
            const LabelPlace& place = *labelPlaces_[i];
            const QColor fill = colorOf(labelRequests_[i].mark.series);
            const bool dark = 0.299 * fill.red() + 0.587 * fill.green() + 0.114 * fill.blue() < 140;
            painter.setPen(place.inside && dark ? QColor(Qt::white) : kDataLabelColor);
            if (place.rotated) {
                painter.save();
                painter.translate(place.origin);
                painter.rotate(-90);
                painter.drawText(place.drawRect, place.alignment, labelRequests_[i].mark.text);
                painter.restore();
            } else {
                painter.drawText(place.drawRect, place.alignment, labelRequests_[i].mark.text);
            }
        }
    }

    const ChartDefinition& chart_;
    ChartValues values_;
    QSize size_;
    bool horizontal_;
    bool line_;
    ColumnShape shape_;
    double scale_;
    ChartText labels_, titles_, dataLabels_;
    std::pair<double, double> labelInk_; // the rows of a data label's line that hold ink
    ChartLegend legend_;
    QSize picture_; // the frame grown by the legend's rows past its first
    QList<SeriesLook> looks_;
    ValueScale valueScale_;
    qsizetype categoryCount_ = 1;
    QStringList categoryLabels_, valueLabels_;
    QRectF plot_, leftAxis_, bottomAxis_, legendRect_;
    QList<Column> columns_;
    QList<std::pair<int, QPolygonF>> runs_; // the unbroken runs of each line series
    QList<SeriesShape> shapes_;
    QList<LabelRequest> labelRequests_;
    struct Asked {
        QPointF point;
        double width;
        Turn turn;
    };
    QList<Asked> asked_;
    QList<QRectF> outward_; // each label's level place past its mark on its value's side
    bool zeroUp_ = true;    // a zero's label goes up: the chart has positive values or none below zero
    QList<std::optional<LabelPlace>> labelPlaces_;
    QList<QList<QRectF>> beyondArea_; // the places of each label left out that only the area keeps out
};

} // namespace

void paintAxisChart(const ChartDefinition& chart, QImage& canvas, const QSize& frame) {
    AxisChart(chart, frame).paint(canvas);
}

QSize axisChartPictureSize(const ChartDefinition& chart, const QSize& frame) {
    ChartLegend legend = chartLegend(chart, chartScale(frame));
    return grownFrame(frame, legend);
}

AxisChartLayout layOutAxisChart(const ChartDefinition& chart, const QSize& frame) {
    return AxisChart(chart, frame).result();
}
