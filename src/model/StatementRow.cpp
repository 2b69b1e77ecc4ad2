#include "model/StatementRow.h"

#include "common/Database.h"
#include "common/DbError.h"

QVariant corpIdParameter(const QString& corpId) {
    bool ok = false;
    const qlonglong id = corpId.toLongLong(&ok);
    return ok ? QVariant(id) : QVariant(corpId);
}

StatementKeyFilter statementKeyFilter(StatementKind kind, const StatementKey& key) {
    const StatementDefinition& def = StandardAccounts::statement(kind);
    StatementKeyFilter f;
    QStringList terms;
    for (const QString& column : def.keyColumns) {
        terms << Database::quoteIdentifier(column) + QStringLiteral(" = ?");
        if (column == QLatin1String("corp_id"))
            f.params << corpIdParameter(key.corpId);
        else if (column == def.yearColumn)
            f.params << key.year;
        else if (column == def.monthColumn)
            f.params << key.month;
        else if (column == def.dayColumn)
            f.params << key.day;
        else if (column == QLatin1String("period"))
            f.params << key.period;
        else
            f.params << key.ysorsj;
    }
    f.where = terms.join(QStringLiteral(" AND "));
    return f;
}

std::optional<StatementRow> StatementRow::load(Database& db, StatementKind kind, const StatementKey& key) {
    const StatementDefinition& def = StandardAccounts::statement(kind);
    const StatementKeyFilter f = statementKeyFilter(kind, key);
    // Two rows are enough to know the key is not unique.
    const DbRows rows = db.query(QStringLiteral("SELECT * FROM %1 WHERE %2 LIMIT 2")
                                     .arg(Database::quoteIdentifier(def.tableName), f.where),
                                 f.params);
    if (rows.size() != 1) return std::nullopt;

    StatementRow row;
    row.kind_ = kind;
    row.key_ = key;
    const QSqlRecord& record = rows.first();
    for (const StandardAccount& account : def.accounts) {
        const int i = record.indexOf(account.column);
        row.amounts_.insert(account.column, i < 0 ? std::nullopt : Amount::fromDb(record.value(i)));
    }
    return row;
}

std::optional<Amount> StatementRow::value(const QString& column) const {
    return amounts_.value(column, std::nullopt);
}

Amount StatementRow::required(const QString& column) const {
    const auto it = amounts_.constFind(column);
    if (it == amounts_.constEnd())
        throw DbError(
            QStringLiteral("%1 has no column %2").arg(StandardAccounts::statement(kind_).tableName, column));
    if (!it.value())
        throw DbError(
            QStringLiteral("%1.%2 holds no value").arg(StandardAccounts::statement(kind_).tableName, column));
    return *it.value();
}
