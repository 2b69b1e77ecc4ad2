#pragma once

#include "common/AnalysisDataCheck.h"
#include "model/StatementRow.h"

#include <QHash>
#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class Database;
struct PeriodStatements;
struct RunState;

// The statement rows of one report run, the one place reports read statements from. The first time a
// balance sheet, income or cash-flow statement is asked for, that table's rows of every analysed unit and
// analysis period of the run-time state are read in one query; any other key (a budget row, a period the run
// does not have) is read on its own the first time. Every row stays for the rest of the run, so the sections,
// indicators, rules and writers of a run all read the same rows once.
class StatementStore {
  public:
    StatementStore(Database& db, const RunState& state);
    ~StatementStore();
    StatementStore(const StatementStore&) = delete;
    StatementStore& operator=(const StatementStore&) = delete;

    // The one row stored under the key; nullopt when there is none or more than one. A failed query throws
    // DbError.
    std::optional<StatementRow> find(StatementKind kind, const StatementKey& key);
    // The statement of a unit for analysis period k (1 = newest) of the run-time state.
    std::optional<StatementRow> find(StatementKind kind, const QString& corpId, int period);

    // The store as the analysis data check asks it, so the check reads the rows the run keeps: whether a unit
    // has exactly one statement of a kind for analysis period k.
    StatementPresence presence();

    // The statement objects of a unit's analysis periods 1 to 3 (LoadPeriodStatements), built once per run.
    const PeriodStatements& periodStatements(const QString& corpId);

    // The key of a statement of a unit for analysis period k of the run-time state.
    static StatementKey keyOf(const RunState& state, StatementKind kind, const QString& corpId, int period);

    Database& db() const { return db_; }
    const RunState& state() const { return state_; }

  private:
    struct Key {
        StatementKind kind;
        StatementKey key;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    using Rows = std::unordered_map<Key, std::optional<StatementRow>, KeyHash>;

    // Every analysed unit and period of one table as the run read them, unit by unit, and what was found
    // under each: a row, or none for a key without a single row. The keys are not kept one by one: a key is
    // its unit's id and its period's key.
    struct Run {
        StatementKind kind = StatementKind::BalanceSheet;
        QHash<QString, int> unitOf; // corp_id to its first place among the units
        std::vector<StatementKey> periodKeys; // per period, without the unit
        std::vector<int> counts;               // rows stored under each unit and period
        // With rows: each unit and period's amounts, a slot each (StatementRowReader), in the order of counts.
        std::shared_ptr<const std::int64_t[]> block;
        // The place of a key, -1 when the run has no such key.
        int placeOf(const StatementKey& key) const;
        // The row at a place, none unless exactly one is stored there.
        std::optional<StatementRow> rowAt(int place, const StatementKey& key) const;
    };

    // Every analysed unit and period of one table in one query: its rows, or only how many rows each key
    // has.
    Run readRun(StatementKind kind, bool withRows) const;
    // The run of a table with its rows, read on first use.
    const Run& rowsRun(StatementKind kind);

    Database& db_;
    const RunState& state_;
    Rows rows_; // keys outside the runs
    // Per balance sheet, income and cash-flow statement: the rows once read, and the counts of a presence
    // check that came before.
    std::array<std::optional<Run>, 3> runs_;
    std::array<std::optional<Run>, 3> counts_;
    // By unit, and whether the cash-flow statements were loaded (the data check's outcome decides).
    std::array<std::unordered_map<QString, std::unique_ptr<PeriodStatements>>, 2> periodStatements_;
};
