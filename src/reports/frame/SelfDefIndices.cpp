#include "reports/frame/SelfDefIndices.h"

#include "common/Database.h"

namespace {
const QString selection = QStringLiteral(" FROM selfdefindex WHERE isselfdef <> 0 AND index_type = ?");
const QString everyTopic = QStringLiteral(" FROM selfdefindex WHERE isselfdef <> 0");

QList<SelfDefIndex> load(Database& db, const QString& from, const QVariantList& params) {
    QList<SelfDefIndex> list;
    const DbRows rows =
        db.query(QStringLiteral("SELECT index_name, nume_table_type, nume_acct, deno_table_type, deno_acct") +
                     from + QStringLiteral(" ORDER BY rowid"),
                 params);
    for (const QSqlRecord& r : rows)
        list.append({r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                     r.value(3).toString(), r.value(4).toString()});
    return list;
}
} // namespace

QList<SelfDefIndex> loadSelfDefIndices(Database& db, const QString& topicText) {
    return load(db, selection, {topicText});
}

QList<SelfDefIndex> loadAllSelfDefIndices(Database& db) {
    return load(db, everyTopic, {});
}

int countSelfDefIndices(Database& db, const QString& topicText) {
    return int(db.count(QStringLiteral("SELECT count(*)") + selection, {topicText}));
}
