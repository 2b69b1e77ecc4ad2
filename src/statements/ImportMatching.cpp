/*
 * Offers the unmatched accounts and free rows of one target as numbered texts, and turns a chosen
 * pair back into an entry of the row map. The lists are worked out anew from the map on each call,
 * so a matched pair is gone from both the next time.
 */
#include "statements/ImportMatching.h"

#include "statements/ImportMemory.h"

ImportMatchSession::ImportMatchSession(ImportMemory& memory, const ImportTargetPlan& target,
                                       QVector<int>& rowMap)
    : memory_(memory), target_(target), rowMap_(rowMap) {}

QStringList ImportMatchSession::accountItems() const {
    QStringList items;
    // A 0 in the map means that the account has no row yet.
    for (int k = 1; k <= target_.accountTexts.size(); ++k)
        if (rowMap_[k - 1] == 0) items << QString::number(k) + ' ' + target_.accountTexts[k - 1];
    return items;
}

QStringList ImportMatchSession::rowItems() const {
    QStringList items;
    const SheetBlock& block = target_.block;
    // The test of firstRow keeps an empty block, whose rows are both 0, from being read at row 0.
    for (int r = block.firstRow; r <= block.lastRow && block.firstRow > 0; ++r) {
        const QString text = block.accountText(r);
        if (text.isEmpty() || rowMap_.contains(r)) continue;
        items << QString::number(r) + ' ' + text;
    }
    return items;
}

void ImportMatchSession::match(const QString& accountItem, const QString& rowItem) {
    // The leading number is the key: "12 abc" gives 12. A text without one gives 0, which the
    // range test refuses.
    const int k = accountItem.section(' ', 0, 0).toInt();
    const int r = rowItem.section(' ', 0, 0).toInt();
    if (k < 1 || k > rowMap_.size() || r < target_.block.firstRow || r > target_.block.lastRow)
        throw WorkbookError("not an item of the matching lists");
    // The texts after the first blank; inner blanks of the workbook text stay.
    const QString account = accountItem.section(' ', 1);
    const QString workbookText = rowItem.section(' ', 1);
    memory_.remember(account, workbookText);
    rowMap_[k - 1] = r;
}
