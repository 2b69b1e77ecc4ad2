#pragma once

#include "common/DbError.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class AppFolder;

using DbRows = QList<QSqlRecord>;

struct sqlite3_stmt;

// The rows of a query being read, one at a time, straight from SQLite without copying them into records. A
// column's position is looked up once per query (column), its value read by position.
class DbCursor {
  public:
    // The next row; false after the last. A failed step throws DbError.
    bool next();
    // The position of a result column, -1 when the query has none such.
    int column(const QString& name) const;
    // The value as the Qt driver gives it: a whole number, a double, a text, bytes, or null.
    QVariant value(int column) const;
    bool isNull(int column) const;
    // True when the column holds a whole number, then read by integer().
    bool isInteger(int column) const;
    qint64 integer(int column) const;
    // The column's text as SQLite stores it (UTF-8), valid until the next row; empty for a value that is no
    // text. Compared with a key's UTF-8, it spares converting every row's text.
    QByteArrayView utf8(int column) const;

  private:
    friend class Database;
    DbCursor(sqlite3_stmt* statement, const QString& sql) : statement_(statement), sql_(sql) {}

    sqlite3_stmt* statement_;
    const QString& sql_;
    bool done_ = false;
};

// The one database connection of the program (SQLite through Qt Sql). Every value is a bound parameter
// ("?" placeholders); identifiers that come from data are checked against the schema and quoted here.
// Failures throw DbError, so a handler traps them once around its work. Statements are prepared once and
// kept by their SQL text: SQLite parses a statement for longer than it takes to run a keyed look-up.
class Database {
  public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the database file of the program's folder, creating it from the schema and the built-in rows
    // when it does not exist. Returns false (with the reason) when it cannot be opened or created.
    bool open(const AppFolder& folder, QString* error = nullptr);
    // Opens (or creates) a database at an explicit path.
    bool openFile(const QString& file, QString* error = nullptr);
    void close();
    bool isOpen() const;

    QString fileName() const { return file_; }
    QString connectionName() const { return name_; }
    QSqlDatabase handle() const;

    // Runs one statement; returns the number of rows it changed.
    int exec(const QString& sql, const QVariantList& params = {});
    // Grows with every statement run through exec() (a script's included) and every rollback: a cache of
    // rows read from this connection is still good while the count is what it was when they were read.
    quint64 writeCount() const { return writes_; }
    // Runs a query and returns all rows.
    DbRows query(const QString& sql, const QVariantList& params = {});
    // The first column of the first row as an integer (a count query); 0 when there is no row.
    qint64 count(const QString& sql, const QVariantList& params = {});
    // The first column of the first row; an invalid QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // Runs a query and lets `read` walk its rows with a cursor (no copies of the rows): the way to read
    // many rows.
    void read(const QString& sql, const QVariantList& params, const std::function<void(DbCursor&)>& read);

    // Runs the work in one transaction: commits when it returns, rolls back and rethrows when it throws.
    // Nested calls join the outer transaction.
    void transaction(const std::function<void()>& work);

    // Schema look-ups (current state of the file).
    QStringList tables();
    bool tableExists(const QString& table);
    QStringList columns(const QString& table);

    // An identifier quoted for SQL ("name" with inner quotes doubled). Use only on names already checked.
    static QString quoteIdentifier(const QString& name);
    // The quoted name of an existing table; throws DbError when no such table exists.
    QString checkedTable(const QString& table);
    // The quoted name of an existing column of an existing table; throws DbError otherwise.
    QString checkedColumn(const QString& table, const QString& column);

    // A second named connection to the same file, for a window that shows a grid; the caller removes it
    // with closeSecondConnection when the window closes.
    QSqlDatabase openSecondConnection(const QString& purpose);
    static void closeSecondConnection(const QString& connectionName);

    // Runs a script of statements separated by ";" at the end of a line (the schema files).
    void runScript(const QString& script);

  private:
    struct Statement;
    struct RawStatement;
    class Lease;
    class RawLease;
    // A prepared statement of the SQL text with the parameters bound and run; it is reset when the lease
    // goes. A statement that is being read (a nested use of the same text) is not shared: the nested use
    // gets one of its own.
    Lease run(const QString& sql, const QVariantList& params);
    // The same for a cursor, on SQLite's own statement of the connection.
    RawLease prepareRaw(const QString& sql, const QVariantList& params);
    void dropStatements();

    QString file_;
    QString name_;
    int transactionDepth_ = 0;
    bool reuse_ = true; // off while a script runs: its statements run once
    QHash<QString, std::shared_ptr<Statement>> statements_;
    QHash<QString, std::shared_ptr<RawStatement>> rawStatements_;
    quint64 uses_ = 0;
    quint64 writes_ = 0;
};
