#include "reportfile.h"

#include <QFile>
#include <QMap>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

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

// Errors are errno values, 0 for none. This one is ours: the replace cannot
// be done, and the file is written in place instead.
constexpr int cannotReplace = -1;

// What the folder or the file system refuses to the replace, though the
// file itself may still be written: no new file there, no owner or
// attribute of another's, no rename over a mount point or in a sticky
// folder.
bool refused(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == EOPNOTSUPP ||
           error == EBUSY;
}

constexpr int writeOnly = O_WRONLY | O_CLOEXEC;

// Opens the name as the kernel resolves it: its links, their limit and
// their protections are the kernel's, those of sticky folders too, which it
// applies only to an open that may create the file (O_CREAT). Tells whether
// this open made the file: O_EXCL does for a free name; a name taken is
// opened again with O_CREAT, which makes the file only where the name led
// to none just before, as a dangling link does. Non-blocking, so that the
// decision does not wait for a FIFO's reader; a FIFO without one is opened
// again blocking, waiting as a plain open does, and without O_CREAT, so that
// a FIFO gone meanwhile fails the export rather than become a new file.
int openTarget(const QByteArray &name, Descriptor &file, bool &created)
{
    int fd = ::open(name.constData(), writeOnly | O_NONBLOCK | O_CREAT | O_EXCL, 0666);
    created = fd >= 0;
    if (fd < 0 && errno == EEXIST) {
        struct stat status;
        const bool nothingThere = ::stat(name.constData(), &status) != 0 && errno == ENOENT;
        fd = ::open(name.constData(), writeOnly | O_NONBLOCK | O_CREAT, 0666);
        created = fd >= 0 && nothingThere;
    }
    if (fd < 0 && errno == ENXIO)
        fd = ::open(name.constData(), writeOnly);
    if (fd < 0)
        return errno;
    file = Descriptor(fd);
    // A slow reader or device is waited for while writing.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return errno;
    return 0;
}

// A regular file is written from its start (pwrite), whatever its offset;
// a FIFO, device or socket has no offsets.
int writeAll(int fd, const QByteArray &bytes, bool fromStart)
{
    const char *next = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const off_t offset = off_t(next - bytes.constData());
        const ssize_t written =
            fromStart ? ::pwrite(fd, next, left, offset) : ::write(fd, next, left);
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

// A regular file keeps its old content until the report can be written
// whole: a size limit the report passes, and space that cannot be reserved
// (fallocate, Linux; a file system that reserves none is written all the
// same), fail before it is touched. Written from the start and only then
// cut to the report's length. A FIFO, device or socket has nothing to
// keep, truncate or sync.
int writeInPlace(Descriptor &file, const struct stat &status, const QByteArray &report)
{
    if (!S_ISREG(status.st_mode)) {
        if (const int error = writeAll(file.get(), report, false))
            return error;
        return file.close();
    }
    const off_t size = off_t(report.size());
    rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return errno;
    if (limit.rlim_cur != RLIM_INFINITY && rlim_t(size) > limit.rlim_cur)
        return EFBIG;
    if (size > 0 && ::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, size) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
    if (const int error = writeAll(file.get(), report, true))
        return error;
    if (::ftruncate(file.get(), size) != 0 || ::fsync(file.get()) != 0)
        return errno;
    return file.close();
}

// The folder entry of an open file, the folder addressed by a descriptor
// (O_PATH, Linux) so that the length of its path no longer matters.
struct Entry {
    Descriptor folder;
    QByteArray name;
};

bool names(const Entry &entry, const struct stat &status)
{
    struct stat now;
    return ::fstatat(entry.folder.get(), entry.name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
           now.st_dev == status.st_dev && now.st_ino == status.st_ino;
}

// An open file as a path (Linux): its link names the path the kernel
// opened, and linking it gives the file a name.
QByteArray procPath(int fd)
{
    return "/proc/self/fd/" + QByteArray::number(fd);
}

// The path the kernel opened, read from /proc/self/fd; the entry found
// there must still be the open file.
bool findEntry(int fd, const struct stat &status, Entry &entry)
{
    const QByteArray link = procPath(fd);
    char path[PATH_MAX + 1];
    const ssize_t length = ::readlink(link.constData(), path, sizeof path);
    if (length <= 0 || size_t(length) >= sizeof path || path[0] != '/')
        return false;
    const QByteArray opened(path, int(length));
    const int slash = opened.lastIndexOf('/');
    const QByteArray folder = slash == 0 ? QByteArray("/") : opened.left(slash);
    entry.folder = Descriptor(::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    entry.name = opened.mid(slash + 1);
    return entry.folder.isOpen() && names(entry, status);
}

// The whole of a file's extended attributes (Linux); the ACLs are among
// them (system.posix_acl_access). A file system without any has none to carry.
int readAttributes(int fd, QMap<QByteArray, QByteArray> &attributes)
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

// The new file gets what it does not have of the old one's attributes and
// loses what it has of its own, such as an ACL inherited from the folder.
int copyAttributes(int from, int to, QMap<QByteArray, QByteArray> &carried)
{
    QMap<QByteArray, QByteArray> own;
    if (const int error = readAttributes(from, carried))
        return error;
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

// Owner first, as a change of owner clears the set-id bits; the mode last,
// as setting an ACL sets the group bits. With an ACL the group bits are its
// mask, so the old mode keeps the old mask. What the system drops without
// an error (a set-group-id bit outside one's groups) is caught by looking.
int carryProperties(int from, const struct stat &status, int to)
{
    QMap<QByteArray, QByteArray> carried;
    if (::fchown(to, status.st_uid, status.st_gid) != 0)
        return errno;
    if (const int error = copyAttributes(from, to, carried))
        return error;
    if (::fchmod(to, status.st_mode & 07777) != 0)
        return errno;
    struct stat now;
    QMap<QByteArray, QByteArray> got;
    if (::fstat(to, &now) != 0)
        return errno;
    if (const int error = readAttributes(to, got))
        return error;
    const bool same = now.st_mode == status.st_mode && now.st_uid == status.st_uid &&
                      now.st_gid == status.st_gid && got == carried;
    return same ? 0 : cannotReplace;
}

// The report's new file beside the old one; removed again unless it has
// taken the old one's name.
class Twin
{
public:
    explicit Twin(int folder) : folder(folder) {}
    ~Twin()
    {
        if (!name.isEmpty())
            ::unlinkat(folder, name.constData(), 0);
    }
    Twin(const Twin &) = delete;
    Twin &operator=(const Twin &) = delete;

    // Unnamed (O_TMPFILE, Linux) where the file system can, so that nothing
    // is left behind whatever happens; otherwise a name no other file has.
    int create()
    {
        file = Descriptor(::openat(folder, ".", O_TMPFILE | writeOnly, 0600));
        if (file.isOpen())
            return 0;
        if (errno != EOPNOTSUPP && errno != EISDIR) // EISDIR: a kernel without O_TMPFILE
            return errno;
        return takeName([this](const QByteArray &candidate) {
            file = Descriptor(
                ::openat(folder, candidate.constData(), writeOnly | O_CREAT | O_EXCL, 0600));
            return file.isOpen();
        });
    }

    int link()
    {
        if (!name.isEmpty())
            return 0;
        const QByteArray path = procPath(file.get());
        return takeName([&](const QByteArray &candidate) {
            return ::linkat(AT_FDCWD, path.constData(), folder, candidate.constData(),
                            AT_SYMLINK_FOLLOW) == 0;
        });
    }

    int renameOver(const QByteArray &target)
    {
        if (::renameat(folder, name.constData(), folder, target.constData()) != 0)
            return errno;
        name.clear();
        return 0;
    }

    Descriptor file;

private:
    template <typename Make> int takeName(const Make &make)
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

    int folder;
    QByteArray name;
};

// Any change of the file's names, mode, owner, group or attributes moves
// its change time.
bool unchanged(const struct stat &before, const struct stat &now)
{
    return now.st_nlink == 1 && now.st_ctim.tv_sec == before.st_ctim.tv_sec &&
           now.st_ctim.tv_nsec == before.st_ctim.tv_nsec && now.st_mode == before.st_mode &&
           now.st_uid == before.st_uid && now.st_gid == before.st_gid;
}

// The new file is written whole, given the old one's properties and synced
// before it takes the old one's name, so a failure leaves the old file as
// it was.
int replace(Descriptor &file, const struct stat &status, const QByteArray &report)
{
    Entry entry;
    if (!findEntry(file.get(), status, entry))
        return cannotReplace;
    Twin twin(entry.folder.get());
    if (const int error = twin.create())
        return refused(error) ? cannotReplace : error;
    if (const int error = writeAll(twin.file.get(), report, true))
        return error;
    if (const int error = carryProperties(file.get(), status, twin.file.get()))
        return error == cannotReplace || refused(error) ? cannotReplace : error;
    if (::fsync(twin.file.get()) != 0)
        return errno;
    if (const int error = twin.link())
        return refused(error) ? cannotReplace : error;
    if (const int error = twin.file.close())
        return error;
    // The file may have got another name, mode, owner, group or ACL by
    // now, which the replace would split off or undo; and the name may lead
    // to another file, which is never opened. Either way the file that was
    // opened is written, as a plain open would have written it.
    struct stat now;
    if (::fstat(file.get(), &now) != 0)
        return errno;
    if (!unchanged(status, now) || !names(entry, status))
        return cannotReplace;
    if (const int error = twin.renameOver(entry.name))
        return refused(error) ? cannotReplace : error;
    return 0;
}

// A file this export made is removed again when the report did not get
// into it, as long as the name still leads to it.
int writeCreated(Descriptor &file, const struct stat &status, const QByteArray &report)
{
    Entry entry;
    const bool found = findEntry(file.get(), status, entry);
    const int error = writeInPlace(file, status, report);
    if (error != 0 && found && names(entry, status))
        ::unlinkat(entry.folder.get(), entry.name.constData(), 0);
    return error;
}

// A mount point cannot be renamed over, so its twin is never made (statx,
// Linux only; the attribute from 5.8 on). Where the kernel cannot tell, the
// rename's EBUSY still sends the file to be written in place.
bool isMountRoot(int fd)
{
    struct statx status;
    return ::statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS, &status) == 0 &&
           (status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
           (status.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
}

// Only a regular file with one name is replaced; anything else, and what
// the replace cannot do, is written in place through the open descriptor.
int putReport(const QByteArray &name, const QByteArray &report)
{
    Descriptor file;
    bool created = false;
    if (const int error = openTarget(name, file, created))
        return error;
    struct stat status;
    if (::fstat(file.get(), &status) != 0)
        return errno;
    if (created)
        return writeCreated(file, status, report);
    if (S_ISREG(status.st_mode) && status.st_nlink == 1 && !isMountRoot(file.get())) {
        const int error = replace(file, status, report);
        if (error != cannotReplace)
            return error;
    }
    return writeInPlace(file, status, report);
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
