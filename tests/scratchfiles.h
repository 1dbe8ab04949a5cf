#ifndef ZEQA_TESTS_SCRATCHFILES_H
#define ZEQA_TESTS_SCRATCHFILES_H

// Reading and writing a test's own files whole, listing its folders, what
// the machine lets it do with them, and small file systems of its own.

#include "testmain.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<cannot read ") + path.toUtf8() + '>';
    return file.readAll();
}

inline bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush();
}

// What lstat tells of the path; inode 0 where there is nothing.
inline struct stat statusOf(const QString &path)
{
    struct stat status {
    };
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        status.st_ino = 0;
    return status;
}

// Everything in a folder, hidden entries too: a temporary file left behind
// may be one.
inline QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// The same to any depth, as sorted paths relative to the folder.
inline QStringList treeOf(const QString &folder)
{
    QStringList tree;
    for (QDirIterator all(folder,
                          QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
         all.hasNext();)
        tree << QDir(folder).relativeFilePath(all.next());
    tree.sort();
    return tree;
}

// What the machine lets a test do with its files, found by trying it: the
// reason it refused, or an empty string once done.

// The user and group that stand for another user: nobody's.
constexpr uid_t nobody = 65534;

// Gives the file (or the link itself) to nobody, as another user's. Refused without CAP_CHOWN,
// and to root of a user namespace in which nobody has no id.
inline QString giveToNobody(const QString &path)
{
    if (::geteuid() == nobody)
        return QStringLiteral("the test runs as nobody, so nobody's file is its own");
    if (::lchown(QFile::encodeName(path).constData(), nobody, nobody) == 0)
        return QString();
    return QStringLiteral("this machine does not let the test give a file to another user (%1)")
        .arg(QString::fromLocal8Bit(std::strerror(errno)));
}

// The calling thread's capabilities. capset changes those of this thread
// alone, so a thread of the test's own can give one up for good.
inline bool threadCapabilities(__user_cap_data_struct (&sets)[_LINUX_CAPABILITY_U32S_3])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, sets) == 0;
}

// Whether `capability` is in this thread's effective set.
inline bool hasCapability(int capability)
{
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
    return threadCapabilities(sets) &&
           (sets[capability / 32].effective >> (capability % 32) & 1) != 0;
}

// Takes `capability` from this thread's effective set; false where it
// stays.
inline bool dropCapability(int capability)
{
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
    if (!threadCapabilities(sets))
        return false;
    sets[capability / 32].effective &= ~(1u << (capability % 32));
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, sets) == 0 && !hasCapability(capability);
}

// Whether this thread may write, create and remove files whatever their
// permissions say, as root may: CAP_DAC_OVERRIDE or CAP_FOWNER in its
// effective set.
inline bool overridesPermissions()
{
    return hasCapability(CAP_DAC_OVERRIDE) || hasCapability(CAP_FOWNER);
}

// A mount of the test's own, made in the test program's own mount table
// alone (enterOwnMountTable), so that the machine's never shows it and it
// goes with the process even when a test is killed; taken down at the end
// whatever happens.
class OwnMount
{
public:
    OwnMount(const OwnMount &) = delete;
    OwnMount &operator=(const OwnMount &) = delete;
    ~OwnMount() { unmount(); }
    bool isMounted() const { return mounted; }
    // Why nothing is mounted; empty when it is.
    QString refusal() const { return whyNot; }
    void unmount()
    {
        if (mounted)
            ::umount2(target.constData(), MNT_DETACH);
        mounted = false;
    }

protected:
    OwnMount(const QString &target, const QByteArray &options)
        : target(QFile::encodeName(target)), options(options)
    {
    }
    void mountOwn(const char *task, const QByteArray &source, const char *type, unsigned long flags)
    {
        if (!mountTableRefusal().isEmpty())
            return refuse(task, mountTableRefusal());
        mounted = ::mount(source.constData(), target.constData(), type, flags,
                          options.isNull() ? nullptr : options.constData()) == 0;
        if (!mounted)
            refuse(task, QString::fromLocal8Bit(std::strerror(errno)));
    }
    void refuse(const char *task, const QString &reason)
    {
        whyNot = QStringLiteral("cannot %1: %2").arg(QLatin1String(task), reason);
    }

    const QByteArray target;
    const QByteArray options;

private:
    bool mounted = false;
    QString whyNot;
};

// A small tmpfs of the test's own, to fill up or to remount read-only once
// filled.
class ScratchMount : public OwnMount
{
public:
    // `options` as mount takes them, such as "size=8k,nr_inodes=4".
    ScratchMount(const QString &path, const char *options) : OwnMount(path, QByteArray(options))
    {
        mountOwn("mount a tmpfs", "tmpfs", "tmpfs", 0);
    }
    bool makeReadOnly()
    {
        return ::mount("tmpfs", target.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                       options.constData()) == 0;
    }
};

// A file or folder of the test's own bound over another.
class BindMount : public OwnMount
{
public:
    BindMount(const QString &source, const QString &target) : OwnMount(target, QByteArray())
    {
        mountOwn("make a bind mount", QFile::encodeName(source), nullptr, MS_BIND);
    }
};

// A file system of the test's own on a loop device. The image it is made
// on lies in the test's scratch folder, sparse, and the loop device lets it
// go by itself once the file system is unmounted (LO_FLAGS_AUTOCLEAR), as
// it is when the program's mount table goes with it: a test killed
// meanwhile leaves neither behind.
class LoopMount : public OwnMount
{
public:
    // mkfs.<type> with `options` makes the file system on `image`, of
    // `mebibytes`.
    LoopMount(const QString &image, int mebibytes, const char *type, const QStringList &options,
              const QString &target)
        : OwnMount(target, QByteArray())
    {
        make(image, mebibytes, type, options);
    }

private:
    void make(const QString &image, int mebibytes, const char *type, const QStringList &options)
    {
        const QByteArray described =
            QByteArray("make a file system (") + type + ") on a loop device";
        const char *task = described.constData();
        if (!mountTableRefusal().isEmpty())
            return refuse(task, mountTableRefusal());
        const QString tool = QStringLiteral("mkfs.") + QLatin1String(type);
        QString program = QStandardPaths::findExecutable(tool);
        if (program.isEmpty())
            program = QStandardPaths::findExecutable(
                tool, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        if (program.isEmpty())
            return refuse(task, QStringLiteral("there is no %1 here").arg(tool));
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(mebibytes) << 20))
            return refuse(task, file.errorString());
        file.close();
        QProcess make;
        make.setProcessChannelMode(QProcess::MergedChannels);
        make.start(program, QStringList(options) << image);
        if (!make.waitForFinished(60000) || make.exitStatus() != QProcess::NormalExit ||
            make.exitCode() != 0)
            return refuse(task, tool + QStringLiteral(" failed: ") +
                                    QString::fromLocal8Bit(make.readAll()).trimmed());
        QByteArray device;
        const int loop = attach(task, QFile::encodeName(image), device);
        if (loop < 0)
            return;
        mountOwn(task, device, type, 0);
        // The file system holds the device from now on, or nothing does.
        ::close(loop);
    }

    // A free loop device given the image, open; -1 once refused.
    int attach(const char *task, const QByteArray &image, QByteArray &device)
    {
        const auto refused = [this, task](const QByteArray &step) {
            refuse(task, QString::fromLocal8Bit(step) + QStringLiteral(": ") +
                             QString::fromLocal8Bit(std::strerror(errno)));
            return -1;
        };
        const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
        if (control < 0)
            return refused("/dev/loop-control");
        const int backing = ::open(image.constData(), O_RDWR | O_CLOEXEC);
        const int loop =
            backing < 0 ? refused(image) : attachFree(control, backing, device, refused);
        if (backing >= 0)
            ::close(backing);
        ::close(control);
        return loop;
    }

    // Another program may take the free device first (EBUSY): then the next.
    template <typename Refused>
    static int attachFree(int control, int backing, QByteArray &device, const Refused &refused)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const int number = ::ioctl(control, LOOP_CTL_GET_FREE);
            if (number < 0)
                return refused("LOOP_CTL_GET_FREE");
            device = "/dev/loop" + QByteArray::number(number);
            const int loop = ::open(device.constData(), O_RDWR | O_CLOEXEC);
            if (loop < 0)
                return refused(device);
            loop_config config{};
            config.fd = quint32(backing);
            config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
            if (::ioctl(loop, LOOP_CONFIGURE, &config) == 0)
                return loop;
            const int error = errno;
            ::close(loop);
            errno = error;
            if (error != EBUSY)
                break;
        }
        return refused("LOOP_CONFIGURE");
    }
};

#endif
