#pragma once

#include "numbers/Amount.h"
#include "model/StatementRow.h"

#include <QString>
#include <functional>
#include <optional>

class Database;
class StatementStore;

// One stored cash-flow statement (现金流量表) of a unit and month with its three net flows. Any other line
// is available through value().
class clsCashflow {
  public:
    QString CashflowCorpId;
    QString CashflowYear;
    QString CashflowMonth;
    Amount Jyhdcsxjllje1; // 经营活动产生的现金流量净额
    Amount Tzhdcsxjllje;  // 投资活动产生的现金流量净额
    Amount Czhdcsxjllje;  // 筹资活动产生的现金流量净额

    // Loads the one row stored under the key. With no row or several, or when the query fails or a loaded
    // column holds no value, the object is reset; failures are rethrown as DbError.
    void GetCashflowInfoFromDB(Database& db, const QString& strCorpId, const QString& strYear,
                               const QString& strMonth, const QString& ysorsj, const QString& periodtype);
    // The same through the report run's statements, which read each row once per run.
    void GetCashflowInfoFromDB(StatementStore& statements, const QString& strCorpId, const QString& strYear,
                               const QString& strMonth, const QString& ysorsj, const QString& periodtype);
    // Keys "" and amounts 0.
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
