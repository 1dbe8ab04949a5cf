#include "mainwindow.h"
#include "windowfixture.h"

#include <QAction>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The handbook, about and language windows as the main window's commands
// open them.
class TestAuxWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void commandOpensNewWindowEachTime_data();
    void commandOpensNewWindowEachTime();
    void handbookKeepsProgramRunningAfterQuit();

private:
    QAction *action(const char *name) const;
    static QList<QWidget *> visibleWindows(const char *className);

    std::unique_ptr<MainWindow> window;
};

void TestAuxWindows::init()
{
    window.reset(new MainWindow);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

// The program never deletes these windows; the suite does, so that each
// case starts with the main window alone.
void TestAuxWindows::cleanup()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("HelpWidget") || widget->inherits("AboutWidget") ||
            widget->inherits("LangChooser"))
            delete widget;
    }
    window.reset();
}

QAction *TestAuxWindows::action(const char *name) const
{
    auto *found = window->findChild<QAction *>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

QList<QWidget *> TestAuxWindows::visibleWindows(const char *className)
{
    QList<QWidget *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits(className) && widget->isVisible())
            found << widget;
    }
    return found;
}

void TestAuxWindows::commandOpensNewWindowEachTime_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("title");

    QTest::newRow("Handbook") << "actionHelp"
                              << "HelpWidget" << QSize(516, 400) << "Zeqa - Handbook";
    QTest::newRow("About") << "actionAbout"
                           << "AboutWidget" << QSize(516, 380) << "About Zeqa";
    QTest::newRow("Change language")
        << "actionChange_language"
        << "LangChooser" << QSize(310, 150) << "Zeqa - Change Language";
}

void TestAuxWindows::commandOpensNewWindowEachTime()
{
    QFETCH(QString, command);
    QFETCH(QString, className);
    QFETCH(QSize, size);
    QFETCH(QString, title);
    const QByteArray name = className.toLatin1();

    // A blocking window would hold trigger() in its own event loop; this
    // closes it and notes it.
    bool blocked = false;
    QTimer watchdog;
    connect(&watchdog, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            blocked = true;
            modal->close();
        }
    });
    watchdog.start(50);

    action(command.toLatin1())->trigger();
    action(command.toLatin1())->trigger();
    QVERIFY(!blocked);
    const QList<QWidget *> opened = visibleWindows(name);
    QCOMPARE(opened.size(), 2);
    for (QWidget *aux : opened) {
        QVERIFY(QTest::qWaitForWindowExposed(aux));
        QCOMPARE(aux->parentWidget(), nullptr);
        QCOMPARE(aux->windowModality(), Qt::NonModal);
        QCOMPARE(aux->size(), size);
        QCOMPARE(aux->minimumSize(), size);
        QCOMPARE(aux->maximumSize(), size);
        QCOMPARE(aux->windowTitle(), title);
    }
    QVERIFY(window->isVisible());
    QVERIFY(window->isEnabled());

    // Closing one hides it; the other stays.
    QPointer<QWidget> closed = opened.first();
    closed->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed);
    QVERIFY(!closed->isVisible());
    QCOMPARE(visibleWindows(name), QList<QWidget *>{opened.last()});
}

// Run in the real event loop: Quit closes the main window, and the loop
// ends only when the handbook is closed too.
void TestAuxWindows::handbookKeepsProgramRunningAfterQuit()
{
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    QWidget *handbook = nullptr;
    bool mainWindowHidden = false;
    bool stillRunningAfterQuit = false;
    int closedBeforeHandbook = -1;

    QTimer::singleShot(0, [&] {
        action("actionHelp")->trigger();
        const QList<QWidget *> handbooks = visibleWindows("HelpWidget");
        if (handbooks.size() == 1)
            handbook = handbooks.first();
        action("actionQuit")->trigger();
        mainWindowHidden = !window->isVisible();
        QTimer::singleShot(200, [&] {
            stillRunningAfterQuit = true;
            closedBeforeHandbook = lastWindowClosed.count();
            if (handbook)
                handbook->close();
        });
    });
    // Should the loop fail to end, this ends it with a code the check below
    // rejects.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });

    const int code = QApplication::exec();
    QVERIFY(handbook);
    QVERIFY(mainWindowHidden);
    QVERIFY(stillRunningAfterQuit);
    QCOMPARE(closedBeforeHandbook, 0);
    QCOMPARE(lastWindowClosed.count(), 1);
    QCOMPARE(code, 0);
}

ZEQA_TEST_MAIN(TestAuxWindows)
#include "tst_auxwindows.moc"
