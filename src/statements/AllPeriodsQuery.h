#pragma once

#include <QString>
#include <QStringList>

class Database;

// The all-periods query: for which dates a unit (or every unit) has rows of a table, for one period kind
// and one figure kind.
namespace AllPeriodsQuery {

inline const QString AllUnitsName = QStringLiteral("全部单位");

struct Input {
    QString unitEntry; // "<corp_id> <corp_name>"; the name "全部单位" stands for every unit
    QString table;     // one of the three statements or a user-defined table
    QString period;
    QString ysorsj;
};

bool isAllUnits(const Input& input);
// The rows matching unit (unless all units), period kind and figure kind. Throws DbError.
qint64 countRows(Database& db, const Input& input);

// What the result grid shows: a read-only query over the matching rows (selected by their row ids, so no
// typed text reaches its SQL) and the captions of its columns.
struct View {
    QString sql;
    QStringList columns;  // result column names
    QStringList captions; // "单位名称" (all units), "年", "月" (, "日")
};
View view(Database& db, const Input& input);

} // namespace AllPeriodsQuery
