#include "model/clsBS.h"

#include "model/AmountMapping.h"
#include "model/StatementStore.h"

namespace {

constexpr AmountColumn<clsBS> Columns[] = {
    {&clsBS::Hbzj, u"货币资金"}, {&clsBS::Yingszk, u"应收账款"},
    {&clsBS::Ch, u"存货"},       {&clsBS::Ldzchj, u"流动资产合计"},
    {&clsBS::Zczj, u"资产总计"}, {&clsBS::Ldfzhj, u"流动负债合计"},
    {&clsBS::Fzhj, u"负债合计"}, {&clsBS::Gdqyhj, u"所有者权益（或股东权益）合计"},
};

} // namespace

void clsBS::Class_Initialize() {
    BSCorpId.clear();
    BSYear.clear();
    BSMonth.clear();
    BSDate.clear();
    resetAmounts<clsBS>(*this, Columns);
    row_.reset();
}

void clsBS::GetBSInfoFromDB(Database& db, const QString& strCorpId, const QString& strYear,
                            const QString& strMonth, const QString& strDate, const QString& ysorsj,
                            const QString& periodtype) {
    take([&] {
        return StatementRow::load(db, StatementKind::BalanceSheet,
                                  {strCorpId, strYear, strMonth, strDate, ysorsj, periodtype});
    });
}

void clsBS::GetBSInfoFromDB(StatementStore& statements, const QString& strCorpId, const QString& strYear,
                            const QString& strMonth, const QString& strDate, const QString& ysorsj,
                            const QString& periodtype) {
    take([&] {
        return statements.find(StatementKind::BalanceSheet,
                               StatementKey{strCorpId, strYear, strMonth, strDate, ysorsj, periodtype});
    });
}

void clsBS::take(const std::function<std::optional<StatementRow>()>& load) {
    try {
        std::optional<StatementRow> row = load();
        if (!row) {
            Class_Initialize();
            return;
        }
        loadAmounts<clsBS>(*this, *row, Columns);
        BSCorpId = row->key().corpId;
        BSYear = row->key().year;
        BSMonth = row->key().month;
        BSDate = row->key().day;
        row_ = std::move(row);
    } catch (...) {
        // Never leave a half-filled object behind.
        Class_Initialize();
        throw;
    }
}

std::optional<Amount> clsBS::value(const QString& column) const {
    return row_ ? row_->value(column) : std::nullopt;
}

std::optional<Amount> clsBS::mappedAmount(const QString& column) const {
    return ::mappedAmount<clsBS>(*this, column, Columns);
}
