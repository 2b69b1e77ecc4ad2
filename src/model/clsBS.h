#pragma once

#include "model/StatementObject.h"

class Database;
class StatementStore;

// One stored balance sheet (资产负债表) of a unit and date, with the amounts the index calculator and the
// conclusion rules read. Any other line is available through value().
class clsBS : public StatementObject<clsBS> {
  public:
    QString BSCorpId;
    QString BSYear;
    QString BSMonth;
    QString BSDate;
    Amount Hbzj;    // 货币资金
    Amount Xj;      // never loaded: always 0
    Amount Yhck;    // never loaded: always 0
    Amount Yingszk; // 应收账款
    Amount Hzzb;    // never loaded: always 0
    Amount Yszkje;  // never loaded: always 0
    Amount Ch;      // 存货
    Amount Chdjzb;  // never loaded: always 0
    Amount Chbxss;  // never loaded: always 0
    Amount Chje;    // never loaded: always 0
    Amount Ldzchj;  // 流动资产合计
    Amount Zczj;    // 资产总计
    Amount Ldfzhj;  // 流动负债合计
    Amount Fzhj;    // 负债合计
    Amount Gdqyhj;  // 所有者权益（或股东权益）合计

    // Loads the one row stored under the key (see StatementObject::load).
    void GetBSInfoFromDB(Database& db, const QString& strCorpId, const QString& strYear,
                         const QString& strMonth, const QString& strDate, const QString& ysorsj,
                         const QString& periodtype);
    void GetBSInfoFromDB(StatementStore& statements, const QString& strCorpId, const QString& strYear,
                         const QString& strMonth, const QString& strDate, const QString& ysorsj,
                         const QString& periodtype);

    static const StatementShape<clsBS>& shape();
};

extern template class StatementObject<clsBS>;
