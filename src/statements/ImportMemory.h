#pragma once

#include "statements/MatchMemory.h"

#include <QList>
#include <QString>

// The unit's match memory as one running import sees it: the stored pairs (none when the user asked to
// clear them) with the pairs the user makes in the matching dialog applied as they are made. Nothing is
// written while the user is asked; the import writes the clearing and the new pairs together with its
// rows, in one transaction.
class ImportMemory {
  public:
    ImportMemory(QList<MatchMemory::Pair> stored, bool cleared);

    // The pairs as the table would hold them now, in stored order.
    const QList<MatchMemory::Pair>& pairs() const { return pairs_; }
    // Whether the stored pairs are to be deleted first.
    bool cleared() const { return cleared_; }
    // The pairs to remember, in the order the user made them.
    const QList<MatchMemory::Pair>& newPairs() const { return newPairs_; }

    // Remembers a pair as MatchMemory::remember would: it replaces the account's earlier pair, and an
    // identical pair changes nothing.
    void remember(const QString& account, const QString& workbookText);

  private:
    QList<MatchMemory::Pair> pairs_;
    QList<MatchMemory::Pair> newPairs_;
    bool cleared_ = false;
};
