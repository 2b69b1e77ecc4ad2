#include "reports/frame/AuxIndicatorSheet.h"

#include "office/Worksheet.h"
#include "reports/frame/ValueMatrix.h"

void AuxIndicatorSheet::write(const ValueMatrix& matrix, const QString& labelHeader,
                              const QString& unitHeader) {
    Q_ASSERT(matrix.layout().rowCount() == layout_.rowCount() &&
             matrix.layout().columnCount() == layout_.columnCount());
    const CellWriter cell = [this](int row, int column, const QString& text) {
        sheet_.setCell(row, column, text);
    };
    writeMatrixFrame(matrix, cell, labelHeader, unitHeader);
    writeMatrixValues(matrix, cell);
}

QString AuxIndicatorSheet::shown(int indicator, int unit, int period) const {
    return sheet_.text(layout_.row(indicator, unit), layout_.periodColumn(period));
}

std::optional<double> AuxIndicatorSheet::value(int indicator, int unit, int period) const {
    return number(layout_.row(indicator, unit), layout_.periodColumn(period));
}

QString AuxIndicatorSheet::label(int indicator) const {
    return sheet_.text(layout_.row(indicator, 1), IndicatorLayout::labelColumn);
}

QString AuxIndicatorSheet::unitName(int unit) const {
    return layout_.group ? sheet_.text(layout_.row(1, unit), IndicatorLayout::unitColumn) : QString();
}

QString AuxIndicatorSheet::standardShown(int indicator, int unit) const {
    return layout_.standard ? sheet_.text(layout_.row(indicator, unit), layout_.standardColumn()) : QString();
}

std::optional<double> AuxIndicatorSheet::standard(int indicator, int unit) const {
    if (!layout_.standard) return std::nullopt;
    return number(layout_.row(indicator, unit), layout_.standardColumn());
}

std::optional<double> AuxIndicatorSheet::number(int row, int column) const {
    const CellValue v = sheet_.value(row, column);
    if (!v.isNumber()) return std::nullopt;
    return v.number;
}

QString AuxIndicatorSheet::indicatorName(const QString& label) {
    const int i = int(label.indexOf(QStringLiteral("、")));
    return i < 0 ? label : label.mid(i + 1);
}
