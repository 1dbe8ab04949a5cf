#include "scratchfiles.h"
#include "testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace
{

// What the test program started as a child does, which standard stream
// it closes before anything else, and the chroot it runs in.
const char roleVariable[] = "ZEQA_TEST_HOME_ROLE";
const char closedStreamVariable[] = "ZEQA_TEST_HOME_CLOSED_STREAM";
const char chrootVariable[] = "ZEQA_TEST_HOME_CHROOT";

// What a child test program says once its home is made, on one line.
struct Report {
    qint64 pid = 0;        // the process that made the home
    QString file;          // a file in a test's scratch folder
    QByteArray mountPoint; // a tmpfs in that folder; empty where none can be mounted
    QString refusal;       // why none could be mounted
};

// Its standard output, which goes on once the stream named in the
// environment is closed.
int reportStream()
{
    const int report = ::dup(STDOUT_FILENO);
    bool named = false;
    const int closed = qEnvironmentVariableIntValue(closedStreamVariable, &named);
    if (report < 0 || (named && ::close(closed) != 0))
        ::_exit(1);
    return report;
}

// A test program as the suites are: its home, a test's scratch folder with
// a file and a tmpfs in it, its settings written every few milliseconds,
// as a test does in the middle of its work, until it is killed. It says
// where the file and the tmpfs are once it has written them ten times, by
// when a sweeper that had gone wrong would have removed the home.
int runProgram()
{
    QFile report;
    if (!report.open(reportStream(), QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        return 1;
    const TestHome home;
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("file"));
    if (!scratch.isValid() || !writeFile(file, "scratch\n"))
        return 1;
    const QString mountPoint = scratch.filePath(QStringLiteral("mount"));
    if (!QDir().mkdir(mountPoint))
        return 1;
    ScratchMount mount(mountPoint, "size=8k");
    QSettings settings(QStringLiteral("zeqa-test"), QStringLiteral("child"));
    for (int written = 0;; ++written) {
        if (written == 10)
            QTextStream(&report) << ::getpid() << '\t' << file << '\t'
                                 << (mount.isMounted() ? mountPoint : QString()) << '\t'
                                 << mount.refusal() << Qt::endl;
        settings.setValue(QStringLiteral("written"), written);
        settings.sync();
        ::usleep(10000);
    }
}

// What a child test program in `role` is told, its temporary files going
// where the machine's would (TMPDIR).
QProcessEnvironment childVariables(const char *role, const QString &machineTemporary,
                                   const QProcessEnvironment &extra = QProcessEnvironment())
{
    QProcessEnvironment variables = extra;
    variables.insert(QLatin1String(roleVariable), QLatin1String(role));
    variables.insert(QStringLiteral("TMPDIR"), machineTemporary);
    return variables;
}

// A test program that starts a child test program of its own, as the
// export's tests do, passes on what the child says, and waits to be
// killed.
int runParent(int argc, char *argv[])
{
    const TestHome home;
    QCoreApplication app(argc, argv);
    ChildTestProgram child(childVariables("program", QDir::tempPath()));
    child.start();
    // Only against a hang: the child starts in a moment.
    if (!child.waitForReadyRead(60000))
        return 1;
    QTextStream(stdout) << child.readLine() << Qt::flush;
    for (;;)
        ::pause();
}

// What the child said; a report with no file when it said nothing.
Report readReport(QProcess &child)
{
    // Only against a hang: the child starts in a moment.
    if (!child.waitForReadyRead(60000))
        return Report();
    QByteArray line = child.readLine();
    if (line.endsWith('\n'))
        line.chop(1);
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() != 4)
        return Report();
    return {fields[0].toLongLong(), QFile::decodeName(fields[1]), fields[2],
            QString::fromLocal8Bit(fields[3])};
}

// Whether the process is there and not yet ended.
bool running(qint64 pid)
{
    const QByteArray status = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const int end = status.lastIndexOf(')');
    return end > 0 && status.mid(end + 2, 1) != "Z";
}

// Kills the child and checks that the process that made the home it told
// of goes too, and that the sweepers remove all they left, which they do
// once those have gone; the wait only guards against a hang.
void killAndCheckNothingIsLeft(QProcess &child, const Report &report,
                               const QString &machineTemporary)
{
    child.kill();
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    for (int waited = 0;
         waited < 600 && (running(report.pid) || !entriesOf(machineTemporary).isEmpty()); ++waited)
        QTest::qWait(100);
    QVERIFY(!running(report.pid));
    QCOMPARE(entriesOf(machineTemporary), QStringList());
}

// Runs the program again in the chroot the environment names, as a
// package build runs its tests there: by the same name, which leads to the
// same file inside. Where it cannot, it says why as a report with no file.
int runInChroot(char *argv[])
{
    const QByteArray root = qgetenv(chrootVariable);
    const QByteArray program = QFile::encodeName(programFileNow());
    ::unsetenv(chrootVariable);
    if (::chroot(root.constData()) == 0 && ::chdir("/") == 0)
        ::execv(program.constData(), argv);
    QTextStream(stdout) << "0\t\t\tthis machine does not let the test run a program in a chroot ("
                        << std::strerror(errno) << ')' << Qt::endl;
    return 1;
}

// A system folder bound with all that is mounted beneath it.
class TreeBind : public OwnMount
{
public:
    TreeBind(const QString &source, const QString &target) : OwnMount(target, QByteArray())
    {
        mountOwn("bind the system's folders", QFile::encodeName(source), nullptr, MS_BIND | MS_REC);
    }
};

// The system as a package build's chroot shows it, made in `folder`: its
// root a bind of the system's root, or a plain folder that the system's
// top folders are bound into, as where the chroot's files are a copy. Its
// mounts are shared, as binds of the machine's mounts are with those, so
// that a mount made in the chroot shows in this program's table unless it
// was made in a private table of its own. Made in this program's own
// table, it goes with the process.
class SystemChroot
{
public:
    SystemChroot(const QString &folder, bool rootIsAMount)
        : top(folder, "size=64k"), root(folder + QStringLiteral("/root"))
    {
        if (!top.isMounted() || !QDir().mkdir(root)) {
            whyNot = top.refusal();
            return;
        }
        if (rootIsAMount) {
            bind(QStringLiteral("/"), root);
        } else {
            for (const QFileInfo &entry : QDir(QStringLiteral("/"))
                                              .entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                             QDir::System | QDir::NoDotAndDotDot)) {
                const QString inside = root + QLatin1Char('/') + entry.fileName();
                if (entry.isSymLink())
                    QFile::link(entry.symLinkTarget(), inside);
                else if (entry.isDir() && QDir().mkdir(inside))
                    bind(entry.filePath(), inside);
            }
        }
        if (whyNot.isEmpty() && ::mount(nullptr, QFile::encodeName(folder).constData(), nullptr,
                                        MS_REC | MS_SHARED, nullptr) != 0)
            whyNot = QStringLiteral("cannot share the chroot's mounts: %1")
                         .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }

    // Where nothing could be made, why; empty otherwise.
    QString refusal() const { return whyNot; }

    ScratchMount top;
    const QString root;

private:
    void bind(const QString &source, const QString &target)
    {
        binds.push_back(std::make_unique<TreeBind>(source, target));
        if (!binds.back()->isMounted() && whyNot.isEmpty())
            whyNot = binds.back()->refusal();
    }

    std::vector<std::unique_ptr<TreeBind>> binds;
    QString whyNot;
};

} // namespace

// What a test program leaves on the machine when it is killed, as CTest
// kills one that runs out of time.
class TestTestHome : public QObject
{
    Q_OBJECT

private slots:
    void killedProgramLeavesNothingBehind();
    void killedProgramTakesItsChildAlong();
    void runsWithAStandardStreamClosed_data();
    void runsWithAStandardStreamClosed();
    void runsInAChrootOfTheSystem_data();
    void runsInAChrootOfTheSystem();
};

void TestTestHome::killedProgramLeavesNothingBehind()
{
    QTemporaryDir machineTemporary;
    QVERIFY(machineTemporary.isValid());
    ChildTestProgram child(childVariables("program", machineTemporary.path()));
    child.start();
    const Report report = readReport(child);
    QVERIFY(!report.file.isEmpty());

    QVERIFY(!entriesOf(machineTemporary.path()).isEmpty());
    // The machine's table is the first process's; the child's tmpfs is in
    // a table of its own.
    QFile machineMounts(QStringLiteral("/proc/1/mountinfo"));
    if (!report.mountPoint.isEmpty() && machineMounts.open(QIODevice::ReadOnly))
        QVERIFY2(!machineMounts.readAll().contains(report.mountPoint),
                 report.mountPoint.constData());
    killAndCheckNothingIsLeft(child, report, machineTemporary.path());
}

// Killed while a child test program of its own is at work: the child goes
// too, before it could make again in the home what the sweeper removed.
void TestTestHome::killedProgramTakesItsChildAlong()
{
    QTemporaryDir machineTemporary;
    QVERIFY(machineTemporary.isValid());
    ChildTestProgram child(childVariables("parent", machineTemporary.path()));
    child.start();
    const Report report = readReport(child);
    QVERIFY(!report.file.isEmpty());
    QVERIFY(report.pid != child.processId());
    // Where it outlives its parent, so that a failure leaves no process.
    const auto orphan = qScopeGuard([&report] {
        if (running(report.pid))
            ::kill(pid_t(report.pid), SIGKILL);
    });
    killAndCheckNothingIsLeft(child, report, machineTemporary.path());
}

void TestTestHome::runsWithAStandardStreamClosed_data()
{
    QTest::addColumn<int>("stream");

    QTest::newRow("standard input") << STDIN_FILENO;
    QTest::newRow("standard output") << STDOUT_FILENO;
    QTest::newRow("standard error") << STDERR_FILENO;
}

// Started with a standard stream closed, as by `<&-` in a shell: the
// program's home stays until it ends, then goes.
void TestTestHome::runsWithAStandardStreamClosed()
{
    QFETCH(int, stream);

    QTemporaryDir machineTemporary;
    QVERIFY(machineTemporary.isValid());
    QProcessEnvironment closed;
    closed.insert(QLatin1String(closedStreamVariable), QString::number(stream));
    ChildTestProgram child(childVariables("program", machineTemporary.path(), closed));
    child.start();
    const Report report = readReport(child);
    QVERIFY(!report.file.isEmpty());
    QVERIFY2(report.file.startsWith(machineTemporary.path()), qPrintable(report.file));
    QCOMPARE(readFile(report.file), QByteArray("scratch\n"));
    killAndCheckNothingIsLeft(child, report, machineTemporary.path());
}

void TestTestHome::runsInAChrootOfTheSystem_data()
{
    QTest::addColumn<bool>("rootIsAMount");

    QTest::newRow("root a bind of the system's") << true;
    QTest::newRow("root a folder the system's folders are bound into") << false;
}

// In a chroot of the system, as a package build runs the tests: a test
// program there starts a child of its own, which mounts a tmpfs in a table
// of its own; neither this program's table, where the chroot's mounts are
// shared, nor the machine's shows it.
void TestTestHome::runsInAChrootOfTheSystem()
{
    QFETCH(bool, rootIsAMount);

    QTemporaryDir machineTemporary;
    QTemporaryDir chrootFolder;
    QVERIFY(machineTemporary.isValid() && chrootFolder.isValid());
    const SystemChroot chroot(chrootFolder.path(), rootIsAMount);
    if (!chroot.refusal().isEmpty())
        QSKIP(qPrintable(chroot.refusal()));
    // The same name leads to the same folder inside.
    QProcessEnvironment inChroot;
    inChroot.insert(QLatin1String(chrootVariable), chroot.root);
    ChildTestProgram child(childVariables("parent", machineTemporary.path(), inChroot));
    child.start();
    const Report report = readReport(child);
    if (report.file.isEmpty() && !report.refusal.isEmpty())
        QSKIP(qPrintable(report.refusal));
    QVERIFY(!report.file.isEmpty());
    QVERIFY2(!report.mountPoint.isEmpty(), qPrintable(report.refusal));
    for (const QString &table :
         {QStringLiteral("/proc/self/mountinfo"), QStringLiteral("/proc/1/mountinfo")})
        QVERIFY2(!readFile(table).contains(report.mountPoint), qPrintable(table));
    killAndCheckNothingIsLeft(child, report, machineTemporary.path());
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(chrootVariable))
        return runInChroot(argv);
    const QString role = qEnvironmentVariable(roleVariable);
    if (role == QLatin1String("program"))
        return runProgram();
    if (role == QLatin1String("parent"))
        return runParent(argc, argv);
    const TestHome home;
    QTEST_MAIN_IMPL(TestTestHome)
}

#include "tst_testhome.moc"
