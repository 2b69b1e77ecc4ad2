#include "model/clsCashflow.h"

#include "model/AmountMapping.h"
#include "model/StatementStore.h"

namespace {

constexpr AmountColumn<clsCashflow> Columns[] = {
    {&clsCashflow::Jyhdcsxjllje1, u"经营活动产生的现金流量净额"},
    {&clsCashflow::Tzhdcsxjllje, u"投资活动产生的现金流量净额"},
    {&clsCashflow::Czhdcsxjllje, u"筹资活动产生的现金流量净额"},
};

} // namespace

void clsCashflow::Class_Initialize() {
    CashflowCorpId.clear();
    CashflowYear.clear();
    CashflowMonth.clear();
    resetAmounts<clsCashflow>(*this, Columns);
    row_.reset();
}

void clsCashflow::GetCashflowInfoFromDB(Database& db, const QString& strCorpId, const QString& strYear,
                                        const QString& strMonth, const QString& ysorsj,
                                        const QString& periodtype) {
    take([&] {
        return StatementRow::load(db, StatementKind::CashFlow,
                                  {strCorpId, strYear, strMonth, {}, ysorsj, periodtype});
    });
}

void clsCashflow::GetCashflowInfoFromDB(StatementStore& statements, const QString& strCorpId,
                                        const QString& strYear, const QString& strMonth,
                                        const QString& ysorsj, const QString& periodtype) {
    take([&] {
        return statements.find(StatementKind::CashFlow,
                               StatementKey{strCorpId, strYear, strMonth, {}, ysorsj, periodtype});
    });
}

void clsCashflow::take(const std::function<std::optional<StatementRow>()>& load) {
    try {
        std::optional<StatementRow> row = load();
        if (!row) {
            Class_Initialize();
            return;
        }
        loadAmounts<clsCashflow>(*this, *row, Columns);
        CashflowCorpId = row->key().corpId;
        CashflowYear = row->key().year;
        CashflowMonth = row->key().month;
        row_ = std::move(row);
    } catch (...) {
        // Never leave a half-filled object behind.
        Class_Initialize();
        throw;
    }
}

std::optional<Amount> clsCashflow::value(const QString& column) const {
    return row_ ? row_->value(column) : std::nullopt;
}

std::optional<Amount> clsCashflow::mappedAmount(const QString& column) const {
    return ::mappedAmount<clsCashflow>(*this, column, Columns);
}
