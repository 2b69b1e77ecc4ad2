/*
 * Gathers one unit's statement objects for up to three analysis periods and hands out only those
 * that are loaded. The store calls the builder when it has nothing kept for the unit, and the
 * builder passes that same store on to each object's loader.
 */
#include "model/PeriodStatements.h"

#include "common/RunState.h"
#include "model/StatementStore.h"

namespace {

// k counts from 1, so period 3 is list[2]; 0 or 4 gives nullptr. The pointer aims into the array
// itself and lasts no longer than the PeriodStatements it came from.
template <class T> const T* loaded(const std::array<std::optional<T>, 3>& list, int k) {
    if (k < 1 || k > 3) return nullptr;
    const std::optional<T>& o = list[k - 1];
    return o && o->isLoaded() ? &*o : nullptr;
}

} // namespace

const clsBS* PeriodStatements::bs(int k) const {
    return loaded(BS, k);
}
const clsIncome* PeriodStatements::income(int k) const {
    return loaded(Income, k);
}
const clsCashflow* PeriodStatements::cashflow(int k) const {
    return loaded(Cashflow, k);
}

const PeriodStatements& LoadPeriodStatements(StatementStore& statements, const QString& corpId) {
    return statements.periodStatements(corpId);
}

PeriodStatements BuildPeriodStatements(StatementStore& statements, const QString& corpId) {
    const RunState& state = statements.state();
    PeriodStatements s;
    // At most 3, so k - 1 stays inside the arrays; with 2, the third places stay nullopt.
    const int periods = state.periodCount() > 2 ? 3 : 2;
    for (int k = 1; k <= periods; ++k) {
        const AnalysisPeriod& p = state.PeriodTable.at(k - 1);
        s.BS[k - 1].emplace().GetBSInfoFromDB(statements, corpId, p.ZcfzYear, p.ZcfzMonth, p.ZcfzDate,
                                              p.Ysorsj, state.PeriodType);
        s.Income[k - 1].emplace().GetIncomeInfoFromDB(statements, corpId, p.SXYear, p.SXMonth, p.Ysorsj,
                                                      state.PeriodType);
        if (state.DataCheckState == 0)
            s.Cashflow[k - 1].emplace().GetCashflowInfoFromDB(statements, corpId, p.SXYear, p.SXMonth,
                                                              p.Ysorsj, state.PeriodType);
    }
    return s;
}
