/*
 * Turns a list of units and a span of periods into one parameterised query, then hands each
 * fetched row back to the requests it answers. The constructor builds the condition text, its
 * bound parameters and the look-up tables together, so placeholders and parameters stay in step.
 * read() changes none of these, so one selection can be read repeatedly with different columns.
 * Unit ids pass through corpIdParameter for both the SQL and the look-up, which keeps the two in
 * agreement.
 */
#include "common/StatementSelection.h"

#include "common/Database.h"
#include "common/DbError.h"
#include "common/RunState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace {

// A unit id as an element of the bound JSON list: a number, or a quoted text.
QString jsonElement(const QVariant& corpId) {
    if (corpId.typeId() == QMetaType::LongLong) return QString::number(corpId.toLongLong());
    // A text id is serialised inside a one-element array and then loses the outer brackets, so the
    // JSON writer does the quoting and escaping: ["A1"] becomes "A1".
    const QByteArray list = QJsonDocument(QJsonArray{corpId.toString()}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(list.mid(1, list.size() - 2));
}

QString equals(const QString& column) {
    return Database::quoteIdentifier(column) + QStringLiteral(" = ?");
}

} // namespace

QVariant corpIdParameter(const QString& corpId) {
    bool ok = false;
    // Different spellings of one number meet here: "007" and "7" both give 7. Digits too large for
    // 64 bits fail the conversion and stay text.
    const qlonglong id = corpId.toLongLong(&ok);
    return ok ? QVariant(id) : QVariant(corpId);
}

QStringList analysedCorpIds(const RunState& s) {
    // The smaller of the stated count and the list's length bounds the indices below; a stated 1
    // with an empty list gives 0 and falls back to CorpId.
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
    : def_(StandardAccounts::statement(kind)) {
    const bool bs = kind == StatementKind::BalanceSheet;
    QStringList elements;
    for (int u = 0; u < corpIds.size(); ++u) {
        const QVariant id = corpIdParameter(corpIds[u]);
        // Positions are appended, not overwritten, so a repeated unit gets its rows under each
        // position: the ids "7" and "007" store {0, 1} under 7.
        if (id.typeId() == QMetaType::LongLong)
            numberUnits_[id.toLongLong()].append(u);
        else
            textUnits_[id.toString()].append(u);
        elements << jsonElement(id);
    }
    // These two fill the first placeholders of where_; the key values follow in the loop, in the
    // order of the alternatives.
    params_ << QStringLiteral("[") + elements.join(QLatin1Char(',')) + QStringLiteral("]")
            << state.PeriodType;

    QStringList alternatives;
    // Clamped because k - 1 indexes PeriodTable; a reversed span leaves periods_ empty.
    for (int k = std::max(firstPeriod, 1); k <= std::min(lastPeriod, RunState::MaxPeriods); ++k) {
        const AnalysisPeriod& p = state.PeriodTable.at(k - 1);
        const QStringList values = bs ? QStringList{p.ZcfzYear, p.ZcfzMonth, p.ZcfzDate, p.Ysorsj}
                                      : QStringList{p.SXYear, p.SXMonth, p.Ysorsj};
        // Periods with equal keys share one alternative: if 1 and 3 carry the same key, the
        // condition holds it once and the entry lists {1, 3}.
        const auto same = std::find_if(periods_.begin(), periods_.end(),
                                       [&](const PeriodKey& key) { return key.values == values; });
        if (same != periods_.end()) {
            same->periods.append(k);
            continue;
        }
        QList<QByteArray> utf8;
        for (const QString& value : values)
            utf8 << value.toUtf8();
        periods_.append({values, utf8, {k}});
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

QString StatementSelection::keyColumns() const {
    QStringList quoted;
    for (const QString& column : def_.keyColumns)
        quoted << Database::quoteIdentifier(column);
    return quoted.join(QLatin1Char(','));
}

void StatementSelection::read(Database& db, const QString& columns, const QString& tail,
                              const std::function<void(const DbCursor&, int, int)>& row) const {
    // Without a period the condition ends in an empty pair of brackets, which SQL rejects, so such
    // a selection returns before any query and row is not called.
    if ((numberUnits_.isEmpty() && textUnits_.isEmpty()) || periods_.isEmpty()) return;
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
        // A row matched one period key by text equality, so its key texts are that key's exactly.
        const auto periodsOf = [&]() -> const QList<int>* {
            for (const PeriodKey& p : periods_) {
                bool same = true;
                for (int i = 0; i < key.size() && same; ++i)
                    same = cursor.utf8(key[i]) == p.utf8[i];
                if (same) return &p.periods;
            }
            return nullptr;
        };
        while (cursor.next()) {
            const QList<int>* units = nullptr;
            if (cursor.isInteger(corp)) {
                const auto found = numberUnits_.constFind(cursor.integer(corp));
                if (found != numberUnits_.constEnd()) units = &*found;
            } else {
                const auto found = textUnits_.constFind(cursor.value(corp).toString());
                if (found != textUnits_.constEnd()) units = &*found;
            }
            const QList<int>* periods = units ? periodsOf() : nullptr;
            if (!periods) continue;
            // Units {0, 1} and periods {1, 3} give four calls for one row, all while the cursor
            // stands on it.
            for (int unit : *units)
                for (int period : *periods)
                    row(cursor, unit, period);
        }
    });
}
