#pragma once

#include "model/AmountMapping.h"
#include "model/StatementRow.h"
#include "numbers/Amount.h"

#include <QString>
#include <functional>
#include <optional>
#include <span>

class Database;
class StatementStore;

// What tells one statement class from another: the statement it holds, the members that take the row's
// key (a monthly statement has no day) and the members that take amounts, with their columns.
template <class T> struct StatementShape {
    StatementKind kind;
    QString T::*corpId;
    QString T::*year;
    QString T::*month;
    QString T::*day; // nullptr for a statement of a month
    std::span<const AmountColumn<T>> columns;
};

// The one shape of the statement classes (clsBS, clsIncome, clsCashflow): a loaded row of one statement, its
// key copied into members, the amounts the index calculator and the conclusion rules read copied into
// members, any other line through value(). T names its shape in a static shape().
template <class T> class StatementObject {
  public:
    // Keys "" and loaded amounts 0.
    void Class_Initialize();

    bool isLoaded() const { return row_.has_value(); }
    // Any amount column of the loaded row; nullopt when nothing is loaded, the column is unknown or Null.
    std::optional<Amount> value(const QString& column) const;
    const std::optional<StatementRow>& row() const { return row_; }
    // The amount a member holds for its column (as set or loaded, 0 when reset); nullopt for a column no
    // member holds. What the index calculator reads.
    std::optional<Amount> mappedAmount(const QString& column) const;

  protected:
    // Loads the one row stored under the key. With no row or several, or when the query fails or a loaded
    // column holds no value, the object is reset; failures are rethrown (a failed query as DbError, an empty
    // loaded column as UnreadableStoredAmount naming it).
    void load(Database& db, const StatementKey& key);
    // The same through the report run's statements, which read each row once per run.
    void load(StatementStore& statements, const StatementKey& key);

  private:
    void take(const std::function<std::optional<StatementRow>()>& read);
    T& self() { return static_cast<T&>(*this); }
    const T& self() const { return static_cast<const T&>(*this); }

    std::optional<StatementRow> row_;
};
