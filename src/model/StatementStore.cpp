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
        // Every report reads the balance sheets and income statements it checks, but only some read the
        // cash-flow statements: until one is asked for, their keys are only counted.
        const std::size_t table = std::size_t(kind);
        if (kind == StatementKind::CashFlow && !runs_[table]) {
            if (!counts_[table]) counts_[table] = readRun(kind, false);
            const int place = counts_[table]->placeOf(keyOf(state_, kind, corpId, period));
            if (place >= 0) return counts_[table]->counts[std::size_t(place)] == 1;
        }
        return find(kind, corpId, period).has_value();
    };
}

std::optional<StatementRow> StatementStore::find(StatementKind kind, const QString& corpId, int period) {
    return find(kind, keyOf(state_, kind, corpId, period));
}

std::optional<StatementRow> StatementStore::find(StatementKind kind, const StatementKey& key) {
    if (kind != StatementKind::Financing) {
        const Run& run = rowsRun(kind);
        if (const int place = run.placeOf(key); place >= 0) return run.rows[std::size_t(place)];
    }
    Key k{kind, key};
    if (const auto kept = rows_.find(k); kept != rows_.end()) return kept->second;
    std::optional<StatementRow> row = StatementRow::load(db_, kind, key);
    rows_.emplace(std::move(k), row);
    return row;
}

const StatementStore::Run& StatementStore::rowsRun(StatementKind kind) {
    std::optional<Run>& run = runs_[std::size_t(kind)];
    // Kept only once the whole read succeeded, so a failed read leaves no key looking absent.
    if (!run) run = readRun(kind, true);
    return *run;
}

int StatementStore::Run::placeOf(const StatementKey& key) const {
    const int unit = unitOf.value(key.corpId, -1);
    if (unit < 0) return -1;
    for (int k = 0; k < periods; ++k) {
        const int place = unit * periods + k;
        if (keys[std::size_t(place)] == key) return place;
    }
    return -1;
}

StatementStore::Run StatementStore::readRun(StatementKind kind, bool withRows) const {
    const QStringList ids = analysedCorpIds(state_);
    Run run;
    run.periods = state_.periodCount();
    const std::size_t n = std::size_t(run.periods);
    const auto at = [n](int unit, int period) { return std::size_t(unit) * n + std::size_t(period - 1); };
    run.keys.reserve(std::size_t(ids.size()) * n);
    for (int unit = 0; unit < ids.size(); ++unit) {
        if (!run.unitOf.contains(ids[unit])) run.unitOf.insert(ids[unit], unit);
        for (int k = 1; k <= run.periods; ++k)
            run.keys.push_back(keyOf(state_, kind, ids[unit], k));
    }
    run.counts.assign(run.keys.size(), 0);
    const StatementSelection selection(state_, kind, ids, 1, run.periods);
    if (!withRows) {
        selection.read(db_, selection.keyColumns(), QString(),
                       [&](const DbCursor&, int unit, int period) { ++run.counts[at(unit, period)]; });
        return run;
    }
    run.rows.resize(run.keys.size());
    std::optional<StatementRowReader> reader;
    std::shared_ptr<std::optional<Amount>[]> block; // every row's amounts in one allocation
    selection.read(db_, QStringLiteral("*"), QString(), [&](const DbCursor& cursor, int unit, int period) {
        if (!reader) {
            reader.emplace(kind, cursor);
            block = std::make_shared<std::optional<Amount>[]>(reader->slotSize() * run.keys.size());
        }
        const std::size_t i = at(unit, period);
        // A key stored twice has no single row, as a keyed look-up finds.
        if (++run.counts[i] == 1)
            run.rows[i] = reader->read(run.keys[i], block, i);
        else
            run.rows[i].reset();
    });
    return run;
}
