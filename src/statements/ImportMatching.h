#pragma once

#include "statements/ImportPlan.h"

#include <QStringList>
#include <QVector>

class Database;

// The accounts of one target that neither their name nor the memory matched, and the workbook rows still
// free: what the matching dialog shows and changes. The rows it assigns take effect at once in the
// running import, and each pair is remembered for the unit.
class ImportMatchSession {
  public:
    ImportMatchSession(Database& db, qlonglong unitId, const ImportTargetPlan& target, QVector<int>& rowMap);

    const QString& statementName() const { return target_.matchName; }
    // "k text" for each account still without a row (k from 1).
    QStringList accountItems() const;
    // "r text" for each named block row that no account has.
    QStringList rowItems() const;

    // Pairs the account of a left item with the row of a right item and remembers the pair. Throws DbError
    // when the memory cannot be written; the account keeps no row then.
    void match(const QString& accountItem, const QString& rowItem);

    const QVector<int>& rowMap() const { return rowMap_; }

  private:
    Database& db_;
    qlonglong unitId_;
    const ImportTargetPlan& target_;
    QVector<int>& rowMap_;
};
