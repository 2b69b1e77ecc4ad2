/*
 * Describes to the shared StatementObject code how a balance sheet maps onto clsBS: which caption
 * fills which amount, and which members hold the key. Both loaders only pack their arguments into
 * one key for load().
 */
#include "model/clsBS.h"

#include "model/StatementObjectImpl.h"

namespace {

constexpr AmountColumn<clsBS> Columns[] = {
    {&clsBS::Hbzj, u"货币资金"}, {&clsBS::Yingszk, u"应收账款"},
    {&clsBS::Ch, u"存货"},       {&clsBS::Ldzchj, u"流动资产合计"},
    {&clsBS::Zczj, u"资产总计"}, {&clsBS::Ldfzhj, u"流动负债合计"},
    {&clsBS::Fzhj, u"负债合计"}, {&clsBS::Gdqyhj, u"所有者权益（或股东权益）合计"},
};

} // namespace

// Matches the extern template in the header, which stops including files from instantiating the
// class themselves; without this line they would not link.
template class StatementObject<clsBS>;

const StatementShape<clsBS>& clsBS::shape() {
    static const StatementShape<clsBS> shape{StatementKind::BalanceSheet, &clsBS::BSCorpId, &clsBS::BSYear,
                                             &clsBS::BSMonth, &clsBS::BSDate, Columns};
    return shape;
}

void clsBS::GetBSInfoFromDB(Database& db, const QString& strCorpId, const QString& strYear,
                            const QString& strMonth, const QString& strDate, const QString& ysorsj,
                            const QString& periodtype) {
    // Filled by position from six strings, so two swapped arguments would still compile.
    load(db, {strCorpId, strYear, strMonth, strDate, ysorsj, periodtype});
}

void clsBS::GetBSInfoFromDB(StatementStore& statements, const QString& strCorpId, const QString& strYear,
                            const QString& strMonth, const QString& strDate, const QString& ysorsj,
                            const QString& periodtype) {
    load(statements, {strCorpId, strYear, strMonth, strDate, ysorsj, periodtype});
}
