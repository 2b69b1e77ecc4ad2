/*
 * Moves the choice of units between the database, the list on screen and the run state. The unit
 * rows are loaded first, rowsInGroup marks those already in the group, and applyGroupSelection
 * writes the confirmed rows back. That last step does its checks before its first write, so a
 * refusal can return at once with nothing to undo.
 */
#include "masterdata/GroupSettings.h"

#include "common/Database.h"

#include <algorithm>

QVector<UnitRow> loadUnitRows(Database& db) {
    QVector<UnitRow> rows;
    // Fields are read by position, so the select list and the field order of UnitRow must change
    // together.
    for (const QSqlRecord& r :
         db.query(QStringLiteral("select corp_id, corp_name, corp_trade from corporation")))
        rows.append({r.value(0).toString(), r.value(1).toString(), r.value(2).toString()});
    return rows;
}

QVector<bool> rowsInGroup(const QVector<UnitRow>& rows, const RunState& state) {
    QVector<bool> checked(rows.size(), false);
    // Bounded by both the count and the stored entries: a count of 3 with 2 entries reads 2, never
    // past the end.
    const int count = std::min<int>(state.GroupCorpCount, static_cast<int>(state.GroupCorps.size()));
    for (int i = 0; i < count; ++i) {
        const QString& id = state.GroupCorps[i].CorpId;
        for (int row = 0; row < rows.size(); ++row) {
            if (rows[row].corpId == id) {
                checked[row] = true;
                break;
            }
        }
    }
    return checked;
}

QString groupSettingsTitle() {
    return QStringLiteral("集团分析设置");
}

QString groupLimitReachedText() {
    return QStringLiteral("您已经选择了") + QString::number(GroupLimit) +
           QStringLiteral("个单位参与集团分析！");
}

QString groupLimitExceededText() {
    return QStringLiteral("系统最多只允许") + QString::number(GroupLimit) +
           QStringLiteral("个单位参与集团分析！");
}

QString groupDoneText(int count) {
    if (count == 0) return QStringLiteral("没有设置任何一个单位参与集团分析！");
    return QStringLiteral("集团分析设置完成！\n共设置了") + QString::number(count) +
           QStringLiteral("个单位参与集团分析！");
}

std::optional<GroupRefusal> applyGroupSelection(RunState& state, const QVector<UnitRow>& checked,
                                                bool showByIndexChecked, const QString& consolidatedCorpId) {
    const int count = std::min<int>(static_cast<int>(checked.size()), GroupLimit);

    // Positions are counted from 1 so that 0 can mean "none found": a match at checked[2] gives 3.
    // The search loop also stops on the first non-zero value.
    int consolidatedIndex = 0;
    if (count > 1 && state.UseConsolidated) {
        const QString wanted = consolidatedCorpId.trimmed();
        if (wanted.isEmpty())
            return GroupRefusal{QStringLiteral("要考虑合并报表分析，应该指定具有合并报表数据的单位编号！"),
                                QStringLiteral("合并报表分析")};
        for (int i = 0; i < count && consolidatedIndex == 0; ++i)
            if (checked[i].corpId.trimmed() == wanted) consolidatedIndex = i + 1;
        if (consolidatedIndex == 0)
            return GroupRefusal{
                QStringLiteral("选定的具有合并报表数据的单位编号不在已勾选的单位编号范围内，请重新选定"),
                QStringLiteral("单位编号选择有误")};
    }

    if (state.GroupCorps.size() < GroupLimit) state.GroupCorps.resize(GroupLimit);
    // Clears the former members first; going from 5 units to 2 would otherwise leave three old
    // entries behind the new count.
    std::fill(state.GroupCorps.begin(), state.GroupCorps.end(), GroupCorp{});
    for (int i = 0; i < count; ++i)
        state.GroupCorps[i] =
            GroupCorp{checked[i].corpId, checked[i].corpName, checked[i].corpTrade, QString()};
    state.GroupCorpCount = count;
    // With no unit or a single one the flag keeps its former value.
    if (count > 1) state.ShowByIndex = showByIndexChecked;
    if (consolidatedIndex > 0) state.ConsolidatedCorpIndex = consolidatedIndex;
    return std::nullopt;
}
