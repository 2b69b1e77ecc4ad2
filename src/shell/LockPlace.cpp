#include "shell/LockPlace.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QSysInfo>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

qint64 ageOf(const struct stat& entry) {
    const qint64 written = qint64(entry.st_mtim.tv_sec) * 1000 + entry.st_mtim.tv_nsec / 1000000;
    return QDateTime::currentMSecsSinceEpoch() - written;
}

// For writing where the rights allow (a file system that passes locks on to a server only locks a file
// open for writing), else for reading; never through a link, never waiting on a pipe.
int openForLook(const QByteArray& path) {
    constexpr int how = O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    const int fd = ::open(path.constData(), O_RDWR | how);
    if (fd >= 0 || (errno != EACCES && errno != EPERM && errno != EROFS && errno != ETXTBSY)) return fd;
    return ::open(path.constData(), O_RDONLY | how);
}

// The owner lines as QLockFile writes and reads them; none without a positive process id in the first.
std::optional<LockOwner> ownerIn(const QByteArray& content) {
    const QList<QByteArray> lines = content.split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).toLongLong(&ok);
    if (!ok || pid <= 0) return std::nullopt;
    return LockOwner{pid, QString::fromUtf8(lines.value(2)), lines.value(3)};
}

QByteArray headOf(int fd) {
    QByteArray head(4096, Qt::Uninitialized);
    const ssize_t n = ::pread(fd, head.data(), head.size(), 0);
    head.truncate(n > 0 ? int(n) : 0);
    return head;
}

bool processExists(qint64 pid) {
    if (pid <= 0 || pid > INT_MAX) return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// The system's locks as QLockFile takes them: flock for this machine, a POSIX lock for file systems that
// pass locks on. While nobody holds the file, the flock taken here stays until the file is closed.
FileLockHolder lockHolder(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return errno == EWOULDBLOCK ? FileLockHolder::SomeProcess
                                                                         : FileLockHolder::Unknown;
    struct flock query{};
    query.l_type = F_WRLCK;
    query.l_whence = SEEK_SET; // the whole file
    if (::fcntl(fd, F_GETLK, &query) == 0 && query.l_type != F_UNLCK) return FileLockHolder::SomeProcess;
    return FileLockHolder::Nobody;
}

bool sameMachine(const LockOwner& owner, const StartingProcess& self) {
    // As QLockFile compares: the machine id where both have one, else the host name.
    if (!owner.machineId.isEmpty() && !self.machineId.isEmpty()) return owner.machineId == self.machineId;
    return owner.host.isEmpty() || owner.host == self.host;
}

} // namespace

StartingProcess StartingProcess::current() {
    return {QCoreApplication::applicationPid(), QSysInfo::machineHostName(), QSysInfo::machineUniqueId()};
}

LockVerdict judgeLockPlace(const LockPlace& place, const StartingProcess& self, qint64 writeWindowMs) {
    using Entry = LockPlace::Entry;
    switch (place.entry) {
    case Entry::Missing:
        return LockVerdict::GoneMeanwhile;
    case Entry::Folder: // no program's lock: taken over where the folder is empty
    case Entry::Other:
        return LockVerdict::LeftOver;
    case Entry::UnreadableFile:
        return LockVerdict::Unreadable;
    case Entry::File:
        break;
    }
    if (!place.owner && place.ageMs >= 0 && place.ageMs < writeWindowMs) return LockVerdict::BeingWritten;
    switch (place.holder) {
    case FileLockHolder::SomeProcess:
        return LockVerdict::Running;
    case FileLockHolder::Nobody: // whatever the file names: its program has ended, here or elsewhere
        return LockVerdict::LeftOver;
    case FileLockHolder::Unknown:
        break;
    }
    // Without the system's lock only the owner's lines are left to judge by.
    if (!place.owner) return LockVerdict::WithoutOwner;
    if (!sameMachine(*place.owner, self)) return LockVerdict::OfAnotherMachine;
    // The starting process is not the one that wrote it, even with the same id (a pid namespace).
    if (place.owner->pid == self.pid || !place.ownerProcessExists) return LockVerdict::LeftOver;
    return LockVerdict::Running;
}

LockPlaceInspection::LockPlaceInspection(const QString& lockFile, qint64 writeWindowMs)
    : path_(QFile::encodeName(lockFile)) {
    using Entry = LockPlace::Entry;
    struct stat entry{};
    if (::lstat(path_.constData(), &entry) != 0) {
        place_.entry = errno == ENOENT ? Entry::Missing : Entry::UnreadableFile;
        return;
    }
    device_ = entry.st_dev;
    inode_ = entry.st_ino;
    place_.ageMs = ageOf(entry);
    if (S_ISDIR(entry.st_mode)) {
        place_.entry = Entry::Folder;
        return;
    }
    if (!S_ISREG(entry.st_mode)) {
        place_.entry = Entry::Other;
        return;
    }
    fd_ = openForLook(path_);
    if (fd_ < 0) {
        place_.entry = errno == ENOENT ? Entry::Missing : errno == ELOOP ? Entry::Other : Entry::UnreadableFile;
        return;
    }
    struct stat opened{};
    if (::fstat(fd_, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        place_.entry = Entry::Missing; // replaced meanwhile: looked at again
        return;
    }
    device_ = opened.st_dev;
    inode_ = opened.st_ino;
    place_.ageMs = ageOf(opened);
    place_.entry = Entry::File;
    place_.owner = ownerIn(headOf(fd_));
    if (place_.owner) place_.ownerProcessExists = processExists(place_.owner->pid);
    const bool inWriteWindow = !place_.owner && place_.ageMs >= 0 && place_.ageMs < writeWindowMs;
    if (!inWriteWindow) place_.holder = lockHolder(fd_);
}

LockPlaceInspection::~LockPlaceInspection() {
    if (fd_ >= 0) ::close(fd_);
}

bool LockPlaceInspection::remove() const {
    struct stat now{};
    if (::lstat(path_.constData(), &now) != 0) return errno == ENOENT;
    if (now.st_dev != device_ || now.st_ino != inode_) return true; // another entry now: looked at anew
    const int removed = place_.entry == LockPlace::Entry::Folder ? ::rmdir(path_.constData())
                                                                 : ::unlink(path_.constData());
    return removed == 0 || errno == ENOENT;
}
