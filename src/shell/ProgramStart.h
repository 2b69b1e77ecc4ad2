#pragma once

class AppFolder;
class Database;
class MessageService;
class QLockFile;
class QString;

// The steps before the login window can show: one running instance, then the database connection.
enum class StartResult { Ready, AlreadyRunning, ConnectionFailed };

// Takes the single-instance lock (before the database is touched), removes from reportsFolder the temporary
// files of saves an earlier run did not finish (only once the lock is held, so no running program is saving
// them) and opens the database of the program's folder. Each refusal shows its message; the program ends on
// anything but Ready.
StartResult startProgram(const AppFolder& folder, QLockFile& lock, Database& db, MessageService& messages,
                         const QString& reportsFolder);

// Only the single-instance part: false (with its message) when another running program holds the lock.
bool lockSingleInstance(QLockFile& lock, MessageService& messages);
