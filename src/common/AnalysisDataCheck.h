#pragma once

#include "common/StandardAccounts.h"

#include <QString>
#include <functional>

struct AppContext;

// Outcomes of the analysis data check, kept in RunState::DataCheckState. Reports stop on a negative state
// and leave out their cash-flow parts unless it is Complete.
namespace DataCheck {
constexpr int Complete = 0;    // balance sheet, income and cash-flow statement for every unit and period
constexpr int NoCashFlow = 1;  // complete, but no analysed unit has any cash-flow statement
constexpr int Incomplete = -1; // a balance sheet or income statement missing or stored twice; or a failure
constexpr int PartialCashFlow = -2; // cash-flow statements for some periods or some units only
} // namespace DataCheck

// Checks that every analysed unit (the group's units when it has more than one, else the one unit) has
// exactly one balance sheet and one income statement of actual figures for every analysis period, and
// whether cash-flow statements exist for all, none or some. Shows what is wrong (title "检索数据"), sets
// and returns RunState::DataCheckState. A database failure shows its message and sets Incomplete, so no
// report runs on an unchecked state.
int CheckAnalysisDataExists(AppContext& ctx);

// Whether a unit (its corp_id) has exactly one statement of a kind for analysis period k (1-based) of the
// run-time state. A report passes its run's statements here, so the check and the probe read no row the
// report does not read anyway; a failed read throws.
using StatementPresence = std::function<bool(StatementKind kind, const QString& corpId, int period)>;
// The same check, asking `present` instead of counting the rows itself.
int CheckAnalysisDataExists(AppContext& ctx, const StatementPresence& present);

// A read-only pass over the rows a successful check found: reads each analysed unit's balance sheet and
// income statement of every period (one query per table for all units and periods). Shows nothing and
// changes nothing; a database failure, or a row that is not there, throws DbError for the calling report to
// report.
void ProbeAnalysisData(AppContext& ctx);
// The same pass through `present`.
void ProbeAnalysisData(AppContext& ctx, const StatementPresence& present);

// The probe of one unit and period (1-based).
void ProbeStatementRows(AppContext& ctx, const QString& corpId, int periodIndex);
