#pragma once

#include "common/RunState.h"

#include <QString>
#include <QVector>
#include <optional>

class Database;

// The work behind the group windows: the unit rows to choose from, which of them the current group checks,
// and writing a confirmed choice into the group state.

inline constexpr int GroupLimit = RunState::MaxGroupCorps;

// One unit of the list, its fields as text.
struct UnitRow {
    QString corpId;
    QString corpName;
    QString corpTrade;
};

// Every unit in the order the database returns them. Throws DbError.
QVector<UnitRow> loadUnitRows(Database& db);

// For each row whether the current group holds it: each member checks the first row with its unit id.
QVector<bool> rowsInGroup(const QVector<UnitRow>& rows, const RunState& state);

QString groupSettingsTitle();     // "集团分析设置"
QString groupLimitReachedText();  // the notice on reaching the limit
QString groupLimitExceededText(); // the refusal beyond the limit
QString groupDoneText(int count); // the closing notice

struct GroupRefusal {
    QString message;
    QString title;
};

// Confirms the checked rows (in list order) as the group. With more than one unit the shown-by-index flag is
// taken, and with consolidation on the consolidated unit must be one of them. Nothing is stored unless every
// check passes, so a refused confirmation leaves the former group, its count and its consolidated unit.
std::optional<GroupRefusal> applyGroupSelection(RunState& state, const QVector<UnitRow>& checked,
                                                bool showByIndexChecked, const QString& consolidatedCorpId);
