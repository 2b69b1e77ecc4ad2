/*
 * Runs SQL on one SQLite connection in two ways: through Qt queries (exec, query, scalar) and
 * through SQLite's own statements, which read() steps with a DbCursor. Both ways keep prepared
 * statements by their SQL text and lend them out through leases, which reset a statement when its
 * use ends. A statement that changes the schema, some transaction failures and closing the
 * database drop the kept ones. Failures surface as DbError, except in the opening methods, which
 * return false with a message.
 */
#include "common/Database.h"

#include "common/AppFolder.h"
#include "common/AppSettings.h"
#include "common/PasswordHash.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>

// The scripts live in a static library, whose resource initialiser the linker would otherwise drop.
static void initDatabaseResources() {
    // Q_INIT_RESOURCE must not be used inside a namespace, so this function stands outside the
    // anonymous one below.
    Q_INIT_RESOURCE(db);
}

namespace {

// Shared by main and second connections, so connection names differ even when several Database
// objects are open at once.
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
    // Only the start of the text is examined, after trimming: a schema statement that begins with
    // an SQL comment would not be recognised, and the kept statements would stay.
    const QStringView text = QStringView(sql).trimmed();
    for (const char* verb : {"CREATE", "DROP", "ALTER"})
        if (text.startsWith(QLatin1String(verb), Qt::CaseInsensitive)) return true;
    return false;
}

// Keeps a freshly prepared statement under its text, dropping the longest unused one not in use when full.
template <class T>
void keep(QHash<QString, std::shared_ptr<T>>& kept, const QString& sql, std::shared_ptr<T> s) {
    // The text can be there already: when the kept statement was busy, the caller prepared a
    // second one, which is then simply released after use.
    if (kept.contains(sql)) return;
    if (kept.size() >= MaxKeptStatements) {
        // end() stands for "none found yet". Busy statements are passed over because a lease still
        // reads from them; if all are busy nothing is erased and the table grows past the limit
        // for a while.
        auto oldest = kept.end();
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (!it.value()->busy && (oldest == kept.end() || it.value()->lastUse < oldest.value()->lastUse))
                oldest = it;
        if (oldest != kept.end()) kept.erase(oldest);
    }
    kept.insert(sql, std::move(s));
}

// Binds a value as the Qt driver does: null, a whole number, a double, a text or bytes.
int bind(sqlite3_stmt* statement, int position, const QVariant& value) {
    if (!value.isValid() || value.isNull()) return sqlite3_bind_null(statement, position);
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, position, value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // SQLite integers are signed 64-bit, so values above 9223372036854775807 wrap:
        // 18446744073709551615 is stored as -1.
        return sqlite3_bind_int64(statement, position, qint64(value.toULongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(statement, position, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once; the local array is gone before the
        // statement is stepped. The text below needs it for the same reason.
        return sqlite3_bind_blob64(statement, position, bytes.constData(), sqlite3_uint64(bytes.size()),
                                   SQLITE_TRANSIENT);
    }
    default: {
        const QString text = value.toString();
        // The length is in bytes, two for each UTF-16 unit: "利润" passes 4.
        return sqlite3_bind_text16(statement, position, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
    }
    }
}

QString rawFailure(sqlite3_stmt* statement, const QString& sql) {
    return QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(statement))) + " [" + sql + "]";
}

QString failure(const QSqlQuery& q, const QString& sql) {
    return q.lastError().text() + " [" + sql + "]";
}

} // namespace

// A Qt query with its bookkeeping: busy while a lease holds it, lastUse the value of the use
// counter at its latest run. Forward-only spares Qt from caching the rows already passed, so
// results can only be walked once.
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
    // Moving empties the source's pointer, and the destructor skips an empty lease; the statement
    // is therefore released once, by the last holder.
    Lease(Lease&&) = default;
    ~Lease() {
        if (!statement_) return;
        // finish() keeps the statement prepared, so it can run again without another prepare. It
        // must come before the busy flag is cleared.
        statement_->query.finish();
        statement_->busy = false;
    }
    QSqlQuery& query() { return statement_->query; }

  private:
    std::shared_ptr<Statement> statement_;
};

// SQLite's own statement, for a cursor.
struct Database::RawStatement {
    // sqlite3_finalize accepts null, which is what remains when preparing failed.
    ~RawStatement() { sqlite3_finalize(statement); }
    sqlite3_stmt* statement = nullptr;
    bool busy = false;
    quint64 lastUse = 0;
};

class Database::RawLease {
  public:
    explicit RawLease(std::shared_ptr<RawStatement> statement) : statement_(std::move(statement)) {
        statement_->busy = true;
    }
    RawLease(RawLease&&) = default;
    ~RawLease() {
        if (!statement_) return;
        sqlite3_reset(statement_->statement);
        // sqlite3_reset leaves the bound values in place; clearing them frees the copied texts and
        // bytes while the statement lies unused.
        sqlite3_clear_bindings(statement_->statement);
        statement_->busy = false;
    }
    sqlite3_stmt* statement() const { return statement_->statement; }

  private:
    std::shared_ptr<RawStatement> statement_;
};

bool DbCursor::next() {
    if (done_) return false;
    // The first call runs the statement up to its first row, so errors of execution appear here
    // and not in prepareRaw().
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    // Stepping again after the end would run the statement from the start.
    done_ = true;
    if (rc != SQLITE_DONE) throw DbError(rawFailure(statement_, sql_));
    return false;
}

// Finds a result column by its exact, case-sensitive name, or returns -1. It scans the columns on
// each call, so look the index up once before looping over rows.
int DbCursor::column(const QString& name) const {
    const int count = sqlite3_column_count(statement_);
    for (int i = 0; i < count; ++i) {
        const void* text = sqlite3_column_name16(statement_, i);
        if (text && name == QStringView(static_cast<const char16_t*>(text))) return i;
    }
    return -1;
}

QVariant DbCursor::value(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement_, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement_, column));
    case SQLITE_TEXT: {
        const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(statement_, column));
        // Fetch the text before its length: the first call converts it to UTF-16 and the second
        // then measures that form. The length is in bytes, so 4 bytes make 2 units.
        return QVariant(QString::fromUtf16(text, sqlite3_column_bytes16(statement_, column) / 2));
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(statement_, column)));
    }
    default:
        // SQL NULL becomes an invalid QVariant.
        return QVariant();
    }
}

bool DbCursor::isNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

bool DbCursor::isInteger(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_INTEGER;
}

qint64 DbCursor::integer(int column) const {
    // SQLite converts what is not an integer: NULL gives 0 and the text "12abc" gives 12. Ask
    // isNull() or isInteger() first where that difference matters.
    return sqlite3_column_int64(statement_, column);
}

QByteArrayView DbCursor::utf8(int column) const {
    // Numbers, blobs and NULL give an empty view, the same size as an empty text. The view points
    // into SQLite's own memory: it ends with the next step or the reset, and reading the same
    // column through value() may convert the text and invalidate it. Copy what must last longer.
    if (sqlite3_column_type(statement_, column) != SQLITE_TEXT) return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return QByteArrayView(text, sqlite3_column_bytes(statement_, column));
}

Database::Database() = default;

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

// Opens a file in place of the current connection and, if it has no tables, fills it. On failure
// the connection is closed again, and a file this call created is removed, so the next attempt
// starts afresh; a file that existed before is not deleted.
bool Database::openFile(const QString& file, QString* error) {
    close();
    const bool existed = QFileInfo::exists(file);
    QDir().mkpath(QFileInfo(file).absolutePath());
    // A new database is private from its first byte; SQLite gives its journal the same mode.
    if (!existed) {
        QFile created(file);
        // NewOnly makes the creation fail if the file has appeared since the check above, rather
        // than truncating it.
        if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            if (error) *error = "cannot create " + file + ": " + created.errorString();
            return false;
        }
    }
    name_ = QStringLiteral("fa_main_%1").arg(connectionCounter.fetchAndAddRelaxed(1));
    {
        // The handle lives in its own block because removeDatabase() needs every QSqlDatabase copy
        // of the connection gone; the failure path empties it first for the same reason.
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
                // The order counts: the tables must exist before rows go in, and the password
                // update at the end changes nothing unless the admin row is already there.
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
    // Statements go first: SQLite does not close a connection that still has unfinalized
    // statements, and the Qt queries refer to it as well.
    dropStatements();
    // An empty name means nothing is open, which makes a repeated close(), or one from the
    // destructor, harmless.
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
    // False keeps Qt from opening the connection as a side effect. Let the returned copy go before
    // close() removes the connection.
    return QSqlDatabase::database(name_, false);
}

// Runs a statement through Qt and returns it leased, positioned before its first row. The caller
// must hold the lease while it reads, because its end finishes the query.
Database::Lease Database::run(const QString& sql, const QVariantList& params) {
    const bool schema = changesSchema(sql);
    // Dropping clears the tables only; a statement under lease lives on through its shared pointer
    // until the lease ends.
    if (schema) dropStatements();
    std::shared_ptr<Statement> statement;
    if (reuse_ && !schema) {
        const auto kept = statements_.constFind(sql);
        // A busy statement is not reused: running the same text again inside a loop over its rows
        // would reset the outer loop's result. The inner call prepares its own.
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
    // Taken before binding and running, so a failure in either still finishes the statement.
    // exec() restarts Qt's binding position, so the values below replace those of the last run
    // from the first parameter on.
    Lease lease(statement);
    for (const QVariant& p : params)
        statement->query.addBindValue(p);
    if (!statement->query.exec()) throw DbError(failure(statement->query, sql));
    statement->lastUse = ++uses_;
    // Reached only after a successful run, so a fresh statement that failed is not kept.
    if (reuse_ && !schema && fresh) keep(statements_, sql, statement);
    return lease;
}

// The counterpart of run() for cursors: it finds or prepares SQLite's own statement and binds the
// values, but does not step it.
Database::RawLease Database::prepareRaw(const QString& sql, const QVariantList& params) {
    const bool schema = changesSchema(sql);
    if (schema) dropStatements();
    std::shared_ptr<RawStatement> statement;
    if (reuse_ && !schema) {
        const auto kept = rawStatements_.constFind(sql);
        if (kept != rawStatements_.constEnd() && !kept.value()->busy) statement = kept.value();
    }
    const bool fresh = !statement;
    if (fresh) {
        sqlite3* connection = nullptr;
        const QVariant h = handle().driver()->handle();
        // The driver hands out its connection as a QVariant; the type name is compared before the
        // cast because the cast itself checks nothing.
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0)
            connection = *static_cast<sqlite3* const*>(h.constData());
        if (!connection) throw DbError("the database is not open [" + sql + "]");
        statement = std::make_shared<RawStatement>();
        // The text length is in bytes. The persistent flag tells SQLite that the statement will be
        // held for long and reused. The null tail pointer means that text after the first
        // statement is ignored.
        if (sqlite3_prepare16_v3(connection, sql.utf16(), int(sql.size() * 2),
                                 reuse_ ? SQLITE_PREPARE_PERSISTENT : 0, &statement->statement,
                                 nullptr) != SQLITE_OK)
            throw DbError(QString::fromUtf8(sqlite3_errmsg(connection)) + " [" + sql + "]");
        // Blank or comment-only text prepares without an error but yields a null statement.
        if (!statement->statement) throw DbError("no statement in [" + sql + "]");
    }
    // SQLite would treat an unbound parameter as NULL without complaint, so the counts are
    // compared for fresh and kept statements alike.
    if (sqlite3_bind_parameter_count(statement->statement) != params.size())
        throw DbError("parameter count mismatch [" + sql + "]");
    RawLease lease(statement);
    for (int i = 0; i < params.size(); ++i)
        if (bind(statement->statement, i + 1, params[i]) != SQLITE_OK)
            throw DbError(rawFailure(statement->statement, sql));
    statement->lastUse = ++uses_;
    if (reuse_ && !schema && fresh) keep(rawStatements_, sql, statement);
    return lease;
}

void Database::dropStatements() {
    statements_.clear();
    rawStatements_.clear();
}

int Database::exec(const QString& sql, const QVariantList& params) {
    // Counted before running, so a statement that fails counts too.
    ++writes_;
    Lease lease = run(sql, params);
    return lease.query().numRowsAffected();
}

DbRows Database::query(const QString& sql, const QVariantList& params) {
    Lease lease = run(sql, params);
    DbRows rows;
    // Copies every row before the lease ends, so the result stays usable after later statements;
    // for large results read() avoids holding them all.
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
    // No row gives an invalid QVariant, which count() turns into 0.
    if (!lease.query().next()) return {};
    return lease.query().value(0);
}

void Database::read(const QString& sql, const QVariantList& params,
                    const std::function<void(DbCursor&)>& read) {
    // The lease outlives the callback and resets the statement even when the callback throws. The
    // cursor, and the views it gave out, must not be kept beyond the callback.
    RawLease lease = prepareRaw(sql, params);
    DbCursor cursor(lease.statement(), sql);
    read(cursor);
}

void Database::transaction(const std::function<void()>& work) {
    // An inner call joins the running transaction and only tracks the depth; there is no
    // savepoint. Its exception must reach the outermost call to undo the work: if the outer work
    // catches it, the inner changes stay and are committed with the rest.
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
        // The rollback counts as a write of its own, since it changes rows back.
        ++writes_;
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
    // Ordering by cid gives the columns as the table declares them.
    for (const QSqlRecord& r : query("SELECT name FROM pragma_table_info(?) ORDER BY cid", {table}))
        names << r.value(0).toString();
    return names;
}

QString Database::quoteIdentifier(const QString& name) {
    QString inner = name;
    // Doubling inner quotes keeps the name one identifier: a"b becomes "a""b".
    inner.replace('"', "\"\"");
    return '"' + inner + '"';
}

QString Database::checkedTable(const QString& table) {
    // Table names cannot be bound as parameters, so a name is checked against the schema and
    // quoted before it goes into SQL text. The comparison is case-sensitive, as in
    // checkedColumn().
    if (!tableExists(table)) throw DbError("no such table: " + table);
    return quoteIdentifier(table);
}

QString Database::checkedColumn(const QString& table, const QString& column) {
    if (!columns(table).contains(column)) throw DbError("no such column: " + table + "." + column);
    return quoteIdentifier(column);
}

QSqlDatabase Database::openSecondConnection(const QString& purpose) {
    // Purpose and counter form the name: "backup" with counter 3 gives "fa_backup_3". The caller
    // needs this name, from connectionName(), to close the connection.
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

// The caller must have let go of its own QSqlDatabase copies and queries first, as
// removeDatabase() expects no users of the connection.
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
    // Puts the flag back also when a statement throws.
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
        // Only the last character of the trimmed line is checked. "INSERT ...; -- note" does not
        // end a statement and runs on into the next line, while a line ending in ";" inside a
        // string or trigger body would cut it short.
        if (line.endsWith(';')) {
            exec(statement.trimmed());
            statement.clear();
        }
    }
    // Runs a last statement that has no closing ";".
    if (!statement.trimmed().isEmpty()) exec(statement.trimmed());
}
