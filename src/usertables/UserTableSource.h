#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

class Database;
struct AnalysisPeriod;
struct RunState;

// The rows of one user-defined table that its analyses read: the six key columns (all text), then one
// text column per item. The table must be one of the database's user-defined tables, with the key columns
// first; its name and item names reach SQL only quoted, every key value is bound.
class UserTableSource {
  public:
    // The key of a row, compared as stored texts.
    struct Key {
        QString corpId, year, month, day, period, ysorsj;
    };

    // Throws DbError when the name is no user-defined table or the table does not begin with the keys.
    UserTableSource(Database& db, const QString& table);

    const QString& table() const { return table_; }
    // The item columns after the keys, in column order.
    const QStringList& items() const { return items_; }

    // The number of rows with the key.
    qint64 count(const Key& key) const;
    // The item texts of the first row with the key, in item order. Throws DbError when there is no such
    // row or an item holds no value at all (null).
    QStringList itemTexts(const Key& key) const;

    // The key of a unit's row of an analysis period: its balance-sheet date, the period kind of the run and
    // the period's figure kind.
    static Key periodKey(const RunState& state, const QString& corpId, int period);

  private:
    QString where() const;

    Database& db_;
    QString table_;
    QString quoted_;
    QStringList items_;
};

// Thrown when an item text of a row that an analysis computes with is not a number.
struct NotANumber : std::runtime_error {
    explicit NotANumber(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// The number an item text stands for: a plain decimal ("-12.5", "007", "12."). Throws NotANumber for any
// other text, "." and "-" alone included.
double itemNumber(const QString& text);
