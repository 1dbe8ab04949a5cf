#include "scratchfiles.h"
#include "testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <unistd.h>

namespace
{

const char childVariable[] = "ZEQA_TEST_HOME_CHILD";

// A test program as the suites are: its home, a test's scratch folder with
// a file and a tmpfs in it. It says where the tmpfs is (an empty line where
// none can be mounted) and waits to be killed.
int runChild()
{
    const TestHome home;
    QTemporaryDir scratch;
    if (!scratch.isValid() || !writeFile(scratch.filePath(QStringLiteral("file")), "scratch\n"))
        return 1;
    const QString mountPoint = scratch.filePath(QStringLiteral("mount"));
    if (!QDir().mkdir(mountPoint))
        return 1;
    ScratchMount mount(mountPoint, "size=8k");
    QTextStream(stdout) << (mount.isMounted() ? mountPoint : QString()) << Qt::endl;
    for (;;)
        ::pause();
}

} // namespace

// What a test program leaves on the machine when it is killed, as CTest
// kills one that runs out of time.
class TestTestHome : public QObject
{
    Q_OBJECT

private slots:
    void killedProgramLeavesNothingBehind();
};

// The child's temporary files go where the machine's would (TMPDIR): a
// scratch folder of this test's stands in for it.
void TestTestHome::killedProgramLeavesNothingBehind()
{
    QTemporaryDir machineTemporary;
    QVERIFY(machineTemporary.isValid());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(childVariable), QStringLiteral("1"));
    environment.insert(QStringLiteral("TMPDIR"), machineTemporary.path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    // Only against a hang: the child starts in a moment.
    QVERIFY(child.waitForReadyRead(60000));
    const QByteArray mountPoint = child.readLine().trimmed();

    QVERIFY(!entriesOf(machineTemporary.path()).isEmpty());
    // The machine's table is the first process's; the child's tmpfs is in
    // a table of its own.
    QFile machineMounts(QStringLiteral("/proc/1/mountinfo"));
    if (!mountPoint.isEmpty() && machineMounts.open(QIODevice::ReadOnly))
        QVERIFY2(!machineMounts.readAll().contains(mountPoint), mountPoint.constData());
    child.kill();
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    // Its sweeper removes the rest once it has gone; the wait only guards
    // against a hang.
    for (int waited = 0; waited < 600 && !entriesOf(machineTemporary.path()).isEmpty(); ++waited)
        QTest::qWait(100);
    QCOMPARE(entriesOf(machineTemporary.path()), QStringList());
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(childVariable))
        return runChild();
    const TestHome home;
    QTEST_MAIN_IMPL(TestTestHome)
}

#include "tst_testhome.moc"
