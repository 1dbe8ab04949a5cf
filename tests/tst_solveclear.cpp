/*
 * Runs the Solve and Clear actions on a real MainWindow and checks what its fields then show. init
 * gives each test a fresh window that is shown and active, and cleanup deletes it. Data-driven
 * cases pair a page kind with the inputs to type and the text each output should show, and
 * outputNames lists those outputs in the order the expected lists use. Most checks take a
 * screenState snapshot before and after the action, drop the page's own fields from both, and
 * compare what is left so that changes elsewhere show. A cross cursor the test pushes itself
 * checks that each action leaves the override-cursor stack as it found it.
 */
#include "mainwindow.h"
#include "windowfixture.h"

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

// Solve and Clear driven through the real window: typing into the fields,
// triggering the actions and reading back what the fields show.
class TestSolveClear : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void solveWritesEveryOutput_data();
    void solveWritesEveryOutput();
    void quadraticCaseLeavesNoEarlierText_data();
    void quadraticCaseLeavesNoEarlierText();
    void clearResetsOnlyThePageOnScreen_data();
    void clearResetsOnlyThePageOnScreen();
    void startPageChangesNothing();
    void solveSpeed_data();
    void solveSpeed();

private:
    // Looks the widget up by object name on the window under test, so it only works between init
    // and cleanup.
    bool isEnabled(const QString &name) const { return child<QWidget>(window, name)->isEnabled(); }
    // False when a page's inputs could not be typed.
    [[nodiscard]] bool fillAndSolveEveryPage();

    // The order of each list is the contract: the expected output lists in
    // solveWritesEveryOutput_data are compared index by index against it.
    static QStringList outputNames(zeqa::PageKind page);

    // Created in init and deleted in cleanup, so no state carries over from one test function or
    // data row to the next.
    MainWindow *window = nullptr;
};

// The 3x3 page: the three results, then each determinant tab's nine cells
// and its expansion, then the three quotients.
QStringList TestSolveClear::outputNames(zeqa::PageKind page)
{
    switch (page) {
    case zeqa::PageKind::Lin2x2:
        return {QStringLiteral("lin2x2_outputLineEdit_x"),
                QStringLiteral("lin2x2_outputLineEdit_y"),
                QStringLiteral("lin2x2_outputLineEdit_solution_D"),
                QStringLiteral("lin2x2_outputLineEdit_solution_x"),
                QStringLiteral("lin2x2_outputLineEdit_solution_y")};
    // 3 results, then 4 tabs of 9 cells plus one expansion each, then 3 quotients: 3 + 40 + 3 = 46
    // names. The expected 3x3 rows must have exactly that many entries.
    case zeqa::PageKind::Lin3x3: {
        QStringList names{QStringLiteral("outputLineEdit1"), QStringLiteral("outputLineEdit2"),
                          QStringLiteral("outputLineEdit3")};
        // k = 0 is the tab for D and k = 1..3 are the tabs for D1..D3, matching the comment labels
        // in the 3x3 data rows.
        for (int k = 0; k < 4; ++k) {
            for (int n = 1; n <= 9; ++n)
                names << QStringLiteral("lin3x3_outputLineEdit_D%1_%2").arg(k).arg(n);
            names << QStringLiteral("lin3x3_outputTextBrowser_D%1").arg(k);
        }
        for (int i = 1; i <= 3; ++i)
            names << QStringLiteral("lin3x3_outputLineEdit_solution_%1").arg(i);
        return names;
    }
    case zeqa::PageKind::Quadratic:
        return {QStringLiteral("qe_outputLineEdit_formula1_1"),
                QStringLiteral("qe_outputLineEdit_formula1_2"),
                QStringLiteral("qe_outputLineEdit_formula2"),
                QStringLiteral("qe_outputLineEdit_vertex"),
                QStringLiteral("qe_outputLineEdit_interval_falling"),
                QStringLiteral("qe_outputLineEdit_interval_rising"),
                QStringLiteral("qe_outputLineEdit_root1"),
                QStringLiteral("qe_outputLineEdit_root2")};
    }
    // Any other page kind yields an empty list.
    return {};
}

void TestSolveClear::init()
{
    window = new MainWindow;
    window->show();
    // The window must be exposed and active before the tests can rely on focus, since
    // clearResetsOnlyThePageOnScreen compares QApplication::focusWidget with the first input.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TestSolveClear::cleanup()
{
    delete window;
    window = nullptr;
    // A failing QCOMPARE returns from the test before it can pop its own cross cursor. Emptying
    // the stack here keeps the next test's check that no override cursor remains from failing
    // because of an earlier test.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// Every page with inputs and results of its own, so that a command that
// strays from the page on screen shows.
bool TestSolveClear::fillAndSolveEveryPage()
{
    // Each set of inputs is a problem with one solution: x + y = 2, x - y = 0 on the 2x2 page; the
    // 3x3 system solved by 2, 3, -1; and x² - 3x + 2 on the quadratic page.
    const QList<QPair<zeqa::PageKind, QStringList>> problems{
        {zeqa::PageKind::Lin2x2, {"1", "1", "2", "1", "-1", "0"}},
        {zeqa::PageKind::Lin3x3,
         {"2", "1", "-1", "8", "-3", "-1", "2", "-11", "-2", "1", "2", "-3"}},
        {zeqa::PageKind::Quadratic, {"1", "-3", "2"}}};
    for (const auto &[page, inputs] : problems) {
        openPage(window, page);
        // Returns at the first page whose inputs could not be typed, so later pages stay unsolved.
        // The callers wrap the call in QVERIFY to stop at once.
        if (!typeInputs(window, page, inputs))
            return false;
        child<QAction>(window, QStringLiteral("actionSolve"))->trigger();
    }
    return true;
}

void TestSolveClear::solveWritesEveryOutput_data()
{
    QTest::addColumn<zeqa::PageKind>("page");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("outputs");

    // Each equation's inputs are two coefficients and then the constant. The determinant is a1*b2
    // - b1*a2 = (1)*(-1) - (1)*(1) = -2. Dx = (2)*(-1) - (0)*(1) = -2 gives x = 1, and Dy = -2
    // gives y = 1.
    QTest::newRow("2x2, one solution")
        << zeqa::PageKind::Lin2x2 << QStringList{"1", "1", "2", "1", "-1", "0"}
        << QStringList{"1", "1", "(1)*(-1) - (1)*(1)", "(2)*(-1) - (0)*(1)", "(1)*(0) - (1)*(2)"};
    // 2x + 4y = 1 and x + 2y = 3 give D = 4 - 4 = 0, so both results read None even though Dx and
    // Dy are not zero.
    QTest::newRow("2x2, zero determinant")
        << zeqa::PageKind::Lin2x2 << QStringList{"2", "4", "1", "1", "2", "3"}
        << QStringList{"None", "None", "(2)*(2) - (4)*(1)", "(1)*(2) - (3)*(4)",
                       "(2)*(3) - (1)*(1)"};
    QTest::newRow("2x2, empty inputs read as 0")
        << zeqa::PageKind::Lin2x2 << QStringList{"", "", "", "", "", ""}
        << QStringList{"None", "None", "(0)*(0) - (0)*(0)", "(0)*(0) - (0)*(0)",
                       "(0)*(0) - (0)*(0)"};
    // A nan coefficient reaches the determinant, and the results show nan rather than None.
    QTest::newRow("2x2, nan determinant")
        << zeqa::PageKind::Lin2x2 << QStringList{"1", "0", "1", "nan", "1", "1"}
        << QStringList{"nan", "nan", "(1)*(1) - (0)*(nan)", "(1)*(1) - (1)*(0)",
                       "(1)*(1) - (nan)*(1)"};

    // The expansion is by the rule of Sarrus on rows 2,1,-1 / -3,-1,2 / -2,1,2. It gives
    // (2)(-1)(2) = -4, (1)(2)(-2) = -4 and (-1)(-3)(1) = 3, minus (-1)(-1)(-2) = -2, (2)(2)(1) = 4
    // and (1)(-3)(2) = -6, for a total of -1. D1 to D3 put the constants 8, -11, -3 into columns 1
    // to 3.
    QTest::newRow("3x3, one solution")
        << zeqa::PageKind::Lin3x3
        << QStringList{"2", "1", "-1", "8", "-3", "-1", "2", "-11", "-2", "1", "2", "-3"}
        << QStringList{"2", "3", "-1",
                       // D
                       "2", "1", "-1", "-3", "-1", "2", "-2", "1", "2",
                       "(-4) + (-4) + (3) - (-2) - (4) - (-6) = -1",
                       // D1
                       "8", "1", "-1", "-11", "-1", "2", "-3", "1", "2",
                       "(-16) + (-6) + (11) - (-3) - (16) - (-22) = -2",
                       // D2
                       "2", "8", "-1", "-3", "-11", "2", "-2", "-3", "2",
                       "(-44) + (-32) + (-9) - (-22) - (-12) - (-48) = -3",
                       // D3
                       "2", "1", "8", "-3", "-1", "-11", "-2", "1", "-3",
                       "(6) + (22) + (-24) - (16) - (-22) - (9) = 1", "-2 / -1 = 2", "-3 / -1 = 3",
                       "1 / -1 = -1"};
    // Four tabs, each with nine 0 cells and an all-zero expansion, to follow the three None
    // results in the start-state row.
    QStringList zeros;
    for (int i = 0; i < 4; ++i) {
        for (int n = 0; n < 9; ++n)
            zeros << QStringLiteral("0");
        zeros << QStringLiteral("(0) + (0) + (0) - (0) - (0) - (0) = 0");
    }
    QTest::newRow("3x3, the start state")
        << zeqa::PageKind::Lin3x3 << lin3x3AtStart()
        << QStringList{"None", "None", "None"} + zeros +
               QStringList{"0 / 0 = None", "0 / 0 = None", "0 / 0 = None"};
    // The second equation is twice the first, so D and every Di come out 0. The expected results
    // are R and then f(x) twice.
    QTest::newRow("3x3, two proportional equations")
        << zeqa::PageKind::Lin3x3
        << QStringList{"1", "2", "3", "4", "2", "4", "6", "8", "1", "0", "0", "1"}
        << QStringList{"R", "f(x)", "f(x)",
                       // D
                       "1", "2", "3", "2", "4", "6", "1", "0", "0",
                       "(0) + (12) + (0) - (12) - (0) - (0) = 0",
                       // D1
                       "4", "2", "3", "8", "4", "6", "1", "0", "0",
                       "(0) + (12) + (0) - (12) - (0) - (0) = 0",
                       // D2
                       "1", "4", "3", "2", "8", "6", "1", "1", "0",
                       "(0) + (24) + (6) - (24) - (6) - (0) = 0",
                       // D3
                       "1", "2", "4", "2", "4", "8", "1", "0", "1",
                       "(4) + (16) + (0) - (16) - (0) - (4) = 0", "0 / 0 = R", "0 / 0 = f(x)",
                       "0 / 0 = f(x)"};

    // The outputs are -b = 3, the discriminant expression, 2a = 2 and the vertex (-b/2a; f) =
    // (1.5; 2.25 - 4.5 + 2) = (1.5; -0.25). With a > 0 the function falls left of 1.5 and rises
    // right of it, and the roots are 2 and 1.
    QTest::newRow("quadratic, lowest vertex and two roots")
        << zeqa::PageKind::Quadratic << QStringList{"1", "-3", "2"}
        << QStringList{
               "3", "[9 - 4*1*2]", "2", "[1.5;-0.25]", "(-infinity;1.5)", "(1.5;infinity)", "2",
               "1"};
    // With a < 0 the two intervals swap: it rises up to 1 and falls after it. The term -4ac =
    // -4*(-1)*3 is shown as + 4*1*3.
    QTest::newRow("quadratic, highest vertex")
        << zeqa::PageKind::Quadratic << QStringList{"-1", "2", "3"}
        << QStringList{"-2",           "[4 + 4*1*3]",   "-2", "[1;4]",
                       "(1;infinity)", "(-infinity;1)", "-1", "3"};
    // The discriminant 0 - 16 is negative, so both roots are None while the vertex and intervals
    // are still written.
    QTest::newRow("quadratic, no real root")
        << zeqa::PageKind::Quadratic << QStringList{"-1", "0", "-4"}
        << QStringList{
               "0",   "[0 - 4*(-1)*(-4)]", "-2", "[0;-4]", "(0;infinity)", "(-infinity;0)", "None",
               "None"};
    // Only -b, 2a and the vertex are written. The other five fields are expected to be empty.
    QTest::newRow("quadratic, a is nan")
        << zeqa::PageKind::Quadratic << QStringList{"nan", "1", "1"}
        << QStringList{"-1", "", "nan", "[nan;nan]", "", "", "", ""};
}

void TestSolveClear::solveWritesEveryOutput()
{
    QFETCH(zeqa::PageKind, page);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, outputs);

    openPage(window, page);
    auto *tabs = child<QTabWidget>(window, QStringLiteral("lin3x3_outputTabWidget"));
    // Index 2 is set on the determinant tabs before Solve and checked after it, so Solve must not
    // switch tabs on any page.
    tabs->setCurrentIndex(2);
    QVERIFY(typeInputs(window, page, inputs));
    const ScreenState before = screenState(window);

    // A cursor of the test's own: Solve must show its wait cursor on top
    // while it writes the fields, and leave the override stack as it found
    // it.
    int cursorWhileWriting = -1;
    // Every expected first output is non-empty and the fresh window's outputs start empty, so
    // textChanged fires during Solve. If it never fires, the value stays -1 and the comparison
    // fails.
    const QMetaObject::Connection watch =
        connect(child<QLineEdit>(window, outputNames(page).constFirst()), &QLineEdit::textChanged,
                [&cursorWhileWriting] {
                    const QCursor *cursor = QApplication::overrideCursor();
                    cursorWhileWriting = cursor ? cursor->shape() : -1;
                });
    // The test pushes its own cursor first. Solve's wait cursor must sit on top of it while fields
    // are written, and the cross must be on top again afterwards, so Solve pops exactly what it
    // pushed.
    QApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    child<QAction>(window, QStringLiteral("actionSolve"))->trigger();
    disconnect(watch);
    QCOMPARE(cursorWhileWriting, int(Qt::WaitCursor));
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QApplication::restoreOverrideCursor();
    QVERIFY(!QApplication::overrideCursor());

    const QStringList names = outputNames(page);
    QCOMPARE(outputs.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        // Pairing each value with the field's name makes a failure report name the field, not just
        // an index.
        QCOMPARE(qMakePair(names[i], fieldText(window, names[i])), qMakePair(names[i], outputs[i]));
        QVERIFY2(isEnabled(names[i]), qPrintable(names[i]));
    }
    // Once each output field is removed from both snapshots, the rest of the window, inputs and
    // other pages included, must be exactly as it was before Solve.
    ScreenState after = screenState(window);
    for (const QString &name : names)
        after.remove(name);
    ScreenState unchanged = before;
    for (const QString &name : names)
        unchanged.remove(name);
    QCOMPARE(after, unchanged);
    QCOMPARE(tabs->currentIndex(), 2);
}

// A case that writes no text into a field must not leave the text of the
// function solved before.
void TestSolveClear::quadraticCaseLeavesNoEarlierText_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("emptied");

    QTest::newRow("a is nan") << QStringList{"nan", "1", "1"}
                              << QStringList{"qe_outputLineEdit_formula1_2",
                                             "qe_outputLineEdit_interval_falling",
                                             "qe_outputLineEdit_interval_rising",
                                             "qe_outputLineEdit_root1", "qe_outputLineEdit_root2"};
    QTest::newRow("c is nan") << QStringList{"1", "1", "nan"}
                              << QStringList{"qe_outputLineEdit_formula1_2",
                                             "qe_outputLineEdit_interval_falling",
                                             "qe_outputLineEdit_interval_rising",
                                             "qe_outputLineEdit_root1", "qe_outputLineEdit_root2"};
    QTest::newRow("a is 0: no vertex to turn at")
        << QStringList{"0", "2", "1"}
        << QStringList{"qe_outputLineEdit_interval_falling", "qe_outputLineEdit_interval_rising"};
}

void TestSolveClear::quadraticCaseLeavesNoEarlierText()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, emptied);

    openPage(window, zeqa::PageKind::Quadratic);
    QAction *solve = child<QAction>(window, QStringLiteral("actionSolve"));
    // The first Solve fills every quadratic output, so a field the second case leaves untouched
    // still holds old text and fails the check.
    QVERIFY(typeInputs(window, zeqa::PageKind::Quadratic, {"1", "-3", "2"}));
    solve->trigger();
    for (const QString &name : outputNames(zeqa::PageKind::Quadratic))
        QVERIFY2(!fieldText(window, name).isEmpty(), qPrintable(name));

    QVERIFY(typeInputs(window, zeqa::PageKind::Quadratic, inputs));
    solve->trigger();
    // A field listed in emptied must end up empty, and every other field must still hold text
    // after the second Solve.
    for (const QString &name : outputNames(zeqa::PageKind::Quadratic)) {
        QCOMPARE(qMakePair(name, fieldText(window, name).isEmpty()),
                 qMakePair(name, emptied.contains(name)));
        QVERIFY2(isEnabled(name), qPrintable(name));
    }
}

void TestSolveClear::clearResetsOnlyThePageOnScreen_data()
{
    QTest::addColumn<zeqa::PageKind>("page");
    QTest::addColumn<QString>("clearedInput");

    QTest::newRow("2x2") << zeqa::PageKind::Lin2x2 << QString();
    // Clear puts 0 into the 3x3 inputs but leaves the 2x2 and quadratic inputs empty.
    QTest::newRow("3x3") << zeqa::PageKind::Lin3x3 << QStringLiteral("0");
    QTest::newRow("quadratic") << zeqa::PageKind::Quadratic << QString();
}

void TestSolveClear::clearResetsOnlyThePageOnScreen()
{
    QFETCH(zeqa::PageKind, page);
    QFETCH(QString, clearedInput);

    // Solving every page first gives the other pages outputs that Clear must leave alone.
    QVERIFY(fillAndSolveEveryPage());
    openPage(window, page);
    // Makes the last input differ from what Clear resets it to, so an input Clear missed would
    // show.
    QVERIFY(type(window, inputNames(page).constLast(), QStringLiteral("12abc")));
    // Outputs are ordinary fields once enabled; what the user types into
    // them goes too.
    QVERIFY(type(window, outputNames(page).constFirst(), QStringLiteral("typed by hand")));
    auto *tabs = child<QTabWidget>(window, QStringLiteral("lin3x3_outputTabWidget"));
    // Tab 3 is chosen before Clear and checked after it, so Clear must keep the determinant tab on
    // screen.
    tabs->setCurrentIndex(3);
    const int linearPage =
        child<QStackedWidget>(window, QStringLiteral("linear_stackedWidget"))->currentIndex();
    const int pageIndex =
        child<QStackedWidget>(window, QStringLiteral("stackedWidget"))->currentIndex();
    ScreenState untouched = screenState(window);

    QApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    child<QAction>(window, QStringLiteral("actionClear"))->trigger();
    // Clear must not leave a cursor of its own on top of the test's cross cursor.
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QApplication::restoreOverrideCursor();
    QVERIFY(!QApplication::overrideCursor());

    for (const QString &name : inputNames(page)) {
        QCOMPARE(qMakePair(name, fieldText(window, name)), qMakePair(name, clearedInput));
        QVERIFY(isEnabled(name));
        untouched.remove(name);
    }
    for (const QString &name : outputNames(page)) {
        QCOMPARE(qMakePair(name, fieldText(window, name)), qMakePair(name, QString()));
        QVERIFY2(!isEnabled(name), qPrintable(name));
        untouched.remove(name);
    }
    // Keeps only the fields still in untouched, which drops the fields of the page on screen. It
    // then requires everything else to be the same as before Clear.
    ScreenState rest = screenState(window);
    for (auto it = rest.begin(); it != rest.end();)
        it = untouched.contains(it.key()) ? it + 1 : rest.erase(it);
    QCOMPARE(rest, untouched);

    auto *first = child<QLineEdit>(window, inputNames(page).constFirst());
    // Clear moves focus to the first input and selects all of its text.
    QCOMPARE(QApplication::focusWidget(), first);
    QCOMPARE(first->selectedText(), first->text());
    QCOMPARE(child<QStackedWidget>(window, QStringLiteral("stackedWidget"))->currentIndex(),
             pageIndex);
    QCOMPARE(child<QStackedWidget>(window, QStringLiteral("linear_stackedWidget"))->currentIndex(),
             linearPage);
    QCOMPARE(tabs->currentIndex(), 3);
    QVERIFY(child<QAction>(window, QStringLiteral("actionSolve"))->isEnabled());

    // Typing replaces the selected text at once.
    QTest::keyClicks(first, QStringLiteral("7"));
    QCOMPARE(first->text(), QStringLiteral("7"));
}

// Both actions are disabled there; a direct call must change nothing either.
void TestSolveClear::startPageChangesNothing()
{
    QVERIFY(fillAndSolveEveryPage());
    // Shows the start page, index 0 of stackedWidget, where both actions are disabled.
    child<QAction>(window, QStringLiteral("actionMenu"))->trigger();
    QCOMPARE(child<QStackedWidget>(window, QStringLiteral("stackedWidget"))->currentIndex(), 0);
    QWidget *focused = QApplication::focusWidget();
    const ScreenState before = screenState(window);

    for (const char *slot : {"solve", "clear"}) {
        QApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
        // invokeMethod calls the slot by name and bypasses the disabled action. Each call must
        // leave the cursor stack, every field, the focus and the page as they were.
        QVERIFY(QMetaObject::invokeMethod(window, slot));
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
        QApplication::restoreOverrideCursor();
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(screenState(window), before);
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(child<QStackedWidget>(window, QStringLiteral("stackedWidget"))->currentIndex(), 0);
    }
}

void TestSolveClear::solveSpeed_data()
{
    QTest::addColumn<zeqa::PageKind>("page");
    QTest::addColumn<QStringList>("inputs");

    QTest::newRow("2x2") << zeqa::PageKind::Lin2x2 << QStringList{"1", "1", "2", "1", "-1", "0"};
    QTest::newRow("3x3") << zeqa::PageKind::Lin3x3
                         << QStringList{"2", "1",   "-1", "8", "-3", "-1",
                                        "2", "-11", "-2", "1", "2",  "-3"};
    QTest::newRow("quadratic") << zeqa::PageKind::Quadratic << QStringList{"1", "-3", "2"};
}

// What a whole Solve costs, fields read and written included; a figure to
// watch, never a bound (-callgrind counts instructions, steady on a busy
// machine).
void TestSolveClear::solveSpeed()
{
    QFETCH(zeqa::PageKind, page);
    QFETCH(QStringList, inputs);

    openPage(window, page);
    // The inputs are typed once, so every benchmark iteration solves the same problem and rewrites
    // the same fields.
    QVERIFY(typeInputs(window, page, inputs));
    QAction *solve = child<QAction>(window, QStringLiteral("actionSolve"));
    QBENCHMARK
    {
        solve->trigger();
    }
}

ZEQA_TEST_MAIN(TestSolveClear)
#include "tst_solveclear.moc"
