/*
 * Checks the query window's criteria and builds the SQL that counts or fetches the matching rows.
 * checkInput returns the first failure; the statement builders do not call it, so they rely on
 * criteria that have passed it. Both builders take their WHERE clause from rowCondition, so the
 * same input gives a count and rows under the same condition. Table and item names enter the SQL
 * after a membership check, and the criteria values are bound.
 */
#include "usertables/UserTableQuery.h"

#include "common/Database.h"
#include "common/InputChecks.h"
#include "common/StandardAccounts.h"
#include "common/UserTables.h"

namespace UserTableQuery {

namespace {

const QString YearEmpty = QStringLiteral("年份不能为空，请录入年份");
const QString YearInvalid = QStringLiteral("请输入合法年份！");
const QString MonthEmpty = QStringLiteral("月份不能为空，请选择月份");
const QString DayEmpty = QStringLiteral("日期不能为空，请选择日期");

// The whole-number part of a text as the range compares it ("7" → 7, "12.5" → 12).
int wholeNumber(const QString& text) {
    return static_cast<int>(text.trimmed().toDouble());
}

// The suffix selects the controls of one date: empty for the start, "1" for the end, so a missing
// end month gives the focus to "cmbMonth1". Month and day are tested only for being empty.
std::optional<Stop> checkDate(const QString& year, const QString& month, const QString& day,
                              const QString& suffix) {
    if (year.isEmpty()) return Stop{YearEmpty, "txtYear" + suffix};
    if (ValidateYearText(year) != 0) return Stop{YearInvalid, "txtYear" + suffix, true};
    if (month.isEmpty()) return Stop{MonthEmpty, "cmbMonth" + suffix};
    if (day.isEmpty()) return Stop{DayEmpty, "cmbDate" + suffix};
    return std::nullopt;
}

// A date text in the range condition: digits only, not empty, compared as a whole number.
QString dateValue(const QString& column) {
    const QString c = Database::quoteIdentifier(column);
    // CAST takes the leading digits of a text and gives 0 when there are none, so the result means
    // a date part only together with dateIsNumber.
    return "CAST(" + c + " AS INTEGER)";
}

QString dateIsNumber(const QString& column) {
    const QString c = Database::quoteIdentifier(column);
    // The pattern matches a text with at least one non-digit, so its negation leaves digits only.
    // The empty text would pass that too, hence the first test; a null makes the condition null
    // and the row drops out.
    return c + " <> '' AND " + c + " NOT GLOB '*[^0-9]*'";
}

// The quoted table after checking that the query may open it.
QString checkedTable(Database& db, const QString& table) {
    if (!queryableTables(db).contains(table)) throw NotQueryable{};
    return db.checkedTable(table);
}

Statement rowCondition(const Input& in) {
    // Without a blank indexOf gives -1, and left(-1) would return the whole text as the id. With
    // "0012 North" the id is "0012".
    if (!in.unitEntry.contains(QLatin1Char(' '))) throw DbError("a unit entry names its id before a blank");
    const QString unitId = in.unitEntry.left(in.unitEntry.indexOf(QLatin1Char(' ')));
    const Statement range =
        rangeCondition(wholeNumber(in.startYear), wholeNumber(in.startMonth), wholeNumber(in.startDay),
                       wholeNumber(in.endYear), wholeNumber(in.endMonth), wholeNumber(in.endDay));
    Statement s;
    s.sql = " WHERE corp_id = ? AND ysorsj = ? AND period = ? AND " + range.sql;
    // The values must stand in the order of the placeholders: the three equalities, then the six
    // range bounds.
    s.params = QVariantList{unitId, in.ysorsj, in.period} + range.params;
    return s;
}

} // namespace

std::optional<Stop> checkInput(const Input& in) {
    if (in.unitEntry.isEmpty()) return Stop{QStringLiteral("没有选择单位，请选择"), "Combo2"};
    if (in.table.isEmpty()) return Stop{QStringLiteral("没有选择要查询的报表，请选择"), "Combo1"};
    if (auto stop = checkDate(in.startYear, in.startMonth, in.startDay, QString())) return stop;
    if (auto stop = checkDate(in.endYear, in.endMonth, in.endDay, "1")) return stop;
    if (in.items.isEmpty()) return Stop{QStringLiteral("没有选择具体查询的项目，请选择"), "List2"};
    // A smaller part counts only when the larger ones are equal, so 2023-12-31 to 2024-1-1 passes
    // although its month and day go down.
    const int y1 = wholeNumber(in.startYear), y2 = wholeNumber(in.endYear);
    const int m1 = wholeNumber(in.startMonth), m2 = wholeNumber(in.endMonth);
    if (y1 > y2) return Stop{QStringLiteral("初始年不能大于终止年，请重新设定"), "txtYear1"};
    if (y1 == y2 && m1 > m2) return Stop{QStringLiteral("初始月不能大于终止月，请重新设定"), "cmbMonth1"};
    if (y1 == y2 && m1 == m2 && wholeNumber(in.startDay) > wholeNumber(in.endDay))
        return Stop{QStringLiteral("初始日不能大于终止日，请重新设定"), "cmbDate1"};
    return std::nullopt;
}

QStringList queryableTables(Database& db) {
    return UserDefinedTables(db);
}

QStringList itemColumns(Database& db, const QString& table) {
    if (!queryableTables(db).contains(table)) throw NotQueryable{};
    const int keys = static_cast<int>(StandardAccounts::universalTableKeyColumns().size());
    return db.columns(table).mid(keys);
}

Statement rangeCondition(int startYear, int startMonth, int startDay, int endYear, int endMonth, int endDay) {
    // Compared as whole numbers, so month 10 comes after month 9 although its text sorts first.
    const QString date = "(" + dateValue("year") + ", " + dateValue("month") + ", " + dateValue("day") + ")";
    Statement s;
    // SQL compares row values from left to right, so (2023, 12, 31) comes before (2024, 1, 1).
    // Both bounds belong to the range.
    s.sql = "(" + dateIsNumber("year") + " AND " + dateIsNumber("month") + " AND " + dateIsNumber("day") +
            " AND " + date + " BETWEEN (?, ?, ?) AND (?, ?, ?))";
    s.params = {startYear, startMonth, startDay, endYear, endMonth, endDay};
    return s;
}

Statement countStatement(Database& db, const Input& in) {
    const QString table = checkedTable(db, in.table);
    const Statement where = rowCondition(in);
    return {"SELECT count(*) FROM " + table + where.sql, where.params};
}

Statement rowStatement(Database& db, const Input& in) {
    const QString table = checkedTable(db, in.table);
    const QStringList items = itemColumns(db, in.table);
    QStringList columns;
    for (const QString& key : {QStringLiteral("year"), QStringLiteral("month"), QStringLiteral("day")})
        columns << Database::quoteIdentifier(key);
    for (const QString& item : in.items) {
        // The name becomes part of the SQL text, so it must be exactly one of the table's item
        // columns; a key column is turned away as well.
        if (!items.contains(item)) throw NotQueryable{};
        columns << Database::quoteIdentifier(item);
    }
    const Statement where = rowCondition(in);
    return {"SELECT " + columns.join(", ") + " FROM " + table + where.sql, where.params};
}

} // namespace UserTableQuery
