/*
 * Applies new pairs to a working copy of the stored ones and also logs them for the later write.
 */
#include "statements/ImportMemory.h"

ImportMemory::ImportMemory(QList<MatchMemory::Pair> stored, bool cleared)
    : pairs_(cleared ? QList<MatchMemory::Pair>{} : std::move(stored)), cleared_(cleared) {}

void ImportMemory::remember(const QString& account, const QString& workbookText) {
    // Stored pairs are read trimmed; compare the new one the same way.
    const QString a = account.trimmed();
    const QString w = workbookText.trimmed();
    for (const MatchMemory::Pair& p : pairs_)
        if (p.account == a && p.workbookText == w) return;
    pairs_.removeIf([&](const MatchMemory::Pair& p) { return p.account == a; });
    pairs_.append({a, w});
    // Earlier pairs of the same account stay in this list, so they must be stored in order for the
    // last to win.
    newPairs_.append({account, workbookText});
}
