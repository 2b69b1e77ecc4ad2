#pragma once

#include <QString>

class AppFolder;
class Database;
class MessageService;

// What became of a backup.
struct BackupResult {
    enum class Failure {
        None,
        DatabaseDamaged, // the database itself fails SQLite's integrity check: nothing was copied
        CopyDamaged,     // the database passed, its copy did not (a full or failing disk): it was dropped
        Other,           // the folder or the copy could not be made or put in place
    };
    Failure failure = Failure::None;
    QString reason; // what went wrong, for the developer (English)

    explicit operator bool() const { return failure == Failure::None; }
};

// Writes a consistent copy of the open database (SQLite's online backup) into the program's backup folder,
// under the database file's own name. A database that fails SQLite's integrity check is not copied at all:
// a damaged copy must never take the place of the last good one. The copy is written to a temporary file in
// that folder, checked whole, flushed to the disk and only then renamed over the previous copy, so a failed
// or interrupted backup never destroys the last good one; then everything else in the folder is removed, so
// it holds the one copy. A read-only file or folder in it is not forced away: the backup fails before
// anything changes.
BackupResult backupDatabase(Database& db, const AppFolder& folder);

// Removes from the backup folder the temporary copies (and their journals) of backups an earlier run did not
// finish; the last good copy and anything else stay. Call it only under the single-instance lock, so no
// running program is writing them. Returns how many files it removed.
int removeInterruptedBackups(const AppFolder& folder);

// The menu command: the backup and its message.
void runDatabaseBackup(Database& db, const AppFolder& folder, MessageService& messages);
