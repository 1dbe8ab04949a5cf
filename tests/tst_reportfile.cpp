#include "callfilter.h"
#include "reportfile.h"
#include "reports.h"
#include "scratchfiles.h"
#include "testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <linux/fs.h>
#include <optional>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace
{

QString reasonFor(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// More than the 512 bytes of the size limit below.
QByteArray report()
{
    return zeqa::composeReport(zeqa::ReportFormat::Text, zeqa::PageKind::Lin3x3,
                               {"2", "1", "-1", "8", "-3", "-1", "2", "-11", "-2", "1", "2", "-3"});
}

struct Outcome {
    bool filtered = false; // the filter was installed, and its held calls went on
    QString filterRefusal; // why not, where they did not
    bool written = false;
    QString reason;
};

// Runs writeReportFile on a thread of its own under `filters`. With a Stop
// filter, `atHeldCall` runs on this thread while the writer waits in each
// held call, given its number among them from 0; every call then goes on
// as it would have.
Outcome writeOnThread(const QString &path, const QVector<Filter> &filters,
                      const std::function<void(int)> &atHeldCall = {})
{
    Outcome outcome;
    std::promise<int> installed; // the listener, 0 without one, -1 when refused
    std::atomic<bool> done{false};
    std::thread writer([&] {
        int listener = 0;
        for (const Filter filter : filters) {
            const int filtered = filterThisThread(filter);
            if (filtered < 0) {
                outcome.filterRefusal =
                    QStringLiteral("this machine does not let a thread filter its own calls (%1)")
                        .arg(reasonFor(errno));
                listener = -1;
                break;
            }
            listener = filtered > 0 ? filtered : listener;
        }
        installed.set_value(listener);
        if (listener < 0)
            return;
        outcome.written = zeqa::writeReportFile(path, report(), outcome.reason);
        done = true;
    });
    const int listener = installed.get_future().get();
    if (listener > 0)
        outcome.filterRefusal = letHeldCallsGoOn(listener, done, atHeldCall);
    writer.join();
    outcome.filtered = outcome.filterRefusal.isEmpty();
    return outcome;
}

// `act` at the first held call only.
std::function<void(int)> atFirstHeldCall(const std::function<void()> &act)
{
    return [act](int call) {
        if (call == 0)
            act();
    };
}

// Regular files of this process may not grow beyond `bytes`; SIGXFSZ is
// ignored, as the program ignores it. Both are restored at the end.
class SizeLimit
{
public:
    explicit SizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &previous);
        handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, previous.rlim_max};
        set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~SizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, handler);
    }
    bool isSet() const { return set; }

private:
    rlimit previous{};
    void (*handler)(int) = SIG_DFL;
    bool set = false;
};

// An access ACL as the kernel keeps it in system.posix_acl_access:
// owner rw-, user 1234 rw-, owning group r--, mask rw-, others ---.
QByteArray accessAcl()
{
    QByteArray acl;
    const auto put = [&acl](quint16 tag, quint16 permissions, quint32 id) {
        char entry[8];
        qToLittleEndian(tag, entry);
        qToLittleEndian(permissions, entry + 2);
        qToLittleEndian(id, entry + 4);
        acl.append(entry, sizeof entry);
    };
    char version[4];
    qToLittleEndian(quint32(2), version);
    acl.append(version, sizeof version);
    const quint32 none = 0xffffffff;
    put(0x01, 6, none); // owner
    put(0x02, 6, 1234); // a named user
    put(0x04, 4, none); // owning group
    put(0x10, 6, none); // mask
    put(0x20, 0, none); // others
    return acl;
}

QByteArray attribute(const QString &path, const char *name)
{
    char value[256];
    const ssize_t size = ::getxattr(QFile::encodeName(path).constData(), name, value, sizeof value);
    return size < 0 ? QByteArray("<none>") : QByteArray(value, int(size));
}

// A file's inode flags (chattr), -1 where they cannot be read.
int inodeFlags(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int flags = -1;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0)
        flags = -1;
    if (fd >= 0)
        ::close(fd);
    return flags;
}

bool setInodeFlags(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool set = flags >= 0 && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return set;
}

// security.capability as setcap writes it: `capability` permitted and
// effective.
QByteArray fileCapability(int capability)
{
    vfs_cap_data data{};
    data.magic_etc = qToLittleEndian(quint32(VFS_CAP_REVISION_2 | VFS_CAP_FLAGS_EFFECTIVE));
    data.data[capability / 32].permitted = qToLittleEndian(quint32(1u << (capability % 32)));
    return QByteArray(reinterpret_cast<const char *>(&data), int(sizeof data));
}

// What takes the name while the export runs.
enum class Newcomer { Fifo, File, Link };

// Adds `bytes` at the end of the open file: reserved where the file system
// can, written where it cannot. False once there is no room.
bool grow(int fd, qint64 bytes)
{
    const off_t end = ::lseek(fd, 0, SEEK_END);
    if (::fallocate(fd, 0, end, bytes) == 0)
        return true;
    if (errno != EOPNOTSUPP)
        return false;
    const QByteArray filling(1 << 16, 'f');
    for (qint64 done = 0; done < bytes;) {
        const ssize_t written =
            ::write(fd, filling.constData(), size_t(qMin<qint64>(bytes - done, filling.size())));
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Fills the file system with `filler` until no more than `free` bytes are
// left for the test (statvfs's f_bavail), or, where `free` is 0, until not
// one block more goes in, root's reserve too.
bool fillUp(const QString &filler, qint64 free)
{
    const int fd =
        ::open(QFile::encodeName(filler).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    for (qint64 step = qint64(1) << 30; step >= 4096;) {
        struct statvfs volume;
        if (::fstatvfs(fd, &volume) != 0)
            break;
        const qint64 left = qint64(volume.f_bavail) * qint64(volume.f_frsize);
        if (free > 0 && left <= free)
            break;
        if (!grow(fd, free > 0 ? qMin(step, left - free) : step))
            step /= 2;
    }
    struct statvfs volume;
    const bool filled = ::fsync(fd) == 0 && ::fstatvfs(fd, &volume) == 0 &&
                        qint64(volume.f_bavail) * qint64(volume.f_frsize) <= free;
    ::close(fd);
    return filled;
}

// Empty where the kernel's protection fs.<protection> is on; otherwise why
// a case of it cannot be made.
QString protectionOff(const QString &protection)
{
    QFile switchedOn(QStringLiteral("/proc/sys/fs/") + protection);
    if (switchedOn.open(QIODevice::ReadOnly) && switchedOn.readAll().trimmed().toInt() >= 1)
        return QString();
    return QStringLiteral("the kernel's %1 is off here").arg(protection);
}

// What changes in the old file while the export runs.
enum class Change { SecondName, Mode, Attribute, MovedAside };

// Waits until the clock of the file systems has just begun a second, so
// that a case of a few milliseconds from here runs within it.
void waitForANewSecond()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    const time_t second = now.tv_sec;
    while (::clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0 && now.tv_sec == second)
        ::usleep(1000);
}

// What a full disk leaves in the file.
enum class Left { Report, OldContent, Nothing };

// Kernels that tell less of a file than this one: none of them may change
// what the export does.
void addOlderKernels()
{
    QTest::addColumn<Filter>("kernel");
    QTest::newRow("this kernel") << Filter::None;
    QTest::newRow("no statx, as before Linux 4.11 or under an older container's filter")
        << Filter::NoStatx;
    QTest::newRow("statx without the mount-root attribute, as before Linux 5.8")
        << Filter::OldStatx;
}

} // namespace

Q_DECLARE_METATYPE(Filter)
Q_DECLARE_METATYPE(Newcomer)
Q_DECLARE_METATYPE(Left)
Q_DECLARE_METATYPE(Change)

// Cases of writeReportFile where the window would add nothing: files and
// names set up below the window's reach, races and missing features made
// to happen at a chosen moment.
class TestReportFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keepsAnotherUsersFileAsItWas_data();
    void keepsAnotherUsersFileAsItWas();
    void refusesWhatTheKernelProtectsInAStickyFolder_data();
    void refusesWhatTheKernelProtectsInAStickyFolder();
    void writesTheOpenedFileWhenTheNameChanges_data();
    void writesTheOpenedFileWhenTheNameChanges();
    void keepsWhatChangesWhileTheReportIsWritten_data();
    void keepsWhatChangesWhileTheReportIsWritten();
    void writesABindMountedFileInPlace_data();
    void writesABindMountedFileInPlace();
    void replacesAFileAtALongPath_data();
    void replacesAFileAtALongPath();
    void sizeLimitKeepsTheOldFile_data();
    void sizeLimitKeepsTheOldFile();
    void fullDiskKeepsAFileWithTwoNames();
    void endsAsAPlainWriteOnAFullDisk_data();
    void endsAsAPlainWriteOnAFullDisk();
    void waitsForALeaseToBeLetGo();
    void writesAFileThatCannotSeekOrSync_data();
    void writesAFileThatCannotSeekOrSync();
    void replacesWhereANewFileCanStandIn_data();
    void replacesWhereANewFileCanStandIn();
    void endsAsAPlainWriteEnds_data();
    void endsAsAPlainWriteEnds();
    void writesInPlaceInAnAppendOnlyFolder_data();
    void writesInPlaceInAnAppendOnlyFolder();
    void writesInPlaceInAFolderItMayNotRead();
    void writesAFileWhoseFolderGoesMeanwhile();
    void writesTheProgramsOwnOutputInPlace();
    void refusesASocketAsAPlainOpenDoes();
    void writesInPlaceWithNoInodeLeft();
    void keepsAFileMadeMeanwhileAtTheLinksEnd();
    void keepsAFileThatTakesTheMadeFilesName();
    void refusesAnotherUsersLinkMetOnTheWay();
    void keepsWhatTheNameSwapBroughtOut();

private:
    QString scratchPath(const QString &name) const { return scratch->filePath(name); }

    QTemporaryDir *scratch = nullptr;
};

void TestReportFile::init()
{
    scratch = new QTemporaryDir;
    QVERIFY(scratch->isValid());
}

void TestReportFile::cleanup()
{
    delete scratch;
    scratch = nullptr;
}

void TestReportFile::keepsAnotherUsersFileAsItWas_data()
{
    QTest::addColumn<bool>("fileAcl"); // otherwise the folder has a default ACL
    QTest::addColumn<int>("mode");

    QTest::newRow("set-group-id, an ACL entry and an attribute") << true << 02640;
    QTest::newRow("no ACL, in a folder whose default ACL new files inherit") << false << 0644;
}

// Root replacing nobody's file: the new file has the old one's owner,
// group, set-id bits, ACL (the owning group stays r--, the mask rw-) or
// none, and extended attributes.
void TestReportFile::keepsAnotherUsersFileAsItWas()
{
    QFETCH(bool, fileAcl);
    QFETCH(int, mode);

    const QString path = scratchPath(QStringLiteral("report.txt"));
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(writeFile(path, "old report\n"));
    if (const QString refusal = giveToNobody(path); !refusal.isEmpty())
        QSKIP(qPrintable(refusal));
    QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
    const QByteArray acl = accessAcl();
    const QByteArray aclHolder = QFile::encodeName(fileAcl ? path : scratch->path());
    const char *aclName = fileAcl ? "system.posix_acl_access" : "system.posix_acl_default";
    if (::setxattr(aclHolder.constData(), aclName, acl.constData(), acl.size(), 0) != 0)
        QSKIP("the scratch folder's file system has no ACLs");
    if (::setxattr(name.constData(), "user.origin", "kept", 4, 0) != 0) {
        QCOMPARE(errno, EOPNOTSUPP); // ENOTSUP is the same on Linux
        QSKIP("the scratch folder's file system has no user attributes");
    }
    const struct stat before = statusOf(path);
    if (fileAcl)
        QCOMPARE(before.st_mode & 07777, mode_t(02660)); // the group bits show the mask
    const QByteArray aclBefore = attribute(path, "system.posix_acl_access");

    QString reason;
    QVERIFY2(zeqa::writeReportFile(path, report(), reason), qPrintable(reason));
    QCOMPARE(readFile(path), report());
    const struct stat after = statusOf(path);
    QVERIFY(after.st_ino != before.st_ino); // replaced: a failure would have kept the old file
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(attribute(path, "system.posix_acl_access"), aclBefore);
    QCOMPARE(attribute(path, "user.origin"), QByteArray("kept"));
    QCOMPARE(entriesOf(scratch->path()), QStringList(QStringLiteral("report.txt")));
}

void TestReportFile::refusesWhatTheKernelProtectsInAStickyFolder_data()
{
    QTest::addColumn<QString>("protection");
    QTest::addColumn<bool>("link"); // otherwise a regular file

    QTest::newRow("another user's file") << QStringLiteral("protected_regular") << false;
    QTest::newRow("another user's link to no file yet")
        << QStringLiteral("protected_symlinks") << true;
}

// The kernel's protections in a sticky, world-writable folder of root's:
// root may not open another user's file there (protected_regular, which
// only an open that may create the file checks), nor follow another user's
// link (protected_symlinks), as a plain open may not. The file stays as it
// was; no file is made at the link's end.
void TestReportFile::refusesWhatTheKernelProtectsInAStickyFolder()
{
    QFETCH(QString, protection);
    QFETCH(bool, link);

    if (const QString off = protectionOff(protection); !off.isEmpty())
        QSKIP(qPrintable(off));
    const QString folder = scratchPath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
    const QString path = folder + QStringLiteral("/report.txt");
    const QByteArray name = QFile::encodeName(path);
    if (link)
        QVERIFY(QFile::link(QStringLiteral("made.txt"), path));
    else
        QVERIFY(writeFile(path, "old report\n"));
    if (const QString refusal = giveToNobody(path); !refusal.isEmpty())
        QSKIP(qPrintable(refusal));
    if (!link)
        QCOMPARE(::chmod(name.constData(), 0666), 0);
    const struct stat before = statusOf(path);

    QString reason;
    QVERIFY(!zeqa::writeReportFile(path, report(), reason));
    QCOMPARE(reason, reasonFor(EACCES));
    if (!link)
        QCOMPARE(readFile(path), QByteArray("old report\n"));
    const struct stat after = statusOf(path);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    QCOMPARE(entriesOf(folder), QStringList(QStringLiteral("report.txt")));
}

void TestReportFile::writesTheOpenedFileWhenTheNameChanges_data()
{
    QTest::addColumn<Filter>("moment");
    QTest::addColumn<bool>("swaps"); // the file system can swap two names
    QTest::addColumn<Newcomer>("newcomer");

    QTest::newRow("a FIFO takes the name while the report is synced")
        << Filter::StopAtSync << true << Newcomer::Fifo;
    QTest::newRow("another file takes the name while the report is synced")
        << Filter::StopAtSync << true << Newcomer::File;
    QTest::newRow("another file takes the name while the report is synced, no name swaps")
        << Filter::StopAtSync << false << Newcomer::File;
    QTest::newRow("a symbolic link takes the name at the rename")
        << Filter::StopAtRename << true << Newcomer::Link;
    QTest::newRow("another file takes the name at the rename")
        << Filter::StopAtRename << true << Newcomer::File;
    QTest::newRow("another file takes the name before the export finds it again")
        << Filter::StopAtLookUp << true << Newcomer::File;
}

// The name is given to another file before the export looks for the
// opened file's entry, while the report is synced, or just before the
// rename: what now has the name is neither renamed over nor opened, and
// the report goes into the file that was opened, as a plain open would
// have put it there. At the rename, the two names are swapped and swapped
// back once the other file comes out; where the file system cannot swap
// them, the name is looked at before the rename.
void TestReportFile::writesTheOpenedFileWhenTheNameChanges()
{
    QFETCH(Filter, moment);
    QFETCH(bool, swaps);
    QFETCH(Newcomer, newcomer);

    const QString path = scratchPath(QStringLiteral("report.txt"));
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(writeFile(path, "old report\n"));
    const int opened = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(opened >= 0);
    int reader = -1;
    struct stat taken {
    };
    const auto swap = [&] {
        ::unlink(name.constData());
        if (newcomer == Newcomer::Fifo && ::mkfifo(name.constData(), 0644) == 0)
            reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (newcomer == Newcomer::File)
            writeFile(path, "newcomer\n");
        if (newcomer == Newcomer::Link)
            QFile::link(QStringLiteral("elsewhere.txt"), path);
        taken = statusOf(path);
    };

    const QVector<Filter> filters =
        swaps ? QVector<Filter>{moment} : QVector<Filter>{Filter::NoNameSwaps, moment};
    const Outcome outcome = writeOnThread(path, filters, atFirstHeldCall(swap));
    char buffer[64];
    const ssize_t received = reader >= 0 ? ::read(reader, buffer, sizeof buffer) : -1;
    if (reader >= 0)
        ::close(reader);
    QByteArray reportInOpened(report().size() + 1, '\0');
    const ssize_t got = ::pread(opened, reportInOpened.data(), reportInOpened.size(), 0);
    ::close(opened);
    if (!outcome.filtered)
        QSKIP(qPrintable(outcome.filterRefusal));

    QVERIFY2(outcome.written, qPrintable(outcome.reason));
    QVERIFY(taken.st_ino != 0);
    const struct stat now = statusOf(path);
    QCOMPARE(now.st_ino, taken.st_ino);
    QCOMPARE(now.st_mode, taken.st_mode);
    if (newcomer == Newcomer::Fifo) {
        QVERIFY(reader >= 0);
        QCOMPARE(received, ssize_t(0)); // no writer came, nothing was written
    } else if (newcomer == Newcomer::File) {
        QCOMPARE(readFile(path), QByteArray("newcomer\n"));
    } else {
        QCOMPARE(QFile::symLinkTarget(path), scratchPath(QStringLiteral("elsewhere.txt")));
    }
    QVERIFY(got >= 0);
    reportInOpened.truncate(int(got));
    QCOMPARE(reportInOpened, report());
    QCOMPARE(entriesOf(scratch->path()), QStringList(QStringLiteral("report.txt")));
}

void TestReportFile::keepsWhatChangesWhileTheReportIsWritten_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("wholeSeconds"); // on a file system whose clock counts seconds

    QTest::newRow("a second hard link is added") << Change::SecondName << false;
    QTest::newRow("the mode is changed") << Change::Mode << false;
    QTest::newRow("an extended attribute is set") << Change::Attribute << false;
    QTest::newRow("a second hard link is added within the second") << Change::SecondName << true;
    QTest::newRow("the mode is changed within the second") << Change::Mode << true;
    QTest::newRow("the file is moved aside and another takes its name within the second")
        << Change::MovedAside << true;
}

// The file changes while the report is synced, before the rename: a
// replace would split the new link, bring back the old mode, drop the
// attribute or put the report over the file that took the name, so the
// report goes into the opened file itself. The file's change time shows
// each change, but for one within the same tick of the file system's
// clock: on an ext2 of small inodes, whose clock counts whole seconds, the
// file is written and changed within one second, and names are not
// swapped, as such a file system may not swap them.
void TestReportFile::keepsWhatChangesWhileTheReportIsWritten()
{
    QFETCH(Change, change);
    QFETCH(bool, wholeSeconds);

    QString folder = scratch->path();
    std::optional<LoopMount> disk;
    if (wholeSeconds) {
        folder = scratchPath(QStringLiteral("mount"));
        QVERIFY(QDir().mkdir(folder));
        disk.emplace(scratchPath(QStringLiteral("disk.img")), 1, "ext2",
                     QStringList{"-q", "-F", "-I", "128"}, folder);
        if (!disk->isMounted())
            QSKIP(qPrintable(disk->refusal()));
        waitForANewSecond();
    }
    const QString path = folder + QStringLiteral("/report.txt");
    const QString other = folder + QStringLiteral("/other.txt");
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(writeFile(path, "old report\n"));
    QCOMPARE(::chmod(name.constData(), 0644), 0);
    if (change == Change::Attribute && ::setxattr(name.constData(), "user.note", "old", 3, 0) != 0)
        QSKIP(qPrintable(QStringLiteral("no user attributes here: ") + reasonFor(errno)));
    const struct stat before = statusOf(path);
    QStringList entries = entriesOf(folder);
    int changed = -1;
    struct stat changedFile {
    };
    const auto makeChange = [&] {
        const QByteArray otherName = QFile::encodeName(other);
        switch (change) {
        case Change::SecondName:
            changed = ::link(name.constData(), otherName.constData());
            break;
        case Change::Mode:
            changed = ::chmod(name.constData(), 0604);
            break;
        case Change::Attribute:
            changed = ::setxattr(name.constData(), "user.note", "kept", 4, 0);
            break;
        case Change::MovedAside:
            changed = ::rename(name.constData(), otherName.constData()) == 0 &&
                              writeFile(path, "newcomer\n")
                          ? 0
                          : -1;
            break;
        }
        changedFile = statusOf(change == Change::MovedAside ? other : path);
    };

    const QVector<Filter> filters = wholeSeconds
                                        ? QVector<Filter>{Filter::NoNameSwaps, Filter::StopAtSync}
                                        : QVector<Filter>{Filter::StopAtSync};
    const Outcome outcome = writeOnThread(path, filters, atFirstHeldCall(makeChange));
    if (!outcome.filtered)
        QSKIP(qPrintable(outcome.filterRefusal));
    QCOMPARE(changed, 0);
    if (wholeSeconds && changedFile.st_ctim.tv_sec != before.st_ctim.tv_sec)
        QSKIP("the clock passed into the next second while the case ran");

    QVERIFY2(outcome.written, qPrintable(outcome.reason));
    const struct stat now = statusOf(change == Change::MovedAside ? other : path);
    QCOMPARE(now.st_ino, before.st_ino);
    QCOMPARE(now.st_mode & 07777, mode_t(change == Change::Mode ? 0604 : 0644));
    if (change == Change::MovedAside) {
        QCOMPARE(readFile(path), QByteArray("newcomer\n"));
        QCOMPARE(readFile(other), report());
    } else {
        QCOMPARE(readFile(path), report());
    }
    if (change == Change::SecondName)
        QCOMPARE(readFile(other), report());
    if (change == Change::Attribute)
        QCOMPARE(attribute(path, "user.note"), QByteArray("kept"));
    if (change == Change::SecondName || change == Change::MovedAside)
        entries << QStringLiteral("other.txt");
    entries.sort();
    QCOMPARE(entriesOf(folder), entries);
}

void TestReportFile::writesABindMountedFileInPlace_data()
{
    addOlderKernels();
}

// A mount point is written in place at once, as a plain open writes it; the
// file beneath stays as it was. With no unnamed temporary files, a twin
// made and removed beside it would have moved the folder's modification
// time from where the test set it.
void TestReportFile::writesABindMountedFileInPlace()
{
    QFETCH(Filter, kernel);

    const QString folder = scratchPath(QStringLiteral("folder"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/report.txt");
    const QString source = scratchPath(QStringLiteral("source.txt"));
    QVERIFY(writeFile(path, "beneath\n"));
    QVERIFY(writeFile(source, "old report\n"));
    BindMount mount(source, path);
    if (!mount.isMounted())
        QSKIP(qPrintable(mount.refusal()));
    const timespec longAgo[2] = {{946684800, 0}, {946684800, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), longAgo, 0), 0);

    const Outcome outcome = writeOnThread(path, {Filter::NoUnnamedFiles, kernel});
    const QStringList left = entriesOf(folder);
    const struct stat folderAfter = statusOf(folder);
    mount.unmount();
    if (!outcome.filtered)
        QSKIP(qPrintable(outcome.filterRefusal));

    QVERIFY2(outcome.written, qPrintable(outcome.reason));
    QCOMPARE(readFile(source), report());
    QCOMPARE(readFile(path), QByteArray("beneath\n"));
    QCOMPARE(left, QStringList(QStringLiteral("report.txt")));
    QCOMPARE(folderAfter.st_mtim.tv_sec, longAgo[1].tv_sec);
}

void TestReportFile::replacesAFileAtALongPath_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("4,089 bytes") << 4089;
    QTest::newRow("4,095 bytes, the longest path") << 4095;
}

// A path a plain open takes, but with no room left for a longer name
// beside the file: the folder is reached through a descriptor instead.
void TestReportFile::replacesAFileAtALongPath()
{
    QFETCH(int, length);

    // Folders fill the path up to a short file name.
    const QString name = QStringLiteral("report.txt");
    const int folderLength = length - 1 - name.size();
    QString folder = scratch->path();
    while (folder.size() < folderLength) {
        const int left = folderLength - folder.size() - 1;
        folder += QLatin1Char('/') + QString(left > 201 ? 200 : left, QLatin1Char('d'));
        QVERIFY(QDir().mkdir(folder));
    }
    const QString path = folder + QLatin1Char('/') + name;
    QCOMPARE(QFile::encodeName(path).size(), length);
    QVERIFY(writeFile(path, "old report\n"));
    const ino_t old = statusOf(path).st_ino;

    QString reason;
    QVERIFY2(zeqa::writeReportFile(path, report(), reason), qPrintable(reason));
    QCOMPARE(readFile(path), report());
    QVERIFY(statusOf(path).st_ino != old); // replaced, not written in place
    QCOMPARE(entriesOf(folder), QStringList(name));
}

void TestReportFile::sizeLimitKeepsTheOldFile_data()
{
    QTest::addColumn<Filter>("filter");
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("links");       // dangling links in a row that lead to the name
    QTest::addColumn<bool>("secondName"); // the old file has a hard link, so it is written in place

    QTest::newRow("old file") << Filter::None << 10 << true << 0 << false;
    QTest::newRow("old file, no unnamed temporary files")
        << Filter::NoUnnamedFiles << 10 << true << 0 << false;
    QTest::newRow("old file with the longest name, no unnamed temporary files")
        << Filter::NoUnnamedFiles << 255 << true << 0 << false;
    QTest::newRow("old file with a second hard link") << Filter::None << 10 << true << 0 << true;
    QTest::newRow("new file") << Filter::None << 10 << false << 0 << false;
    QTest::newRow("new file, no unnamed temporary files")
        << Filter::NoUnnamedFiles << 10 << false << 0 << false;
    QTest::newRow("new file through a dangling link") << Filter::None << 10 << false << 1 << false;
    QTest::newRow("new file through 40 dangling links, as many as the kernel follows")
        << Filter::None << 10 << false << 40 << false;
}

// The report passes the size limit: the old file stays as it was under
// every name, a new one is removed (the links that led to it stay), and no
// temporary file is left.
void TestReportFile::sizeLimitKeepsTheOldFile()
{
    QFETCH(Filter, filter);
    QFETCH(int, nameLength);
    QFETCH(bool, existing);
    QFETCH(int, links);
    QFETCH(bool, secondName);

    QVERIFY(report().size() > 512);
    const QString name = QString(nameLength - 4, QLatin1Char('r')) + QStringLiteral(".txt");
    QString path = scratchPath(name);
    if (existing)
        QVERIFY(writeFile(path, "old report\n"));
    QStringList kept = existing ? QStringList(name) : QStringList();
    // link1.txt -> link2.txt -> ... -> the name
    for (int link = links; link >= 1; --link) {
        const QString linkName = QStringLiteral("link%1.txt").arg(link);
        const QString target = link == links ? name : QStringLiteral("link%1.txt").arg(link + 1);
        QVERIFY(QFile::link(target, scratchPath(linkName)));
        kept << linkName;
    }
    if (links > 0)
        path = scratchPath(QStringLiteral("link1.txt"));
    const QString other = scratchPath(QStringLiteral("other.txt"));
    if (secondName) {
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()),
                 0);
        kept << QStringLiteral("other.txt");
    }

    Outcome outcome;
    {
        SizeLimit limit(512);
        QVERIFY(limit.isSet());
        outcome = writeOnThread(path, {filter});
    }
    if (!outcome.filtered)
        QSKIP(qPrintable(outcome.filterRefusal));
    QVERIFY(!outcome.written);
    QCOMPARE(outcome.reason, reasonFor(EFBIG));
    kept.sort();
    QCOMPARE(entriesOf(scratch->path()), kept);
    if (existing)
        QCOMPARE(readFile(path), QByteArray("old report\n"));
    if (secondName)
        QCOMPARE(readFile(other), QByteArray("old report\n"));
}

// A file with a second hard link is written in place. On a tmpfs of three
// pages, one taken by the file and one by a filler, no room can be found
// for a report of three pages: both names keep the old content.
void TestReportFile::fullDiskKeepsAFileWithTwoNames()
{
    const QString folder = scratchPath(QStringLiteral("mount"));
    QVERIFY(QDir().mkdir(folder));
    ScratchMount mount(folder, "size=12k");
    if (!mount.isMounted())
        QSKIP(qPrintable(mount.refusal()));
    const QString path = folder + QStringLiteral("/report.txt");
    const QString other = folder + QStringLiteral("/other.txt");
    QVERIFY(writeFile(path, "old report\n"));
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    QVERIFY(writeFile(folder + QStringLiteral("/filler"), QByteArray(4096, 'f')));
    const QByteArray large(3 * 4096, 'r');

    QString reason;
    QVERIFY(!zeqa::writeReportFile(path, large, reason));
    QCOMPARE(reason, reasonFor(ENOSPC));
    QCOMPARE(readFile(path), QByteArray("old report\n"));
    QCOMPARE(readFile(other), QByteArray("old report\n"));
    QCOMPARE(entriesOf(folder), (QStringList{QStringLiteral("filler"), QStringLiteral("other.txt"),
                                             QStringLiteral("report.txt")}));
}

void TestReportFile::endsAsAPlainWriteOnAFullDisk_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<int>("mebibytes");
    QTest::addColumn<QStringList>("options"); // mkfs's
    QTest::addColumn<int>("oldSize");
    QTest::addColumn<int>("reportSize");
    QTest::addColumn<qint64>("free"); // 0: not one block more goes in
    QTest::addColumn<bool>("shared"); // a copy shares the old file's blocks (reflink)
    QTest::addColumn<Left>("left");

    // The smallest images mkfs takes, sparse; made over whatever is there.
    const QStringList btrfs{"-q", "-f"};
    const QStringList xfs = btrfs;
    const QStringList ext{"-q", "-F"};
    const int mebibyte = 1 << 20;
    QTest::newRow("btrfs, 3.9 MB over 4 MiB with 1 MiB free, which the old blocks free up")
        << QByteArray("btrfs") << 110 << btrfs << 4 * mebibyte << 3900000 << qint64(mebibyte)
        << false << Left::Report;
    QTest::newRow("btrfs, 1,600 bytes over 40,000 with no room left")
        << QByteArray("btrfs") << 110 << btrfs << 40000 << 1600 << qint64(0) << false
        << Left::Report;
    QTest::newRow("btrfs, 4 MiB over 4 MiB that a copy shares, 1 MiB free: no room for either")
        << QByteArray("btrfs") << 110 << btrfs << 4 * mebibyte << 4 * mebibyte << qint64(mebibyte)
        << true << Left::Nothing;
    QTest::newRow("XFS, 3.9 MB over 4 MiB with 1.2 MB free, the reservation refused")
        << QByteArray("xfs") << 300 << xfs << 4 * mebibyte << 3900000 << qint64(1200000) << false
        << Left::Report;
    QTest::newRow("XFS, 6 MiB over 4 MiB with 1 MiB free: no room for either")
        << QByteArray("xfs") << 300 << xfs << 4 * mebibyte << 6 * mebibyte << qint64(mebibyte)
        << false << Left::OldContent;
    QTest::newRow("ext2, 60,000 bytes over 40,000 with no room left: no room for either")
        << QByteArray("ext2") << 1 << ext << 40000 << 60000 << qint64(0) << false
        << Left::OldContent;
    QTest::newRow("ext2, 30,000 bytes over 40,000 with no room left")
        << QByteArray("ext2") << 1 << ext << 40000 << 30000 << qint64(0) << false << Left::Report;
    QTest::newRow("ext4, 60,000 bytes over 40,000 with no room left: no room for either")
        << QByteArray("ext4") << 2 << ext << 40000 << 60000 << qint64(0) << false
        << Left::OldContent;
}

// A disk of the test's own, full: where the room a plain write of the name
// would find (once its truncation frees the old blocks) holds the report,
// the export writes it whole; where it does not, the export fails, and the
// file keeps its old content where the disk plainly has no room, or is
// left empty: never the report's start over the old content. The file
// systems that reserve no room for a copy on write (btrfs), refuse a
// reservation a plain write does not need (XFS), or reserve none (ext2).
void TestReportFile::endsAsAPlainWriteOnAFullDisk()
{
    QFETCH(QByteArray, type);
    QFETCH(int, mebibytes);
    QFETCH(QStringList, options);
    QFETCH(int, oldSize);
    QFETCH(int, reportSize);
    QFETCH(qint64, free);
    QFETCH(bool, shared);
    QFETCH(Left, left);

    const QString folder = scratchPath(QStringLiteral("mount"));
    QVERIFY(QDir().mkdir(folder));
    LoopMount disk(scratchPath(QStringLiteral("disk.img")), mebibytes, type.constData(), options,
                   folder);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.refusal()));
    const QString path = folder + QStringLiteral("/report.txt");
    const QByteArray old(oldSize, 'o');
    QVERIFY(writeFile(path, old));
    if (shared) {
        const QString copy = folder + QStringLiteral("/copy.txt");
        const int from = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        const int to =
            ::open(QFile::encodeName(copy).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        const bool cloned = from >= 0 && to >= 0 && ::ioctl(to, FICLONE, from) == 0;
        const int error = errno;
        ::close(from);
        ::close(to);
        if (!cloned)
            QSKIP(qPrintable(QStringLiteral("no copy can share a file's blocks here: ") +
                             reasonFor(error)));
    }
    QVERIFY(fillUp(folder + QStringLiteral("/filler"), free));
    const QStringList entries = entriesOf(folder);
    const QByteArray report(reportSize, 'r');

    QString reason;
    const bool written = zeqa::writeReportFile(path, report, reason);

    QVERIFY2(written == (left == Left::Report), qPrintable(reason));
    if (!written)
        QCOMPARE(reason, reasonFor(ENOSPC));
    const QByteArray now = readFile(path);
    QCOMPARE(now.size(), left == Left::Report       ? reportSize
                         : left == Left::OldContent ? oldSize
                                                    : 0);
    QVERIFY(now == (left == Left::Report ? report : left == Left::OldContent ? old : QByteArray()));
    QCOMPARE(entriesOf(folder), entries);
}

// Another open file of the file holds a read lease, as a file server holds
// one: the export waits until the holder lets go, as a plain open waits,
// and then writes.
void TestReportFile::waitsForALeaseToBeLetGo()
{
    const QString path = scratchPath(QStringLiteral("report.txt"));
    QVERIFY(writeFile(path, "old report\n"));
    const int holder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(holder >= 0);
    const auto closeHolder = qScopeGuard([holder] { ::close(holder); });
    // The lease's break is told by SIGIO, which would end the test.
    const auto breakSignal = std::signal(SIGIO, SIG_IGN);
    const auto restoreSignal = qScopeGuard([breakSignal] { std::signal(SIGIO, breakSignal); });
    if (::fcntl(holder, F_SETLEASE, F_RDLCK) != 0)
        QSKIP(qPrintable(QStringLiteral("no lease can be taken here: ") + reasonFor(errno)));

    Outcome outcome;
    std::atomic<bool> finished{false};
    std::thread writer([&] {
        outcome.written = zeqa::writeReportFile(path, report(), outcome.reason);
        finished = true;
    });
    // A lease being broken already reads as the one it is broken to. The
    // kernel lets the writer in by itself after lease-break-time anyway.
    while (::fcntl(holder, F_GETLEASE) == F_RDLCK)
        QTest::qSleep(1);
    const bool stillWaiting = !finished;
    QCOMPARE(::fcntl(holder, F_SETLEASE, F_UNLCK), 0);
    writer.join();

    QVERIFY(stillWaiting);
    QVERIFY2(outcome.written, qPrintable(outcome.reason));
    QCOMPARE(readFile(path), report());
}

void TestReportFile::writesAFileThatCannotSeekOrSync_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ownHostName");

    QTest::newRow("the thread's own name, which cannot seek or sync")
        << QStringLiteral("/proc/thread-self/comm") << false;
    QTest::newRow("the host name of a namespace of the thread's own, which cannot sync")
        << QStringLiteral("/proc/sys/kernel/hostname") << true;
}

// Files of /proc answer a seek with ESPIPE and fsync with EINVAL; a plain
// write() takes them, and not being synced is no failure. Written on a
// thread of its own, whose name or host name the test may change.
void TestReportFile::writesAFileThatCannotSeekOrSync()
{
    QFETCH(QString, path);
    QFETCH(bool, ownHostName);

    const QByteArray name("zeqa-written");
    QString refusal;
    Outcome outcome;
    QByteArray readBack;
    std::thread writer([&] {
        if (ownHostName && ::unshare(CLONE_NEWUTS) != 0) {
            refusal =
                QStringLiteral("no host name of its own for a thread here: ") + reasonFor(errno);
            return;
        }
        outcome.written = zeqa::writeReportFile(path, name, outcome.reason);
        readBack = readFile(path);
    });
    writer.join();
    if (!refusal.isEmpty())
        QSKIP(qPrintable(refusal));

    QVERIFY2(outcome.written, qPrintable(outcome.reason));
    QCOMPARE(readBack, name + '\n');
}

void TestReportFile::replacesWhereANewFileCanStandIn_data()
{
    QTest::addColumn<Filter>("filter");
    QTest::addColumn<bool>("flags"); // the file has no dump and no access times (chattr +d +A)
    QTest::addColumn<bool>("replaced");

    QTest::newRow("inode flags a new file can be given") << Filter::None << true << true;
    QTest::newRow("inode flags the writer may not set") << Filter::NoFlagChanges << true << false;
    QTest::newRow("an owner with no id here, as in a user namespace")
        << Filter::UnmappedOwners << false << false;
    QTest::newRow("names that cannot be swapped") << Filter::NoNameSwaps << false << true;
}

// A file is replaced only by a new file with all its properties; where one
// cannot be given, the file is written in place and keeps them, as a plain
// write keeps them.
void TestReportFile::replacesWhereANewFileCanStandIn()
{
    QFETCH(Filter, filter);
    QFETCH(bool, flags);
    QFETCH(bool, replaced);

    const QString path = scratchPath(QStringLiteral("report.txt"));
    QVERIFY(writeFile(path, "old report\n"));
    const int kept = FS_NODUMP_FL | FS_NOATIME_FL;
    if (flags && !setInodeFlags(path, inodeFlags(path) | kept))
        QSKIP(qPrintable(QStringLiteral("the scratch folder's file system takes no such flags: ") +
                         reasonFor(errno)));
    const ino_t old = statusOf(path).st_ino;

    const Outcome outcome = writeOnThread(path, {filter});
    if (!outcome.filtered)
        QSKIP(qPrintable(outcome.filterRefusal));
    QVERIFY2(outcome.written, qPrintable(outcome.reason));
    QCOMPARE(readFile(path), report());
    QCOMPARE(statusOf(path).st_ino != old, replaced);
    if (flags)
        QCOMPARE(inodeFlags(path) & kept, kept);
    QCOMPARE(entriesOf(scratch->path()), QStringList(QStringLiteral("report.txt")));
}

void TestReportFile::endsAsAPlainWriteEnds_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("foreignGroup");    // a group the writer is not in
    QTest::addColumn<bool>("capability");      // cap_net_raw=ep
    QTest::addColumn<bool>("writerMaySetIds"); // CAP_FSETID

    QTest::newRow("own set-user-id file, writer without CAP_FSETID")
        << 04755 << false << false << false;
    QTest::newRow("set-group-id with group execute, writer without CAP_FSETID")
        << 02755 << false << false << false;
    QTest::newRow("set-group-id in a group the writer is not in, without CAP_FSETID")
        << 02644 << true << false << false;
    QTest::newRow("a file capability") << 0755 << false << true << true;
    QTest::newRow("own set-user-id file, writer with CAP_FSETID")
        << 04755 << false << false << true;
}

// What the write itself takes away (the set-id bits of a writer without
// CAP_FSETID, a file capability from anyone) the export takes too, by
// writing the file in place and leaving it to the kernel: the file ends as
// a twin of it ends under a plain open and write by the same thread. Where
// that write keeps everything, the file is replaced. (CAP_FSETID of root
// in a user namespace keeps nothing: the kernel looks for it outside.)
void TestReportFile::endsAsAPlainWriteEnds()
{
    QFETCH(int, mode);
    QFETCH(bool, foreignGroup);
    QFETCH(bool, capability);
    QFETCH(bool, writerMaySetIds);

    const QString path = scratchPath(QStringLiteral("report.txt"));
    const QString twin = scratchPath(QStringLiteral("twin.txt"));
    for (const QString &file : {path, twin}) {
        const QByteArray name = QFile::encodeName(file);
        QVERIFY(writeFile(file, "old report\n"));
        if (foreignGroup && ::chown(name.constData(), uid_t(-1), 65534) != 0)
            QSKIP(qPrintable(QStringLiteral("no file can be given another group here: ") +
                             reasonFor(errno)));
        QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
        const QByteArray rawNetwork = fileCapability(CAP_NET_RAW);
        if (capability && ::setxattr(name.constData(), "security.capability",
                                     rawNetwork.constData(), size_t(rawNetwork.size()), 0) != 0)
            QSKIP(qPrintable(QStringLiteral("no file capability can be set here: ") +
                             reasonFor(errno)));
    }
    const ino_t old = statusOf(path).st_ino;
    const struct stat twinBefore = statusOf(twin);
    const QByteArray capabilityBefore = attribute(twin, "security.capability");

    QString refusal;
    Outcome outcome;
    std::thread writer([&] {
        if (!writerMaySetIds && !dropCapability(CAP_FSETID)) {
            refusal = QStringLiteral("the thread cannot give up CAP_FSETID: ") + reasonFor(errno);
            return;
        }
        if (writerMaySetIds && !hasCapability(CAP_FSETID)) {
            refusal = QStringLiteral("the test does not have CAP_FSETID");
            return;
        }
        const int plain = ::open(QFile::encodeName(twin).constData(),
                                 O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (plain < 0 || ::write(plain, report().constData(), size_t(report().size())) < 0 ||
            ::close(plain) != 0)
            refusal = QStringLiteral("the plain write failed: ") + reasonFor(errno);
        outcome.written = zeqa::writeReportFile(path, report(), outcome.reason);
    });
    writer.join();
    if (!refusal.isEmpty())
        QSKIP(qPrintable(refusal));

    QVERIFY2(outcome.written, qPrintable(outcome.reason));
    QCOMPARE(readFile(path), report());
    const struct stat after = statusOf(path);
    const struct stat plain = statusOf(twin);
    QCOMPARE(after.st_mode, plain.st_mode);
    QCOMPARE(after.st_gid, plain.st_gid);
    QCOMPARE(attribute(path, "security.capability"), attribute(twin, "security.capability"));
    const bool plainWriteKeepsAll = plain.st_mode == twinBefore.st_mode &&
                                    attribute(twin, "security.capability") == capabilityBefore;
    QCOMPARE(after.st_ino != old, plainWriteKeepsAll);
}

void TestReportFile::writesInPlaceInAnAppendOnlyFolder_data()
{
    addOlderKernels();
}

// Names may be added to an append-only folder (chattr +a), never renamed
// or removed: the file is written in place, and nothing is left there.
void TestReportFile::writesInPlaceInAnAppendOnlyFolder()
{
    QFETCH(Filter, kernel);

    const QString folder = scratchPath(QStringLiteral("folder"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/report.txt");
    QVERIFY(writeFile(path, "old report\n"));
    const ino_t old = statusOf(path).st_ino;
    const int flags = inodeFlags(folder);
    if (!setInodeFlags(folder, flags | FS_APPEND_FL))
        QSKIP(qPrintable(QStringLiteral("no folder can be made append-only here: ") +
                         reasonFor(errno)));
    // Taken back whatever happens, or the scratch folder could not go.
    const auto removable = qScopeGuard([folder, flags] { setInodeFlags(folder, flags); });

    const Outcome outcome = writeOnThread(path, {kernel});
    const QStringList left = entriesOf(folder);
    if (!outcome.filtered)
        QSKIP(qPrintable(outcome.filterRefusal));

    QVERIFY2(outcome.written, qPrintable(outcome.reason));
    QCOMPARE(readFile(path), report());
    QCOMPARE(statusOf(path).st_ino, old);
    QCOMPARE(left, QStringList(QStringLiteral("report.txt")));
}

// A folder that may be entered and written but not read: its flags cannot
// be read, so it cannot be told whether a temporary file could be removed
// from it again, and the file is written in place. Run on a thread without
// the rights that pass over a folder's permissions.
void TestReportFile::writesInPlaceInAFolderItMayNotRead()
{
    const QString folder = scratchPath(QStringLiteral("folder"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/report.txt");
    QVERIFY(writeFile(path, "old report\n"));
    const ino_t old = statusOf(path).st_ino;
    const QByteArray folderName = QFile::encodeName(folder);
    QCOMPARE(::chmod(folderName.constData(), 0300), 0);
    const auto readable = qScopeGuard([folderName] { ::chmod(folderName.constData(), 0755); });

    QString refusal;
    Outcome outcome;
    std::thread writer([&] {
        if (!dropCapability(CAP_DAC_OVERRIDE) || !dropCapability(CAP_DAC_READ_SEARCH)) {
            refusal = QStringLiteral("the thread cannot give up its rights over permissions: ") +
                      reasonFor(errno);
            return;
        }
        outcome.written = zeqa::writeReportFile(path, report(), outcome.reason);
    });
    writer.join();
    if (!refusal.isEmpty())
        QSKIP(qPrintable(refusal));

    QVERIFY2(outcome.written, qPrintable(outcome.reason));
    QCOMPARE(readFile(path), report());
    QCOMPARE(statusOf(path).st_ino, old);
    QCOMPARE(entriesOf(folder), QStringList(QStringLiteral("report.txt")));
}

// The file and its folder go before the export looks for the file's entry:
// there is none, and the report goes into the opened file, as a plain
// write puts it there.
void TestReportFile::writesAFileWhoseFolderGoesMeanwhile()
{
    const QString folder = scratchPath(QStringLiteral("folder"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/report.txt");
    QVERIFY(writeFile(path, "old report\n"));
    const int opened = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(opened >= 0);
    bool removed = false;
    const auto removeTheFolder = [&] { removed = QFile::remove(path) && QDir().rmdir(folder); };

    const Outcome outcome =
        writeOnThread(path, {Filter::StopAtLookUp}, atFirstHeldCall(removeTheFolder));
    QByteArray reportInOpened(report().size() + 1, '\0');
    const ssize_t got = ::pread(opened, reportInOpened.data(), reportInOpened.size(), 0);
    ::close(opened);
    if (!outcome.filtered)
        QSKIP(qPrintable(outcome.filterRefusal));

    QVERIFY(removed);
    QVERIFY2(outcome.written, qPrintable(outcome.reason));
    QVERIFY(got >= 0);
    reportInOpened.truncate(int(got));
    QCOMPARE(reportInOpened, report());
    QVERIFY(entriesOf(scratch->path()).isEmpty());
}

// The program's output goes to a log (appended, as a shell does with >>):
// /dev/stdout is that log, written in place, and what the program writes
// afterwards goes into the same log.
void TestReportFile::writesTheProgramsOwnOutputInPlace()
{
    const QString log = scratchPath(QStringLiteral("log"));
    QVERIFY(writeFile(log, "earlier output\n"));
    const ino_t old = statusOf(log).st_ino;
    std::fflush(stdout);
    const int output = ::dup(STDOUT_FILENO);
    QVERIFY(output >= 0);
    const auto restoreOutput = [output] {
        ::dup2(output, STDOUT_FILENO);
        ::close(output);
    };
    auto restore = qScopeGuard(restoreOutput);
    const int appending = ::open(QFile::encodeName(log).constData(), O_WRONLY | O_APPEND);
    QVERIFY(appending >= 0);
    QVERIFY(::dup2(appending, STDOUT_FILENO) >= 0);
    ::close(appending);

    QString reason;
    const bool written = zeqa::writeReportFile(QStringLiteral("/dev/stdout"), report(), reason);
    const bool afterwards = ::write(STDOUT_FILENO, "later output\n", 13) == 13;
    restore.dismiss();
    restoreOutput();

    QVERIFY2(written, qPrintable(reason));
    QVERIFY(afterwards);
    QCOMPARE(statusOf(log).st_ino, old);
    QCOMPARE(readFile(log), report() + "later output\n");
}

// A socket cannot be opened: the export fails with the open's reason, as a
// plain open does, and the socket stays.
void TestReportFile::refusesASocketAsAPlainOpenDoes()
{
    const QString path = scratchPath(QStringLiteral("socket"));
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QVERIFY(size_t(name.size()) < sizeof address.sun_path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QVERIFY(listening >= 0);
    const auto closeSocket = qScopeGuard([listening] { ::close(listening); });
    QCOMPARE(::bind(listening, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    const struct stat before = statusOf(path);

    QString reason;
    QVERIFY(!zeqa::writeReportFile(path, report(), reason));
    QCOMPARE(reason, reasonFor(ENXIO));
    const struct stat after = statusOf(path);
    QVERIFY(S_ISSOCK(after.st_mode));
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(entriesOf(scratch->path()), QStringList(QStringLiteral("socket")));
}

// A tmpfs whose inodes are all taken: no temporary file can be made, and
// the old file takes the report, as it takes a plain write.
void TestReportFile::writesInPlaceWithNoInodeLeft()
{
    const QString folder = scratchPath(QStringLiteral("mount"));
    QVERIFY(QDir().mkdir(folder));
    ScratchMount mount(folder, "size=64k,nr_inodes=3");
    if (!mount.isMounted())
        QSKIP(qPrintable(mount.refusal()));
    const QString path = folder + QStringLiteral("/report.txt");
    QVERIFY(writeFile(path, "old report\n"));
    QStringList files{QStringLiteral("report.txt")};
    for (int filler = 0; writeFile(folder + QStringLiteral("/filler%1").arg(filler), "f"); ++filler)
        files << QStringLiteral("filler%1").arg(filler);
    QCOMPARE(errno, ENOSPC);
    files.sort();
    const ino_t old = statusOf(path).st_ino;

    QString reason;
    QVERIFY2(zeqa::writeReportFile(path, report(), reason), qPrintable(reason));
    QCOMPARE(readFile(path), report());
    QCOMPARE(statusOf(path).st_ino, old);
    QCOMPARE(entriesOf(folder), files);
}

// The name is a dangling link, and another program makes the file at its
// end just after the export found nothing there: that file is the other
// program's, and a failed export leaves it alone. Held at its second open
// that may create a file; the first is the open of the name itself.
void TestReportFile::keepsAFileMadeMeanwhileAtTheLinksEnd()
{
    const QString link = scratchPath(QStringLiteral("link.txt"));
    const QString end = scratchPath(QStringLiteral("report.txt"));
    QVERIFY(QFile::link(QStringLiteral("report.txt"), link));
    bool made = false;
    const auto makeTheEnd = [&](int call) {
        if (call == 1)
            made = writeFile(end, "another program's\n");
    };

    Outcome outcome;
    {
        SizeLimit limit(512);
        QVERIFY(limit.isSet());
        outcome = writeOnThread(link, {Filter::StopAtCreate}, makeTheEnd);
    }
    if (!outcome.filtered)
        QSKIP(qPrintable(outcome.filterRefusal));
    QVERIFY(made);
    QVERIFY(!outcome.written);
    QCOMPARE(outcome.reason, reasonFor(EFBIG));
    QCOMPARE(readFile(end), QByteArray("another program's\n"));
    QCOMPARE(entriesOf(scratch->path()),
             (QStringList{QStringLiteral("link.txt"), QStringLiteral("report.txt")}));
}

// The export makes the file, and before it reserves room for the report
// another program puts a file of its own at the name. The disk is full:
// the export fails, and the file at the name, no longer the one it made,
// stays.
void TestReportFile::keepsAFileThatTakesTheMadeFilesName()
{
    const QString folder = scratchPath(QStringLiteral("mount"));
    QVERIFY(QDir().mkdir(folder));
    ScratchMount mount(folder, "size=4k");
    if (!mount.isMounted())
        QSKIP(qPrintable(mount.refusal()));
    QVERIFY(writeFile(folder + QStringLiteral("/filler"), QByteArray(4096, 'f')));
    const QString path = folder + QStringLiteral("/report.txt");
    struct stat taken {
    };
    const auto takeTheName = [&] {
        QFile::remove(path);
        if (writeFile(path, QByteArray()))
            taken = statusOf(path);
    };

    const Outcome outcome =
        writeOnThread(path, {Filter::StopAtReserve}, atFirstHeldCall(takeTheName));
    if (!outcome.filtered)
        QSKIP(qPrintable(outcome.filterRefusal));

    QVERIFY(!outcome.written);
    QCOMPARE(outcome.reason, reasonFor(ENOSPC));
    QVERIFY(taken.st_ino != 0);
    QCOMPARE(statusOf(path).st_ino, taken.st_ino);
    QCOMPARE(entriesOf(folder),
             (QStringList{QStringLiteral("filler"), QStringLiteral("report.txt")}));
}

// The name is a link of one's own in a sticky, world-writable folder, to no
// file yet. Just after the export found nothing at its end, another user
// puts a link there, to a file elsewhere: the kernel would not follow it
// (protected_symlinks), so the export, which walks the links itself to make
// the file at their end, does not either. It fails as the kernel's open
// fails, and no file is made. Held at the open that would make the end.
void TestReportFile::refusesAnotherUsersLinkMetOnTheWay()
{
    if (const QString off = protectionOff(QStringLiteral("protected_symlinks")); !off.isEmpty())
        QSKIP(qPrintable(off));
    const QString folder = scratchPath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
    const QString path = folder + QStringLiteral("/report.txt");
    const QString next = folder + QStringLiteral("/next.txt");
    QVERIFY(QFile::link(QStringLiteral("next.txt"), path));
    QVERIFY(QFile::link(QStringLiteral("../elsewhere.txt"), next));
    const QString refusal = giveToNobody(next);
    QVERIFY(QFile::remove(next));
    if (!refusal.isEmpty())
        QSKIP(qPrintable(refusal));
    bool placed = false;
    const auto placeTheLink = [&](int call) {
        if (call == 1)
            placed = QFile::link(QStringLiteral("../elsewhere.txt"), next) &&
                     giveToNobody(next).isEmpty();
    };

    const Outcome outcome = writeOnThread(path, {Filter::StopAtCreate}, placeTheLink);
    if (!outcome.filtered)
        QSKIP(qPrintable(outcome.filterRefusal));

    QVERIFY(placed);
    QVERIFY(!outcome.written);
    QCOMPARE(outcome.reason, reasonFor(EACCES));
    QCOMPARE(entriesOf(scratch->path()), QStringList(QStringLiteral("shared")));
    QCOMPARE(entriesOf(folder),
             (QStringList{QStringLiteral("next.txt"), QStringLiteral("report.txt")}));
}

// The name is taken at the rename, and the export's own new file is taken
// from the name before it can be swapped back: what came out of the swap
// is another program's, and stays, under the name it came out to.
void TestReportFile::keepsWhatTheNameSwapBroughtOut()
{
    const QString path = scratchPath(QStringLiteral("report.txt"));
    QVERIFY(writeFile(path, "old report\n"));
    const QByteArray name = QFile::encodeName(path);
    const int opened = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(opened >= 0);
    const auto takeTheName = [&](int call) {
        ::unlink(name.constData());
        if (call == 0)
            QFile::link(QStringLiteral("elsewhere.txt"), path);
    };

    const Outcome outcome = writeOnThread(path, {Filter::StopAtRename}, takeTheName);
    QByteArray reportInOpened(report().size() + 1, '\0');
    const ssize_t got = ::pread(opened, reportInOpened.data(), reportInOpened.size(), 0);
    ::close(opened);
    if (!outcome.filtered)
        QSKIP(qPrintable(outcome.filterRefusal));

    QVERIFY2(outcome.written, qPrintable(outcome.reason));
    QVERIFY(got >= 0);
    reportInOpened.truncate(int(got));
    QCOMPARE(reportInOpened, report());
    const QStringList left = entriesOf(scratch->path());
    QCOMPARE(left.size(), 1);
    QVERIFY2(left[0].startsWith(QLatin1String(".zeqa-")), qPrintable(left[0]));
    QCOMPARE(QFile::symLinkTarget(scratchPath(left[0])),
             scratchPath(QStringLiteral("elsewhere.txt")));
}

ZEQA_WINDOWLESS_TEST_MAIN(TestReportFile)

#include "tst_reportfile.moc"
