#ifndef ZEQA_TESTS_WINDOWFIXTURE_H
#define ZEQA_TESTS_WINDOWFIXTURE_H

// What the window tests share: their main, finding a window's children,
// the pages' inputs typed as a user types them, the fields read back, and
// the report the export should write for a page.

#include "equations.h"
#include "reports.h"
#include "settings.h"
#include "startup.h"
#include "testmain.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QPair>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextStream>
#include <QtTest>

// QTEST_MAIN in a home of the test program's own, with the program's names
// on the application, so that a default QSettings is the program's store in
// the tests too, and the process prepared as the program's is (QTEST_MAIN's
// fonts at 96 dpi would fit texts on a denser screen where the program's
// own do not).
#define ZEQA_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        const TestHome home;                                                                       \
        prepareProcess();                                                                          \
        QApplication app(argc, argv);                                                              \
        zeqa::settings::nameApplication();                                                         \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// The style of every window for as long as this lives; the style before it
// comes back even when a check fails, so that later cases run in it.
class StyleInUse
{
public:
    explicit StyleInUse(const QString &name) : previous(QApplication::style()->objectName())
    {
        applyStyle(name);
    }
    ~StyleInUse() { applyStyle(previous); }
    StyleInUse(const StyleInUse &) = delete;
    StyleInUse &operator=(const StyleInUse &) = delete;

private:
    QString previous;
};

// A form that lost a child can be checked no further: a missing one ends
// the test program with its name.
template <typename T = QObject> T *child(const QObject *window, const QString &name)
{
    T *object = window->findChild<T *>(name);
    if (!object)
        qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return object;
}

// Shows a window and waits until the window system has it on screen.
[[nodiscard]] inline bool showOnScreen(QWidget *window)
{
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

// The page's input fields, in reading order.
inline QStringList inputNames(zeqa::PageKind page)
{
    QStringList names;
    switch (page) {
    case zeqa::PageKind::Lin2x2:
        for (int i = 1; i <= 6; ++i)
            names << QStringLiteral("lin2x2_inputLineEdit%1").arg(i);
        break;
    case zeqa::PageKind::Lin3x3:
        for (int i = 1; i <= 12; ++i)
            names << QStringLiteral("inputLineEdit%1").arg(i, 2, 10, QLatin1Char('0'));
        break;
    case zeqa::PageKind::Quadratic:
        for (int i = 1; i <= 3; ++i)
            names << QStringLiteral("qe_inputLineEdit%1").arg(i);
        break;
    }
    return names;
}

// The 3x3 inputs as the window starts.
inline QStringList lin3x3AtStart()
{
    return {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
}

// Opens the page from whatever page is on screen, the way a user gets
// there: Menu, the start page's button, the sub-page's radio button.
inline void openPage(QWidget *window, zeqa::PageKind page)
{
    child<QAction>(window, QStringLiteral("actionMenu"))->trigger();
    if (page == zeqa::PageKind::Quadratic) {
        QTest::mouseClick(child<QWidget>(window, QStringLiteral("tbtnQuadratic")), Qt::LeftButton);
        return;
    }
    QTest::mouseClick(child<QWidget>(window, QStringLiteral("tbtnLinear")), Qt::LeftButton);
    child<QRadioButton>(window, page == zeqa::PageKind::Lin2x2
                                    ? QStringLiteral("matrix2x2_radioButton")
                                    : QStringLiteral("matrix3x3_radioButton"))
        ->click();
}

// Replaces the field's text by typing, as a user does. False, with a
// warning, when the field then shows another text: the caller checks it
// (QVERIFY), so that its test stops there.
[[nodiscard]] inline bool type(QWidget *window, const QString &name, const QString &text)
{
    auto *edit = child<QLineEdit>(window, name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    if (edit->text() == text)
        return true;
    qWarning("%s shows \"%s\" after typing \"%s\"", qPrintable(name), qPrintable(edit->text()),
             qPrintable(text));
    return false;
}

// Types the texts into the page's inputs in reading order; false, with a
// warning, when there is not one text for each input or a field shows
// another text.
[[nodiscard]] inline bool typeInputs(QWidget *window, zeqa::PageKind page, const QStringList &texts)
{
    const QStringList names = inputNames(page);
    if (texts.size() != names.size()) {
        qWarning("%d texts for the %d inputs of the page", int(texts.size()), int(names.size()));
        return false;
    }
    for (int i = 0; i < names.size(); ++i) {
        if (!type(window, names[i], texts[i]))
            return false;
    }
    return true;
}

// The text of a line edit, or the plain text of a text browser.
inline QString fieldText(const QWidget *window, const QString &name)
{
    if (auto *browser = window->findChild<QTextBrowser *>(name))
        return browser->toPlainText();
    return child<QLineEdit>(window, name)->text();
}

// Text and enabled state of every named field, with the current page of
// each stack, the current tab and the actions: all that a command could
// change on screen.
using ScreenState = QMap<QString, QPair<QString, bool>>;

inline ScreenState screenState(const QWidget *window)
{
    ScreenState state;
    for (const QLineEdit *edit : window->findChildren<QLineEdit *>())
        if (!edit->objectName().isEmpty())
            state.insert(edit->objectName(), {edit->text(), edit->isEnabled()});
    for (const QTextBrowser *browser : window->findChildren<QTextBrowser *>())
        state.insert(browser->objectName(), {browser->toPlainText(), browser->isEnabled()});
    for (const QStackedWidget *stack : window->findChildren<QStackedWidget *>())
        state.insert(stack->objectName(), {QString::number(stack->currentIndex()), true});
    for (const QTabWidget *tabs : window->findChildren<QTabWidget *>())
        state.insert(tabs->objectName(), {QString::number(tabs->currentIndex()), true});
    for (const QAction *action : window->findChildren<QAction *>())
        if (!action->objectName().isEmpty())
            state.insert(action->objectName(), {action->text(), action->isEnabled()});
    return state;
}

// The report the core writes for these inputs of the page.
inline QByteArray expectedReport(zeqa::ReportFormat format, zeqa::PageKind page,
                                 const QStringList &inputs)
{
    return zeqa::composeReport(format, page, inputs);
}

#endif
