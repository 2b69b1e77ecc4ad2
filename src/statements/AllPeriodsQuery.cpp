/*
 * Finds the rows of a table for one unit or all units and builds the query that lists their dates.
 * countRows and view share sourceOf and conditionOf, so both match rows by the same condition.
 * view first runs that condition with bound values to collect row ids, then writes those ids into
 * a second query that needs no parameters.
 */
#include "statements/AllPeriodsQuery.h"

#include "common/Database.h"
#include "common/StandardAccounts.h"
#include "statements/DataTables.h"

#include <QSqlRecord>

namespace AllPeriodsQuery {

namespace {

// The table's quoted name, its date columns and whether its corp_id is a number.
struct Source {
    QString table;
    QStringList dateColumns;
    bool numericUnit = true;
};

// A financing statement takes the second path too, like a table that is no known statement: fixed
// date columns and a corp_id compared as text.
Source sourceOf(Database& db, const QString& table) {
    if (const StatementDefinition* s = StandardAccounts::byTableName(table);
        s && s->kind != StatementKind::Financing) {
        QStringList dates = {s->yearColumn, s->monthColumn};
        if (!s->dayColumn.isEmpty()) dates << s->dayColumn;
        return {Database::quoteIdentifier(s->tableName), dates, true};
    }
    return {db.checkedTable(table), {"year", "month", "day"}, false};
}

struct Condition {
    QString sql;
    QVariantList params;
};

// The placeholders and params must stay in the same order. An id of 12 is bound as a number for a
// numeric corp_id and as text otherwise; an id that doesn't read as a number stays text.
Condition conditionOf(const Source& source, const Input& input) {
    Condition c;
    c.sql = " WHERE period = ? AND ysorsj = ?";
    c.params = {input.period, input.ysorsj};
    if (!isAllUnits(input)) {
        const QString id = StatementData::unitIdOfEntry(input.unitEntry);
        c.sql += " AND corp_id = ?";
        bool ok = false;
        const qlonglong number = id.toLongLong(&ok);
        c.params << (source.numericUnit && ok ? QVariant(number) : QVariant(id));
    }
    return c;
}

} // namespace

// The name part alone decides; an id in front of it is ignored.
bool isAllUnits(const Input& input) {
    return StatementData::unitNameOfEntry(input.unitEntry) == AllUnitsName;
}

qint64 countRows(Database& db, const Input& input) {
    const Source source = sourceOf(db, input.table);
    const Condition c = conditionOf(source, input);
    return db.count("SELECT count(*) FROM " + source.table + c.sql, c.params);
}

View view(Database& db, const Input& input) {
    const Source source = sourceOf(db, input.table);
    const Condition c = conditionOf(source, input);
    QStringList ids;
    for (const QSqlRecord& r : db.query("SELECT rowid FROM " + source.table + c.sql, c.params))
        ids << QString::number(r.value(0).toLongLong());
    // Ids 3 and 8 give "rowid IN (3,8)". With no match the list is NULL, which no row satisfies,
    // so the query stays valid and returns nothing.
    const QString rows = "rowid IN (" + (ids.isEmpty() ? QStringLiteral("NULL") : ids.join(',')) + ")";

    View v;
    QStringList dates;
    for (const QString& column : source.dateColumns)
        dates << "z." + Database::quoteIdentifier(column);
    // Columns and captions are matched by position, so anything added to one needs its partner in
    // the other.
    v.columns = source.dateColumns;
    v.captions = {QStringLiteral("年"), QStringLiteral("月")};
    if (source.dateColumns.size() > 2) v.captions << QStringLiteral("日");
    if (isAllUnits(input)) {
        // A corp_id kept as text is cast for the join, so "007" meets unit 7. A row whose unit has
        // no entry in corporation yields no line.
        const QString unit = source.numericUnit ? "z.corp_id" : "CAST(z.corp_id AS INTEGER)";
        v.sql = "SELECT c.corp_name, " + dates.join(", ") + " FROM corporation AS c, " + source.table +
                " AS z WHERE c.corp_id = " + unit + " AND z." + rows;
        v.columns.prepend("corp_name");
        v.captions.prepend(QStringLiteral("单位名称"));
    } else {
        v.sql = "SELECT " + dates.join(", ") + " FROM " + source.table + " AS z WHERE z." + rows;
    }
    return v;
}

} // namespace AllPeriodsQuery
