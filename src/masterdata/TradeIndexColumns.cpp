#include "masterdata/TradeIndexColumns.h"

#include "reports/indicators/IndicatorCatalogue.h"

namespace TradeIndexColumns {

namespace {

// A standard shown as stored is a text ("无"); the others are numbers, shown as the indicator shows them.
TradeIndexKind kindOf(StandardShown shown) {
    switch (shown) {
    case StandardShown::AsStored:
        return TradeIndexKind::Text;
    case StandardShown::Percent:
        return TradeIndexKind::Percent;
    case StandardShown::Number:
    case StandardShown::DaysScaled:
        return TradeIndexKind::Number;
    }
    return TradeIndexKind::Text;
}

} // namespace

// The catalogue's indicators are in the table's column order, each with its standard column.
const QList<TradeIndexColumn>& all() {
    static const QList<TradeIndexColumn> columns = [] {
        QList<TradeIndexColumn> list;
        for (const IndicatorDef& def : IndicatorCatalogue::all())
            list.append({def.tradeColumn, kindOf(def.standard)});
        return list;
    }();
    return columns;
}

} // namespace TradeIndexColumns
