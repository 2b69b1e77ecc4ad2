#include "office/ChartPainter.h"

#include "office/ChartColumns.h"
#include "office/ChartLabelPlaces.h"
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

// How many times the value axis is widened for its labels at most. A round lays the axis out anew on bounds
// that meet every reach it measured, but the new scale's rounded ticks and the labels' new places may ask
// for more: of the label rules' 3,300 generated charts, one in four takes a second round and none that
// settles takes more than four. The bound stops a chart whose labels lack room across the value axis, not
// along it, from widening on.
constexpr int kMostWidenings = 8;

class AxisChart {
  public:
    AxisChart(const ChartDefinition& chart, const QSize& frame)
        : chart_(chart), values_(chart), size_(frame), line_(chart.effectiveType() == ChartType::LineMarkers),
          shape_(columnShapeOf(chart.effectiveType())), scale_(chartScale(frame)),
          labels_(chartFont(12, scale_)), titles_(chartFont(13, scale_)), dataLabels_(chartFont(11, scale_)),
          labelInk_(dataLabels_.inkRows(QStringLiteral("-0123456789,.%"))),
          out_(chartLegend(chart, scale_)) {
        out_.horizontal = chart.effectiveType() == ChartType::BarClustered;
        out_.categoryAxis = !chart.categories.isEmpty();
        out_.markerRadius = markerRadius();
        double low = 0, high = 0;
        values_.bounds(low, high);
        zeroUp_ = high > 0 || low == 0;
        out_.categoryCount = std::max<qsizetype>(1, values_.categoryCount());
        layOut(ValueScale::enclosing(low, high));
        if (chart_.dataLabels)
            widenForLabels(low, high);
        else
            placeDataLabels();
    }

    // The layout, with every mark and where its label went.
    AxisChartLayout result() && {
        for (const LabelRequest& request : labelRequests_)
            out_.marks.append(request.mark);
        out_.places = labelPlaces_;
        return std::move(out_);
    }

  private:
    // --- layout ---------------------------------------------------------------------------------------

    QSize pictureSize() const { return picture_; }

    qsizetype shownLabels() const {
        return std::count_if(labelPlaces_.begin(), labelPlaces_.end(), [](const auto& p) { return p.has_value(); });
    }

    // The value axis widened from the data's bounds until its labels have their room along it, and the
    // labels placed: past every period's largest and smallest value by the label past its mark and, where
    // the chart's sharing widens for a label left out, as far as the least of its places that only the area
    // keeps out needs (once the labels are placed). Where widening shows no more labels (they lack room
    // across the value axis, or on both sides of zero at once), the least widened scale that shows the most
    // is kept.
    void widenForLabels(double low, double high) {
        const bool forLeftOut = labelRules().sharing.widenForLeftOut;
        bool placed = false;
        std::optional<std::pair<ValueScale, qsizetype>> best;
        for (int widened = 0; widened < kMostWidenings; ++widened) {
            auto [lowSide, highSide] = labelReach(outwardRoom());
            if (lowSide <= 0 && highSide <= 0 && forLeftOut) {
                placeDataLabels();
                placed = true;
                if (!best || shownLabels() > best->second) best.emplace(out_.scale, shownLabels());
                std::tie(lowSide, highSide) = labelReach(beyondArea_);
            }
            if (lowSide <= 0 && highSide <= 0) break;
            const double length = out_.horizontal ? out_.plot.width() : out_.plot.height();
            if (length <= 0) break;
            const double perPixel = (out_.scale.high - out_.scale.low) / length;
            if (lowSide > 0) low = std::min(low, out_.scale.low - lowSide * perPixel);
            if (highSide > 0) high = std::max(high, out_.scale.high + highSide * perPixel);
            layOut(ValueScale::enclosing(low, high));
            placed = false;
        }
        if (!placed) placeDataLabels();
        if (best && shownLabels() < best->second) {
            layOut(best->first);
            placeDataLabels();
        }
    }

    // The room each label asks of the value axis before the labels are placed: a period's largest or
    // smallest value, the place past its mark on its value's side.
    QList<QList<QRectF>> outwardRoom() const {
        const QList<bool> ends = periodEnds(labelRequests_);
        const LabelFrame frame = labelFrame();
        QList<QList<QRectF>> room(labelRequests_.size());
        for (qsizetype i = 0; i < labelRequests_.size(); ++i)
            if (ends[i]) room[i].append(outwardPlace(markKind(), spots_[i], frame).box);
        return room;
    }

    void layOut(const ValueScale& scale) {
        out_.scale = scale;
        out_.columns.clear();
        out_.runs.clear();
        shapes_.clear();
        labelRequests_.clear();
        spots_.clear();
        layout();
        out_.axisTexts = axisTexts();
        axisInk_.clear();
        for (const AxisText& text : out_.axisTexts)
            axisInk_.append(labels_.inkInBox(text.at, text.text));
        if (line_)
            layOutLines();
        else
            layOutColumns();
        labelPlaces_.clear();
        beyondArea_.clear();
    }

    // How far past the labels' area along the value axis the labels need to reach, on the low values' side
    // and on the high values' side, for the boxes each asks room for: as far as the least of a label's
    // boxes that runs past the area's end on its value's side.
    std::pair<double, double> labelReach(const QList<QList<QRectF>>& room) const {
        const QRectF& area = labelRules().area;
        double lowSide = 0, highSide = 0;
        // How far a box runs past the area's end on its value's side (negative within it).
        const auto past = [&](const QRectF& b, bool up) {
            if (out_.horizontal) return up ? b.right() - area.right() : area.left() - b.left();
            return up ? area.top() - b.top() : b.bottom() - area.bottom();
        };
        for (qsizetype i = 0; i < labelRequests_.size(); ++i) {
            const bool up = isUp(labelRequests_[i].mark.value);
            double need = std::numeric_limits<double>::max();
            for (const QRectF& box : room[i])
                if (const double beyond = past(box, up); beyond > 0) need = std::min(need, beyond);
            if (need == std::numeric_limits<double>::max()) continue;
            (up ? highSide : lowSide) = std::max(up ? highSide : lowSide, need + kReachSlack);
        }
        return {lowSide, highSide};
    }

    // Whether a value's label goes past its mark upward (rightward in a bar chart): a positive value's, and a
    // zero's unless the chart has no positive value.
    bool isUp(double v) const { return v > 0 || (v == 0 && zeroUp_); }

    QStringList valueLabels() const {
        QStringList list;
        for (int i = 0; i < out_.scale.ticks; ++i)
            list.append(out_.scale.label(i, values_.percent()));
        return list;
    }

    double widest(const QStringList& texts) const {
        double w = 0;
        for (const QString& t : texts)
            w = std::max(w, labels_.box(t).width());
        return w;
    }

    void layout() {
        picture_ = grownFrame(size_, out_.legend);
        const double legendHeight = out_.legend.height(size_.width() - 2 * kOuterMargin);
        QRectF content = QRectF(QPointF(0, 0), QSizeF(pictureSize()))
                             .adjusted(kOuterMargin, kOuterMargin, -kOuterMargin, -kOuterMargin);
        out_.legendRect = QRectF(content.left(), content.bottom() - legendHeight, content.width(), legendHeight);
        content.setBottom(content.bottom() - legendHeight);

        categoryLabels_ = chart_.categories;
        valueLabels_ = valueLabels();
        const QString& verticalTitle = out_.horizontal ? chart_.categoryAxisTitle : chart_.valueAxisTitle;
        const QString& horizontalTitle = out_.horizontal ? chart_.valueAxisTitle : chart_.categoryAxisTitle;
        const double titleHeight = titles_.box(QString()).height();
        const double labelHeight = labels_.box(QString()).height();
        const double verticalTitleBlock = verticalTitle.isEmpty() ? 0 : titleHeight + 2 * kTitlePadding;
        const double horizontalTitleBlock = horizontalTitle.isEmpty() ? 0 : titleHeight + 2 * kTitlePadding;
        const double ellipsisWidth = labels_.box(kChartEllipsis).width();

        // Preferred and least sizes of the two axes; the height of the vertical one and the width of the
        // horizontal one are how far their end labels reach past the plot.
        double left = 0, leftReach = 0, leftLeastReach = 0, bottom = 0, bottomReach = 0, bottomLeastReach = 0;
        if (out_.horizontal) {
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
        out_.plot = content.adjusted(std::max(left, leastWidth / 2), std::max(top, leastHeight / 2),
                                 -std::max(right, leastWidth / 2), -std::max(bottom, leastHeight / 2));
        // The axes' own rectangles, in whole pixels as the scene places them.
        out_.leftAxis = QRectF(int(out_.plot.left() - left), int(content.top()), int(left), int(content.bottom()));
        out_.bottomAxis = QRectF(int(content.left()), int(out_.plot.bottom()), int(content.width()), int(bottom));
    }

    // --- axes ------------------------------------------------------------------------------------------

    // The vertical axis's labels, right-aligned beside it from the bottom up; a label that would overlap the
    // one below it is left out.
    QList<AxisText> leftTexts(const QList<double>& ticks, const QStringList& texts, bool between) const {
        QList<AxisText> out;
        double lowestTop = std::numeric_limits<double>::max();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (between && i + 1 >= ticks.size()) break;
            const QSizeF box = labels_.box(texts[i]);
            const double y = between ? (ticks[i] + ticks[i + 1]) / 2 : ticks[i];
            const QPoint at =
                QPointF(out_.leftAxis.right() - box.width() - kLabelPadding, y - box.height() / 2).toPoint();
            if (at.y() + box.height() > lowestTop) continue;
            lowestTop = at.y();
            out.append({at, texts[i]});
        }
        return out;
    }

    // The horizontal axis's labels, centred below it; value ticks' texts that would run into the one before
    // are left out, as beside the vertical axis.
    QList<AxisText> bottomTexts(const QList<double>& ticks, const QStringList& texts, bool between) const {
        QList<AxisText> out;
        double rightmost = std::numeric_limits<double>::lowest();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (between && i + 1 >= ticks.size()) break;
            const QSizeF box = labels_.box(texts[i]);
            const double x = between ? (ticks[i] + ticks[i + 1]) / 2 : ticks[i];
            const QPoint at = QPointF(x - box.width() / 2, out_.bottomAxis.top() + kLabelPadding).toPoint();
            if (!between && at.x() < rightmost) continue;
            rightmost = at.x() + box.width();
            out.append({at, texts[i]});
        }
        return out;
    }

    // Both axes' texts: the value ticks' and the categories'.
    QList<AxisText> axisTexts() const {
        if (out_.horizontal)
            return leftTexts(out_.categoryTicks(), categoryLabels_, true) +
                   bottomTexts(out_.valueTicks(), valueLabels_, false);
        return leftTexts(out_.valueTicks(), valueLabels_, false) +
               bottomTexts(out_.categoryTicks(), categoryLabels_, true);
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
                const QRectF rect = QRectF(out_.point(from, *v), out_.point(to, 0)).normalized();
                out_.columns.append(DrawnColumn{i, rect, *v >= 0});
                shapes_.append(SeriesShape{i, rect, std::nullopt, false, chart_.dataLabels ? labelRequests_.size() : -1});
                if (!chart_.dataLabels) continue;
                const double end = out_.valuePos(*v);
                const QRectF anchor = out_.horizontal ? QRectF(end, rect.top(), 0, rect.height())
                                                  : QRectF(rect.left(), end, rect.width(), 0);
                const LabelMark mark{i, int(x), *v, ChartValues::labelText(s, x), rect, anchor};
                askLabel(mark, out_.point((from + to) / 2, *v), Turn::Peak);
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
                if (!run.isEmpty()) out_.runs.append({i, run});
                run.clear();
            };
            for (qsizetype x = 0; x < values_.categoryCount(); ++x) {
                const auto v = values_.plotted(s, x);
                if (!v) {
                    flush();
                    continue;
                }
                const QPointF p = out_.point(double(x), *v);
                run.append(p);
                const QRectF marker(p.x() - markerRadius, p.y() - markerRadius, 2 * markerRadius, 2 * markerRadius);
                shapes_.append(SeriesShape{i, marker, std::nullopt, true});
                if (!chart_.dataLabels) continue;
                const LabelMark mark{i, int(x), *v, ChartValues::labelText(s, x), marker, QRectF(p, p)};
                askLabel(mark, p, turnOf(*v, values_.plotted(s, x - 1), values_.plotted(s, x + 1)));
            }
            flush();
        }
    }

    double markerRadius() const { return 7 * scale_; }

    // --- data labels -----------------------------------------------------------------------------------

    // Whether a point of a line is a peak (no neighbour higher), a dip (no neighbour lower) or neither; a
    // point without neighbours counts as a peak.
    static Turn turnOf(double v, std::optional<double> before, std::optional<double> after) {
        const bool higherNeighbour = (before && *before > v) || (after && *after > v);
        const bool lowerNeighbour = (before && *before < v) || (after && *after < v);
        if (!higherNeighbour) return Turn::Peak;
        if (!lowerNeighbour) return Turn::Dip;
        return Turn::Slope;
    }

    // A label asked for, its places laid out when the labels are placed: its mark, its point and its line's
    // turn there.
    void askLabel(const LabelMark& mark, const QPointF& p, Turn turn) {
        labelRequests_.append(LabelRequest{mark, {}});
        spots_.append(LabelSpot{mark, p, dataLabels_.advance(mark.text), isUp(mark.value), turn});
    }

    MarkKind markKind() const { return line_ ? MarkKind::Marker : out_.horizontal ? MarkKind::Bar : MarkKind::Column; }

    LabelFrame labelFrame() const {
        const LabelRules rules = labelRules();
        LabelFrame frame;
        frame.lineHeight = dataLabels_.lineHeight();
        frame.ink = labelInk_;
        frame.bandReach = size_.width();
        frame.area = rules.area;
        frame.zero = rules.zero;
        frame.markerRadius = markerRadius();
        frame.columnsHoldLabels = shape_ == ColumnShape::Box || shape_ == ColumnShape::Cylinder;
        return frame;
    }

    // Labels stand within the plot, off the gridlines at the value axis's ends, sharing the room as a chart
    // of so many series does.
    LabelRules labelRules() const {
        LabelRules rules;
        rules.area = out_.horizontal ? out_.plot.adjusted(kLabelGap, 0, -kLabelGap, 0) : out_.plot.adjusted(0, kLabelGap, 0, -kLabelGap);
        rules.zero = out_.valuePos(0);
        rules.horizontal = out_.horizontal;
        rules.sharing = labelSharingFor(chart_.series.size());
        rules.lineGap = dataLabels_.advance(QStringLiteral("0"));
        rules.axisTexts = axisInk_;
        return rules;
    }

    void placeDataLabels() {
        const LabelFrame frame = labelFrame();
        for (qsizetype i = 0; i < labelRequests_.size(); ++i)
            labelRequests_[i].arrangements = labelPlaces(markKind(), spots_[i], frame);
        labelPlaces_ = placeLabels(labelRequests_, shapes_, labelRules(), &beyondArea_);
    }

    const ChartDefinition& chart_;
    ChartValues values_;
    QSize size_;
    bool line_;
    ColumnShape shape_;
    double scale_;
    ChartText labels_, titles_, dataLabels_;
    std::pair<double, double> labelInk_; // the rows of a data label's line that hold ink
    AxisChartLayout out_; // what the drawing reads, as far as laid out
    QSize picture_; // the frame grown by the legend's rows past its first
    QStringList categoryLabels_, valueLabels_;
    QList<QRectF> axisInk_; // where each of the axes' texts has its ink
    QList<SeriesShape> shapes_;
    QList<LabelRequest> labelRequests_;
    QList<LabelSpot> spots_; // each label's point, width and turn
    bool zeroUp_ = true;    // a zero's label goes up: the chart has positive values or none below zero
    QList<std::optional<LabelPlace>> labelPlaces_;
    QList<QList<QRectF>> beyondArea_; // the places of each label left out that only the area keeps out
};

// Draws a chart from its layout: the plot area, the grid and the axes, the series, the legend, and the data
// labels over everything.
class AxisChartPainting {
  public:
    AxisChartPainting(const ChartDefinition& chart, const AxisChartLayout& layout, double scale)
        : chart_(chart), l_(layout), line_(chart.effectiveType() == ChartType::LineMarkers),
          shape_(columnShapeOf(chart.effectiveType())), scale_(scale), labels_(chartFont(12, scale_)),
          titles_(chartFont(13, scale_)), dataLabels_(chartFont(11, scale_)) {
        for (int i = 0; i < chart.series.size(); ++i)
            looks_.append(seriesLookOf(chart, i));
    }

    void paint(QImage& canvas) const {
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        if (!chart_.transparentPlotArea) painter.fillRect(l_.plot, kPlotAreaFill);
        drawGrid(painter);
        drawAxes(painter);
        if (line_) {
            drawLines(painter); // a marker on the plot's edge is drawn whole
        } else {
            painter.save();
            painter.setClipRect(l_.plot); // a column's outline stops at the axis
            drawColumns(painter);
            painter.restore();
        }
        drawLegend(painter);
        drawDataLabels(painter);
    }

  private:
    const SeriesLook& lookOf(int index) const { return looks_[index]; }

    QColor colorOf(int index) const { return lookOf(index).color; }

    QBrush brushOf(int index) const { return lookFill(lookOf(index), chart_.series[index], l_.horizontal); }

    // A column's outline: a shade of its colour, or the colour itself, thicker, round a hollow column.
    QPen columnPen(int index) const {
        return lookOf(index).hollow ? QPen(colorOf(index), 1.5 * scale_)
                                    : QPen(colorOf(index).darker(130), 0.8);
    }

    void drawGrid(QPainter& painter) const {
        painter.setPen(QPen(kGridColor, 1));
        const qsizetype n = l_.categoryAxis ? l_.categoryCount : -1;
        // Category boundaries, the plot's two edges among them.
        for (qsizetype i = 0; i <= n; ++i) {
            const double at = l_.categoryPos(double(i) - 0.5);
            if (l_.horizontal)
                painter.drawLine(QPointF(l_.plot.left(), at), QPointF(l_.plot.right(), at));
            else
                painter.drawLine(QPointF(at, l_.plot.top()), QPointF(at, l_.plot.bottom()));
        }
        for (int i = 0; i < l_.scale.ticks; ++i) {
            const double at = l_.tickPos(i);
            if (l_.horizontal)
                painter.drawLine(QPointF(at, l_.plot.top()), QPointF(at, l_.plot.bottom()));
            else
                painter.drawLine(QPointF(l_.plot.left(), at), QPointF(l_.plot.right(), at));
        }
    }

    void drawAxes(QPainter& painter) const {
        painter.setPen(QPen(kAxisColor, 1));
        const double axisX = l_.leftAxis.right();
        const double axisY = l_.bottomAxis.top();
        if (!l_.horizontal || l_.categoryAxis)
            painter.drawLine(QPointF(axisX, l_.plot.top()), QPointF(axisX, l_.plot.bottom()));
        if (l_.horizontal || l_.categoryAxis)
            painter.drawLine(QPointF(l_.plot.left(), axisY), QPointF(l_.plot.right(), axisY));
        for (double y : l_.horizontal ? l_.categoryTicks() : l_.valueTicks())
            painter.drawLine(QPointF(l_.leftAxis.right() - kLabelPadding, y), QPointF(l_.leftAxis.right(), y));
        for (double x : l_.horizontal ? l_.valueTicks() : l_.categoryTicks())
            painter.drawLine(QPointF(x, l_.bottomAxis.top()), QPointF(x, l_.bottomAxis.top() + kLabelPadding));
        for (const AxisText& text : l_.axisTexts)
            labels_.drawInBox(painter, text.at, text.text, kTextColor);
        const QString& verticalTitle = l_.horizontal ? chart_.categoryAxisTitle : chart_.valueAxisTitle;
        const QString& horizontalTitle = l_.horizontal ? chart_.valueAxisTitle : chart_.categoryAxisTitle;
        if (!verticalTitle.isEmpty()) {
            const QSizeF box = titles_.box(verticalTitle);
            painter.save();
            painter.translate(l_.leftAxis.left() + kTitlePadding + box.height() / 2, l_.plot.center().y());
            painter.rotate(-90);
            titles_.drawInBox(painter, QPointF(-box.width() / 2, -box.height() / 2), verticalTitle,
                              kTextColor);
            painter.restore();
        }
        if (!horizontalTitle.isEmpty()) {
            const QSizeF box = titles_.box(horizontalTitle);
            titles_.drawInBox(painter,
                              QPointF(l_.plot.center().x() - box.width() / 2,
                                      l_.bottomAxis.bottom() - box.height() - kTitlePadding),
                              horizontalTitle, kTextColor);
        }
    }

    void drawColumns(QPainter& painter) const {
        for (const DrawnColumn& c : l_.columns) {
            // A hollow column's shaped body is shaded white.
            const QColor shading = lookOf(c.series).hollow ? QColor(Qt::white) : colorOf(c.series);
            const ColumnLook look{brushOf(c.series), columnPen(c.series), shading};
            drawColumn(painter, c.rect, c.positive, l_.horizontal ? ColumnShape::Box : shape_, look);
        }
    }

    void drawLines(QPainter& painter) const {
        const double markerRadius = l_.markerRadius;
        for (const auto& [series, run] : l_.runs) {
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

    // A line series' key is its marker, outlined thin and black (a hollow one in its colour); a column
    // series' key is a square of its fill.
    void drawLegend(QPainter& painter) const {
        l_.legend.draw(
            painter, l_.legendRect,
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
        for (qsizetype i = 0; i < l_.places.size(); ++i) {
            if (!l_.places[i]) continue;
            const LabelPlace& place = *l_.places[i];
            const QColor fill = colorOf(l_.marks[i].series);
            const bool dark = 0.299 * fill.red() + 0.587 * fill.green() + 0.114 * fill.blue() < 140;
            painter.setPen(place.inside && dark ? QColor(Qt::white) : kDataLabelColor);
            if (place.rotated) {
                painter.save();
                painter.translate(place.origin);
                painter.rotate(-90);
                painter.drawText(place.drawRect, place.alignment, l_.marks[i].text);
                painter.restore();
            } else {
                painter.drawText(place.drawRect, place.alignment, l_.marks[i].text);
            }
        }
    }

    const ChartDefinition& chart_;
    const AxisChartLayout& l_;
    bool line_;
    ColumnShape shape_;
    double scale_;
    ChartText labels_, titles_, dataLabels_;
    QList<SeriesLook> looks_;
};

} // namespace

void paintAxisChart(const ChartDefinition& chart, QImage& canvas, const QSize& frame) {
    const AxisChartLayout layout = layOutAxisChart(chart, frame);
    AxisChartPainting(chart, layout, chartScale(frame)).paint(canvas);
}

QSize axisChartPictureSize(const ChartDefinition& chart, const QSize& frame) {
    ChartLegend legend = chartLegend(chart, chartScale(frame));
    return grownFrame(frame, legend);
}

AxisChartLayout layOutAxisChart(const ChartDefinition& chart, const QSize& frame) {
    return AxisChart(chart, frame).result();
}

double AxisChartLayout::categoryPos(double x) const {
    const double share = (x + 0.5) / double(categoryCount);
    return horizontal ? plot.bottom() - share * plot.height() : plot.left() + share * plot.width();
}

double AxisChartLayout::valuePos(double v) const {
    const double share = (v - scale.low) / (scale.high - scale.low);
    return horizontal ? plot.left() + share * plot.width() : plot.bottom() - share * plot.height();
}

QPointF AxisChartLayout::point(double category, double value) const {
    return horizontal ? QPointF(valuePos(value), categoryPos(category)) : QPointF(categoryPos(category), valuePos(value));
}

double AxisChartLayout::tickPos(int i) const {
    const double share = double(i) / double(scale.ticks - 1);
    return horizontal ? plot.left() + share * plot.width() : plot.bottom() - share * plot.height();
}

QList<double> AxisChartLayout::valueTicks() const {
    QList<double> at;
    for (int i = 0; i < scale.ticks; ++i)
        at.append(tickPos(i));
    return at;
}

QList<double> AxisChartLayout::categoryTicks() const {
    QList<double> at;
    for (qsizetype i = 0; categoryAxis && i <= categoryCount; ++i)
        at.append(categoryPos(double(i) - 0.5));
    return at;
}
