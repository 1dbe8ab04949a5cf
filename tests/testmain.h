#ifndef ZEQA_TESTS_TESTMAIN_H
#define ZEQA_TESTS_TESTMAIN_H

// What every test program does first in its main, so that it runs the same
// from CTest, straight from the build folder or in a container, and leaves
// nothing of its own on the machine.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Why the test program has no mount table of its own; empty once it has.
inline QString &mountTableRefusal()
{
    static QString refusal = QStringLiteral("the test program has not made its own mount table");
    return refusal;
}

// Makes every mount of the program's table private from the top of the
// table, in a chroot whose root is a plain folder: no path inside names
// the mount that the root lies in. A chroot into `below`, a folder under
// the root, leaves the working folder above the new root, from where ".."
// leads on up to the top; the program then comes back into its chroot and
// working folder. False, with errno set, where it cannot.
inline bool makeMountsPrivateFromTheTop(const QByteArray &below)
{
    const int root = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    const int working = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    bool made = false;
    int error = 0;
    if (root >= 0 && working >= 0 && ::fchdir(root) == 0 && ::chroot(below.constData()) == 0) {
        struct stat here, up;
        while (::stat(".", &here) == 0 && ::stat("..", &up) == 0 &&
               (here.st_dev != up.st_dev || here.st_ino != up.st_ino) && ::chdir("..") == 0) {
        }
        made =
            ::chroot(".") == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        error = errno;
        if (::fchdir(root) != 0 || ::chroot(".") != 0)
            qFatal("cannot come back into the chroot: %s", std::strerror(errno));
    } else {
        error = errno;
    }
    if (working >= 0 && ::fchdir(working) != 0)
        qFatal("cannot come back to the working folder: %s", std::strerror(errno));
    ::close(root);
    ::close(working);
    errno = error;
    return made;
}

// A mount namespace of the program's own, with nothing propagating back to
// the machine's table: mounts made there are never seen outside and go
// with the process, however it ends. unshare moves the calling thread
// alone, so this runs before any thread exists. A child process the test
// starts begins in its parent's table. `below` is a folder under the root,
// for the way out of a chroot whose root is no mount point.
inline void enterOwnMountTable(const QByteArray &below)
{
    const auto refused = [](const char *step) {
        mountTableRefusal() =
            QStringLiteral("the test program has no mount table of its own (%1: %2)")
                .arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)));
    };
    if (::unshare(CLONE_NEWNS) != 0)
        return refused("unshare");
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        // "/" is no mount point.
        if (errno != EINVAL)
            return refused("making / private");
        if (!makeMountsPrivateFromTheTop(below))
            return refused("making the chroot's mounts private from outside it");
    }
    mountTableRefusal().clear();
}

// The test program's own file, as the kernel names it now. The program
// reads it before it has a mount table of its own: in a chroot the kernel
// names the file from outside the chroot after that, where no path leads,
// and QCoreApplication::applicationFilePath() is then empty.
inline QString programFileNow()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

// Gives each closed standard stream /dev/null, before the program opens
// anything: the next file, pipe or socket would take its number otherwise,
// and whatever the program or a child sends to that stream, or puts in its
// place, would land there (the sweeper's pipe, the X server's socket).
inline void openClosedStandardStreams()
{
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) >= 0 || errno != EBADF)
            continue;
        // The lowest free number, which is this stream's.
        if (::open("/dev/null", O_RDWR) != stream)
            qFatal("cannot give the closed stream %d /dev/null: %s", stream, std::strerror(errno));
    }
}

// The variable that tells a child test program which of the numbers it
// holds is its parent's end of the parent's sweeper's pipe.
constexpr char parentSweeperVariable[] = "ZEQA_TEST_PARENT_SWEEPER";

// The parent's end of its sweeper's pipe where a test program started this
// one as a ChildTestProgram; -1 otherwise. Taken out of the environment, so
// that a program this one starts in another way never takes a number it
// holds for something else for it.
inline int takeParentSweeperPipe()
{
    bool given = false;
    const int pipe = qEnvironmentVariableIntValue(parentSweeperVariable, &given);
    qunsetenv(parentSweeperVariable);
    return given && ::fcntl(pipe, F_GETFD) >= 0 ? pipe : -1;
}

// Removes `folder` once the test program has ended, however it ended,
// killed too: a process of its own waits for the end of a pipe that only
// the program holds, and the child test programs it starts, which may
// still be at work in the folder. The sweeper holds its parent's sweeper
// back in turn (`parentPipe`, -1 for none), so that the parent's sweep,
// which takes this folder too, comes after this one, never beside it.
// Forked twice and in a session of its own, so that what ends the program
// and its children (Ctrl-C in a terminal, CTest killing a test that ran
// out of time) leaves it be; forked before the program has a mount table
// of its own, so that it removes the folder as the machine sees it,
// without the program's mounts. Returns the program's end of the pipe.
inline int sweepWhenTheProgramEnds(const QString &folder, int parentPipe)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        qFatal("cannot make the sweeper's pipe: %s", std::strerror(errno));
    const pid_t child = ::fork();
    if (child < 0)
        qFatal("cannot start the sweeper: %s", std::strerror(errno));
    if (child == 0) {
        if (::fork() != 0)
            ::_exit(0);
        ::setsid();
        const int nothing = ::open("/dev/null", O_RDWR);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            ::dup2(nothing, stream);
        // Above 4 first, so that neither takes the other's number.
        const int end = ::fcntl(ends[0], F_DUPFD, 5);
        const int held = parentPipe < 0 ? -1 : ::fcntl(parentPipe, F_DUPFD, 5);
        ::dup2(end, 3);
        if (held >= 0)
            ::dup2(held, 4);
        ::closefrom(held >= 0 ? 5 : 4);
        char byte;
        while (::read(3, &byte, 1) < 0 && errno == EINTR) {
        }
        QDir(folder).removeRecursively();
        ::_exit(0);
    }
    ::close(ends[0]);
    ::waitpid(child, nullptr, 0);
    return ends[1];
}

// The test program's own settings, data, runtime and scratch folders: a
// folder made the configuration, data and runtime home and the place for
// temporary files (TMPDIR, where QTemporaryDir makes each test's scratch
// folder), removed at exit, and by a sweeper should the program be killed.
// Never the user's, nor another test program's: Qt's test mode would put
// them in one folder in the user's home, shared by every test program, and
// without a runtime folder Qt makes $TMPDIR/runtime-<user> and leaves it.
// QSettings takes its folder from the environment once, when first used,
// so this comes before anything else in main, while the program has a
// single thread (a child process makes its own); it also gives the program
// its own mount table, and a closed standard stream /dev/null.
class TestHome
{
public:
    TestHome() : folder(QDir::tempPath() + QStringLiteral("/zeqa-test-XXXXXX"))
    {
        // Making the folder keeps nothing open.
        openClosedStandardStreams();
        if (!folder.isValid())
            qFatal("cannot make a scratch folder: %s", qPrintable(folder.errorString()));
        sweeping = sweepWhenTheProgramEnds(folder.path(), takeParentSweeperPipe());
        program = programFileNow();
        enterOwnMountTable(QFile::encodeName(folder.path()));
        // Others may pass through to the scratch folders, as a test's
        // child running as nobody must, and make their own beside them.
        const QString runtime = folder.filePath(QStringLiteral("runtime"));
        const QString temporary = folder.filePath(QStringLiteral("tmp"));
        if (::chmod(QFile::encodeName(folder.path()).constData(), 0711) != 0 ||
            !QDir().mkdir(temporary) ||
            ::chmod(QFile::encodeName(temporary).constData(), 01777) != 0)
            qFatal("cannot make the scratch folder %s", qPrintable(temporary));
        // Qt wants a runtime folder that only its owner may enter.
        if (!QDir().mkdir(runtime) ||
            !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            qFatal("cannot make the runtime folder %s", qPrintable(runtime));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral("data"))));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        qputenv("TMPDIR", QFile::encodeName(temporary));
        active() = this;
    }
    ~TestHome() { active() = nullptr; }
    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

    // Whether the path lies in the home of the program's TestHome; never
    // when its main made none.
    static bool holds(const QString &path)
    {
        return active() && path.startsWith(active()->folder.path() + QLatin1Char('/'));
    }

    // The test program's own file; empty when its main made no TestHome.
    static QString programFile() { return active() ? active()->program : QString(); }
    // The program's end of its sweeper's pipe; -1 when its main made no
    // TestHome.
    static int sweeperPipe() { return active() ? active()->sweeping : -1; }

private:
    static const TestHome *&active()
    {
        static const TestHome *home = nullptr;
        return home;
    }

    QTemporaryDir folder;
    int sweeping = -1;
    QString program;
};

// Has the calling process killed once its parent has gone, and at once if
// its parent is no longer `parent`, having gone already. The kernel drops
// this when the process changes its user or rights; a child that does
// must ask again.
inline void endWithParent(pid_t parent)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        ::raise(SIGKILL);
}

// A child process that runs the test program's own file, for what a test
// must do apart from the program itself; `variables`, set in the program's
// environment, tell it what; its errors go where the program's go. It is
// killed when the test program ends,
// however that ends, and holds the program's sweeper back until it and its
// own sweeper have gone: nothing of its work comes after the sweep, nor
// beside it. Started from the main thread, as the parent the kernel
// watches is the thread that started it.
class ChildTestProgram : public QProcess
{
public:
    explicit ChildTestProgram(const QProcessEnvironment &variables)
    {
        setProgram(TestHome::programFile());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(variables);
        environment.insert(QLatin1String(parentSweeperVariable), QString::number(sweeperPipe));
        setProcessEnvironment(environment);
        setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }

protected:
    // Between fork and exec, where only such plain calls are safe.
    void setupChildProcess() override
    {
        endWithParent(parent);
        ::fcntl(sweeperPipe, F_SETFD, 0);
    }

private:
    const pid_t parent = ::getpid();
    const int sweeperPipe = TestHome::sweeperPipe();
};

// QTEST_MAIN for a suite that drives no window: in a home of its own and
// on the offscreen platform, so that it needs no display.
#define ZEQA_WINDOWLESS_TEST_MAIN(TestObject)                                                      \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        const TestHome home;                                                                       \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        QTEST_MAIN_IMPL(TestObject)                                                                \
    }

#endif
