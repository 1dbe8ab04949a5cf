/*
 * Drives a real MainWindow the way a user does: page navigation, the Return and Tab order of the
 * input fields, the style menu, and Quit. init clears the stored settings, sets the Windows style
 * and builds a fresh window for each test, and cleanup deletes it, so no test sees another's page,
 * focus or stored style. Tests that check focus call showWindow first. pageActions lists the five
 * actions that are disabled on the menu page and enabled on an equation page.
 */
#include "mainwindow.h"
#include "settingsfile.h"
#include "windowfixture.h"

#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBrowser>
#include <QtTest>

// Navigation, the Return-key chains and the style menu, driven through the
// real window the way a user drives it.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void stateAtStart();
    void navigation();
    void returnKeyChain_data();
    void returnKeyChain();
    void tabKeyOrder_data();
    void tabKeyOrder();
    void styleMenuEntries();
    void choosingStyleStoresAndAppliesIt();
    void uncheckedStyleSignalDoesNothing();
    void quitClosesTheWindow();

private:
    // Looks up a QAction by object name in the current test's window.
    QAction *action(const char *name) const { return child<QAction>(window, name); }
    QList<QAction *> pageActions() const;
    QList<QAction *> styleActions() const;
    void showWindow();

    MainWindow *window = nullptr;
};

void TestMainWindow::init()
{
    QSettings().clear();
    // A known style at start keeps a style picked in one test out of the next, and gives
    // uncheckedStyleSignalDoesNothing a fixed style to compare with.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    window = new MainWindow;
}

void TestMainWindow::cleanup()
{
    delete window;
    window = nullptr;
}

QList<QAction *> TestMainWindow::pageActions() const
{
    return {action("actionMenu"), action("actionClear"), action("actionSolve"),
            action("actionExportTXT"), action("actionExportHTML")};
}

QList<QAction *> TestMainWindow::styleActions() const
{
    return child<QMenu>(window, "menuSwitch_style")->actions();
}

void TestMainWindow::showWindow()
{
    window->show();
    // Focus checks hold only in a window that is both exposed and active, so both are awaited.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TestMainWindow::stateAtStart()
{
    QCOMPARE(child<QStackedWidget>(window, "stackedWidget")->currentIndex(), 0);
    // The linear sub-pages start on 1, the 3x3 page, matching the checked 3x3 radio button.
    QCOMPARE(child<QStackedWidget>(window, "linear_stackedWidget")->currentIndex(), 1);
    QVERIFY(child<QRadioButton>(window, "matrix3x3_radioButton")->isChecked());
    QVERIFY(!child<QRadioButton>(window, "matrix2x2_radioButton")->isChecked());

    for (QAction *a : pageActions())
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    for (const char *name : {"actionHelp", "actionAbout", "actionChange_language", "actionQuit"})
        QVERIFY2(action(name)->isEnabled(), name);

    int inputs = 0, outputs = 0;
    for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
        const QString name = edit->objectName();
        // Fields are sorted by name. Any name containing "output" counts as an output; the rest
        // are inputs, and only the 3x3 ones, named from "inputLineEdit", start with "0".
        if (name.contains(QLatin1String("output"))) {
            ++outputs;
            QVERIFY2(edit->text().isEmpty() && !edit->isEnabled(), qPrintable(name));
        } else {
            ++inputs;
            const bool is3x3 = name.startsWith(QLatin1String("inputLineEdit"));
            QCOMPARE(edit->text(), is3x3 ? QStringLiteral("0") : QString());
            QVERIFY2(edit->isEnabled(), qPrintable(name));
        }
    }
    // 21 inputs and 55 outputs in all; a field added, or renamed across the "output" rule, changes
    // these sums.
    QCOMPARE(inputs, 6 + 12 + 3);
    QCOMPARE(outputs, 5 + 3 + 36 + 3 + 8);
    const auto browsers = window->findChildren<QTextBrowser *>();
    QCOMPARE(browsers.size(), 4);
    for (QTextBrowser *browser : browsers)
        QVERIFY(browser->toPlainText().isEmpty() && !browser->isEnabled());
}

// One user's road through the pages: every step checks the page, the five
// page actions and where the focus went.
void TestMainWindow::navigation()
{
    showWindow();
    auto *pages = child<QStackedWidget>(window, "stackedWidget");
    auto *linearPages = child<QStackedWidget>(window, "linear_stackedWidget");
    // True only when all five page actions match enabled.
    auto expectActions = [this](bool enabled) {
        for (QAction *a : pageActions())
            if (a->isEnabled() != enabled)
                return false;
        return true;
    };
    // An empty field passes the selection check trivially, so the callers also compare the
    // selected text with a known non-empty value.
    auto focusedWithAllSelected = [](QLineEdit *edit) {
        return edit->hasFocus() && edit->selectedText() == edit->text();
    };

    QTest::mouseClick(child<QWidget>(window, "tbtnLinear"), Qt::LeftButton);
    QCOMPARE(pages->currentIndex(), 1);
    QCOMPARE(linearPages->currentIndex(), 1);
    QVERIFY(expectActions(true));
    QVERIFY(focusedWithAllSelected(child<QLineEdit>(window, "inputLineEdit01")));
    QCOMPARE(child<QLineEdit>(window, "inputLineEdit01")->selectedText(), QStringLiteral("0"));

    // Set before switching sub-pages, so the selection check below has real text to find.
    child<QLineEdit>(window, "lin2x2_inputLineEdit1")->setText(QStringLiteral("12"));
    QTest::mouseClick(child<QRadioButton>(window, "matrix2x2_radioButton"), Qt::LeftButton);
    QCOMPARE(linearPages->currentIndex(), 0);
    QVERIFY(!child<QRadioButton>(window, "matrix3x3_radioButton")->isChecked());
    QVERIFY(focusedWithAllSelected(child<QLineEdit>(window, "lin2x2_inputLineEdit1")));
    QCOMPARE(child<QLineEdit>(window, "lin2x2_inputLineEdit1")->selectedText(),
             QStringLiteral("12"));

    // Clicking the checked button keeps it checked and the page as it is.
    QTest::mouseClick(child<QRadioButton>(window, "matrix2x2_radioButton"), Qt::LeftButton);
    QVERIFY(child<QRadioButton>(window, "matrix2x2_radioButton")->isChecked());
    QCOMPARE(linearPages->currentIndex(), 0);

    action("actionMenu")->trigger();
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(linearPages->currentIndex(), 0);
    QVERIFY(expectActions(false));

    // The sub-page last chosen comes back.
    QTest::mouseClick(child<QWidget>(window, "tbtnLinear"), Qt::LeftButton);
    QCOMPARE(pages->currentIndex(), 1);
    QCOMPARE(linearPages->currentIndex(), 0);
    QVERIFY(focusedWithAllSelected(child<QLineEdit>(window, "lin2x2_inputLineEdit1")));

    QTest::mouseClick(child<QRadioButton>(window, "matrix3x3_radioButton"), Qt::LeftButton);
    QCOMPARE(linearPages->currentIndex(), 1);
    QVERIFY(focusedWithAllSelected(child<QLineEdit>(window, "inputLineEdit01")));

    action("actionMenu")->trigger();
    // Changed while on the menu page; opening the quadratic page must then focus the field and
    // select all of "-3".
    child<QLineEdit>(window, "qe_inputLineEdit1")->setText(QStringLiteral("-3"));
    QTest::mouseClick(child<QWidget>(window, "tbtnQuadratic"), Qt::LeftButton);
    QCOMPARE(pages->currentIndex(), 2);
    QVERIFY(expectActions(true));
    QVERIFY(focusedWithAllSelected(child<QLineEdit>(window, "qe_inputLineEdit1")));
    QCOMPARE(child<QLineEdit>(window, "qe_inputLineEdit1")->selectedText(), QStringLiteral("-3"));

    action("actionMenu")->trigger();
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(expectActions(false));
    // Leaving a page changes none of its fields.
    QCOMPARE(child<QLineEdit>(window, "qe_inputLineEdit1")->text(), QStringLiteral("-3"));
    QCOMPARE(child<QLineEdit>(window, "lin2x2_inputLineEdit1")->text(), QStringLiteral("12"));
}

void TestMainWindow::returnKeyChain_data()
{
    QTest::addColumn<zeqa::PageKind>("page");

    QTest::newRow("2 by 2") << zeqa::PageKind::Lin2x2;
    QTest::newRow("3 by 3") << zeqa::PageKind::Lin3x3;
    QTest::newRow("quadratic") << zeqa::PageKind::Quadratic;
}

// Return moves to the next field with its whole text selected; only Return
// in the last field solves, once.
void TestMainWindow::returnKeyChain()
{
    QFETCH(zeqa::PageKind, page);

    const QStringList chain = inputNames(page);
    showWindow();
    openPage(window, page);
    // Distinct non-empty texts v0, v1 and so on make "selected text equals text" prove the whole
    // field is selected.
    for (int i = 0; i < chain.size(); ++i)
        window->findChild<QLineEdit *>(chain[i])->setText(QStringLiteral("v%1").arg(i));

    // Counts the solve action's firings, which Return may only cause from the last field.
    QSignalSpy solved(action("actionSolve"), &QAction::triggered);
    auto *first = window->findChild<QLineEdit *>(chain.first());
    // Opening a page puts the focus in its first field.
    QVERIFY(first->hasFocus());
    for (int i = 0; i + 1 < chain.size(); ++i) {
        auto *field = window->findChild<QLineEdit *>(chain[i]);
        auto *next = window->findChild<QLineEdit *>(chain[i + 1]);
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY2(next->hasFocus(), qPrintable(chain[i + 1]));
        QCOMPARE(next->selectedText(), next->text());
        QCOMPARE(solved.count(), 0);
    }
    QTest::keyClick(window->findChild<QLineEdit *>(chain.last()), Qt::Key_Return);
    QCOMPARE(solved.count(), 1);
}

void TestMainWindow::tabKeyOrder_data()
{
    QTest::addColumn<zeqa::PageKind>("page");
    QTest::addColumn<QStringList>("order");

    // The 2x2 page keeps the creation order, which is not row order.
    QTest::newRow("2 by 2") << zeqa::PageKind::Lin2x2
                            << QStringList{"lin2x2_inputLineEdit1", "lin2x2_inputLineEdit5",
                                           "lin2x2_inputLineEdit6", "lin2x2_inputLineEdit3",
                                           "lin2x2_inputLineEdit2", "lin2x2_inputLineEdit4"};
    QTest::newRow("3 by 3 row by row")
        << zeqa::PageKind::Lin3x3 << inputNames(zeqa::PageKind::Lin3x3);
    QTest::newRow("quadratic") << zeqa::PageKind::Quadratic
                               << inputNames(zeqa::PageKind::Quadratic);
}

void TestMainWindow::tabKeyOrder()
{
    QFETCH(zeqa::PageKind, page);
    QFETCH(QStringList, order);

    showWindow();
    openPage(window, page);
    // Each field must hold the focus before Tab is pressed in it, so the order is checked at every
    // step.
    for (int i = 0; i + 1 < order.size(); ++i) {
        QWidget *field = window->findChild<QWidget *>(order[i]);
        QVERIFY2(field->hasFocus(), qPrintable(order[i]));
        QTest::keyClick(field, Qt::Key_Tab);
    }
    QVERIFY(window->findChild<QWidget *>(order.last())->hasFocus());
}

void TestMainWindow::styleMenuEntries()
{
    const QStringList keys = QStyleFactory::keys();
    const QList<QAction *> entries = styleActions();
    QCOMPARE(entries.size(), keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        // Entries follow QStyleFactory::keys order; each shows the key plus " Style" and carries
        // the key as its data.
        QCOMPARE(entries[i]->text(), keys[i] + QStringLiteral(" Style"));
        QCOMPARE(entries[i]->data().toString(), keys[i]);
        QVERIFY(entries[i]->isCheckable());
        // No entry is checked at start, even though a style is set.
        QVERIFY(!entries[i]->isChecked());
        QVERIFY(entries[i]->actionGroup()->isExclusive());
    }
}

void TestMainWindow::choosingStyleStoresAndAppliesIt()
{
    // A second top-level window shows the style is applied to the whole application, not only to
    // MainWindow.
    QWidget otherWindow;
    otherWindow.show();
    const QList<QAction *> entries = styleActions();
    QAction *fusion = nullptr, *motif = nullptr;
    for (QAction *a : entries) {
        // Keys are compared without case, while the applied style's objectName is checked in lower
        // case.
        if (a->data().toString().compare(QLatin1String("Fusion"), Qt::CaseInsensitive) == 0)
            fusion = a;
        if (a->data().toString().compare(QLatin1String("motif"), Qt::CaseInsensitive) == 0)
            motif = a;
    }
    QVERIFY(fusion && motif);

    fusion->trigger();
    QCOMPARE(QApplication::style()->objectName(), QStringLiteral("fusion"));
    QCOMPARE(window->style(), QApplication::style());
    QCOMPARE(otherWindow.style(), QApplication::style());
    // The stored value is the action's data, the style key.
    QCOMPARE(QSettings().value("style"), fusion->data());
    QVERIFY(fusion->isChecked());

    motif->trigger();
    QCOMPARE(QApplication::style()->objectName(), QStringLiteral("motif"));
    QCOMPARE(otherWindow.style(), QApplication::style());
    QVERIFY(motif->isChecked());
    QVERIFY(!fusion->isChecked());

    // The settings file on disk holds the last choice.
    QSettings().sync();
    QVERIFY(readSettingsFile().contains("style=" + motif->data().toString().toLatin1()));
}

void TestMainWindow::uncheckedStyleSignalDoesNothing()
{
    QStyle *before = QApplication::style();
    QAction *entry = styleActions().last();
    // Emits triggered(false) directly, as an unchecking would; the window must neither change the
    // style nor store it.
    QVERIFY(QMetaObject::invokeMethod(entry, "triggered", Q_ARG(bool, false)));
    QCOMPARE(QApplication::style(), before);
    QVERIFY(!QSettings().contains("style"));
}

void TestMainWindow::quitClosesTheWindow()
{
    showWindow();
    action("actionQuit")->trigger();
    // Quit hides the window; the test object still deletes it in cleanup.
    QVERIFY(!window->isVisible());
}

ZEQA_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
