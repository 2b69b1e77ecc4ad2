#include "office/ChartText.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace {

double laidOutLineHeight(const QFont& font) {
    QTextLayout layout(QStringLiteral("0"), font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1000);
    layout.endLayout();
    return line.height();
}

} // namespace

ChartText::ChartText(const QFont& font) : font_(font), metrics_(font), lineHeight_(laidOutLineHeight(font)) {}

QSizeF ChartText::box(const QString& text) const {
    return {metrics_.horizontalAdvance(text) + 2, std::ceil(metrics_.height()) + 2};
}

void ChartText::drawInBox(QPainter& painter, const QPointF& topLeft, const QString& text,
                          const QColor& color) const {
    painter.setFont(font_);
    painter.setPen(color);
    painter.drawText(QPointF(topLeft.x() + 1, topLeft.y() + 1 + metrics_.ascent()), text);
}

QString ChartText::truncated(const QString& text, double width) const {
    if (box(text).width() <= width) return text;
    for (qsizetype n = text.size() - 1; n > 0; --n) {
        const QString shorter = text.left(n) + kChartEllipsis;
        if (box(shorter).width() <= width) return shorter;
    }
    return kChartEllipsis;
}
