#pragma once

#include <QList>
#include <QString>

class Database;

// A stored self-defined index: a numerator statement item over a denominator statement item.
struct SelfDefIndex {
    QString name;
    QString numeTable; // "资产负债表", "利润表" or "现金流量表"
    QString numeAcct;  // a column of that statement
    QString denoTable;
    QString denoAcct;
};

// The self-defined indices stored under a topic text (its `index_type`), in the order they were stored.
QList<SelfDefIndex> loadSelfDefIndices(Database& db, const QString& topicText);
int countSelfDefIndices(Database& db, const QString& topicText);
// The stored self-defined indices of every topic, in the order they were stored.
QList<SelfDefIndex> loadAllSelfDefIndices(Database& db);
