#include "model/StatementRow.h"

#include "common/Database.h"
#include "common/DbError.h"

#include <QHash>
#include <array>

namespace {

// Column name to account position, per statement, built once.
const QHash<QString, int>& positionsOf(StatementKind kind) {
    static const std::array<QHash<QString, int>, 4> positions = [] {
        std::array<QHash<QString, int>, 4> all;
        for (const StatementDefinition& def : StandardAccounts::all()) {
            QHash<QString, int>& map = all[std::size_t(def.kind)];
            for (int i = 0; i < def.accountCount(); ++i)
                map.insert(def.accounts[i].column, i);
        }
        return all;
    }();
    return positions[std::size_t(kind)];
}

} // namespace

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

StatementRowReader::StatementRowReader(StatementKind kind, const DbCursor& cursor)
    : kind_(kind), cursor_(cursor) {
    const StatementDefinition& def = StandardAccounts::statement(kind);
    positions_.reserve(std::size_t(def.accountCount()));
    for (const StandardAccount& account : def.accounts)
        positions_.push_back(cursor.column(account.column));
}

StatementRow StatementRowReader::read(const StatementKey& key) const {
    return read(key, std::make_shared<std::optional<Amount>[]>(positions_.size()), 0);
}

StatementRow StatementRowReader::read(const StatementKey& key,
                                      const std::shared_ptr<std::optional<Amount>[]>& block,
                                      std::size_t slot) const {
    std::optional<Amount>* amounts = block.get() + slot * positions_.size();
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        const int position = positions_[i];
        if (position < 0)
            amounts[i].reset();
        else if (cursor_.isInteger(position)) // as stored by the program: no conversion on the way
            amounts[i] = Amount::fromUnits(cursor_.integer(position));
        else
            amounts[i] = Amount::fromDb(cursor_.value(position));
    }
    StatementRow row;
    row.kind_ = kind_;
    row.key_ = key;
    row.amounts_ = std::shared_ptr<const std::optional<Amount>>(block, amounts);
    return row;
}

std::optional<StatementRow> StatementRow::load(Database& db, StatementKind kind, const StatementKey& key) {
    const StatementDefinition& def = StandardAccounts::statement(kind);
    const StatementKeyFilter f = statementKeyFilter(kind, key);
    std::optional<StatementRow> row;
    // Two rows are enough to know the key is not unique.
    db.read(QStringLiteral("SELECT * FROM %1 WHERE %2 LIMIT 2")
                .arg(Database::quoteIdentifier(def.tableName), f.where),
            f.params, [&](DbCursor& cursor) {
                if (!cursor.next()) return;
                row = StatementRowReader(kind, cursor).read(key);
                if (cursor.next()) row.reset();
            });
    return row;
}

int StatementRow::position(const QString& column) const {
    return positionsOf(kind_).value(column, -1);
}

std::optional<Amount> StatementRow::value(const QString& column) const {
    const int i = position(column);
    if (!amounts_ || i < 0) return std::nullopt;
    return amounts_.get()[i];
}

Amount StatementRow::required(const QString& column) const {
    const int i = position(column);
    if (!amounts_ || i < 0)
        throw DbError(
            QStringLiteral("%1 has no column %2").arg(StandardAccounts::statement(kind_).tableName, column));
    const std::optional<Amount>& amount = amounts_.get()[i];
    if (!amount)
        throw DbError(
            QStringLiteral("%1.%2 holds no value").arg(StandardAccounts::statement(kind_).tableName, column));
    return *amount;
}
