#pragma once

#include "numbers/Amount.h"
#include "common/StandardAccounts.h"
#include "reports/indicators/IndicatorCatalogue.h"

#include <QString>

// The statement amounts of one unit for one analysis period k, and of period k+1 while there is one.
// Reading an amount that is not there (no row, an unknown column, an empty value) throws: the report's
// value phase ends with its message.
class StatementSource {
  public:
    virtual ~StatementSource() = default;
    virtual Amount amount(StatementKind statement, const QString& column, PeriodSlot slot) = 0;
    // The amount of a formula's item; a source that can read a column by its place overrides this.
    virtual Amount amountOf(const Term& term, PeriodSlot slot) {
        return amount(term.statement, term.column, slot);
    }
    // True while period k+1 exists (k < PeriodCount).
    virtual bool hasPrevious() const = 0;
};
