/*
 * Selects stored statement rows, reads single amounts from them and turns each comparison into one
 * Outcome with an icon and a text. Each check first counts its own rows and goes on only when
 * there is exactly one, then reads amounts through amountOf. The income and cash flow checks look
 * up their balance sheets after that, and one that is not unique ends the check with a warning
 * instead of an error. Exceptions derived from std::exception are caught inside the checks and
 * become an error Outcome. The checks only read, and they share no state but the constant texts.
 */
#include "statements/ConsistencyCheck.h"

#include "numbers/Amount.h"
#include "common/Database.h"
#include "numbers/NumberFormat.h"
#include "common/StandardAccounts.h"
#include "numbers/UnreadableStoredAmount.h"

#include <QSqlRecord>
#include <exception>

namespace ConsistencyCheck {

namespace {

using Icon = MessageService::Icon;

// Statement rows are selected by unit and date alone, as the check has no period or figure kind.
struct Selection {
    // Appended straight after the quoted table name, so the text has to begin with a blank. params
    // holds one value for each question mark, in the same order.
    QString where;
    QVariantList params;
};

// Binds the id as a number when the whole text converts, so "12" is bound as 12. A text such as
// "A1", or an empty one, is bound unchanged.
QVariant unitValue(const QString& unitId) {
    bool ok = false;
    const qlonglong id = unitId.toLongLong(&ok);
    return ok ? QVariant(id) : QVariant(unitId);
}

// Every check calls this before amountOf, because amountOf reads with LIMIT 1 and would silently
// take one of several rows.
qint64 countOf(Database& db, const QString& table, const Selection& s) {
    return db.count("SELECT count(*) FROM " + Database::quoteIdentifier(table) + s.where, s.params);
}

// The amount of the one selected row; an amount no check can take (empty, no amount, beyond the largest)
// throws UnreadableStoredAmount naming where it is stored.
Amount amountOf(Database& db, const QString& table, const QString& column, const Selection& s) {
    // The definition supplies the key columns needed to name the row in an error, so a table
    // without one cannot be read here.
    const StatementDefinition* def = StandardAccounts::byTableName(table);
    if (!def) throw DbError("no statement " + table);
    QStringList columns;
    // The key columns come first and the amount last: with four key columns they are fields 0 to 3
    // and the amount is field 4.
    for (const QString& key : def->keyColumns)
        columns << Database::quoteIdentifier(key);
    columns << db.checkedColumn(table, column);
    const DbRows rows = db.query("SELECT " + columns.join(", ") + " FROM " + Database::quoteIdentifier(table) +
                                     s.where + " LIMIT 1",
                                 s.params);
    if (rows.isEmpty()) throw DbError("no row");
    const QSqlRecord& row = rows.first();
    // Called only when the amount cannot be taken. It uses the key values already fetched, so
    // naming the place needs no second query.
    const auto place = [&] {
        QStringList key;
        for (int i = 0; i < def->keyColumns.size(); ++i)
            key << row.value(i).toString();
        return def->storedPlace(key, def->numberOfColumn(column) - 1);
    };
    // An empty value is thrown inside the try on purpose: it then takes the same way as an
    // unreadable one and gets its place added in the catch. A DbError from the query above does
    // not pass through here.
    try {
        const std::optional<Amount> value = Amount::fromDb(row.value(int(def->keyColumns.size())));
        if (!value) throw UnreadableStoredAmount(UnreadableStoredAmount::Reason::Empty);
        return *value;
    } catch (const UnreadableStoredAmount& e) {
        throw e.at(place());
    }
}

// A check's failure: a stored amount it cannot take is named, anything else is the check's own message.
Outcome failed(const std::exception& e, const char16_t* checkFailed) {
    // The checks pass u"" literals, which fromUtf16 reads up to their terminating zero.
    return {Icon::Error, failureMessage(e, QString::fromUtf16(checkFailed))};
}

const QString BalanceSheet = QStringLiteral("资产负债表");

// Accepts any day that can end a month instead of working out which one does. If March has rows
// for both the 30th and the 31st, the count is 2 and the caller treats the balance sheet as not
// unique.
Selection monthEndBalanceSheet(const QString& unitId, const QString& year, const QString& month) {
    return {
        " WHERE corp_id = ? AND zcfz_year = ? AND zcfz_month = ? AND zcfz_date IN ('31', '30', '29', '28')",
        {unitValue(unitId), year, month}};
}

// The income statement compares with "the" balance sheet of its month, the cash flow with "this period's".
const QString RelatedMissing = QStringLiteral("记录中没有找到符合检查条件的唯一资产负债表关联数据！");
const QString CurrentRelatedMissing =
    QStringLiteral("记录中没有找到符合检查条件的唯一当期资产负债表关联数据！");

} // namespace

// The only check that takes a day, since its two figures stand in the same row. That row must be
// unique for the unit and date, whatever its period or figure kind.
Outcome checkBalanceSheet(Database& db, const QString& unitId, const QString& year, const QString& month,
                          const QString& day) {
    try {
        const Selection s{" WHERE corp_id = ? AND zcfz_year = ? AND zcfz_month = ? AND zcfz_date = ?",
                          {unitValue(unitId), year, month, day}};
        if (countOf(db, BalanceSheet, s) != 1)
            return {Icon::Error,
                    QStringLiteral("记录中没有找到符合检查条件的唯一资产负债表数据，数据检查失败！")};
        const Amount assets = amountOf(db, BalanceSheet, QStringLiteral("资产总计"), s);
        const Amount equity =
            amountOf(db, BalanceSheet, QStringLiteral("负债和所有者权益（或股东权益）总计"), s);
        // There is no tolerance: a difference of a single ten-thousandth fails the check.
        if (assets == equity) return {Icon::Information, QStringLiteral("资产负债表数据检查通过！")};
        return {Icon::Error, QStringLiteral("资产负债表数据检查未通过！\n资产总计＝") + formatAmount(assets) +
                                 QStringLiteral("\n负债及股东权益总计＝") + formatAmount(equity)};
    } catch (const std::exception& e) {
        return failed(e, u"检查资产负债表数据失败！");
    }
}

Outcome checkIncomeStatement(Database& db, const QString& unitId, const QString& year, const QString& month) {
    try {
        const StatementDefinition& income = StandardAccounts::statement(StatementKind::Income);
        const Selection s{" WHERE corp_id = ? AND sy_year = ? AND sy_month = ?",
                          {unitValue(unitId), year, month}};
        if (countOf(db, income.tableName, s) != 1)
            return {Icon::Error,
                    QStringLiteral("记录中没有找到符合检查条件的唯一利润表数据，数据检查失败！")};
        // The income statement is read by its undistributed-profit line. The statement has no such line,
        // so this read fails and the check ends with its failure message.
        const StandardAccount* line = income.account(income.numberOfCaption(QStringLiteral("未分配利润")));
        // A missing line is raised as a DbError so that it ends in the same catch as a failed
        // read.
        if (!line) throw DbError("the income statement has no undistributed profit");
        const Amount profit = amountOf(db, income.tableName, line->column, s);
        const Selection monthEnd = monthEndBalanceSheet(unitId, year, month);
        if (countOf(db, BalanceSheet, monthEnd) != 1) return {Icon::Warning, RelatedMissing};
        const Amount balance = amountOf(db, BalanceSheet, QStringLiteral("未分配利润"), monthEnd);
        if (profit == balance) return {Icon::Information, QStringLiteral("利润表数据检查通过！")};
        return {Icon::Error, QStringLiteral("利润表数据检查未通过！\n利润表未分配利润＝") +
                                 formatAmount(profit) + QStringLiteral("\n资产负债表未分配利润＝") +
                                 formatAmount(balance)};
    } catch (const std::exception& e) {
        return failed(e, u"检查利润表数据失败！");
    }
}

// Needs three unique rows: the cash flow statement, the balance sheet at the end of its month and
// the one at the end of the previous year. With funds of 500 now and 300 at that year end, the
// change is 200, and the check passes only if the stated increase is 200 too.
Outcome checkCashFlow(Database& db, const QString& unitId, const QString& year, const QString& month) {
    try {
        const QString cashFlow = QStringLiteral("现金流量表");
        const Selection s{" WHERE corp_id = ? AND xjll_year = ? AND xjll_month = ?",
                          {unitValue(unitId), year, month}};
        if (countOf(db, cashFlow, s) != 1)
            return {Icon::Error,
                    QStringLiteral("记录中没有找到符合检查条件的唯一现金流量表数据，数据检查失败！")};
        const Amount increase = amountOf(db, cashFlow, QStringLiteral("现金及现金等价物净增加额"), s);
        const Selection monthEnd = monthEndBalanceSheet(unitId, year, month);
        if (countOf(db, BalanceSheet, monthEnd) != 1) return {Icon::Warning, CurrentRelatedMissing};
        const Amount funds = amountOf(db, BalanceSheet, QStringLiteral("货币资金"), monthEnd);
        // For year "2024" this selects 31 December "2023". One day is enough here, as December
        // always has 31 days, and the year is turned back into text to be bound like the year of
        // the other selections.
        const Selection yearEnd{
            " WHERE corp_id = ? AND zcfz_year = ? AND zcfz_month = '12' AND zcfz_date = '31'",
            {unitValue(unitId), QString::number(year.toInt() - 1)}};
        if (countOf(db, BalanceSheet, yearEnd) != 1)
            return {Icon::Warning,
                    QStringLiteral("记录中没有找到符合检查条件的唯一当期的上一年资产负债表关联数据！")};
        const Amount previous = amountOf(db, BalanceSheet, QStringLiteral("货币资金"), yearEnd);
        // The change keeps its sign: funds falling from 300 to 250 give -50, which the stated
        // increase has to match.
        const Amount change = funds - previous;
        if (increase == change) return {Icon::Information, QStringLiteral("现金流量表数据检查通过！")};
        return {Icon::Error,
                QStringLiteral("现金流量表数据检查未通过！\n现金流量表现金及现金等价物净增加额＝") +
                    formatAmount(increase) +
                    QStringLiteral("\n当期资产负债表货币资金－上期资产负债表货币资金＝") +
                    formatAmount(change)};
    } catch (const std::exception& e) {
        return failed(e, u"检查现金流量表数据失败！");
    }
}

} // namespace ConsistencyCheck
