/*
 * Takes the query dialog's input through to the scratch columns of the item dictionary. The steps
 * build on one another: checkInput accepts the input, findMissingTime makes sure that the query
 * times have rows, selectRows fetches one row for each, and FillFieldsAttributeTmpValues copies
 * them. The count and the selection share one condition builder, keyed. The position k of a query
 * time stays the same throughout, from the dialog's box names to the scratch column and the
 * header.
 */
#include "statements/PeriodQuery.h"

#include "common/Database.h"
#include "common/InputChecks.h"
#include "statements/ItemDictionary.h"
#include "statements/StoredRows.h"

using StatementData::DataKind;
using StatementData::DataTable;

namespace PeriodQuery {

bool isMonthKeyed(const QString& table) {
    return table == QStringLiteral("利润表") || table == QStringLiteral("现金流量表");
}

int timeCount(const QString& periodCount) {
    static const QStringList valid = {"1", "2", "3", "4", "5"};
    // The text must match exactly: "3" gives 3, while "03", "3 " and "6" give 0.
    return valid.contains(periodCount) ? periodCount.toInt() : 0;
}

QString yearBoxName(int k) {
    return k == 0 ? QStringLiteral("txtYear") : QStringLiteral("txtYear%1").arg(k);
}
QString monthListName(int k) {
    return k == 0 ? QStringLiteral("cmbMonth") : QStringLiteral("cmbMonth%1").arg(k);
}
QString dayListName(int k) {
    return k == 0 ? QStringLiteral("cmbDate") : QStringLiteral("cmbDate%1").arg(k);
}

std::optional<Stop> checkInput(const Input& input) {
    if (input.unitEntry.isEmpty()) return Stop{QStringLiteral("请选择单位！"), "cmbCorp"};
    if (input.table.isEmpty()) return Stop{QStringLiteral("请选择报表类型！"), "cmbTable"};
    const bool financing = input.table == StatementData::FinancingTableText;
    // Only whole counts of one to five query times can be shown, and the financing table has one row per
    // unit, so it has exactly one query time.
    if (timeCount(input.periodCount) == 0) return Stop{QStringLiteral("查询期数只能为1至5！"), "cmbPeriod"};
    if (financing) {
        if (input.periodCount != "1") return Stop{QStringLiteral("融资分析表只能查询一期！"), "cmbPeriod"};
        // The financing table is selected by unit alone, so no date box is checked.
        return std::nullopt;
    }
    const bool dayKeyed = !isMonthKeyed(input.table);
    // Goes through all five times, not just the chosen count; the enabled flags decide whether a
    // later time is checked. The first time is checked whatever its flags say.
    for (int k = 0; k < MaxTimes; ++k) {
        const QueryTime& t = input.times[k];
        const bool first = k == 0;
        if (first || t.yearEnabled) {
            if (t.year.trimmed().isEmpty()) return Stop{QStringLiteral("请输入年份！"), yearBoxName(k)};
            if (ValidateYearText(t.year) != 0)
                return Stop{QStringLiteral("请输入合法年份！"), yearBoxName(k)};
        }
        if ((first || t.monthEnabled) && t.month.isEmpty())
            return Stop{QStringLiteral("请输入月份！"), monthListName(k)};
        if (dayKeyed && (first || t.dayEnabled) && t.day.isEmpty())
            return Stop{QStringLiteral("请输入日期！"), dayListName(k)};
    }
    return std::nullopt;
}

namespace {

struct Statement {
    QString sql;
    QVariantList params;
};

// The condition of query time k. A key piece is left out when its box is empty (count) unless every key
// is wanted (row selection); period and figure kind go with the last key of the table.
Statement keyed(Database& db, const Input& input, int k, bool everyKey) {
    // The unit's key column comes first in keyColumns, so the date value at index i belongs to
    // columns[i + 1].
    const DataTable table = StatementData::dataTableOf(input.table);
    const QString unitId = StatementData::unitIdOfEntry(input.unitEntry);
    Statement s;
    const QStringList columns = table.keyColumns();
    s.sql = " FROM " + StatementData::quotedDataTable(db, table) + " WHERE " +
            Database::quoteIdentifier(columns.first()) + " = ?";
    s.params << StatementData::unitIdValue(table, unitId);
    if (table.isFinancing()) return s;
    const QueryTime& t = input.times[k];
    QStringList values = {t.year, t.month};
    if (table.hasDay()) values << t.day;
    const auto add = [&](const QString& column, const QString& value) {
        s.sql += " AND " + Database::quoteIdentifier(column) + " = ?";
        s.params << value;
    };
    for (int i = 0; i < values.size(); ++i) {
        // With everyKey false and an empty month on a month-keyed table, only unit and year
        // remain: period and figure kind are added with the last key and drop out with it. With
        // everyKey true an empty box is compared as empty text.
        if (!everyKey && values[i].isEmpty()) continue;
        add(columns[i + 1], values[i]);
        if (i == values.size() - 1) {
            add("period", input.period);
            add("ysorsj", input.ysorsj);
        }
    }
    return s;
}

} // namespace

std::optional<QString> findMissingTime(Database& db, const Input& input) {
    const int n = timeCount(input.periodCount);
    // For the three statements the message names year and month only, even though the balance
    // sheet also has a day key.
    const bool statement = input.table == QStringLiteral("资产负债表") || isMonthKeyed(input.table);
    for (int k = 0; k < n; ++k) {
        const Statement s = keyed(db, input, k, false);
        if (db.count("SELECT count(*)" + s.sql, s.params) >= 1) continue;
        const QueryTime& t = input.times[k];
        if (statement)
            return QStringLiteral("没有找到") + t.year + "年" + t.month + QStringLiteral("月的数据记录！");
        return QStringLiteral("没有找到") + t.year + "年" + t.month + "月" + t.day + "日" +
               QStringLiteral("的数据记录！");
    }
    return std::nullopt;
}

QList<QSqlRecord> selectRows(Database& db, const Input& input) {
    QList<QSqlRecord> rows;
    const int n = timeCount(input.periodCount);
    for (int k = 0; k < n; ++k) {
        // Full keys are stricter than the count in findMissingTime, which leaves out empty boxes,
        // so a time that passed there can still find no row here.
        const Statement s = keyed(db, input, k, true);
        const DbRows found = db.query("SELECT *" + s.sql + " LIMIT 1", s.params);
        // Skipping the time instead would shift the later rows into the wrong scratch columns.
        if (found.isEmpty()) throw DbError("no row for query time " + QString::number(k + 1));
        rows.append(found.first());
    }
    return rows;
}

void FillFieldsAttributeTmpValues(Database& db, const DataTable& table, const QList<QSqlRecord>& rows) {
    const QList<ItemDictionary::Item> items = ItemDictionary::items(db, table.dictionary);
    // Without items nothing would be copied and the caller would take the empty result for a
    // success.
    if (items.isEmpty()) throw DbError("no dictionary rows for " + table.dictionary);
    db.transaction([&] {
        for (const ItemDictionary::Item& item : items) {
            // The row's index picks the scratch column: rows[0] goes to field_tmp_value, rows[2]
            // to field_tmp_value2. There are columns for five rows at most.
            for (int k = 0; k < rows.size(); ++k) {
                const int field = StoredRows::fieldIndex(rows[k], item.column);
                // Thrown inside the transaction, so values already written for earlier items do
                // not stay behind.
                if (field < 0) throw DbError("no column " + item.column);
                ItemDictionary::writeScratch(db, k, item.column,
                                             StoredRows::scratchText(table, rows[k].value(field)));
            }
        }
    });
}

QString timeHeader(const Input& input, int k) {
    const QueryTime& t = input.times[k];
    if (StatementData::dataTableOf(input.table).holdsAmounts()) return t.year + "年  " + t.month + "月";
    // Up to two times the day is set apart by two spaces, as in "2024年  3月  31日"; from three on
    // they are dropped, which makes the header shorter.
    if (timeCount(input.periodCount) <= 2) return t.year + "年  " + t.month + "月  " + t.day + "日";
    return t.year + "年  " + t.month + "月" + t.day + "日";
}

} // namespace PeriodQuery
