#pragma once

class AppFolder;
class Database;
class MessageService;
class QLockFile;
class QString;

// The steps before the login window can show: one running instance, then the database connection.
enum class StartResult { Ready, AlreadyRunning, LockUnavailable, ConnectionFailed };

// Makes the program's folder ready (a folder the user may not write is named, LockUnavailable), takes the
// single-instance lock (before the database is touched), removes from reportsFolder the temporary files of
// saves an earlier run did not finish, and from the backup folder those of its unfinished backups (only
// once the lock is held, so no running program is writing them) and opens the database of the program's
// folder. Each refusal shows its message; the program ends on anything but Ready.
StartResult startProgram(const AppFolder& folder, QLockFile& lock, Database& db, MessageService& messages,
                         const QString& reportsFolder);

// Only the single-instance part: Ready when the lock is taken; AlreadyRunning (with its message) when a
// running program holds it, on this machine or, through a file system that passes locks on, another.
// Whatever no program holds is taken over (LockPlace.h): a lock of a program that has ended, whatever
// process id or machine it names and whoever may write it, one whose owner a start cut short never wrote
// (once the moment a start takes to write it has passed), a link or an empty folder in its place.
// LockUnavailable when the lock file cannot be written at all (a full disk, a folder without write
// permission), with a message that names the folder and the cause, or when something the start cannot
// check or remove is in its place (a file the user may not read, a folder with files, a lock of another
// machine where the file system keeps no locks), with a message that names it and says it may be removed:
// neither is a second instance.
StartResult lockSingleInstance(QLockFile& lock, MessageService& messages);
