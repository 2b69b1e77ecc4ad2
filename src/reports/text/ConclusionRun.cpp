/*
 * Reads one figure for the conclusion writers and keeps two cases apart: a figure missing from the
 * values throws, while one present without a number reads as invalid.
 */
#include "reports/text/ConclusionRun.h"

#include "reports/values/IndicatorReadings.h"

CellReading readValue(const IndicatorReadings& values, int indicator, int unit, int period) {
    if (!values.contains(indicator, unit, period))
        throw ConclusionError(QStringLiteral("the values have no indicator %1 of unit %2 in period %3")
                                  .arg(indicator)
                                  .arg(unit)
                                  .arg(period));
    const std::optional<double> value = values.value(indicator, unit, period);
    return value ? CellReading::of(*value) : CellReading::mark();
}
