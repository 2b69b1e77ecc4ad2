#include "office/ChartLegend.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kLegendMargin = 9; // around the legend's rows
constexpr double kItemMargin = 3;   // around an entry
constexpr double kItemSpace = 4;    // between a marker and its name

} // namespace

ChartLegend::ChartLegend(const QStringList& names, const QFont& font)
    : names_(names), text_(font), markerSide_(QFontMetrics(font).height() / 2),
      itemHeight_(std::max(markerSide_, text_.box(QString()).height()) + 2 * kItemMargin) {}

double ChartLegend::height(double contentWidth) {
    const double textLeft = kItemMargin + markerSide_ + kItemSpace + kItemMargin;
    const double rowRoom = contentWidth - 2 * kLegendMargin;
    items_.clear();
    rows_.clear();
    for (const QString& name : names_) {
        // A name wider than a whole row is cut to it.
        QString shown = text_.truncated(name, rowRoom - kItemMargin - 1 - textLeft);
        const double width = textLeft + text_.box(shown).width() + kItemMargin;
        if (shown == kChartEllipsis) shown.clear(); // the marker stands alone, in the room "..." takes
        // A new row when the entry no longer fits beside the others, each with a pixel and a margin to spare.
        const double room = width + 1 + kItemMargin;
        if (rows_.isEmpty() || (rows_.back().count > 0 && rows_.back().room + room >= rowRoom))
            rows_.append(Row{items_.size(), 0, 0, 0});
        rows_.back().room += room;
        rows_.back().count += 1;
        rows_.back().width += width - kItemMargin;
        items_.append(Item{shown, width});
    }
    return double(rows_.size()) * itemHeight_ + 2 * kLegendMargin;
}

QList<ChartLegend::Entry> ChartLegend::entries(const QRectF& rect) const {
    QList<Entry> out;
    const double rowWidth = rect.width() - 2 * kLegendMargin;
    for (qsizetype r = 0; r < rows_.size(); ++r) {
        const Row& row = rows_[r];
        // Each row is centred on the legend's inner width, measured from the legend's edge and cut to whole
        // pixels, as the scene does.
        double x = rect.left() + (row.width < rowWidth ? std::trunc(rowWidth / 2 - row.width / 2) : kLegendMargin);
        const double top = rect.top() + kLegendMargin + double(r) * itemHeight_;
        for (qsizetype i = row.first; i < row.first + row.count; ++i) {
            const Item& item = items_[i];
            Entry entry;
            entry.key = QRectF(x + kItemMargin - 0.5, top + itemHeight_ / 2 - markerSide_ / 2 + 0.5, markerSide_,
                               markerSide_);
            entry.shown = item.text;
            if (!item.text.isEmpty()) {
                const QSizeF box = text_.box(item.text);
                entry.text = QRectF(
                    QPointF(x + kItemMargin + markerSide_ + kItemSpace, top + itemHeight_ / 2 - box.height() / 2),
                    box);
            }
            out.append(entry);
            x += item.width;
        }
    }
    return out;
}

void ChartLegend::draw(QPainter& painter, const QRectF& rect, const KeyPainter& drawKey,
                       const QColor& textColor) const {
    if (items_.isEmpty()) return;
    painter.save();
    painter.setClipRect(rect);
    const QList<Entry> placed = entries(rect);
    for (qsizetype i = 0; i < placed.size(); ++i) {
        drawKey(painter, int(i), placed[i].key);
        if (!placed[i].shown.isEmpty()) text_.drawInBox(painter, placed[i].text.topLeft(), placed[i].shown, textColor);
    }
    painter.restore();
}
