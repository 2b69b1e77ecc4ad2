#pragma once

#include "reports/text/ChangeWording.h"
#include "reports/text/PeriodStatements.h"

#include <QString>

class Database;

// The rule routines that combine several indicators of the unit's own periods into one verdict. Each reads
// only the statement objects of LoadPeriodStatements (and the index attributes through the calculator),
// returns its clause or "" when a value it needs is missing, "/0" or a zero base, and changes nothing.

// The change of an index of the calculator from period 2 to period 1.
struct IndexChange {
    bool valid = false; // both periods have a value and period 2's is not 0
    double current = 0;
    double previous = 0;
    ChangeDirection direction = ChangeDirection::Unchanged;
};
IndexChange indexChange(Database& db, const PeriodStatements& s, const QString& name);

QString GetProfitSourceClause(const PeriodStatements& s);
QString GetProfitGrowthClause(const PeriodStatements& s);
QString GetEarningsQualityClause(Database& db, const PeriodStatements& s);
QString GetDupontClause(Database& db, const PeriodStatements& s);
QString GetEquityRatioVsRoeClause(Database& db, const PeriodStatements& s);
QString GetCashCoverageClause(Database& db, const PeriodStatements& s);
QString GetAssetTurnoverClause(Database& db, const PeriodStatements& s);
QString GetCurrentAssetTurnoverClause(Database& db, const PeriodStatements& s);
QString GetAssetLayoutClause(Database& db, const PeriodStatements& s);
QString GetCapitalStructureClause(Database& db, const PeriodStatements& s);
QString GetCashFlowBalanceClause(const PeriodStatements& s);
