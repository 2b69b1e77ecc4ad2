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

    // Creates the folder and its db/ subfolder, private to the user (0700; also when they exist from an
    // older version); false when the file system refuses.
    bool ensureExists() const;

    // Financial data and password hashes are nobody else's business: folders of the program are 0700,
    // its database files 0600.
    // Creates the folder (with any missing parents) and makes it 0700; false when either fails.
    static bool makePrivateFolder(const QString& path);
    // Makes an existing file 0600; false when that fails.
    static bool makePrivateFile(const QString& file);

  private:
    QString root_;
};
