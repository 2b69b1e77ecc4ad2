#include "common/StatementSelection.h"

#include "common/Database.h"
#include "common/DbError.h"
#include "common/RunState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace {

// Separates the parts of a period key; no key text holds it.
const QChar KeySeparator(0x1f);

// A unit id as an element of the bound JSON list: a number, or a quoted text.
QString jsonElement(const QVariant& corpId) {
    if (corpId.typeId() == QMetaType::LongLong) return QString::number(corpId.toLongLong());
    const QByteArray list = QJsonDocument(QJsonArray{corpId.toString()}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(list.mid(1, list.size() - 2));
}

QString equals(const QString& column) {
    return Database::quoteIdentifier(column) + QStringLiteral(" = ?");
}

} // namespace

QVariant corpIdParameter(const QString& corpId) {
    bool ok = false;
    const qlonglong id = corpId.toLongLong(&ok);
    return ok ? QVariant(id) : QVariant(corpId);
}

QStringList analysedCorpIds(const RunState& s) {
    const int count = std::min<int>(s.GroupCorpCount, static_cast<int>(s.GroupCorps.size()));
    QStringList ids;
    if (count > 1) {
        ids.reserve(count);
        for (int j = 0; j < count; ++j)
            ids << s.GroupCorps[j].CorpId;
        return ids;
    }
    return {count == 1 ? s.GroupCorps[0].CorpId : s.CorpId};
}

StatementSelection::StatementSelection(const RunState& state, StatementKind kind, const QStringList& corpIds,
                                       int firstPeriod, int lastPeriod)
    : def_(StandardAccounts::statement(kind)), periodType_(state.PeriodType) {
    const bool bs = kind == StatementKind::BalanceSheet;
    QStringList elements;
    for (int u = 0; u < corpIds.size(); ++u) {
        const QVariant id = corpIdParameter(corpIds[u]);
        units_[unitKey(id)].append(u);
        elements << jsonElement(id);
    }
    params_ << QStringLiteral("[") + elements.join(QLatin1Char(',')) + QStringLiteral("]") << periodType_;

    QStringList alternatives;
    for (int k = std::max(firstPeriod, 1); k <= std::min(lastPeriod, RunState::MaxPeriods); ++k) {
        const AnalysisPeriod& p = state.PeriodTable.at(k - 1);
        const QStringList values = bs ? QStringList{p.ZcfzYear, p.ZcfzMonth, p.ZcfzDate, p.Ysorsj}
                                      : QStringList{p.SXYear, p.SXMonth, p.Ysorsj};
        const QString key = values.join(KeySeparator);
        const bool seen = periods_.contains(key);
        periods_[key].append(k);
        if (seen) continue;
        QStringList terms{equals(def_.yearColumn), equals(def_.monthColumn)};
        if (bs) terms << equals(def_.dayColumn);
        terms << equals(QStringLiteral("ysorsj"));
        alternatives << QStringLiteral("(") + terms.join(QStringLiteral(" AND ")) + QStringLiteral(")");
        for (const QString& value : values)
            params_ << value;
    }
    where_ = QStringLiteral("\"corp_id\" IN (SELECT value FROM json_each(?)) AND \"period\" = ? AND (") +
             alternatives.join(QStringLiteral(" OR ")) + QStringLiteral(")");
}

QString StatementSelection::unitKey(const QVariant& corpId) {
    return corpId.typeId() == QMetaType::LongLong || corpId.typeId() == QMetaType::Int
               ? QString::number(corpId.toLongLong())
               : corpId.toString();
}

QString StatementSelection::keyColumns() const {
    QStringList quoted;
    for (const QString& column : def_.keyColumns)
        quoted << Database::quoteIdentifier(column);
    return quoted.join(QLatin1Char(','));
}

void StatementSelection::read(Database& db, const QString& columns, const QString& tail,
                              const std::function<void(const DbCursor&, int, int)>& row) const {
    if (units_.isEmpty() || periods_.isEmpty()) return;
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 %4")
                            .arg(columns, Database::quoteIdentifier(def_.tableName), where_, tail);
    const bool bs = def_.kind == StatementKind::BalanceSheet;
    db.read(sql, params_, [&](DbCursor& cursor) {
        // Positions of the key columns, once for the whole result.
        QList<int> key{cursor.column(def_.yearColumn), cursor.column(def_.monthColumn)};
        if (bs) key << cursor.column(def_.dayColumn);
        key << cursor.column(QStringLiteral("ysorsj"));
        const int corp = cursor.column(QStringLiteral("corp_id"));
        if (corp < 0 || key.contains(-1))
            throw DbError(QStringLiteral("the rows of %1 are read without their key").arg(def_.tableName));
        QStringList values;
        while (cursor.next()) {
            const auto units = units_.constFind(unitKey(cursor.value(corp)));
            if (units == units_.constEnd()) continue;
            values.clear();
            for (int position : key)
                values << cursor.value(position).toString();
            // A row matched one alternative by text equality, so its key texts are that period's exactly.
            const auto periods = periods_.constFind(values.join(KeySeparator));
            if (periods == periods_.constEnd()) continue;
            for (int unit : *units)
                for (int period : *periods)
                    row(cursor, unit, period);
        }
    });
}
