/*
 * Checks and applies the settings that arrive as loose values: type codes, series names, fills and
 * palette entries. An unknown code or entry gives an empty result, while a series index out of
 * range throws OfficeError, so series must be added before they are named or filled.
 */
#include "office/ChartDefinition.h"

#include "office/OfficeError.h"

std::optional<ChartType> chartTypeFromCode(int code) {
    // These cases mirror the ChartType enumerators; a new type is refused until its code is listed
    // here too.
    switch (code) {
    case 65:
    case 51:
    case 57:
    case 5:
    case -4120:
    case 1:
    case 76:
    case -4102:
    case 54:
    case 92:
    case 99:
    case 106:
        return ChartType(code);
    default:
        return std::nullopt;
    }
}

void ChartDefinition::setSeriesName(int index, const QString& name) {
    // Indexes count from 0 but the message from 1: index 3 of three series reports "no series 4".
    if (index < 0 || index >= series.size())
        throw OfficeError("the chart has no series " + std::to_string(index + 1));
    QString plain = name;
    // At least three characters ensure that the opening and closing quotes are different ones; =""
    // gives an empty name.
    if (plain.size() >= 3 && plain.startsWith(QLatin1String("=\"")) && plain.endsWith(QLatin1Char('"')))
        plain = plain.mid(2, plain.size() - 3);
    series[index].name = plain;
}

void ChartDefinition::setGradientFill(int index, std::optional<int> color, const GradientFill& fill) {
    if (index < 0 || index >= series.size())
        throw OfficeError("the chart has no series " + std::to_string(index + 1));
    series[index].gradient = fill;
    // Passing no colour clears one set earlier.
    series[index].schemeColor = color;
}

QColor schemeColor(int entry) {
    // The classic 56-colour chart palette; entries 17 to 32 are the chart fill and line colours.
    static const unsigned palette[56] = {
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
        0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
        0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
        0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
        0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
        0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};
    // Entries count from 1, so entry 3 reads palette[2], red; others give an invalid QColor.
    if (entry < 1 || entry > 56) return QColor();
    return QColor(QRgb(palette[entry - 1]));
}
