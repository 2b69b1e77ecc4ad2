/*
 * Reads the rows of one user-defined table by their six-part key. The constructor checks the table
 * once and keeps its quoted name and item columns, from which count and itemTexts build their SQL.
 * where() and params() must name the key parts in the same order, because the values are bound by
 * position. periodKey makes the key for an analysis period, and itemNumber converts an item text
 * or throws.
 */
#include "usertables/UserTableSource.h"

#include "common/Database.h"
#include "common/InputChecks.h"
#include "common/RunState.h"
#include "common/StandardAccounts.h"
#include "common/UserTables.h"
#include "usertables/UserTableNames.h"

#include <QSqlRecord>

UserTableSource::UserTableSource(Database& db, const QString& table) : db_(db), table_(table) {
    // Only a table of the user-defined list is opened, whatever was typed into the dialog.
    if (!UserDefinedTables(db).contains(table)) throw DbError("no user-defined table " + table);
    quoted_ = db.checkedTable(table);
    const QStringList columns = db.columns(table);
    const QStringList keys = StandardAccounts::universalTableKeyColumns();
    // The loop below indexes the columns by key position, so a table with too few columns must be
    // stopped first.
    if (columns.size() < keys.size()) throw DbError("a user-defined table begins with its key columns");
    for (int i = 0; i < keys.size(); ++i)
        if (!UserTableNames::sameIdentifier(columns[i], keys[i]))
            throw DbError("a user-defined table begins with its key columns");
    items_ = columns.mid(keys.size());
}

QString UserTableSource::where() const {
    return QStringLiteral(" WHERE corp_id = ? AND year = ? AND month = ? AND day = ? AND period = ? AND "
                          "ysorsj = ?");
}

namespace {

QVariantList params(const UserTableSource::Key& k) {
    return {k.corpId, k.year, k.month, k.day, k.period, k.ysorsj};
}

} // namespace

qint64 UserTableSource::count(const Key& key) const {
    return db_.count("SELECT count(*) FROM " + quoted_ + where(), params(key));
}

QStringList UserTableSource::itemTexts(const Key& key) const {
    QStringList columns;
    for (const QString& item : items_)
        columns << Database::quoteIdentifier(item);
    // A table without items still needs something to select, so that a missing row is noticed; the
    // result is then an empty list.
    if (columns.isEmpty()) columns << QStringLiteral("corp_id");
    // The first row in storage order, when more than one has the key.
    const DbRows rows =
        db_.query("SELECT " + columns.join(',') + " FROM " + quoted_ + where() + " ORDER BY rowid LIMIT 1",
                  params(key));
    if (rows.isEmpty()) throw DbError("no row of " + table_ + " with the key");
    QStringList texts;
    for (int i = 0; i < items_.size(); ++i) {
        const QVariant v = rows.first().value(i);
        // toString would turn a null into an empty text, indistinguishable from a stored empty
        // one.
        if (v.isNull()) throw DbError("an item of " + table_ + " holds no value");
        texts << v.toString();
    }
    return texts;
}

UserTableSource::Key UserTableSource::periodKey(const RunState& state, const QString& corpId, int period) {
    // Periods count from 1 and the list from 0, so period 1 reads entry 0.
    const AnalysisPeriod& p = state.PeriodTable.at(period - 1);
    return {corpId, p.ZcfzYear, p.ZcfzMonth, p.ZcfzDate, state.PeriodType, p.Ysorsj};
}

double itemNumber(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (ValidateNumberText(text) != 0 || !ok) throw NotANumber(text);
    return value;
}
