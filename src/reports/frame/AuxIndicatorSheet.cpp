#include "reports/frame/AuxIndicatorSheet.h"

#include "office/Worksheet.h"
#include "reports/frame/ValueMatrix.h"

void AuxIndicatorSheet::write(const ValueMatrix& matrix, const QString& labelHeader,
                              const QString& unitHeader) {
    Q_ASSERT(matrix.layout().rowCount() == layout_.rowCount() &&
             matrix.layout().columnCount() == layout_.columnCount());
    Q_ASSERT(writable_);
    const CellWriter cell = sheetCellWriter(*writable_);
    writeMatrixFrame(matrix, cell, labelHeader, unitHeader);
    writeMatrixValues(matrix, cell);
}

QString AuxIndicatorSheet::shown(int indicator, int unit, int period) const {
    return cells_.text(layout_.row(indicator, unit), layout_.periodColumn(period));
}

CellValue AuxIndicatorSheet::cell(int indicator, int unit, int period) const {
    return cells_.value(layout_.row(indicator, unit), layout_.periodColumn(period));
}

std::optional<double> AuxIndicatorSheet::value(int indicator, int unit, int period) const {
    return number(layout_.row(indicator, unit), layout_.periodColumn(period));
}

QString AuxIndicatorSheet::label(int indicator, int unit) const {
    return cells_.text(layout_.row(indicator, unit), IndicatorLayout::labelColumn);
}

QString AuxIndicatorSheet::unitName(int unit, int indicator) const {
    return layout_.group ? cells_.text(layout_.row(indicator, unit), IndicatorLayout::unitColumn) : QString();
}

QString AuxIndicatorSheet::standardShown(int indicator, int unit) const {
    return layout_.standard ? cells_.text(layout_.row(indicator, unit), layout_.standardColumn()) : QString();
}

std::optional<double> AuxIndicatorSheet::standard(int indicator, int unit) const {
    if (!layout_.standard) return std::nullopt;
    return number(layout_.row(indicator, unit), layout_.standardColumn());
}

std::optional<double> AuxIndicatorSheet::number(int row, int column) const {
    const CellValue v = cells_.value(row, column);
    if (!v.isNumber()) return std::nullopt;
    return v.number;
}

QString AuxIndicatorSheet::indicatorName(const QString& label) {
    const int i = int(label.indexOf(QStringLiteral("、")));
    return i < 0 ? label : label.mid(i + 1);
}
