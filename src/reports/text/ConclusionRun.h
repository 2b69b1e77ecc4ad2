#pragma once

#include "reports/values/ValueMatrix.h"
#include "reports/indicators/BudgetCells.h"
#include "reports/text/ChangeWording.h"

#include <QHash>
#include <QString>
#include <stdexcept>
#include <utility>

class Document;
class IndicatorReadings;
class StatementStore;
struct RunState;

// The budget comparisons of the budget rows a conclusion quotes, by indicator and unit of the run's matrix.
// A row without one has no budget clause.
class BudgetReadings {
  public:
    void set(int indicator, int unit, const BudgetComparison& comparison) {
        comparisons_.insert({indicator, unit}, comparison);
    }
    const BudgetComparison* at(int indicator, int unit) const {
        const auto it = comparisons_.constFind({indicator, unit});
        return it == comparisons_.constEnd() ? nullptr : &*it;
    }
    bool isEmpty() const { return comparisons_.isEmpty(); }

  private:
    QHash<std::pair<int, int>, BudgetComparison> comparisons_;
};

// The values a caller computes for its conclusions: the matrix of the rows the writers read and the budget
// comparisons of its budget rows.
struct ConclusionValues {
    ValueMatrix matrix;
    BudgetReadings budgets;
};

// What a text writer works on: the run-time state, the run's statements, the report document it appends
// to, the values its caller computed (and the budget comparisons of their budget rows), and the font choice
// of the layout dialog that is open ("宋体", "楷体", "隶书", or empty when no dialog names one). A writer
// reads no database: everything it needs was computed or read by the run.
struct ConclusionRun {
    const RunState& state;
    StatementStore& statements;
    Document& document;
    const ValueMatrix& values;
    const BudgetReadings& budgets;
    QString fontChoice;
};

// A conclusion that cannot be written: a value the writer needs is not in the matrix, or a statement the
// rules need is missing. The writer stops there, as the callers' handlers expect, with the text appended so
// far left in the document.
class ConclusionError : public std::runtime_error {
  public:
    explicit ConclusionError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// The value of indicator j of unit u in period k as the writers read it: "/0" is invalid, anything else the
// value as shown (a percentage as its fraction, rounded to its decimals). Throws ConclusionError when the
// matrix has no such value.
CellReading readValue(const IndicatorReadings& values, int indicator, int unit, int period);
