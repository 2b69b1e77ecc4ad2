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

// Statements kept beyond this many are dropped, the longest unused first: the report queries are a few
// dozen texts, while the user tables' queries name their tables and columns and vary without end.
constexpr qsizetype MaxKeptStatements = 128;

// CREATE, DROP or ALTER. SQLite prepares a kept statement again when the schema changed, but the Qt driver
// keeps the result's old column list and overruns it when the count changed: all kept statements go.
bool changesSchema(const QString& sql) {
    const QStringView text = QStringView(sql).trimmed();
    for (const char* verb : {"CREATE", "DROP", "ALTER"})
        if (text.startsWith(QLatin1String(verb), Qt::CaseInsensitive)) return true;
    return false;
}

QString failure(const QSqlQuery& q, const QString& sql) {
    return q.lastError().text() + " [" + sql + "]";
}

} // namespace

struct Database::Statement {
    explicit Statement(const QSqlDatabase& db) : query(db) { query.setForwardOnly(true); }
    QSqlQuery query;
    bool busy = false;
    quint64 lastUse = 0;
};

// A statement in use: reset (its rows and locks released) when the lease goes, on every path.
class Database::Lease {
  public:
    explicit Lease(std::shared_ptr<Statement> statement) : statement_(std::move(statement)) {
        statement_->busy = true;
    }
    Lease(Lease&&) = default;
    ~Lease() {
        if (!statement_) return;
        statement_->query.finish();
        statement_->busy = false;
    }
    QSqlQuery& query() { return statement_->query; }

  private:
    std::shared_ptr<Statement> statement_;
};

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
    dropStatements();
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

Database::Lease Database::run(const QString& sql, const QVariantList& params) {
    const bool schema = changesSchema(sql);
    if (schema) dropStatements();
    std::shared_ptr<Statement> statement;
    if (reuse_ && !schema) {
        const auto kept = statements_.constFind(sql);
        if (kept != statements_.constEnd() && !kept.value()->busy) statement = kept.value();
    }
    const bool fresh = !statement;
    if (fresh) {
        statement = std::make_shared<Statement>(handle());
        if (!statement->query.prepare(sql)) throw DbError(failure(statement->query, sql));
    } else if (statement->query.boundValues().size() != params.size()) {
        // A kept statement still holds the values of its last run: a short list must not reuse them.
        throw DbError("parameter count mismatch [" + sql + "]");
    }
    Lease lease(statement);
    for (const QVariant& p : params)
        statement->query.addBindValue(p);
    if (!statement->query.exec()) throw DbError(failure(statement->query, sql));
    statement->lastUse = ++uses_;
    if (reuse_ && !schema && fresh && !statements_.contains(sql)) {
        if (statements_.size() >= MaxKeptStatements) {
            auto oldest = statements_.end();
            for (auto it = statements_.begin(); it != statements_.end(); ++it)
                if (!it.value()->busy &&
                    (oldest == statements_.end() || it.value()->lastUse < oldest.value()->lastUse))
                    oldest = it;
            if (oldest != statements_.end()) statements_.erase(oldest);
        }
        statements_.insert(sql, statement);
    }
    return lease;
}

void Database::dropStatements() {
    statements_.clear();
}

void Database::setStatementReuse(bool on) {
    reuse_ = on;
    if (!on) dropStatements();
}

int Database::exec(const QString& sql, const QVariantList& params) {
    Lease lease = run(sql, params);
    return lease.query().numRowsAffected();
}

DbRows Database::query(const QString& sql, const QVariantList& params) {
    Lease lease = run(sql, params);
    DbRows rows;
    while (lease.query().next())
        rows.append(lease.query().record());
    return rows;
}

qint64 Database::count(const QString& sql, const QVariantList& params) {
    const QVariant v = scalar(sql, params);
    return v.isValid() ? v.toLongLong() : 0;
}

QVariant Database::scalar(const QString& sql, const QVariantList& params) {
    Lease lease = run(sql, params);
    if (!lease.query().next()) return {};
    return lease.query().value(0);
}

void Database::read(const QString& sql, const QVariantList& params,
                    const std::function<void(DbCursor&)>& read) {
    Lease lease = run(sql, params);
    DbCursor cursor(lease.query());
    read(cursor);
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
        // A rolled-back schema change changes the schema again under the kept statements.
        dropStatements();
        throw;
    }
    transactionDepth_ = 0;
    if (!db.commit()) {
        const QString why = db.lastError().text();
        db.rollback();
        dropStatements();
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
    // Each statement of a script runs once: none is kept for reuse.
    const bool reuse = reuse_;
    reuse_ = false;
    struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{reuse_, reuse};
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
