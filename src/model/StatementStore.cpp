#include "model/StatementStore.h"

#include "common/Database.h"
#include "common/RunState.h"
#include "model/PeriodStatements.h"

#include <QHashFunctions>
#include <vector>

std::size_t StatementStore::KeyHash::operator()(const Key& k) const {
    return qHashMulti(0, int(k.kind), k.key.corpId, k.key.year, k.key.month, k.key.day, k.key.ysorsj,
                      k.key.period);
}

StatementStore::StatementStore(Database& db, const RunState& state) : db_(db), state_(state) {}

StatementStore::~StatementStore() = default;

const PeriodStatements& StatementStore::periodStatements(const QString& corpId) {
    auto& kept = periodStatements_[state_.DataCheckState == 0 ? 1 : 0];
    auto it = kept.find(corpId);
    if (it == kept.end())
        it = kept.emplace(corpId, std::make_unique<PeriodStatements>(BuildPeriodStatements(*this, corpId)))
                 .first;
    return *it->second;
}

StatementKey StatementStore::keyOf(const RunState& state, StatementKind kind, const QString& corpId,
                                   int period) {
    const AnalysisPeriod& p = state.PeriodTable.at(period - 1);
    StatementKey key;
    key.corpId = corpId;
    if (kind == StatementKind::BalanceSheet) {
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

StatementPresence StatementStore::presence() {
    return [this](StatementKind kind, const QString& corpId, int period) {
        return find(kind, corpId, period).has_value();
    };
}

std::optional<StatementRow> StatementStore::find(StatementKind kind, const QString& corpId, int period) {
    return find(kind, keyOf(state_, kind, corpId, period));
}

std::optional<StatementRow> StatementStore::find(StatementKind kind, const StatementKey& key) {
    Key k{kind, key};
    if (const auto kept = rows_.find(k); kept != rows_.end()) return kept->second;
    if (kind != StatementKind::Financing && !runRead_[std::size_t(kind)]) {
        // Kept only once the whole read succeeded, so a failed read leaves no key looking absent.
        Rows run = readRun(kind);
        runRead_[std::size_t(kind)] = true;
        rows_.merge(run);
        if (const auto kept = rows_.find(k); kept != rows_.end()) return kept->second;
    }
    std::optional<StatementRow> row = StatementRow::load(db_, kind, key);
    rows_.emplace(std::move(k), row);
    return row;
}

StatementStore::Rows StatementStore::readRun(StatementKind kind) const {
    const QStringList ids = analysedCorpIds(state_);
    const int n = state_.periodCount();
    const auto at = [n](int unit, int period) {
        return std::size_t(unit) * std::size_t(n) + std::size_t(period - 1);
    };
    std::vector<StatementKey> keys;
    keys.reserve(std::size_t(ids.size()) * std::size_t(n));
    for (const QString& id : ids)
        for (int k = 1; k <= n; ++k)
            keys.push_back(keyOf(state_, kind, id, k));

    std::vector<int> found(keys.size(), 0);
    std::vector<std::optional<StatementRow>> rows(keys.size());
    std::optional<StatementRowReader> reader;
    const StatementSelection selection(state_, kind, ids, 1, n);
    selection.read(db_, QStringLiteral("*"), QString(), [&](const DbCursor& cursor, int unit, int period) {
        if (!reader) reader.emplace(kind, cursor);
        const std::size_t i = at(unit, period);
        // A key stored twice has no single row, as a keyed look-up finds.
        if (++found[i] == 1)
            rows[i] = reader->read(keys[i]);
        else
            rows[i].reset();
    });

    Rows run;
    run.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        run.insert_or_assign(Key{kind, std::move(keys[i])}, std::move(rows[i]));
    return run;
}
