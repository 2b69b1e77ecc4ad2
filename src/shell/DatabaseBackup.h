#pragma once

#include <QString>

class AppFolder;
class Database;
class MessageService;

// Writes a consistent copy of the open database (SQLite's online backup) into the program's backup folder,
// under the database file's own name. The copy is first written to a temporary file in that folder and then
// renamed over the previous copy, so an interrupted backup never destroys the last good one; then everything
// else in the folder is removed, so it holds the one copy. A read-only file or folder in it is not forced
// away: the backup fails before anything changes. Returns false with the reason when any step fails.
bool backupDatabase(Database& db, const AppFolder& folder, QString* error = nullptr);

// The menu command: the backup and its message.
void runDatabaseBackup(Database& db, const AppFolder& folder, MessageService& messages);
