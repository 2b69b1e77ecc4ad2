#include "reports/frame/AuxIndicatorSheet.h"

#include "office/Worksheet.h"
#include "reports/frame/ReportUnits.h"

void AuxIndicatorSheet::writeHeader(const RunState& state, const QString& labelHeader,
                                    const QString& unitHeader) {
    if (!labelHeader.isEmpty()) sheet_.setCell(1, IndicatorLayout::labelColumn, labelHeader);
    if (layout_.group && !unitHeader.isEmpty()) sheet_.setCell(1, IndicatorLayout::unitColumn, unitHeader);
    for (int k = 1; k <= layout_.periods; ++k)
        sheet_.setCell(1, layout_.periodColumn(k), periodLabel(state, k));
    if (layout_.standard) sheet_.setCell(1, layout_.standardColumn(), QStringLiteral("行业标准"));
}

void AuxIndicatorSheet::writeLabel(int indicator, const QString& label, const ReportUnits& units) {
    const int rows = layout_.group ? layout_.units : 1;
    for (int u = 1; u <= rows; ++u) {
        const int row = layout_.row(indicator, u);
        sheet_.setCell(row, IndicatorLayout::labelColumn, label);
        if (layout_.group && u <= units.count())
            sheet_.setCell(row, IndicatorLayout::unitColumn, units.units[u - 1].name);
    }
}

void AuxIndicatorSheet::writeValue(int indicator, int unit, int period, const QString& text) {
    sheet_.setCell(layout_.row(indicator, unit), layout_.periodColumn(period), text);
}

void AuxIndicatorSheet::writeStandard(int indicator, int unit, const QString& text) {
    sheet_.setCell(layout_.row(indicator, unit), layout_.standardColumn(), text);
}

QString AuxIndicatorSheet::indicatorName(const QString& label) {
    const int i = label.indexOf(QStringLiteral("、"));
    return i < 0 ? label : label.mid(i + 1);
}
