#pragma once

#include "numbers/Amount.h"
#include "model/StatementRow.h"

#include <QString>
#include <functional>
#include <optional>

class Database;
class StatementStore;

// One stored income statement (利润表) of a unit and month, with the amounts the index calculator and the
// conclusion rules read. Any other line (gjia, gjian, ...) is available through value().
class clsIncome {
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

    // Loads the one row stored under the key. With no row or several, or when the query fails or a loaded
    // column holds no value, the object is reset; failures are rethrown as DbError.
    void GetIncomeInfoFromDB(Database& db, const QString& strCorpId, const QString& strYear,
                             const QString& strMonth, const QString& ysorsj, const QString& periodtype);
    // The same through the report run's statements, which read each row once per run.
    void GetIncomeInfoFromDB(StatementStore& statements, const QString& strCorpId, const QString& strYear,
                             const QString& strMonth, const QString& ysorsj, const QString& periodtype);
    // Keys "" and loaded amounts 0.
    void Class_Initialize();

    bool isLoaded() const { return row_.has_value(); }
    // Any amount column of the loaded row; nullopt when nothing is loaded, the column is unknown or Null.
    std::optional<Amount> value(const QString& column) const;
    const std::optional<StatementRow>& row() const { return row_; }
    // The amount a member holds for its column (as set or loaded, 0 when reset); nullopt for a column no
    // member holds. What the index calculator reads.
    std::optional<Amount> mappedAmount(const QString& column) const;

  private:
    void take(const std::function<std::optional<StatementRow>()>& load);

    std::optional<StatementRow> row_;
};
