#pragma once

#include "model/StatementObject.h"

class Database;
class StatementStore;

// One stored cash-flow statement (现金流量表) of a unit and month with its three net flows. Any other line
// is available through value().
class clsCashflow : public StatementObject<clsCashflow> {
  public:
    QString CashflowCorpId;
    QString CashflowYear;
    QString CashflowMonth;
    Amount Jyhdcsxjllje1; // 经营活动产生的现金流量净额
    Amount Tzhdcsxjllje;  // 投资活动产生的现金流量净额
    Amount Czhdcsxjllje;  // 筹资活动产生的现金流量净额

    // Loads the one row stored under the key (see StatementObject::load).
    void GetCashflowInfoFromDB(Database& db, const QString& strCorpId, const QString& strYear,
                               const QString& strMonth, const QString& ysorsj, const QString& periodtype);
    void GetCashflowInfoFromDB(StatementStore& statements, const QString& strCorpId, const QString& strYear,
                               const QString& strMonth, const QString& ysorsj, const QString& periodtype);

    static const StatementShape<clsCashflow>& shape();
};

extern template class StatementObject<clsCashflow>;
