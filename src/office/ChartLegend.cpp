#include "office/ChartLegend.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kLegendMargin = 9; // around the legend's row
constexpr double kItemMargin = 3;   // around an entry
constexpr double kItemSpace = 4;    // between a marker and its name

// The width to which the widest entries are cut so that the entries' widths add up to less than the space
// available: the longest are shortened first, each down to the next, then all together.
double widthCeiling(QList<double> widths, double available) {
    std::sort(widths.begin(), widths.end(), std::greater<>());
    double rest = 0;
    for (double w : widths)
        rest += w;
    for (qsizetype k = 1; k <= widths.size(); ++k) {
        rest -= widths[k - 1];
        const double ceiling = (available - rest) / double(k) - 1;
        if (k == widths.size() || ceiling >= widths[k]) return std::max(ceiling, 0.0);
    }
    return 0;
}

} // namespace

ChartLegend::ChartLegend(const QStringList& names, const QFont& font)
    : names_(names), text_(font), markerSide_(QFontMetrics(font).height() / 2),
      itemHeight_(std::max(markerSide_, text_.box(QString()).height()) + 2 * kItemMargin) {}

double ChartLegend::height(double contentWidth) {
    const double textLeft = kItemMargin + markerSide_ + kItemSpace + kItemMargin;
    QList<double> widths;
    double total = 0;
    for (const QString& name : names_) {
        widths.append(text_.box(name).width() + textLeft + kItemMargin + 1);
        total += widths.back();
    }
    const double available = contentWidth - 2 * kLegendMargin - kItemMargin * double(names_.size());
    if (!names_.isEmpty() && total >= available) {
        const double ceiling = widthCeiling(widths, available);
        for (double& w : widths)
            w = std::min(w, ceiling);
    }
    entries_.clear();
    rowWidth_ = 0;
    for (qsizetype i = 0; i < names_.size(); ++i) {
        QString shown = text_.truncated(names_[i], widths[i] - textLeft);
        const double width = textLeft + text_.box(shown).width() + kItemMargin;
        if (shown == kChartEllipsis) shown.clear(); // the marker stands alone, in the room "..." takes
        entries_.append(Entry{shown, width});
        rowWidth_ += width - kItemMargin;
    }
    return (names_.isEmpty() ? 0 : itemHeight_) + 2 * kLegendMargin;
}

void ChartLegend::draw(QPainter& painter, const QRectF& rect, const QList<Marker>& markers,
                       const QColor& textColor) const {
    if (entries_.isEmpty()) return;
    painter.save();
    painter.setClipRect(rect);
    const double rowWidth = rect.width() - 2 * kLegendMargin;
    // The row is centred on the legend's inner width, measured from the legend's edge and cut to whole
    // pixels, as the scene does.
    double x =
        rect.left() + (rowWidth_ < rowWidth ? std::trunc(rowWidth / 2 - rowWidth_ / 2) : kLegendMargin);
    const double top = rect.top() + kLegendMargin;
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        painter.setPen(markers[i].pen);
        painter.setBrush(markers[i].brush);
        painter.drawRect(QRectF(x + kItemMargin - 0.5, top + itemHeight_ / 2 - markerSide_ / 2 + 0.5,
                                markerSide_, markerSide_));
        if (!e.text.isEmpty())
            text_.drawInBox(painter,
                            QPointF(x + kItemMargin + markerSide_ + kItemSpace,
                                    top + itemHeight_ / 2 - text_.box(e.text).height() / 2),
                            e.text, textColor);
        x += e.width;
    }
    painter.restore();
}
