/*
 * Builds the INSERT for a statement row from the shared table definition, so one function serves
 * statement kinds whose key columns differ. Names are quoted into the SQL text, while values are
 * bound, so columns, marks and values must grow together and in the same order.
 */
#include "StatementFixture.h"

#include <stdexcept>

void insertStatement(Database& db, StatementKind kind, const StatementKey& key,
                     const QHash<QString, QVariant>& amounts) {
    const StatementDefinition& def = StandardAccounts::statement(kind);
    QStringList columns;
    QStringList marks;
    QVariantList values;
    // The final else takes a key column that no earlier branch knows as ysorsj, so a new key
    // column needs a branch of its own.
    for (const QString& column : def.keyColumns) {
        columns << Database::quoteIdentifier(column);
        marks << "?";
        if (column == "corp_id")
            values << key.corpId.toLongLong();
        else if (column == def.yearColumn)
            values << key.year;
        else if (column == def.monthColumn)
            values << key.month;
        else if (column == def.dayColumn)
            values << key.day;
        else if (column == "period")
            values << key.period;
        else
            values << key.ysorsj;
    }
    for (auto it = amounts.begin(); it != amounts.end(); ++it) {
        // A result of 0 marks a name that is no amount column; throwing names the misspelt column
        // before any SQL runs.
        if (def.numberOfColumn(it.key()) == 0)
            throw std::logic_error("fixture names an unknown column: " + it.key().toStdString());
        columns << Database::quoteIdentifier(it.key());
        marks << "?";
        values << it.value();
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(Database::quoteIdentifier(def.tableName), columns.join(','), marks.join(',')),
            values);
}

QVariant amt(const char* text) {
    const std::optional<Amount> a = Amount::parse(QString::fromLatin1(text));
    if (!a) throw std::logic_error(std::string("bad fixture amount ") + text);
    return a->toDb();
}

StatementKey keyOf(const QString& corpId, const QString& year, const QString& month) {
    return {corpId, year, month, QStringLiteral("31"), QStringLiteral("实际数"), QStringLiteral("年")};
}
