#include "reports/indicators/UnitPeriodStatements.h"

#include "common/Database.h"
#include "common/DbError.h"
#include "common/RunState.h"

QString StatementRowCache::key(StatementKind kind, const QString& corpId, int period) {
    return QString::number(int(kind)) + QLatin1Char('|') + QString::number(period) + QLatin1Char('|') +
           corpId;
}

const StatementRow* StatementRowCache::find(StatementKind kind, const QString& corpId, int period) const {
    const auto it = rows_.find(key(kind, corpId, period));
    return it == rows_.end() ? nullptr : &it->second;
}

const StatementRow& StatementRowCache::keep(StatementKind kind, const QString& corpId, int period,
                                            StatementRow row) {
    const QString k = key(kind, corpId, period);
    periods_[k] = period;
    return rows_.insert_or_assign(k, std::move(row)).first->second;
}

void StatementRowCache::forgetBefore(int period) {
    for (auto it = periods_.begin(); it != periods_.end();) {
        if (it->second < period) {
            rows_.erase(it->first);
            it = periods_.erase(it);
        } else {
            ++it;
        }
    }
}

UnitPeriodStatements::UnitPeriodStatements(Database& db, const RunState& state, const QString& corpId,
                                           int period, StatementRowCache* cache)
    : db_(db), state_(state), corpId_(corpId), period_(period), hasPrevious_(period < state.periodCount()),
      cache_(cache) {}

StatementKey UnitPeriodStatements::keyOf(const RunState& state, StatementKind statement,
                                         const QString& corpId, int period) {
    const AnalysisPeriod& p = state.PeriodTable.at(period - 1);
    StatementKey key;
    key.corpId = corpId;
    if (statement == StatementKind::BalanceSheet) {
        key.year = p.ZcfzYear;
        key.month = p.ZcfzMonth;
        key.day = p.ZcfzDate;
    } else {
        key.year = p.SXYear;
        key.month = p.SXMonth;
    }
    key.ysorsj = p.Ysorsj;
    key.period = state.PeriodType;
    return key;
}

const StatementRow& UnitPeriodStatements::row(StatementKind statement, PeriodSlot slot) {
    int index = 0;
    switch (statement) {
    case StatementKind::BalanceSheet:
        index = 0;
        break;
    case StatementKind::Income:
        index = 1;
        break;
    case StatementKind::CashFlow:
        index = 2;
        break;
    case StatementKind::Financing:
        throw DbError(QStringLiteral("the financing table has no analysis period"));
    }
    const bool previous = slot == PeriodSlot::Previous;
    if (previous && !hasPrevious_)
        throw DbError(QStringLiteral("the oldest period has no earlier statement"));
    const int at = index + (previous ? 3 : 0);
    if (rows_[at]) return *rows_[at];
    const int period = previous ? period_ + 1 : period_;
    if (cache_) rows_[at] = cache_->find(statement, corpId_, period);
    if (!rows_[at]) {
        std::optional<StatementRow> loaded =
            StatementRow::load(db_, statement, keyOf(state_, statement, corpId_, period));
        if (!loaded)
            throw DbError(QStringLiteral("no single %1 of unit %2 for period %3")
                              .arg(StandardAccounts::statement(statement).tableName, corpId_)
                              .arg(period));
        if (cache_) {
            rows_[at] = &cache_->keep(statement, corpId_, period, std::move(*loaded));
        } else {
            owned_[at] = std::move(loaded);
            rows_[at] = &*owned_[at];
        }
    }
    return *rows_[at];
}

Amount UnitPeriodStatements::amount(StatementKind statement, const QString& column, PeriodSlot slot) {
    return row(statement, slot).required(column);
}
