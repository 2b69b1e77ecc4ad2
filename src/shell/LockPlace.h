#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/types.h>

// What stands where the single-instance lock file is to be created once creating it failed because the
// name is taken, and whether the start may take that place over.
//
// A running program holds its lock file open with the operating system's lock on it (QLockFile takes it),
// and the kernel drops that lock with the process however it ends. So the system's lock tells whether a
// program runs behind the file, on this machine and, where the file system passes locks on (NFS), on
// others; the process id in the file cannot: in a pid namespace of its own (a container, a sandboxed
// desktop package) every start has the same id, and an id of another machine cannot be looked up at all.

// The owner a lock file names: the lines QLockFile writes (process id, program, host name, machine id).
struct LockOwner {
    qint64 pid = 0;
    QString host;
    QByteArray machineId;
};

// The starting process, as its own lock file would name it.
struct StartingProcess {
    qint64 pid = 0;
    QString host;
    QByteArray machineId;

    static StartingProcess current();
};

// Whether a process holds the file's operating-system lock; Unknown where the file system keeps none.
enum class FileLockHolder { Nobody, SomeProcess, Unknown };

struct LockPlace {
    enum class Entry {
        Missing,        // gone meanwhile
        File,           // a file that could be opened and read
        UnreadableFile, // a file the user may not read
        Folder,
        Other           // a link (dangling or not), a pipe, a socket, a device: never a lock a program writes
    };
    Entry entry = Entry::Missing;
    FileLockHolder holder = FileLockHolder::Unknown; // only asked of a file with an owner or past the window
    std::optional<LockOwner> owner;                  // none when the file is empty or holds no owner
    bool ownerProcessExists = false;                 // a process of the owner's id runs on this machine
    qint64 ageMs = 0; // since the entry was last written; negative when it is dated ahead of the clock
};

enum class LockVerdict {
    GoneMeanwhile, // try to lock again
    Running,       // a running program holds it
    BeingWritten,  // a start writes its owner right now, or was cut short doing so: wait, then look again
    LeftOver,      // no program runs behind it: remove it and lock again
    Unreadable,    // cannot be checked: the user is told which file is in the way
    OfAnotherMachine,
    WithoutOwner
};

// The judgement of a place (no file system work). writeWindowMs: the time within which a start writes its
// owner into the file it created.
LockVerdict judgeLockPlace(const LockPlace& place, const StartingProcess& self, qint64 writeWindowMs);

// The entry at a lock file's path, looked at once, kept open while the object lives. Ownerless files young
// enough to be in a start's write window are left alone (not even locked for a look, which would keep that
// start from taking its lock); any other file is locked for the look if nobody holds it, so that no other
// start removes it meanwhile.
class LockPlaceInspection {
  public:
    LockPlaceInspection(const QString& lockFile, qint64 writeWindowMs);
    ~LockPlaceInspection();
    LockPlaceInspection(const LockPlaceInspection&) = delete;
    LockPlaceInspection& operator=(const LockPlaceInspection&) = delete;

    const LockPlace& place() const { return place_; }

    // Removes the entry looked at (a file, a link or other entry, an empty folder) if its name still leads
    // to it; false otherwise, with errno telling why.
    bool remove() const;

  private:
    QByteArray path_;
    LockPlace place_;
    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};
