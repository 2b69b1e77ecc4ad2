#pragma once

#include <QString>

// The program's folder: the user's writable data folder that holds the database, the help page and the
// backup folder. Code and tests take it as a value; only main() asks the platform where it is.
class AppFolder {
  public:
    explicit AppFolder(QString root);

    const QString& root() const { return root_; }
    QString databaseFile() const; // <root>/db/VOLP.db
    QString backupFolder() const; // <root>/数据库备份
    QString helpFile() const;     // <root>/help/index.html
    QString lockFile() const;     // <root>/finance-analysis.lock

    // Creates the folder and its db/ subfolder; false when the file system refuses.
    bool ensureExists() const;

  private:
    QString root_;
};
