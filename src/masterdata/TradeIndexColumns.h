#pragma once

#include <QList>
#include <QString>

// The kinds of the indicator columns of `tradeindex`: text columns hold "无" (no standard) and are never
// shown; number columns are shown as a percentage (ratios stored as fractions) or as a plain number.
enum class TradeIndexKind { Text, Percent, Number };

struct TradeIndexColumn {
    QString name;
    TradeIndexKind kind;
};

namespace TradeIndexColumns {
// The 104 indicator columns in table order (after `trade` and `isdefault`).
const QList<TradeIndexColumn>& all();
} // namespace TradeIndexColumns
