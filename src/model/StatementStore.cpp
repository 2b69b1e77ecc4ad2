/*
 * Answers statement look-ups from memory, laying out each table's run as a grid: a unit and a
 * period make one place number, which indexes the row counts and the slots of the amount block
 * alike. Keys without a place in the grid are loaded one by one into a map, misses included. The
 * presence check can work from a grid of counts alone. Period objects are built through this same
 * store and kept per unit.
 */
#include "model/StatementStore.h"

#include "common/Database.h"
#include "common/RunState.h"
#include "model/NumberBlock.h"
#include "model/PeriodStatements.h"

#include <QHashFunctions>
#include <vector>

// Equal keys must hash alike, so only fields that Key's == compares may go in here.
std::size_t StatementStore::KeyHash::operator()(const Key& k) const {
    return qHashMulti(0, int(k.kind), k.key.corpId, k.key.year, k.key.month, k.key.day, k.key.ysorsj,
                      k.key.period);
}

StatementStore::StatementStore(Database& db, const RunState& state) : db_(db), state_(state) {}

// Defined here because the header only declares PeriodStatements, and destroying the unique_ptrs
// needs the complete type.
StatementStore::~StatementStore() = default;

const PeriodStatements& StatementStore::periodStatements(const QString& corpId) {
    // Objects built while DataCheckState is not 0 lack cash-flow statements, so they are kept
    // apart and not served once it is 0.
    auto& kept = periodStatements_[state_.DataCheckState == 0 ? 1 : 0];
    auto it = kept.find(corpId);
    // The objects are built before the map is touched, so a query that throws leaves no entry.
    if (it == kept.end())
        it = kept.emplace(corpId, std::make_unique<PeriodStatements>(BuildPeriodStatements(*this, corpId)))
                 .first;
    return *it->second;
}

StatementKey StatementStore::keyOf(const RunState& state, StatementKind kind, const QString& corpId,
                                   int period) {
    // Periods count from 1: period 2 is entry 1 of the table.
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
    // The returned function holds this store by pointer and must not outlive it.
    return [this](StatementKind kind, const QString& corpId, int period) {
        // Every report reads the balance sheets and income statements it checks, but only some read the
        // cash-flow statements: until one is asked for, their keys are only counted.
        const std::size_t table = std::size_t(kind);
        if (kind == StatementKind::CashFlow && !runs_[table]) {
            if (!counts_[table]) counts_[table] = readRun(kind, false);
            // Counts of 0 and 2 both mean not present. A key without a place falls through to
            // find(), which then reads the cash-flow rows after all.
            const int place = counts_[table]->placeOf(keyOf(state_, kind, corpId, period));
            if (place >= 0) return counts_[table]->counts[std::size_t(place)] == 1;
        }
        return find(kind, corpId, period).has_value();
    };
}

namespace {

// Whether two keys name the same period, whatever their units.
bool samePeriod(const StatementKey& a, const StatementKey& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.ysorsj == b.ysorsj &&
           a.period == b.period;
}

} // namespace

std::optional<StatementRow> StatementStore::find(StatementKind kind, const QString& corpId, int period) {
    const StatementKey key = keyOf(state_, kind, corpId, period);
    // runs_ has places for three statements only, so financing must not reach rowsRun().
    if (kind != StatementKind::Financing) {
        // A unit's analysis period has its place in the run by number: no search among the periods' keys.
        const Run& run = rowsRun(kind);
        // The run keeps the period keys it was read with. If the state's period no longer matches
        // the one at that number, the place would give another period's amounts, so the search by
        // key takes over.
        const int unit = run.unitOf.value(corpId, -1);
        const int periods = int(run.periodKeys.size());
        if (unit >= 0 && period >= 1 && period <= periods &&
            samePeriod(run.periodKeys[std::size_t(period - 1)], key))
            return run.rowAt(unit * periods + period - 1, key);
    }
    return find(kind, key);
}

std::optional<StatementRow> StatementStore::find(StatementKind kind, const StatementKey& key) {
    if (kind != StatementKind::Financing) {
        const Run& run = rowsRun(kind);
        // A key with a place is settled here even when its count is 0 or 2: the answer is nullopt,
        // without a query of its own.
        if (const int place = run.placeOf(key); place >= 0) return run.rowAt(place, key);
    }
    Key k{kind, key};
    if (const auto kept = rows_.find(k); kept != rows_.end()) return kept->second;
    // Loaded before anything is stored, so a failed query is tried again next time, while a
    // nullopt result is kept and not queried twice.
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

// With 3 periods, unit 2 and the second period key (k = 1) give place 2 * 3 + 1 = 7.
int StatementStore::Run::placeOf(const StatementKey& key) const {
    const int unit = unitOf.value(key.corpId, -1);
    if (unit < 0) return -1;
    const int periods = int(periodKeys.size());
    for (int k = 0; k < periods; ++k)
        if (samePeriod(periodKeys[std::size_t(k)], key)) return unit * periods + k;
    return -1;
}

std::optional<StatementRow> StatementStore::Run::rowAt(int place, const StatementKey& key) const {
    // A key stored twice has no single row, as a keyed look-up finds.
    if (!block || counts[std::size_t(place)] != 1) return std::nullopt;
    // The row shares ownership of the block, so its amounts stay valid even after the store is
    // gone.
    return StatementRowReader::rowAt(kind, key, block, std::size_t(place));
}

StatementStore::Run StatementStore::readRun(StatementKind kind, bool withRows) const {
    const QStringList ids = analysedCorpIds(state_);
    Run run;
    run.kind = kind;
    const int periods = state_.periodCount();
    const std::size_t n = std::size_t(periods);
    // Must number places as placeOf() does: with n = 3, unit 2 and period 2 give 2 * 3 + 1 = 7.
    const auto at = [n](int unit, int period) { return std::size_t(unit) * n + std::size_t(period - 1); };
    for (int k = 1; k <= periods; ++k) {
        StatementKey key = keyOf(state_, kind, QString(), k);
        run.periodKeys.push_back(std::move(key));
    }
    // A repeated id keeps its first place, though each entry of the list still takes room in the
    // grid.
    for (int unit = 0; unit < ids.size(); ++unit)
        if (!run.unitOf.contains(ids[unit])) run.unitOf.insert(ids[unit], unit);
    const std::size_t places = std::size_t(ids.size()) * n;
    run.counts.assign(places, 0);
    const StatementSelection selection(state_, kind, ids, 1, periods);
    if (!withRows) {
        selection.read(db_, selection.keyColumns(), QString(),
                       [&](const DbCursor&, int unit, int period) { ++run.counts[at(unit, period)]; });
        return run;
    }
    const std::size_t slotSize = StatementRowReader::slotSize(kind);
    // Not cleared first: only the slot of a key with a row is ever read, and it is written whole below.
    const std::shared_ptr<std::int64_t[]> block = numberBlock(slotSize * places);
    // Made on the first row, since column positions come from the cursor. The reader keeps a
    // reference to that cursor, so it relies on the same one serving the later calls.
    std::optional<StatementRowReader> reader;
    selection.read(db_, QStringLiteral("*"), QString(), [&](const DbCursor& cursor, int unit, int period) {
        if (!reader) reader.emplace(kind, cursor);
        const std::size_t i = at(unit, period);
        // Only a key's first row is written; a second raises the count to 2, and rowAt() then
        // gives no row, whatever the slot holds.
        if (++run.counts[i] == 1) reader->readInto(block.get() + i * slotSize);
    });
    run.block = block;
    return run;
}
