#pragma once

#include "reports/run/ReportUnits.h"

#include <QString>
#include <QStringList>
#include <optional>

struct AppContext;

// What every analysis of a user-defined table works on once its data checks have passed.
struct UserTableSubject {
    QString table;
    QStringList items; // the item names, in column order
    ReportUnits units; // the one unit, or the group's units in list order
    int periods = 0;

    bool group() const { return units.isGroup; }
    int unitCount() const { return units.count(); }
};

// The messages of the data checks.
inline const char16_t* const DataCheckTitle = u"检索数据";
inline const char16_t* const DataCheckFailed = u"查询分析数据是否存在，数据库操作失败！";
inline const char16_t* const NotNumericItems =
    u"报表中存在不是数值的项目，不能在此进行分析，请使用万能查询功能";

// The checks every analysis of a user-defined table runs before it opens anything: each analysed unit has
// exactly one row of the table for each analysis period, and every item of those rows is a number. A failed
// check shows its message and gives nothing: the missing or doubled row (naming the period, the table and,
// for a group, the unit), the non-numeric item, or, for any database failure (a name that is no
// user-defined table included), DataCheckFailed under DataCheckTitle.
std::optional<UserTableSubject> CheckUserTableData(AppContext& app, const QString& table);
