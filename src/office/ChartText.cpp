#include "office/ChartText.h"

#include <QHash>
#include <QPainter>
#include <QTextLayout>
#include <cmath>
#include <memory>
#include <optional>
#include <tuple>

namespace {

// A thread's measured texts, per font. Each thread keeps its own, so no lock is taken; a font's list is
// started afresh once it holds this many texts, which keeps it small whatever the reports show.
constexpr qsizetype kMostMeasuredTexts = 1024;

QHash<QString, double>& measuredTexts(const QString& fontKey) {
    thread_local QHash<QString, QHash<QString, double>> perFont;
    QHash<QString, double>& texts = perFont[fontKey];
    if (texts.size() >= kMostMeasuredTexts) texts.clear();
    return texts;
}

// The characters of a number as a chart shows it.
const QString kNumberCharacters = QStringLiteral("0123456789.,%-+");

// A font's advance of each number character, where its numbers measure as the sum of their characters'
// advances: no pair of them is kerned or otherwise moved by shaping. Shaping a text costs microseconds, and
// a group's charts label hundreds of different values each; a sum of known advances is the same width.
struct NumberAdvances {
    bool additive = false;
    bool number[128] = {};
    double of[128] = {};

    explicit NumberAdvances(const QFontMetricsF& metrics) {
        for (QChar c : kNumberCharacters) {
            number[c.unicode()] = true;
            of[c.unicode()] = metrics.horizontalAdvance(QString(c));
        }
        additive = true;
        for (QChar a : kNumberCharacters)
            for (QChar b : kNumberCharacters)
                if (metrics.horizontalAdvance(QString(a) + b) != of[a.unicode()] + of[b.unicode()]) additive = false;
    }

    // The text's width when it is a number and the font's numbers are additive; else nothing.
    std::optional<double> width(const QString& text) const {
        if (!additive || text.isEmpty()) return std::nullopt;
        double sum = 0;
        for (QChar c : text) {
            if (c.unicode() >= 128 || !number[c.unicode()]) return std::nullopt;
            sum += of[c.unicode()];
        }
        return sum;
    }
};

const NumberAdvances& numberAdvances(const QString& fontKey, const QFontMetricsF& metrics) {
    thread_local QHash<QString, std::shared_ptr<const NumberAdvances>> perFont;
    std::shared_ptr<const NumberAdvances>& known = perFont[fontKey];
    if (!known) known = std::make_shared<const NumberAdvances>(metrics);
    return *known;
}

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

ChartText::ChartText(const QFont& font) : font_(font), fontKey_(font.key() + font.families().join(QLatin1Char(','))), metrics_(font) {
    std::tie(lineHeight_, lineAscent_) = laidOutLine(font);
}

std::pair<double, double> ChartText::inkRows(const QString& characters) const {
    const QRectF ink = metrics_.tightBoundingRect(characters); // about the baseline
    return {lineAscent_ + ink.top(), lineAscent_ + ink.bottom()};
}

QRectF ChartText::inkInBox(const QPointF& topLeft, const QString& text) const {
    return metrics_.tightBoundingRect(text).translated(topLeft.x() + 1, topLeft.y() + 1 + metrics_.ascent());
}

double ChartText::advance(const QString& text) const {
    QHash<QString, double>& texts = measuredTexts(fontKey_);
    const auto known = texts.constFind(text);
    if (known != texts.constEnd()) return *known;
    const std::optional<double> sum = numberAdvances(fontKey_, metrics_).width(text);
    const double width = sum ? *sum : metrics_.horizontalAdvance(text);
    texts.insert(text, width);
    return width;
}

QSizeF ChartText::box(const QString& text) const {
    return {advance(text) + 2, std::ceil(metrics_.height()) + 2};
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
