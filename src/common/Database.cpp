#include "common/Database.h"

#include "common/AppFolder.h"
#include "common/AppSettings.h"
#include "common/PasswordHash.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

// The scripts live in a static library, whose resource initialiser the linker would otherwise drop.
static void initDatabaseResources() {
    Q_INIT_RESOURCE(db);
}

namespace {

QAtomicInt connectionCounter;

QString builtInScript(const QString& name) {
    initDatabaseResources();
    QFile f(":/db/" + name);
    if (!f.open(QIODevice::ReadOnly)) throw DbError("missing built-in script " + name);
    return QString::fromUtf8(f.readAll());
}

QSqlQuery prepared(const QSqlDatabase& db, const QString& sql, const QVariantList& params) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw DbError(q.lastError().text() + " [" + sql + "]");
    for (const QVariant& p : params)
        q.addBindValue(p);
    if (!q.exec()) throw DbError(q.lastError().text() + " [" + sql + "]");
    return q;
}

} // namespace

Database::~Database() {
    close();
}

bool Database::open(const AppFolder& folder, QString* error) {
    if (!folder.ensureExists()) {
        if (error) *error = "cannot create " + folder.root();
        return false;
    }
    return openFile(folder.databaseFile(), error);
}

bool Database::openFile(const QString& file, QString* error) {
    close();
    const bool existed = QFileInfo::exists(file);
    QDir().mkpath(QFileInfo(file).absolutePath());
    // A new database is private from its first byte; SQLite gives its journal the same mode.
    if (!existed) {
        QFile created(file);
        if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            if (error) *error = "cannot create " + file + ": " + created.errorString();
            return false;
        }
    }
    name_ = QStringLiteral("fa_main_%1").arg(connectionCounter.fetchAndAddRelaxed(1));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name_);
        db.setDatabaseName(file);
        if (!db.open()) {
            if (error) *error = db.lastError().text();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name_);
            name_.clear();
            if (!existed) QFile::remove(file);
            return false;
        }
    }
    file_ = file;
    try {
        exec("PRAGMA foreign_keys = OFF");
        // A new file, or one left without any table by a first start that was cut short: schema, built-in
        // rows and demonstration data in one go, so a failure leaves none.
        if (!existed || tables().isEmpty()) {
            transaction([&] {
                runScript(builtInScript("schema.sql"));
                runScript(builtInScript("builtin.sql"));
                runScript(builtInScript("demo.sql"));
                exec("UPDATE \"user\" SET user_password = ? WHERE user_name = 'admin'",
                     {PasswordHash::hash(AppSettings::defaultPassword())});
            });
        } else if (!tableExists("corporation")) {
            throw DbError("not a database of this program: " + file);
        }
        // A database of an older version, made readable to everyone, is tightened; another program's
        // file (refused above) is left as it is.
        if (!AppFolder::makePrivateFile(file)) throw DbError("cannot make " + file + " private");
    } catch (const DbError& e) {
        if (error) *error = e.text();
        close();
        if (!existed) QFile::remove(file);
        return false;
    }
    return true;
}

void Database::close() {
    if (name_.isEmpty()) return;
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(name_);
    name_.clear();
    file_.clear();
    transactionDepth_ = 0;
}

bool Database::isOpen() const {
    return !name_.isEmpty() && handle().isOpen();
}

QSqlDatabase Database::handle() const {
    return QSqlDatabase::database(name_, false);
}

int Database::exec(const QString& sql, const QVariantList& params) {
    QSqlQuery q = prepared(handle(), sql, params);
    return q.numRowsAffected();
}

DbRows Database::query(const QString& sql, const QVariantList& params) {
    QSqlQuery q = prepared(handle(), sql, params);
    DbRows rows;
    while (q.next())
        rows.append(q.record());
    return rows;
}

qint64 Database::count(const QString& sql, const QVariantList& params) {
    const QVariant v = scalar(sql, params);
    return v.isValid() ? v.toLongLong() : 0;
}

QVariant Database::scalar(const QString& sql, const QVariantList& params) {
    QSqlQuery q = prepared(handle(), sql, params);
    if (!q.next()) return {};
    return q.value(0);
}

void Database::transaction(const std::function<void()>& work) {
    if (transactionDepth_ > 0) {
        ++transactionDepth_;
        try {
            work();
        } catch (...) {
            --transactionDepth_;
            throw;
        }
        --transactionDepth_;
        return;
    }
    QSqlDatabase db = handle();
    if (!db.transaction()) throw DbError("cannot begin a transaction: " + db.lastError().text());
    transactionDepth_ = 1;
    try {
        work();
    } catch (...) {
        transactionDepth_ = 0;
        db.rollback();
        throw;
    }
    transactionDepth_ = 0;
    if (!db.commit()) {
        const QString why = db.lastError().text();
        db.rollback();
        throw DbError("cannot commit: " + why);
    }
}

QStringList Database::tables() {
    return handle().tables(QSql::Tables);
}

bool Database::tableExists(const QString& table) {
    return count("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?", {table}) > 0;
}

QStringList Database::columns(const QString& table) {
    if (!tableExists(table)) return {};
    QStringList names;
    for (const QSqlRecord& r : query("SELECT name FROM pragma_table_info(?) ORDER BY cid", {table}))
        names << r.value(0).toString();
    return names;
}

QString Database::quoteIdentifier(const QString& name) {
    QString inner = name;
    inner.replace('"', "\"\"");
    return '"' + inner + '"';
}

QString Database::checkedTable(const QString& table) {
    if (!tableExists(table)) throw DbError("no such table: " + table);
    return quoteIdentifier(table);
}

QString Database::checkedColumn(const QString& table, const QString& column) {
    if (!columns(table).contains(column)) throw DbError("no such column: " + table + "." + column);
    return quoteIdentifier(column);
}

QSqlDatabase Database::openSecondConnection(const QString& purpose) {
    const QString name = QStringLiteral("fa_%1_%2").arg(purpose).arg(connectionCounter.fetchAndAddRelaxed(1));
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
    db.setDatabaseName(file_);
    if (!db.open()) {
        const QString why = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw DbError("cannot open a second connection: " + why);
    }
    return db;
}

void Database::closeSecondConnection(const QString& connectionName) {
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

void Database::runScript(const QString& script) {
    // Statements end with ";" at the end of a line; "--" comment lines are skipped.
    QString statement;
    const QStringList lines = script.split('\n');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith("--")) continue;
        statement += raw + '\n';
        if (line.endsWith(';')) {
            exec(statement.trimmed());
            statement.clear();
        }
    }
    if (!statement.trimmed().isEmpty()) exec(statement.trimmed());
}
