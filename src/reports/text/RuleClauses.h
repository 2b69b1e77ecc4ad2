#pragma once

#include "common/AnalysisTopic.h"
#include "model/PeriodStatements.h"
#include "reports/text/ChangeWording.h"

#include <QString>
#include <optional>

class StatementStore;
class ValueMatrix;
struct IndicatorDef;

// The rule routines that combine several indicators of the unit's own periods into one verdict. Each reads
// the statement objects of LoadPeriodStatements and the indices of ClauseIndices, returns its clause or ""
// when a value it needs is missing, "/0" or a zero base, and changes nothing.

// The change of an index from period 2 to period 1, compared unrounded.
struct IndexChange {
    bool valid = false; // both periods have a value and period 2's is not 0
    double current = 0;
    double previous = 0;
    ChangeDirection direction = ChangeDirection::Unchanged;
};

// The indices a unit's clauses compare. An index that is a row of the topic being written is read from the
// run's values of that topic (which hold the topic's catalogue rows first, in catalogue order), so a clause
// compares the very numbers its row shows; any other is computed by the index calculator (clsIndex) from
// the unit's statement objects, averaging balances with the period after it as the values do.
class ClauseIndices {
  public:
    // unit is the unit's place in the values (1 for one unit); corpId the same unit's id.
    ClauseIndices(const ValueMatrix& values, TopicId topic, int unit, StatementStore& statements,
                  const QString& corpId);

    // Period 1 against period 2. Throws ConclusionError when the values lack a row of the topic, DbError when
    // a statement amount the formula reads is not there.
    IndexChange change(const IndicatorDef& index) const;
    // Period 1's value; none for "/0".
    std::optional<double> current(const IndicatorDef& index) const { return value(index, 1); }

  private:
    std::optional<double> value(const IndicatorDef& index, int period) const;

    const ValueMatrix& values_;
    TopicId topic_;
    int unit_;
    StatementStore& statements_;
    QString corpId_;
};

QString GetProfitSourceClause(const PeriodStatements& s);
QString GetProfitGrowthClause(const PeriodStatements& s);
QString GetEarningsQualityClause(const ClauseIndices& indices, const PeriodStatements& s);
QString GetDupontClause(const ClauseIndices& indices);
QString GetEquityRatioVsRoeClause(const ClauseIndices& indices);
QString GetCashCoverageClause(const ClauseIndices& indices);
QString GetAssetTurnoverClause(const ClauseIndices& indices, const PeriodStatements& s);
QString GetCurrentAssetTurnoverClause(const ClauseIndices& indices);
QString GetAssetLayoutClause(const ClauseIndices& indices);
QString GetCapitalStructureClause(const ClauseIndices& indices);
// The balance of the three net flows of period 1, read from the cash-flow topic's values.
QString GetCashFlowBalanceClause(const ClauseIndices& indices);
