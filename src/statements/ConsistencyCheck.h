#pragma once

#include "common/MessageService.h"

#include <QString>

class Database;

// The consistency check of one stored statement against the balance sheet it ties to. Amounts are
// compared as exact fixed-point values. Each check returns the one message it ends with.
namespace ConsistencyCheck {

struct Outcome {
    MessageService::Icon icon;
    QString text;
};

// Total assets against total liabilities and owners' equity.
Outcome checkBalanceSheet(Database& db, const QString& unitId, const QString& year, const QString& month,
                          const QString& day);
// The income statement's undistributed profit against that of the month-end balance sheet.
Outcome checkIncomeStatement(Database& db, const QString& unitId, const QString& year, const QString& month);
// The net increase in cash against the change of monetary funds since the previous year end.
Outcome checkCashFlow(Database& db, const QString& unitId, const QString& year, const QString& month);

} // namespace ConsistencyCheck
