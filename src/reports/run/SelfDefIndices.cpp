/*
 * Reads the stored self-defined indices from the database on the first request and answers later
 * requests from memory. Each row fills two parallel lists, the index and its topic text, and the
 * topic filter matches them by position.
 */
#include "reports/run/SelfDefIndices.h"

#include "common/Database.h"

void RunSelfDefIndices::read() {
    QList<SelfDefIndex>& list = all_.emplace();
    const DbRows rows = db_.query(QStringLiteral(
        "SELECT index_name, nume_table_type, nume_acct, deno_table_type, deno_acct, index_type "
        "FROM selfdefindex WHERE isselfdef <> 0 ORDER BY rowid"));
    for (const QSqlRecord& r : rows) {
        list.append({r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                     r.value(3).toString(), r.value(4).toString()});
        topicTexts_.append(r.value(5).toString());
    }
}

const QList<SelfDefIndex>& RunSelfDefIndices::all() {
    if (!all_) read();
    return *all_;
}

QList<SelfDefIndex> RunSelfDefIndices::ofTopic(const QString& topicText) {
    const QList<SelfDefIndex>& every = all();
    QList<SelfDefIndex> list;
    // Position i means the same stored row in both lists, because read() appends to them together.
    for (qsizetype i = 0; i < every.size(); ++i)
        if (topicTexts_[i] == topicText) list.append(every[i]);
    return list;
}
