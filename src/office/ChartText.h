#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <utility>

class QColor;
class QPainter;
class QPointF;

// Text in a chart, measured and placed as the Qt Charts scene's text items do it, so our painter's labels
// and titles land where the scene put them: an item is the text's advance by its rounded-up line height,
// with a margin around it. Measured texts are remembered per thread and font: a report's charts measure the
// same periods, unit names and values again and again, and shaping a text costs far more than looking it up.
class ChartText {
  public:
    explicit ChartText(const QFont& font);

    const QFont& font() const { return font_; }
    // The size of a text item holding the text.
    QSizeF box(const QString& text) const;
    // The text in an item of box()'s size, from the item's top left corner.
    void drawInBox(QPainter& painter, const QPointF& topLeft, const QString& text, const QColor& color) const;
    // Where the text's ink lies, drawn in an item whose top left corner is at the point.
    QRectF inkInBox(const QPointF& topLeft, const QString& text) const;
    // Where the ink of such characters lies in a line of text: from how far below the line's top to how far.
    std::pair<double, double> inkRows(const QString& characters) const;
    // How far the text runs, without the item's margin.
    double advance(const QString& text) const;
    // The height of a line as a text layout makes it (whole pixels above and below the baseline), no margin.
    double lineHeight() const { return lineHeight_; }
    // The longest start of the text whose item, with "..." after it, fits the width; the text itself when it
    // fits; "..." when nothing does.
    QString truncated(const QString& text, double width) const;

  private:
    QFont font_;
    QString fontKey_; // names the font in this thread's measured texts
    QFontMetricsF metrics_;
    double lineHeight_;
    double lineAscent_;
};

inline const QString kChartEllipsis = QStringLiteral("...");
