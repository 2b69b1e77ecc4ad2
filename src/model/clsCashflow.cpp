/*
 * Maps three net cash flows and a key of unit, year and month onto clsCashflow for the shared
 * StatementObject code. The loaders differ only in reading from a Database or a StatementStore.
 */
#include "model/clsCashflow.h"

#include "model/StatementObjectImpl.h"

namespace {

constexpr AmountColumn<clsCashflow> Columns[] = {
    {&clsCashflow::Jyhdcsxjllje1, u"经营活动产生的现金流量净额"},
    {&clsCashflow::Tzhdcsxjllje, u"投资活动产生的现金流量净额"},
    {&clsCashflow::Czhdcsxjllje, u"筹资活动产生的现金流量净额"},
};

} // namespace

template class StatementObject<clsCashflow>;

const StatementShape<clsCashflow>& clsCashflow::shape() {
    // Built on the first call and then shared. The nullptr stands where clsBS passes its date
    // member, as this class has none.
    static const StatementShape<clsCashflow> shape{StatementKind::CashFlow, &clsCashflow::CashflowCorpId,
                                                   &clsCashflow::CashflowYear, &clsCashflow::CashflowMonth,
                                                   nullptr, Columns};
    return shape;
}

void clsCashflow::GetCashflowInfoFromDB(Database& db, const QString& strCorpId, const QString& strYear,
                                        const QString& strMonth, const QString& ysorsj,
                                        const QString& periodtype) {
    // The empty braces hold the date's place; leaving them out would shift ysorsj into it.
    load(db, {strCorpId, strYear, strMonth, {}, ysorsj, periodtype});
}

void clsCashflow::GetCashflowInfoFromDB(StatementStore& statements, const QString& strCorpId,
                                        const QString& strYear, const QString& strMonth,
                                        const QString& ysorsj, const QString& periodtype) {
    load(statements, {strCorpId, strYear, strMonth, {}, ysorsj, periodtype});
}
