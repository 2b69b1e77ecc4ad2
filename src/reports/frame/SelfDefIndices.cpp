#include "reports/frame/SelfDefIndices.h"

#include "common/Database.h"

namespace {
const QString selection = QStringLiteral(" FROM selfdefindex WHERE isselfdef <> 0 AND index_type = ?");
}

QList<SelfDefIndex> loadSelfDefIndices(Database& db, const QString& topicText) {
    QList<SelfDefIndex> list;
    const DbRows rows =
        db.query(QStringLiteral("SELECT index_name, nume_table_type, nume_acct, deno_table_type, deno_acct") +
                     selection + QStringLiteral(" ORDER BY rowid"),
                 {topicText});
    for (const QSqlRecord& r : rows)
        list.append({r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                     r.value(3).toString(), r.value(4).toString()});
    return list;
}

int countSelfDefIndices(Database& db, const QString& topicText) {
    return int(db.count(QStringLiteral("SELECT count(*)") + selection, {topicText}));
}
