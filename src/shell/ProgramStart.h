#pragma once

class AppFolder;
class Database;
class MessageService;
class QLockFile;
class QString;

// The steps before the login window can show: one running instance, then the database connection.
enum class StartResult { Ready, AlreadyRunning, LockUnavailable, ConnectionFailed };

// Takes the single-instance lock (before the database is touched), removes from reportsFolder the temporary
// files of saves an earlier run did not finish, and from the backup folder those of its unfinished backups
// (only once the lock is held, so no running program is writing them) and opens the database of the program's folder. Each refusal shows its message; the program ends on
// anything but Ready.
StartResult startProgram(const AppFolder& folder, QLockFile& lock, Database& db, MessageService& messages,
                         const QString& reportsFolder);

// Only the single-instance part: Ready when the lock is taken; AlreadyRunning (with its message) when another
// running program holds it (a lock of a program that is gone, or one whose owner a start cut short never
// wrote, is taken over); LockUnavailable when the lock file cannot be written at all (a full disk, a
// folder without write permission), with a message that names the folder and the cause: that is no second
// instance.
StartResult lockSingleInstance(QLockFile& lock, MessageService& messages);
