#include "reportfile.h"

#include <QFile>
#include <QMap>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

// How the report gets into the file that the name opens. The name is opened
// as the kernel resolves it: first so as to make the file where there is
// none (O_EXCL; at a dangling link's end too, reached link by link), so
// that the export knows that it made it, then as a plain open opens it,
// and once more, blocking, where that would wait. Every decision is taken
// on the file opened (its descriptor), never on what the name leads to
// later.
//
//   what the name opened                       what is done
//   -----------------------------------------  ---------------------------------
//   nothing: the open fails, as it does for a  refused with the open's reason
//     socket (ENXIO)
//   a FIFO without a reader, a file under      waited for, as a plain open
//     another's lease                            waits, then as below
//   a file this export made (O_EXCL, at a      written in place; removed again
//     dangling link's end too; not one that      if the export fails, where the
//     another program made there meanwhile)      name it was found under once
//                                                opened still leads to it
//   a FIFO or device                           written in place; a reader that
//                                                leaves fails it ("Broken pipe")
//   a regular file with a second hard link     written in place
//   a standard stream of the program, such as  written in place
//     the log its output goes to
//   any other regular file                     replaced by a temporary file,
//                                              unless, on the way:
//     its directory entry cannot be found      written in place
//     again: no /proc, or the directory of
//     the path the kernel opened is gone
//     it is a mount point: its mount is not    written in place
//     its directory's, or cannot be told
//     its directory is append-only or          written in place
//     immutable, or the directory's flags
//     cannot be read
//     a property of the old file cannot be     written in place
//     read or given to the temporary file,
//     whatever the reason
//     the temporary file cannot be made,       written in place
//     written, synced or named: no right,
//     room or inode for it (EACCES, EPERM,
//     EROFS, EOPNOTSUPP, EBUSY, ENOSPC, EDQUOT)
//     the temporary file, once written, lacks  written in place
//     a property of the old file: owner,
//     group, mode, inode flags, ACL, extended
//     attribute; also one that the write
//     itself takes away (set-id bits, a file
//     capability), which the kernel then
//     takes from the old file as a write does
//     the old file changes meanwhile: its      written in place
//     change time moves (a name, the mode,
//     owner, an attribute, a flag, its
//     content), or, within one tick of the
//     file system's clock, it gains a hard
//     link or changes its mode, owner or group
//     the name cannot be renamed over: the     written in place
//     errors above (EPERM in a sticky folder,
//     EBUSY for a mount point, ...)
//     the name leads to another file at the    written in place; the other
//     rename                                   file gets the name back, unless
//                                                the name has gone again: then
//                                                it stays at the temporary
//                                                name, and is not removed
//   any other error of the replace (EIO,       refused; the old file kept
//     EFBIG, ...)
//
// Writing is write() from the file's start, as a plain write is, so that a
// file that cannot seek (/proc/self/comm) takes it; a file that cannot be
// synced (fsync's EINVAL or EROFS, a /proc/sys file) is no failure. Writing
// a regular file in place keeps its old content where the report cannot go
// in whole: a size limit it passes, or no room for what it adds to the file
// (fallocate refuses it, or, where the file system reserves nothing, the
// disk plainly lacks it). Where room runs out all the same (btrfs copies on
// write, blocks shared with a copy, ext2 reserves nothing), the file is
// written as a plain write writes it, emptied first; a write that fails
// once the file is touched leaves it empty.

namespace zeqa
{

namespace
{

// Closed when it goes out of scope; close() reports the close's own error.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : fd(fd) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    Descriptor &operator=(Descriptor &&other)
    {
        std::swap(fd, other.fd);
        return *this;
    }

    int get() const { return fd; }
    bool isOpen() const { return fd >= 0; }
    int close()
    {
        const int closing = fd;
        fd = -1;
        return ::close(closing) == 0 || errno == EINTR ? 0 : errno;
    }

private:
    int fd;
};

// What a step of the replace leaves the export with.
class Outcome
{
public:
    enum Kind { Replaced, WriteInPlace, Failed };

    static Outcome replaced() { return Outcome(Replaced, 0); }
    static Outcome writeInPlace() { return Outcome(WriteInPlace, 0); }
    // What the directory, the file system or the kernel refuses to a
    // temporary file, or has no room for, still lets the opened file be
    // written: no new file there, no rename over a mount point or in a
    // sticky directory, no block or inode left. Anything else fails the
    // export.
    static Outcome ofError(int error)
    {
        switch (error) {
        case EACCES:
        case EPERM:
        case EROFS:
        case EOPNOTSUPP:
        case EBUSY:
        case ENOSPC:
        case EDQUOT:
            return writeInPlace();
        default:
            return Outcome(Failed, error);
        }
    }

    Kind kind() const { return what; }
    int error() const { return errorValue; }

private:
    Outcome(Kind kind, int error) : what(kind), errorValue(error) {}

    Kind what;
    int errorValue;
};

constexpr int writeOnly = O_WRONLY | O_CLOEXEC;
constexpr mode_t newFileMode = 0666; // less the umask, as for any new file

// The directory part and the last component of a path.
struct PathParts {
    QByteArray directory;
    QByteArray last;
};

PathParts splitPath(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    if (slash < 0)
        return {".", path};
    return {slash == 0 ? QByteArray("/") : path.left(slash), path.mid(slash + 1)};
}

// Whether the kernel would follow the link `name` in `directory` for this
// process (fs.protected_symlinks): in a sticky, world-writable directory
// only its owner's links, and the directory owner's. A setting that cannot
// be read counts as on.
bool mayFollow(int directory, const QByteArray &name)
{
    QFile protection(QStringLiteral("/proc/sys/fs/protected_symlinks"));
    if (protection.open(QIODevice::ReadOnly) && protection.readAll().trimmed() == "0")
        return true;
    struct stat link, folder;
    if (::fstatat(directory, name.constData(), &link, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::fstat(directory, &folder) != 0)
        return false;
    const mode_t shared = S_ISVTX | S_IWOTH;
    return link.st_uid == ::geteuid() || (folder.st_mode & shared) != shared ||
           folder.st_uid == link.st_uid;
}

// Where the name leads to no file yet, through a symbolic link or a chain
// of them, the file at the end is made here with O_EXCL, link by link, so
// that the export knows it made it: the kernel's own open could only say
// that the file is there now. The kernel has just followed the same links
// for stat, under its limit and protections, and found nothing at the end;
// a link may have changed since, so each one followed here is one the
// kernel would follow. -1 when no file was made here; the kernel's open
// then decides, and refuses what it protects.
int makeAtLinksEnd(const QByteArray &name)
{
    struct stat status;
    if (::stat(name.constData(), &status) == 0 || errno != ENOENT)
        return -1;
    PathParts link = splitPath(name);
    Descriptor directory(::open(link.directory.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (int hop = 0; directory.isOpen() && hop < 40; ++hop) { // the kernel's limit of links
        if (!mayFollow(directory.get(), link.last))
            return -1;
        char target[PATH_MAX];
        const ssize_t length =
            ::readlinkat(directory.get(), link.last.constData(), target, sizeof target);
        if (length <= 0 || size_t(length) >= sizeof target)
            return -1;
        link = splitPath(QByteArray(target, int(length)));
        directory = Descriptor(::openat(directory.get(), link.directory.constData(),
                                        O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!directory.isOpen())
            return -1;
        const int fd = ::openat(directory.get(), link.last.constData(),
                                writeOnly | O_NONBLOCK | O_CREAT | O_EXCL, newFileMode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The opened file, and whether this open made it.
struct Opened {
    Descriptor file;
    bool made = false;
};

// Opens the name as the kernel resolves it: its links, their limit and
// their protections are the kernel's, those of sticky directories too,
// which it applies only to an open that may create the file (O_CREAT).
// Non-blocking, so that the decision waits for nothing; an open that would
// wait is done again blocking, as a plain open waits: a FIFO without a
// reader (ENXIO), a file under another's lease (EWOULDBLOCK) until the
// holder lets go. Again without O_CREAT, so that what has gone meanwhile
// fails the export rather than become a new file.
int openName(const QByteArray &name, Opened &opened)
{
    int fd = ::open(name.constData(), writeOnly | O_NONBLOCK | O_CREAT | O_EXCL, newFileMode);
    opened.made = fd >= 0;
    if (fd < 0 && errno == EEXIST) {
        fd = makeAtLinksEnd(name);
        opened.made = fd >= 0;
        if (fd < 0)
            fd = ::open(name.constData(), writeOnly | O_NONBLOCK | O_CREAT, newFileMode);
    }
    if (fd < 0 && (errno == ENXIO || errno == EWOULDBLOCK))
        fd = ::open(name.constData(), writeOnly);
    if (fd < 0)
        return errno;
    opened.file = Descriptor(fd);
    // A slow reader or device is waited for while writing.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return errno;
    return 0;
}

// Written with write(), as a plain file is: a new open starts at the file's
// beginning, and a file that cannot seek (/proc/self/comm) is written all
// the same.
int writeAll(int fd, const QByteArray &bytes)
{
    const char *next = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(fd, next, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        next += written;
        left -= size_t(written);
    }
    return 0;
}

// fsync's EINVAL and EROFS say that the file cannot be synced, as a /proc
// file cannot: no failure of the write.
int sync(int fd)
{
    return ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS ? 0 : errno;
}

// Whether the disk has room for `size` bytes in the file once its own
// blocks are freed, as a plain write's truncation frees them. Counted
// generously (root's reserve too): a wrong yes costs the old content only
// where a plain write would lose it as well. A file system that counts no
// blocks (/proc) has room.
bool mayHaveRoom(int fd, const struct stat &status, off_t size)
{
    struct statvfs volume;
    if (::fstatvfs(fd, &volume) != 0 || volume.f_blocks == 0 || volume.f_frsize == 0)
        return true;
    const quint64 block = volume.f_frsize;
    const quint64 needed = (quint64(size) + block - 1) / block * block;
    return needed <= quint64(volume.f_bfree) * block + quint64(status.st_blocks) * 512;
}

// The room that the report needs beyond the file's own blocks, reserved
// before the file is touched (fallocate, Linux): past its end, or from its
// start where it has holes. Only that much, as overwriting its own blocks
// needs none where nothing copies on write, and XFS reserves for the whole
// range as if none of it were there. Where the file system reserves
// nothing, the file is written only if the disk has room for the report at
// all.
int reserveRoom(int fd, off_t size)
{
    struct stat status;
    if (::fstat(fd, &status) != 0)
        return errno;
    // The first hole; the file's end where it has none.
    const off_t hole = ::lseek(fd, 0, SEEK_HOLE);
    if (hole >= 0 && ::lseek(fd, 0, SEEK_SET) != 0)
        return errno;
    const off_t from = hole >= qMin(size, status.st_size) ? status.st_size : 0;
    if (size <= from || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, from, size - from) == 0)
        return 0;
    if (errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
    return mayHaveRoom(fd, status, size) ? 0 : ENOSPC;
}

// As a plain write writes the file: emptied, then written from the start.
int writeAsAPlainWrite(int fd, const QByteArray &report)
{
    if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0)
        return errno;
    return writeAll(fd, report);
}

// A regular file keeps its old content until the report can be written
// whole: a size limit the report passes, and a disk without room for it,
// fail before it is touched. Written from the start and only then cut to
// the report's length. Where the room is not there after all (copy on
// write: btrfs, blocks shared with a copy; a file system that reserves
// none), the file is written as a plain write writes it; a write that fails
// once the file is touched leaves it empty, never part new and part old. A
// FIFO or device has nothing to keep, truncate or sync.
int writeInPlace(Descriptor &file, const struct stat &status, const QByteArray &report)
{
    if (!S_ISREG(status.st_mode)) {
        if (const int error = writeAll(file.get(), report))
            return error;
        return file.close();
    }
    const int fd = file.get();
    const off_t size = off_t(report.size());
    rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return errno;
    if (limit.rlim_cur != RLIM_INFINITY && rlim_t(size) > limit.rlim_cur)
        return EFBIG;
    if (const int error = reserveRoom(fd, size))
        return error;
    int error = writeAll(fd, report);
    if (error == ENOSPC || error == EDQUOT)
        error = writeAsAPlainWrite(fd, report);
    if (error != 0) {
        // Written into, the file holds the report's start over the old
        // content.
        if (::lseek(fd, 0, SEEK_CUR) != 0)
            ::ftruncate(fd, 0);
        return error;
    }
    if (::ftruncate(fd, size) != 0)
        return errno;
    if (const int error = sync(fd))
        return error;
    return file.close();
}

// The directory entry of an open file, the directory addressed by a
// descriptor (O_PATH, Linux) so that the length of its path no longer
// matters.
struct Entry {
    Descriptor directory;
    QByteArray name;
};

bool sameFile(const struct stat &one, const struct stat &other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool stillNames(const Entry &entry, const struct stat &status)
{
    struct stat now;
    return ::fstatat(entry.directory.get(), entry.name.constData(), &now, AT_SYMLINK_NOFOLLOW) ==
               0 &&
           sameFile(now, status);
}

// An open file as a path (Linux): its link names the path the kernel
// opened, and linking it gives the file a name.
QByteArray procPath(int fd)
{
    return "/proc/self/fd/" + QByteArray::number(fd);
}

// The path the kernel opened, read from /proc/self/fd. Its name is used
// only to rename over it or to remove a made file, and is looked at again
// then; a name removed meanwhile ("... (deleted)") leaves the file without
// links, which unchanged() sees.
bool findEntry(int fd, Entry &entry)
{
    const QByteArray link = procPath(fd);
    char path[PATH_MAX + 1];
    const ssize_t length = ::readlink(link.constData(), path, sizeof path);
    if (length <= 0 || size_t(length) >= sizeof path || path[0] != '/')
        return false;
    const PathParts parts = splitPath(QByteArray(path, int(length)));
    entry.directory =
        Descriptor(::open(parts.directory.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    entry.name = parts.last;
    return entry.directory.isOpen();
}

// The mount that an open file is on, from /proc/self/fdinfo (Linux 3.15);
// -1 where it cannot be read.
int mountOf(int fd)
{
    QFile information(QStringLiteral("/proc/self/fdinfo/%1").arg(fd));
    if (!information.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : information.readAll().split('\n'))
        if (line.startsWith("mnt_id:"))
            return line.mid(7).trimmed().toInt();
    return -1;
}

// A mount point cannot be renamed over: its mount is not that of the
// directory that holds its name. Told so on any kernel, a bind mount of a
// file from the same file system too (statx tells it only from Linux 5.8);
// where the mounts cannot be told, as if it were one.
bool isMountPoint(int fd, const Entry &entry)
{
    const int own = mountOf(fd);
    return own < 0 || own != mountOf(entry.directory.get());
}

// A log that the program's output goes to: replaced, it would go on
// receiving what the program writes, unlinked.
bool isStandardStream(const struct stat &status)
{
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        struct stat streamStatus;
        if (::fstat(stream, &streamStatus) == 0 && sameFile(streamStatus, status))
            return true;
    }
    return false;
}

using Attributes = QMap<QByteArray, QByteArray>;

// The whole of a file's extended attributes (Linux); the ACLs are among
// them (system.posix_acl_access), and so is a file capability
// (security.capability). A file system without any has none to carry.
int readAttributes(int fd, Attributes &attributes)
{
    const ssize_t size = ::flistxattr(fd, nullptr, 0);
    if (size < 0)
        return errno == EOPNOTSUPP ? 0 : errno;
    QByteArray list(int(size), '\0');
    const ssize_t got = ::flistxattr(fd, list.data(), size_t(size));
    if (got < 0)
        return errno;
    list.truncate(int(got));
    for (const QByteArray &name : list.split('\0')) {
        if (name.isEmpty())
            continue;
        const ssize_t length = ::fgetxattr(fd, name.constData(), nullptr, 0);
        if (length < 0)
            return errno;
        QByteArray value(int(length), '\0');
        const ssize_t filled = ::fgetxattr(fd, name.constData(), value.data(), size_t(length));
        if (filled < 0)
            return errno;
        value.truncate(int(filled));
        attributes.insert(name, value);
    }
    return 0;
}

// Inode flags (chattr: no dump, no access times, compression...; Linux). A
// file system without them has none to carry.
int readFlags(int fd, int &flags)
{
    flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0)
        return 0;
    return errno == ENOTTY || errno == EOPNOTSUPP || errno == EINVAL ? 0 : errno;
}

// An append-only directory (chattr +a) lets a temporary file be named there
// but never renamed or removed again; an immutable one (+i) lets none be
// made. Read with FS_IOC_GETFLAGS, which any kernel has, on the directory
// opened for reading; one whose flags cannot be read is taken for either.
bool forbidsRemoval(const Entry &entry)
{
    const Descriptor directory(
        ::openat(entry.directory.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    int flags = 0;
    return !directory.isOpen() || readFlags(directory.get(), flags) != 0 ||
           (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
}

// What a new file must have of the old one to take its place.
struct Properties {
    mode_t mode = 0; // the set-id bits among them
    uid_t owner = 0;
    gid_t group = 0;
    int flags = 0;
    Attributes attributes;

    bool operator==(const Properties &other) const
    {
        return mode == other.mode && owner == other.owner && group == other.group &&
               flags == other.flags && attributes == other.attributes;
    }
};

int readProperties(int fd, Properties &properties)
{
    struct stat status;
    if (::fstat(fd, &status) != 0)
        return errno;
    properties.mode = status.st_mode;
    properties.owner = status.st_uid;
    properties.group = status.st_gid;
    if (const int error = readFlags(fd, properties.flags))
        return error;
    return readAttributes(fd, properties.attributes);
}

// Before anything is written: some flags (no copy on write) take only on an
// empty file, and compression applies to what is written after it.
int copyFlags(int carried, int to)
{
    int own = 0;
    if (const int error = readFlags(to, own))
        return error;
    return carried == own || ::ioctl(to, FS_IOC_SETFLAGS, &carried) == 0 ? 0 : errno;
}

// The new file gets what it does not have of the old one's attributes and
// loses what it has of its own, such as an ACL inherited from the
// directory.
int copyAttributes(const Attributes &carried, int to)
{
    Attributes own;
    if (const int error = readAttributes(to, own))
        return error;
    for (auto it = own.cbegin(); it != own.cend(); ++it)
        if (!carried.contains(it.key()) && ::fremovexattr(to, it.key().constData()) != 0)
            return errno;
    for (auto it = carried.cbegin(); it != carried.cend(); ++it)
        if (!own.contains(it.key()) || own.value(it.key()) != it.value())
            if (::fsetxattr(to, it.key().constData(), it.value().constData(),
                            size_t(it.value().size()), 0) != 0)
                return errno;
    return 0;
}

// Flags first, on the empty file; the owner before the mode, as a change of
// owner clears the set-id bits; the mode last, as setting an ACL sets the
// group bits. With an ACL the group bits are its mask, so the old mode keeps
// the old mask.
int carryProperties(const Properties &old, int to)
{
    if (const int error = copyFlags(old.flags, to))
        return error;
    if (::fchown(to, old.owner, old.group) != 0)
        return errno;
    if (const int error = copyAttributes(old.attributes, to))
        return error;
    return ::fchmod(to, old.mode & 07777) == 0 ? 0 : errno;
}

// Any change of the file moves its change time: a name, the mode, owner,
// an attribute, a flag, its content. The links, mode and owner are looked
// at as well: within one tick of the file system's clock (a second on ext2,
// or ext4 with small inodes) the time stays as it was.
bool unchanged(const struct stat &before, const struct stat &now)
{
    return now.st_nlink == 1 && now.st_ctim.tv_sec == before.st_ctim.tv_sec &&
           now.st_ctim.tv_nsec == before.st_ctim.tv_nsec && now.st_mode == before.st_mode &&
           now.st_uid == before.st_uid && now.st_gid == before.st_gid;
}

// The report's new file beside the old one. Its name, while it has one, is
// removed again when it goes out of scope; a process killed in between
// leaves it behind (a hidden `.zeqa-` name).
class TemporaryFile
{
public:
    explicit TemporaryFile(int directory) : directory(directory) {}
    ~TemporaryFile()
    {
        if (!name.isEmpty())
            ::unlinkat(directory, name.constData(), 0);
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    // Unnamed (O_TMPFILE, Linux) where the file system can, so that it
    // needs a name only just before the rename; otherwise a name no other
    // file has.
    int create()
    {
        file = Descriptor(::openat(directory, ".", O_TMPFILE | writeOnly, 0600));
        if (file.isOpen())
            return 0;
        if (errno != EOPNOTSUPP && errno != EISDIR) // EISDIR: a kernel without O_TMPFILE
            return errno;
        return takeFreeName([this](const QByteArray &candidate) {
            file = Descriptor(
                ::openat(directory, candidate.constData(), writeOnly | O_CREAT | O_EXCL, 0600));
            return file.isOpen();
        });
    }

    int giveName()
    {
        if (!name.isEmpty())
            return 0;
        const QByteArray path = procPath(file.get());
        return takeFreeName([&](const QByteArray &candidate) {
            return ::linkat(AT_FDCWD, path.constData(), directory, candidate.constData(),
                            AT_SYMLINK_FOLLOW) == 0;
        });
    }

    // Takes the old file's name, where the name still leads to the opened
    // file. The two names are swapped (RENAME_EXCHANGE, Linux 3.15), so that
    // what had the name can be looked at: unless it is the opened file, it
    // gets its name back. Where the file system cannot swap names (EINVAL),
    // the name is looked at first and then renamed over, which leaves a
    // moment between the two.
    Outcome takeNameOf(const Entry &entry, const struct stat &status)
    {
        if (::renameat2(directory, name.constData(), directory, entry.name.constData(),
                        RENAME_EXCHANGE) == 0) {
            struct stat out;
            if (::fstatat(directory, name.constData(), &out, AT_SYMLINK_NOFOLLOW) == 0 &&
                sameFile(out, status))
                return Outcome::replaced(); // the old file goes with the name
            if (::renameat2(directory, name.constData(), directory, entry.name.constData(),
                            RENAME_EXCHANGE) != 0)
                name.clear(); // what has the name now is another's
            return Outcome::writeInPlace();
        }
        if (errno != EINVAL && errno != ENOSYS)
            return Outcome::ofError(errno);
        if (!stillNames(entry, status))
            return Outcome::writeInPlace();
        if (::renameat(directory, name.constData(), directory, entry.name.constData()) != 0)
            return Outcome::ofError(errno);
        name.clear();
        return Outcome::replaced();
    }

    Descriptor file;

private:
    template <typename Make> int takeFreeName(const Make &make)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray candidate =
                ".zeqa-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
            if (make(candidate)) {
                name = candidate;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }

    int directory;
    QByteArray name;
};

// The new file is made beside the old one, given its properties, written
// whole and synced before it takes the old one's name, so that a failure
// leaves the old file as it was.
Outcome replace(const Descriptor &file, const struct stat &status, const QByteArray &report)
{
    Entry entry;
    if (!findEntry(file.get(), entry) || isMountPoint(file.get(), entry) || forbidsRemoval(entry))
        return Outcome::writeInPlace();
    // Properties that cannot be read cannot be carried either.
    Properties old;
    if (readProperties(file.get(), old) != 0)
        return Outcome::writeInPlace();
    TemporaryFile temporary(entry.directory.get());
    if (const int error = temporary.create())
        return Outcome::ofError(error);
    // Whatever keeps a property from the new file leaves the old one to be
    // written in place: no right to it, or an owner that has no id here (a
    // user namespace's unmapped owner: EINVAL).
    if (carryProperties(old, temporary.file.get()) != 0)
        return Outcome::writeInPlace();
    if (const int error = writeAll(temporary.file.get(), report))
        return Outcome::ofError(error);
    // What the system drops without an error shows here: a set-group-id bit
    // outside one's groups, and what the write itself takes away (the set-id
    // bits for a writer without CAP_FSETID, a file capability), which a
    // plain write takes from the old file too.
    Properties made;
    if (readProperties(temporary.file.get(), made) != 0 || !(made == old))
        return Outcome::writeInPlace();
    if (const int error = sync(temporary.file.get()))
        return Outcome::ofError(error);
    if (const int error = temporary.giveName())
        return Outcome::ofError(error);
    if (const int error = temporary.file.close())
        return Outcome::ofError(error);
    // The file may have changed by now: a hard link, mode, owner or
    // attribute, or what another program wrote, which the replace would
    // split off, undo or lose.
    struct stat now;
    if (::fstat(file.get(), &now) != 0)
        return Outcome::ofError(errno);
    if (!unchanged(status, now))
        return Outcome::writeInPlace();
    return temporary.takeNameOf(entry, status);
}

// A file this export made is removed again when the report did not get
// into it, as long as its name still leads to it.
int writeMadeFile(Descriptor &file, const struct stat &status, const QByteArray &report)
{
    Entry entry;
    const bool found = findEntry(file.get(), entry);
    const int error = writeInPlace(file, status, report);
    if (error != 0 && found && stillNames(entry, status))
        ::unlinkat(entry.directory.get(), entry.name.constData(), 0);
    return error;
}

// The rows of the table above that leave nothing to decide once the file
// is open.
bool mayBeReplaced(const struct stat &status)
{
    return S_ISREG(status.st_mode) && status.st_nlink == 1 && !isStandardStream(status);
}

// The table above, row by row.
int putReport(const QByteArray &name, const QByteArray &report)
{
    Opened opened;
    if (const int error = openName(name, opened))
        return error;
    struct stat status;
    if (::fstat(opened.file.get(), &status) != 0)
        return errno;
    if (opened.made)
        return writeMadeFile(opened.file, status, report);
    if (mayBeReplaced(status)) {
        const Outcome outcome = replace(opened.file, status, report);
        if (outcome.kind() != Outcome::WriteInPlace)
            return outcome.error();
    }
    return writeInPlace(opened.file, status, report);
}

} // namespace

bool writeReportFile(const QString &fileName, const QByteArray &report, QString &reason)
{
    const int error = putReport(QFile::encodeName(fileName), report);
    if (error != 0)
        reason = qt_error_string(error);
    return error == 0;
}

} // namespace zeqa
