#pragma once

#include "statements/ImportPlan.h"

#include <QStringList>
#include <QVector>

class ImportMemory;

// The accounts of one target that neither their name nor the memory matched, and the workbook rows still
// free: what the matching dialog shows and changes. The rows it assigns take effect at once in the
// running import, and each pair goes into the import's memory, which the import stores with its rows.
class ImportMatchSession {
  public:
    ImportMatchSession(ImportMemory& memory, const ImportTargetPlan& target, QVector<int>& rowMap);

    const QString& statementName() const { return target_.matchName; }
    // "k text" for each account still without a row (k from 1).
    QStringList accountItems() const;
    // "r text" for each named block row that no account has.
    QStringList rowItems() const;

    // Pairs the account of a left item with the row of a right item and remembers the pair. Throws
    // WorkbookError for a text that is no item of the lists; nothing changes then.
    void match(const QString& accountItem, const QString& rowItem);

    const QVector<int>& rowMap() const { return rowMap_; }

  private:
    ImportMemory& memory_;
    const ImportTargetPlan& target_;
    QVector<int>& rowMap_;
};
