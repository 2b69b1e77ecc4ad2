/*
 * Maps eleven income-statement captions and a key of unit, year and month onto clsIncome, so the
 * shared StatementObject code can load it from either source.
 */
#include "model/clsIncome.h"

#include "model/StatementObjectImpl.h"

namespace {

// A new amount needs a pair here as well as a member: Qtywlr has no pair and stays 0. The
// numbering and the 加/减 prefixes belong to the caption text.
constexpr AmountColumn<clsIncome> Columns[] = {
    {&clsIncome::Zyywsr, u"一、营业收入"},  {&clsIncome::Zyywcb, u"减：营业成本"},
    {&clsIncome::Yyfy, u"销售费用"},        {&clsIncome::Glfy, u"管理费用"},
    {&clsIncome::Cwfy, u"财务费用"},        {&clsIncome::Yylr, u"二、营业利润"},
    {&clsIncome::Tzsy, u"投资收益"},        {&clsIncome::Yywsr, u"加：营业外收入"},
    {&clsIncome::Yywzc, u"减：营业外支出"}, {&clsIncome::Lrze, u"三、利润总额"},
    {&clsIncome::Jlr, u"四、净利润"},
};

} // namespace

template class StatementObject<clsIncome>;

const StatementShape<clsIncome>& clsIncome::shape() {
    // Columns has static storage, so it outlives this static whether the shape copies the table or
    // refers to it.
    static const StatementShape<clsIncome> shape{StatementKind::Income, &clsIncome::IncomeCorpId,
                                                 &clsIncome::IncomeYear, &clsIncome::IncomeMonth, nullptr,
                                                 Columns};
    return shape;
}

void clsIncome::GetIncomeInfoFromDB(Database& db, const QString& strCorpId, const QString& strYear,
                                    const QString& strMonth, const QString& ysorsj,
                                    const QString& periodtype) {
    load(db, {strCorpId, strYear, strMonth, {}, ysorsj, periodtype});
}

void clsIncome::GetIncomeInfoFromDB(StatementStore& statements, const QString& strCorpId,
                                    const QString& strYear, const QString& strMonth, const QString& ysorsj,
                                    const QString& periodtype) {
    // Same key as the Database overload, with an empty date in fourth place; change both together.
    load(statements, {strCorpId, strYear, strMonth, {}, ysorsj, periodtype});
}
