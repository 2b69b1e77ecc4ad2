#include "model/StatementRow.h"

#include "common/Database.h"
#include "common/DbError.h"
#include "numbers/UnreadableStoredAmount.h"

#include <QHash>
#include <algorithm>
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

namespace {

// What a key holds for one of its statement's key columns.
const QString& keyValue(const StatementDefinition& def, const QString& column, const StatementKey& key) {
    if (column == QLatin1String("corp_id")) return key.corpId;
    if (column == def.yearColumn) return key.year;
    if (column == def.monthColumn) return key.month;
    if (column == def.dayColumn) return key.day;
    if (column == QLatin1String("period")) return key.period;
    return key.ysorsj;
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
        else
            f.params << keyValue(def, column, key);
    }
    f.where = terms.join(QStringLiteral(" AND "));
    return f;
}

namespace {

// The whole numbers that hold one bit per account.
std::size_t nullWords(std::size_t accounts) {
    return (accounts + 63) / 64;
}

std::size_t accountCount(StatementKind kind) {
    return std::size_t(StandardAccounts::statement(kind).accountCount());
}

} // namespace

namespace {

// Where an amount is stored, by the key columns of the row as the query returned them.
QString storedPlace(StatementKind kind, const DbCursor& cursor, std::size_t account) {
    const StatementDefinition& def = StandardAccounts::statement(kind);
    QStringList key;
    for (const QString& column : def.keyColumns) {
        const int position = cursor.column(column);
        key << (position >= 0 ? cursor.value(position).toString() : QString());
    }
    return def.storedPlace(key, int(account));
}

// Where an amount of a row read under a key is stored: the key's values are those stored, as the read
// compared them.
QString storedPlace(StatementKind kind, const StatementKey& k, int account) {
    const StatementDefinition& def = StandardAccounts::statement(kind);
    QStringList key;
    for (const QString& column : def.keyColumns)
        key << keyValue(def, column, k);
    return def.storedPlace(key, account);
}

} // namespace

StatementRowReader::StatementRowReader(StatementKind kind, const DbCursor& cursor)
    : kind_(kind), cursor_(cursor) {
    const StatementDefinition& def = StandardAccounts::statement(kind);
    positions_.reserve(std::size_t(def.accountCount()));
    for (const StandardAccount& account : def.accounts)
        positions_.push_back(cursor.column(account.column));
}

std::size_t StatementRowReader::slotSize(StatementKind kind) {
    const std::size_t accounts = accountCount(kind);
    return nullWords(accounts) + accounts;
}

StatementRow StatementRowReader::read(const StatementKey& key) const {
    const auto block = std::make_shared<std::int64_t[]>(slotSize(kind_));
    readInto(block.get());
    return rowAt(kind_, key, block, 0);
}

void StatementRowReader::readInto(std::int64_t* slot) const {
    const std::size_t words = nullWords(positions_.size());
    std::uint64_t* nulls = reinterpret_cast<std::uint64_t*>(slot);
    std::fill(nulls, nulls + words, 0);
    std::int64_t* amounts = slot + words;
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        const int position = positions_[i];
        std::optional<Amount> amount;
        if (position >= 0) {
            // An amount beyond the largest, or a value that is no amount, written by another program, is
            // refused with where it is; Null is kept as no amount.
            if (cursor_.isInteger(position)) { // as stored by the program: no conversion on the way
                amount = Amount::fromUnits(cursor_.integer(position));
                if (!amount->isWithinLargest())
                    throw UnreadableStoredAmount(UnreadableStoredAmount::Reason::BeyondLargest,
                                                 storedPlace(kind_, cursor_, i));
            } else {
                try {
                    amount = Amount::fromDb(cursor_.value(position));
                } catch (const UnreadableStoredAmount& e) {
                    throw e.at(storedPlace(kind_, cursor_, i));
                }
            }
        }
        amounts[i] = amount ? amount->units() : 0;
        if (!amount) nulls[i / 64] |= std::uint64_t(1) << (i % 64);
    }
}

StatementRow StatementRowReader::rowAt(StatementKind kind, const StatementKey& key,
                                       const std::shared_ptr<const std::int64_t[]>& block, std::size_t slot) {
    StatementRow row;
    row.kind_ = kind;
    row.key_ = key;
    row.slot_ = std::shared_ptr<const std::int64_t>(block, block.get() + slot * slotSize(kind));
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

int StatementRow::columnPosition(StatementKind kind, const QString& column) {
    return positionsOf(kind).value(column, -1);
}

std::optional<Amount> StatementRow::at(int position) const {
    const std::size_t i = std::size_t(position);
    const std::int64_t* slot = slot_.get();
    const std::uint64_t nullBits = std::uint64_t(slot[i / 64]);
    if (nullBits & (std::uint64_t(1) << (i % 64))) return std::nullopt;
    return Amount::fromUnits(slot[nullWords(accountCount(kind_)) + i]);
}

std::optional<Amount> StatementRow::value(const QString& column) const {
    const int i = columnPosition(kind_, column);
    if (!slot_ || i < 0) return std::nullopt;
    return at(i);
}

Amount StatementRow::required(const QString& column) const {
    return required(columnPosition(kind_, column), column);
}

Amount StatementRow::required(int i, const QString& column) const {
    if (!slot_ || i < 0 || std::size_t(i) >= accountCount(kind_))
        throw DbError(
            QStringLiteral("%1 has no column %2").arg(StandardAccounts::statement(kind_).tableName, column));
    const std::optional<Amount> amount = at(i);
    // Nothing the program writes leaves an amount empty (an unmatched account is stored as 0): another
    // program's empty amount is named where an amount must be read.
    if (!amount) throw UnreadableStoredAmount(UnreadableStoredAmount::Reason::Empty, storedPlace(kind_, key_, i));
    return *amount;
}
