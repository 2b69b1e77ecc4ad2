#include "reports/text/ConclusionRun.h"

#include "numbers/NumberFormat.h"
#include "reports/frame/AuxIndicatorSheet.h"

CellReading readValue(const AuxIndicatorSheet& sheet, int indicator, int unit, int period) {
    const CellValue v = sheet.cell(indicator, unit, period);
    if (v.isText() && v.text.trimmed() == InvalidValueMark) return CellReading::mark();
    if (v.isNumber()) return CellReading::of(v.number);
    throw ConclusionError(QStringLiteral("indicator %1 of unit %2 in period %3 holds no number: \"%4\"")
                              .arg(indicator)
                              .arg(unit)
                              .arg(period)
                              .arg(sheet.shown(indicator, unit, period)));
}
