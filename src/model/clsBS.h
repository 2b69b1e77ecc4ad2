#pragma once

#include "numbers/Amount.h"
#include "model/StatementRow.h"

#include <QString>
#include <functional>
#include <optional>

class Database;
class StatementStore;

// One stored balance sheet (资产负债表) of a unit and date, with the amounts the index calculator and the
// conclusion rules read. Any other line is available through value().
class clsBS {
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

    // Loads the one row stored under the key. With no row or several, or when the query fails or a loaded
    // column holds no value, the object is reset; failures are rethrown as DbError.
    void GetBSInfoFromDB(Database& db, const QString& strCorpId, const QString& strYear,
                         const QString& strMonth, const QString& strDate, const QString& ysorsj,
                         const QString& periodtype);
    // The same through the report run's statements, which read each row once per run.
    void GetBSInfoFromDB(StatementStore& statements, const QString& strCorpId, const QString& strYear,
                         const QString& strMonth, const QString& strDate, const QString& ysorsj,
                         const QString& periodtype);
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
