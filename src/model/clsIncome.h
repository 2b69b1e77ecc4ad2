#pragma once

#include "model/StatementObject.h"

class Database;
class StatementStore;

// One stored income statement (利润表) of a unit and month, with the amounts the index calculator and the
// conclusion rules read. Any other line (gjia, gjian, ...) is available through value().
class clsIncome : public StatementObject<clsIncome> {
  public:
    QString IncomeCorpId;
    QString IncomeYear;
    QString IncomeMonth;
    Amount Zyywsr; // 一、营业收入
    Amount Zyywcb; // 减：营业成本
    Amount Qtywlr; // never loaded: always 0
    Amount Yyfy;   // 销售费用
    Amount Glfy;   // 管理费用
    Amount Cwfy;   // 财务费用
    Amount Yylr;   // 二、营业利润
    Amount Tzsy;   // 投资收益
    Amount Yywsr;  // 加：营业外收入
    Amount Yywzc;  // 减：营业外支出
    Amount Lrze;   // 三、利润总额
    Amount Jlr;    // 四、净利润

    // Loads the one row stored under the key (see StatementObject::load).
    void GetIncomeInfoFromDB(Database& db, const QString& strCorpId, const QString& strYear,
                             const QString& strMonth, const QString& ysorsj, const QString& periodtype);
    void GetIncomeInfoFromDB(StatementStore& statements, const QString& strCorpId, const QString& strYear,
                             const QString& strMonth, const QString& ysorsj, const QString& periodtype);

    static const StatementShape<clsIncome>& shape();
};

extern template class StatementObject<clsIncome>;
