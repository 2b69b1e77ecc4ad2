/*
 * Supplies the industry standard shown beside an indicator. IndustryStandards::value fetches the
 * typed standard through stored, which reads the industry's row through row, and standardValue
 * then formats it for the period length. Both lookups fill their caches on first use, while the
 * period scaling is redone on each call because it depends on the arguments.
 */
#include "reports/indicators/IndustryStandards.h"

#include "common/Database.h"
#include "common/DbError.h"
#include "numbers/NumberFormat.h"
#include "reports/indicators/IndicatorEvaluator.h"

double TurnoverDaysDivisor(int periodDays, int cumulativeDays) {
    switch (periodDays) {
    case 180:
        return 2;
    case 90:
        return 4;
    case 30:
        return 12;
    case 7:
        return 48;
    case 1:
        return 365;
    default:
        break;
    }
    // A cumulative period of 273 days gives 365 / 273, about 1.34, so a standard of 100 days
    // becomes about 75. The test for a positive length keeps zero days from dividing by zero.
    if (periodDays == cumulativeDays && cumulativeDays > 0) return 365.0 / cumulativeDays;
    return 1;
}

StoredStandard StoredStandard::of(const IndicatorDef& def, const QVariant& stored) {
    if (stored.isNull() || !stored.isValid())
        throw DbError(QStringLiteral("tradeindex.%1 holds no value").arg(def.tradeColumn));
    StoredStandard s{stored.toString(), std::nullopt};
    bool ok = false;
    const double value = stored.toDouble(&ok);
    // A word is no error: number stays empty and the text is shown instead.
    if (ok) s.number = value;
    return s;
}

StandardValue standardValue(const IndicatorDef& def, const QVariant& stored, int periodDays,
                            int cumulativeDays) {
    return standardValue(def, StoredStandard::of(def, stored), periodDays, cumulativeDays);
}

StandardValue standardValue(const IndicatorDef& def, const StoredStandard& stored, int periodDays,
                            int cumulativeDays) {
    const QString& text = stored.text;
    // Tested before the number, so a numeric text such as "1.50" is shown unchanged and not
    // reformatted.
    if (def.standard == StandardShown::AsStored) return StandardValue::text(text);
    // "无" and other words stay as the user stored them
    if (!stored.number) return StandardValue::text(text);
    const double value = *stored.number;
    switch (def.standard) {
    case StandardShown::Percent:
        return StandardValue::of({value, ValueFormat::Percent});
    case StandardShown::Number:
        return StandardValue::of({value});
    case StandardShown::DaysScaled:
        // A stored 90 days becomes 45 for a 180-day period.
        return StandardValue::of({value / TurnoverDaysDivisor(periodDays, cumulativeDays)});
    case StandardShown::AsStored:
        break;
    }
    return StandardValue::text(text);
}

const QSqlRecord& IndustryStandards::row(const QString& trade) {
    auto it = rows_.find(trade);
    if (it == rows_.end()) {
        const DbRows rows =
            db_.query(QStringLiteral("SELECT * FROM tradeindex WHERE trade = ? AND isdefault = 0"), {trade});
        // Thrown before the insert, so a failed lookup leaves nothing in the cache and a later
        // call queries again.
        if (rows.isEmpty()) throw DbError(QStringLiteral("no industry standards for %1").arg(trade));
        it = rows_.insert(trade, rows.first());
    }
    // The reference points into rows_, and inserting another industry may move the entries, so
    // don't hold it across another call.
    return *it;
}

const StoredStandard& IndustryStandards::stored(const IndicatorDef& def, const QString& trade) {
    // Creates an empty entry for a new industry. It does no harm if row throws below, since the
    // next call finds no column in it and tries again.
    QHash<QString, StoredStandard>& columns = stored_[trade];
    auto it = columns.find(def.tradeColumn);
    if (it == columns.end()) {
        const QSqlRecord& record = row(trade);
        const int i = record.indexOf(def.tradeColumn);
        // Without this check a missing column would be read as an invalid value and reported as an
        // empty one.
        if (i < 0) throw DbError(QStringLiteral("tradeindex has no column %1").arg(def.tradeColumn));
        it = columns.insert(def.tradeColumn, StoredStandard::of(def, record.value(i)));
    }
    return *it;
}

StandardValue IndustryStandards::value(const IndicatorDef& def, const QString& trade, int periodDays,
                                       int cumulativeDays) {
    return standardValue(def, stored(def, trade), periodDays, cumulativeDays);
}
