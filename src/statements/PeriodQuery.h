#pragma once

#include "statements/DataTables.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class Database;

// The query of stored periods: the inputs of the query dialog, their checks, the count and selection of
// the row of each query time and the copy of those rows into the item dictionary's scratch columns.
namespace PeriodQuery {

constexpr int MaxTimes = 5;

struct QueryTime {
    QString year;
    QString month;
    QString day;
    bool yearEnabled = true;
    bool monthEnabled = true;
    bool dayEnabled = true;
};

struct Input {
    QString unitEntry;   // "<corp_id> <corp_name>"
    QString table;       // the table choice
    QString periodCount; // "1" .. "5"
    QString period;      // period kind
    QString ysorsj;      // figure kind
    std::array<QueryTime, MaxTimes> times;
};

// Month-keyed tables (the income and cash-flow statements) have no day.
bool isMonthKeyed(const QString& table);
// The number of query times, 0 unless the text is one of "1" to "5".
int timeCount(const QString& periodCount);

// The object names of query time k's boxes (k = 0..4): txtYear, txtYear1, ...
QString yearBoxName(int k);
QString monthListName(int k);
QString dayListName(int k);

struct Stop {
    QString message;
    QString focus; // object name of the control to focus; empty for none
};

// The input checks in their order; nullopt when the query may run.
std::optional<Stop> checkInput(const Input& input);
// Counts the rows of each query time; the not-found message of the first one without a row, else nullopt.
// Throws DbError.
std::optional<QString> findMissingTime(Database& db, const Input& input);
// The first row of each query time (as the database returns them). Throws DbError, also when a row
// statement finds no row.
QList<QSqlRecord> selectRows(Database& db, const Input& input);
// Copies the rows into the scratch columns (query time k into field_tmp_value, field_tmp_value1, ...) of
// every dictionary row that names the column, in one transaction. Throws DbError.
void FillFieldsAttributeTmpValues(Database& db, const StatementData::DataTable& table,
                                  const QList<QSqlRecord>& rows);

// The column header of query time k in the result window.
QString timeHeader(const Input& input, int k);

} // namespace PeriodQuery
