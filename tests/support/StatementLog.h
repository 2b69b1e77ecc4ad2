#pragma once

#include <QString>
#include <QStringList>

class Database;
struct sqlite3;

// Records every statement the program's connection runs while the log lives, with its bound values written
// in ("... WHERE ysorsj = '预算数'"), so a test can see which rows a routine asked for. The connection must be
// open when the log starts.
class StatementLog {
  public:
    explicit StatementLog(Database& db);
    ~StatementLog();
    StatementLog(const StatementLog&) = delete;
    StatementLog& operator=(const StatementLog&) = delete;

    const QStringList& statements() const { return statements_; }
    // The statements that contain the text.
    QStringList containing(const QString& text) const { return statements_.filter(text); }

  private:
    static int traced(unsigned event, void* self, void* statement, void* sql);

    sqlite3* handle_ = nullptr;
    QStringList statements_;
};
