#pragma once

#include "reports/values/ValueMatrix.h"
#include "reports/indicators/IndicatorCatalogue.h"

#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <optional>

class Database;

// Stored turnover-day standards are days of a 365-day year; a shorter analysis period divides them by this.
// The fixed lengths come first, so a "累计" period of one of those lengths takes its fixed divisor.
double TurnoverDaysDivisor(int periodDays, int cumulativeDays);

// A stored standard typed: amounts as stored; ratios, multiples and days a figure in their format (days
// rescaled). A stored text that is no number ("无") stays as stored. An empty value throws DbError.
StandardValue standardValue(const IndicatorDef& def, const QVariant& stored, int periodDays,
                            int cumulativeDays);

// A stored standard as read: its text and, when the text reads as a number, that number.
struct StoredStandard {
    QString text;
    std::optional<double> number;

    // Throws DbError for an empty value.
    static StoredStandard of(const IndicatorDef& def, const QVariant& stored);
};
StandardValue standardValue(const IndicatorDef& def, const StoredStandard& stored, int periodDays,
                            int cumulativeDays);

// The editable standards row (isdefault false) of each industry, read once per industry for a report, and
// each of its standards converted from its stored text once, however many units and periods show it.
class IndustryStandards {
  public:
    explicit IndustryStandards(Database& db) : db_(db) {}

    // Throws DbError when the industry has no such row.
    const QSqlRecord& row(const QString& trade);
    StandardValue value(const IndicatorDef& def, const QString& trade, int periodDays, int cumulativeDays);

  private:
    const StoredStandard& stored(const IndicatorDef& def, const QString& trade);

    Database& db_;
    QHash<QString, QSqlRecord> rows_;
    QHash<QString, QHash<QString, StoredStandard>> stored_; // by industry, then column
};
