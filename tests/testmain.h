#ifndef ZEQA_TESTS_TESTMAIN_H
#define ZEQA_TESTS_TESTMAIN_H

// What every test program does first in its main, so that it runs the same
// from CTest and straight from the build folder.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The test program's own settings and data: a scratch folder made the
// configuration and data home, removed at exit. Never the user's, nor
// another test program's: Qt's test mode would put them in one folder in
// the user's home, shared by every test program. QSettings takes its
// folder from the environment once, when first used, so this comes before
// anything else in main (a child process makes its own).
class TestHome
{
public:
    TestHome() : folder(QDir::tempPath() + QStringLiteral("/zeqa-test-XXXXXX"))
    {
        if (!folder.isValid())
            qFatal("cannot make a scratch folder: %s", qPrintable(folder.errorString()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral("data"))));
    }
    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

private:
    QTemporaryDir folder;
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
