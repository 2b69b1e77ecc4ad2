/*
 * Serves indicator formulas with statement amounts that a test sets in code. The chained setters
 * bs, ic and cf fill one map whose key joins statement, period slot and column, so one column name
 * can hold separate amounts per statement and period. amount() looks up the same key and throws
 * DbError for an absent older period or an emptied column. Older amounts stay out of reach until
 * withPrevious() is called, before or after they are set.
 */
#pragma once

#include "common/DbError.h"
#include "reports/indicators/StatementSource.h"

#include <QHash>
#include <QSet>
#include <initializer_list>
#include <utility>

// Statement amounts of one unit and period held in memory: every column not named is 0, a column in
// `empty` holds no value. Amounts are given as decimal numbers.
class FixtureSource : public StatementSource {
  public:
    using Items = std::initializer_list<std::pair<const char16_t*, double>>;

    FixtureSource& bs(Items items, PeriodSlot slot = PeriodSlot::Current) {
        return set(StatementKind::BalanceSheet, items, slot);
    }
    FixtureSource& ic(Items items, PeriodSlot slot = PeriodSlot::Current) {
        return set(StatementKind::Income, items, slot);
    }
    FixtureSource& cf(Items items, PeriodSlot slot = PeriodSlot::Current) {
        return set(StatementKind::CashFlow, items, slot);
    }
    FixtureSource& withPrevious(bool previous = true) {
        previous_ = previous;
        return *this;
    }
    // Marks the current period's column only; the mark wins over an amount set for that column,
    // whatever the order of the calls.
    FixtureSource& empty(StatementKind kind, const char16_t* column) {
        empty_.insert(key(kind, QString::fromUtf16(column), PeriodSlot::Current));
        return *this;
    }

    Amount amount(StatementKind statement, const QString& column, PeriodSlot slot) override {
        if (slot == PeriodSlot::Previous && !previous_)
            throw DbError("the oldest period has no earlier statement");
        const QString k = key(statement, column, slot);
        if (empty_.contains(k)) throw DbError("empty amount " + column);
        // A read refused by either check above is not recorded.
        reads.insert(int(statement));
        return values_.value(k);
    }
    bool hasPrevious() const override { return previous_; }

    QSet<int> reads; // the statements read, as int(StatementKind)

  private:
    static QString key(StatementKind kind, const QString& column, PeriodSlot slot) {
        return QString::number(int(kind)) + (slot == PeriodSlot::Previous ? "p:" : "c:") + column;
    }
    FixtureSource& set(StatementKind kind, Items items, PeriodSlot slot) {
        // value() throws for a number without an Amount, such as NaN; a column set twice keeps the
        // later amount.
        for (const auto& [column, value] : items)
            values_.insert(key(kind, QString::fromUtf16(column), slot), Amount::fromDouble(value).value());
        return *this;
    }

    QHash<QString, Amount> values_;
    QSet<QString> empty_;
    bool previous_ = false;
};
