#include "model/clsIncome.h"

#include "model/AmountMapping.h"
#include "model/StatementStore.h"

namespace {

constexpr AmountColumn<clsIncome> Columns[] = {
    {&clsIncome::Zyywsr, u"一、营业收入"},  {&clsIncome::Zyywcb, u"减：营业成本"},
    {&clsIncome::Yyfy, u"销售费用"},        {&clsIncome::Glfy, u"管理费用"},
    {&clsIncome::Cwfy, u"财务费用"},        {&clsIncome::Yylr, u"二、营业利润"},
    {&clsIncome::Tzsy, u"投资收益"},        {&clsIncome::Yywsr, u"加：营业外收入"},
    {&clsIncome::Yywzc, u"减：营业外支出"}, {&clsIncome::Lrze, u"三、利润总额"},
    {&clsIncome::Jlr, u"四、净利润"},
};

} // namespace

void clsIncome::Class_Initialize() {
    IncomeCorpId.clear();
    IncomeYear.clear();
    IncomeMonth.clear();
    resetAmounts<clsIncome>(*this, Columns);
    row_.reset();
}

void clsIncome::GetIncomeInfoFromDB(Database& db, const QString& strCorpId, const QString& strYear,
                                    const QString& strMonth, const QString& ysorsj,
                                    const QString& periodtype) {
    take([&] {
        return StatementRow::load(db, StatementKind::Income,
                                  {strCorpId, strYear, strMonth, {}, ysorsj, periodtype});
    });
}

void clsIncome::GetIncomeInfoFromDB(StatementStore& statements, const QString& strCorpId,
                                    const QString& strYear, const QString& strMonth, const QString& ysorsj,
                                    const QString& periodtype) {
    take([&] {
        return statements.find(StatementKind::Income,
                               StatementKey{strCorpId, strYear, strMonth, {}, ysorsj, periodtype});
    });
}

void clsIncome::take(const std::function<std::optional<StatementRow>()>& load) {
    try {
        std::optional<StatementRow> row = load();
        if (!row) {
            Class_Initialize();
            return;
        }
        loadAmounts<clsIncome>(*this, *row, Columns);
        IncomeCorpId = row->key().corpId;
        IncomeYear = row->key().year;
        IncomeMonth = row->key().month;
        row_ = std::move(row);
    } catch (...) {
        // Never leave a half-filled object behind.
        Class_Initialize();
        throw;
    }
}

std::optional<Amount> clsIncome::value(const QString& column) const {
    return row_ ? row_->value(column) : std::nullopt;
}

std::optional<Amount> clsIncome::mappedAmount(const QString& column) const {
    return ::mappedAmount<clsIncome>(*this, column, Columns);
}
