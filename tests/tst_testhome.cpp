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

#include <unistd.h>

namespace
{

// What the test program started as a child does, and which standard
// stream it closes before anything else.
const char roleVariable[] = "ZEQA_TEST_HOME_ROLE";
const char closedStreamVariable[] = "ZEQA_TEST_HOME_CLOSED_STREAM";

// What a child says once its home is made, on one line.
struct Report {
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
int runChild()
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
            QTextStream(&report) << file << '\t' << (mount.isMounted() ? mountPoint : QString())
                                 << '\t' << mount.refusal() << Qt::endl;
        settings.setValue(QStringLiteral("written"), written);
        settings.sync();
        ::usleep(10000);
    }
}

} // namespace

// What a test program leaves on the machine when it is killed, as CTest
// kills one that runs out of time.
class TestTestHome : public QObject
{
    Q_OBJECT

private slots:
    void killedProgramLeavesNothingBehind();
    void runsWithAStandardStreamClosed_data();
    void runsWithAStandardStreamClosed();

private:
    void startChild(ChildTestProgram &child, const QString &machineTemporary,
                    const QProcessEnvironment &extra = QProcessEnvironment());
};

// The child's temporary files go where the machine's would (TMPDIR): a
// scratch folder of the test's stands in for it.
void TestTestHome::startChild(ChildTestProgram &child, const QString &machineTemporary,
                              const QProcessEnvironment &extra)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(roleVariable), QStringLiteral("program"));
    environment.insert(QStringLiteral("TMPDIR"), machineTemporary);
    environment.insert(extra);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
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
    if (fields.size() != 3)
        return Report();
    return {QFile::decodeName(fields[0]), fields[1], QString::fromLocal8Bit(fields[2])};
}

// Kills the child and checks that its sweeper removes all it left, which
// it does once the child has gone; the wait only guards against a hang.
void killAndCheckNothingIsLeft(QProcess &child, const QString &machineTemporary)
{
    child.kill();
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    for (int waited = 0; waited < 600 && !entriesOf(machineTemporary).isEmpty(); ++waited)
        QTest::qWait(100);
    QCOMPARE(entriesOf(machineTemporary), QStringList());
}

void TestTestHome::killedProgramLeavesNothingBehind()
{
    QTemporaryDir machineTemporary;
    QVERIFY(machineTemporary.isValid());
    ChildTestProgram child;
    startChild(child, machineTemporary.path());
    const Report report = readReport(child);
    QVERIFY(!report.file.isEmpty());

    QVERIFY(!entriesOf(machineTemporary.path()).isEmpty());
    // The machine's table is the first process's; the child's tmpfs is in
    // a table of its own.
    QFile machineMounts(QStringLiteral("/proc/1/mountinfo"));
    if (!report.mountPoint.isEmpty() && machineMounts.open(QIODevice::ReadOnly))
        QVERIFY2(!machineMounts.readAll().contains(report.mountPoint),
                 report.mountPoint.constData());
    killAndCheckNothingIsLeft(child, machineTemporary.path());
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
    ChildTestProgram child;
    startChild(child, machineTemporary.path(), closed);
    const Report report = readReport(child);
    QVERIFY(!report.file.isEmpty());
    QVERIFY2(report.file.startsWith(machineTemporary.path()), qPrintable(report.file));
    QCOMPARE(readFile(report.file), QByteArray("scratch\n"));
    killAndCheckNothingIsLeft(child, machineTemporary.path());
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariable(roleVariable) == QLatin1String("program"))
        return runChild();
    const TestHome home;
    QTEST_MAIN_IMPL(TestTestHome)
}

#include "tst_testhome.moc"
