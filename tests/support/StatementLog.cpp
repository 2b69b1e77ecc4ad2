/*
 * Hooks into SQLite's trace callback through the raw handle behind the Qt connection. The
 * constructor registers the log's own address, so the log cannot be copied and the destructor has
 * to unregister it.
 */
#include "support/StatementLog.h"

#include "common/Database.h"

#include <QSqlDriver>
#include <sqlite3.h>
#include <stdexcept>

StatementLog::StatementLog(Database& db) {
    const QVariant v = db.handle().driver()->handle();
    // The type name is checked first because the cast itself checks nothing.
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
        handle_ = *static_cast<sqlite3* const*>(v.constData());
    // A log that records nothing would pass any test that expects no statement.
    if (!handle_) throw std::logic_error("StatementLog: the database is not open");
    sqlite3_trace_v2(handle_, SQLITE_TRACE_STMT, &StatementLog::traced, this);
}

StatementLog::~StatementLog() {
    sqlite3_trace_v2(handle_, 0, nullptr, nullptr);
}

int StatementLog::traced(unsigned, void* self, void* statement, void*) {
    char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
    static_cast<StatementLog*>(self)->statements_ << QString::fromUtf8(sql ? sql : "");
    // The expanded text belongs to the caller and may be null, which sqlite3_free accepts.
    sqlite3_free(sql);
    return 0;
}
