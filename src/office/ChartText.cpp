#include "office/ChartText.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>
#include <tuple>

namespace {

// The height and ascent of a line as a text layout makes it.
std::pair<double, double> laidOutLine(const QFont& font) {
    QTextLayout layout(QStringLiteral("0"), font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1000);
    layout.endLayout();
    return {line.height(), line.ascent()};
}

} // namespace

ChartText::ChartText(const QFont& font) : font_(font), metrics_(font) {
    std::tie(lineHeight_, lineAscent_) = laidOutLine(font);
}

std::pair<double, double> ChartText::inkRows(const QString& characters) const {
    const QRectF ink = metrics_.tightBoundingRect(characters); // about the baseline
    return {lineAscent_ + ink.top(), lineAscent_ + ink.bottom()};
}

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
