/*
 * Turns typed text or computed numbers into cell values, and cell values back into the text a cell
 * shows. Coercion matches the text against one pattern, whose captured parts decide both the
 * number and its format. Display then works from the stored number and format alone, so the two
 * directions must agree on scale: percentages are stored divided by 100 and multiplied again when
 * shown.
 */
#include "office/CellValue.h"

#include "numbers/NumberFormat.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// Excel reads an optionally signed number, with thousands groups of three or none, an optional
// fraction and exponent, and an optional trailing percent sign, blanks around it allowed.
const QRegularExpression& numberPattern() {
    // The captures are sign, whole part, fraction, exponent and percent sign. The lookahead lets
    // ".5" through with an empty whole part but not a lone "."; "1,23" fails the groups of three
    // and stays text.
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*([+-]?)((?:\d{1,3}(?:,\d{3})+)|\d+|(?=\.\d))(\.\d*)?([eE][+-]?\d+)?\s*(%)?\s*$)"));
    return re;
}

} // namespace

QString fixedDecimalText(double value, int decimals, bool withGroups) {
    if (!std::isfinite(value)) return QString::number(value);
    return withGroups ? formatNumber(value, decimals) : formatPlain(value, decimals);
}

CellValue textCell(const QString& text) {
    if (text.isEmpty()) return {};
    return CellValue{CellValue::Kind::Text, 0, text, CellNumberFormat::General};
}

CellValue numberCell(double value, CellNumberFormat format) {
    return CellValue{CellValue::Kind::Number, value, QString(), format};
}

CellValue groupedNumberCell(double value, int decimals) {
    if (!std::isfinite(value)) return textCell(InvalidValueMark);
    // Rounding comes before the size test: 999.996 at two decimals becomes 1000 and is grouped,
    // though the raw value lies below the limit.
    const double shown = roundHalfAway(value, decimals);
    if (std::fabs(shown) < 1000) return numberCell(shown);
    return numberCell(shown, decimals > 0 ? CellNumberFormat::GroupedDecimal : CellNumberFormat::Grouped);
}

CellValue coerceCellText(const QString& text) {
    if (text.isEmpty()) return {};
    const auto m = numberPattern().match(text);
    if (!m.hasMatch()) return textCell(text);
    QString plain = m.captured(1) + m.captured(2) + m.captured(3) + m.captured(4);
    plain.remove(QLatin1Char(','));
    bool ok = false;
    double number = plain.toDouble(&ok);
    // A number too large for a double, such as "1e999", matches the pattern but stays text.
    if (!ok || !std::isfinite(number))
        return textCell(text);
    const bool hasGroups = m.captured(2).contains(QLatin1Char(','));
    // A bare point, as in "5.", is captured too but counts as no decimals.
    const bool hasDecimals = m.captured(3).size() > 1;
    CellNumberFormat format = CellNumberFormat::General;
    // Percent wins over grouping: "1,234%" is stored as 12.34 and shows "1234%".
    if (!m.captured(5).isEmpty()) {
        number /= 100;
        format = hasDecimals ? CellNumberFormat::PercentDecimal : CellNumberFormat::Percent;
    } else if (hasGroups) {
        format = hasDecimals ? CellNumberFormat::GroupedDecimal : CellNumberFormat::Grouped;
    }
    return numberCell(number, format);
}

QString shownCellText(const CellValue& value) {
    switch (value.kind) {
    case CellValue::Kind::Empty:
        return QString();
    case CellValue::Kind::Text:
        return value.text;
    case CellValue::Kind::Number:
        break;
    }
    switch (value.format) {
    case CellNumberFormat::Grouped:
        return fixedDecimalText(value.number, 0, true);
    case CellNumberFormat::GroupedDecimal:
        return fixedDecimalText(value.number, 2, true);
    case CellNumberFormat::Percent:
        return fixedDecimalText(value.number * 100, 0, false) + QLatin1Char('%');
    case CellNumberFormat::PercentDecimal:
        return fixedDecimalText(value.number * 100, 2, false) + QLatin1Char('%');
    case CellNumberFormat::General:
        break;
    }
    // General shows up to ten significant digits without trailing zeros, as a standard-width column does.
    const double v = value.number;
    // Zero must leave here, since the logarithm below has no finite value for it.
    if (v == 0) return QStringLiteral("0");
    if (v != 0 && (std::fabs(v) >= 1e11 || std::fabs(v) < 1e-9)) return QString::number(v, 'E', 5);
    // Decimals are 9 less the decimal exponent: 1234.5 has exponent 3, so six decimals give
    // "1234.500000", trimmed to "1234.5".
    QString s = QString::number(v, 'f', std::max(0, 9 - int(std::floor(std::log10(std::fabs(v))))));
    // Without a point the zeros belong to the number: 1200000000 must keep them.
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}
