/*
 * Answers the conclusions' questions from the matrix, checking for a group or a standard column
 * before it reads a unit name or a standard.
 */
#include "reports/values/IndicatorReadings.h"

#include "reports/values/ValueMatrix.h"

const IndicatorLayout& IndicatorReadings::layout() const {
    return matrix_.layout();
}

bool IndicatorReadings::contains(int indicator, int unit, int period) const {
    const IndicatorLayout& l = matrix_.layout();
    // cell() does no such check itself, so a caller unsure of its numbers asks here first.
    return indicator >= 1 && indicator <= l.indicators && unit >= 1 && unit <= l.units && period >= 1 &&
           period <= l.periods;
}

MatrixValue IndicatorReadings::cell(int indicator, int unit, int period) const {
    return matrix_.value(indicator, unit, period);
}

QString IndicatorReadings::label(int indicator) const {
    return matrix_.label(indicator);
}

QString IndicatorReadings::unitName(int unit) const {
    return matrix_.layout().group ? matrix_.unitName(unit) : QString();
}

QString IndicatorReadings::standardShown(int indicator, int unit) const {
    return matrix_.layout().standard ? matrix_.standardValue(indicator, unit).shown() : QString();
}

std::optional<double> IndicatorReadings::standard(int indicator, int unit) const {
    if (!matrix_.layout().standard) return std::nullopt;
    // Read through the sheet cell so that a stored text which coerces to a number counts as one;
    // other texts give none.
    const CellValue v = matrix_.standardValue(indicator, unit).sheetCell();
    if (!v.isNumber()) return std::nullopt;
    return v.number;
}

QString IndicatorReadings::indicatorName(const QString& label) {
    // For "3、速动比率" the mark is at index 1, so the name starts at index 2. A label without the mark
    // is returned whole.
    const int i = int(label.indexOf(QStringLiteral("、")));
    return i < 0 ? label : label.mid(i + 1);
}
