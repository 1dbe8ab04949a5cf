/*
 * Tests the About window: its fixed form and picture, the two tab pages and their text, the credit
 * lines, fitting every interface language, and closing. Nearly every case builds its own
 * AboutWidget, and most show it on screen first. Data-driven cases run once per row: nothingCutOff
 * once per language, and the page checks once per page. The translation case installs a recording
 * translator, builds a widget to learn which texts it asks for, then feeds substitute translations
 * back and reads what a second widget shows.
 */
#include "aboutwidget.h"
#include "pictures.h"
#include "windowfixture.h"
#include "windowtexts.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QtTest>

#include <memory>

// QtTest runs these private slots in declaration order, with initTestCase before the first case.
class TestAboutWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void form();
    void pictureDrawnForTheScreen();
    void nothingCutOff_data();
    void nothingCutOff();
    void pages_data();
    void pages();
    void credits();
    void qtPageNamesTheRunningQt();
    void pagesReadOnlySelectableScrolling_data();
    void pagesReadOnlySelectableScrolling();
    void textsGoThroughTranslation();
    void closeHides();
};

namespace
{

// Built from qVersion() at run time, so the page data and qtPageNamesTheRunningQt expect whichever
// Qt the program actually loaded.
QString qtVersionLine()
{
    return QStringLiteral("This program uses Qt version %1.").arg(QLatin1String(qVersion()));
}

} // namespace

void TestAboutWidget::initTestCase()
{
    // Runs once before every case, so what it sets up holds for all of them.
    startUpAsTheProgram();
}

void TestAboutWidget::form()
{
    const auto window = std::make_unique<AboutWidget>();
    QVERIFY(showOnScreen(window.get()));
    verifyFixedWindow(window.get(), QStringLiteral("AboutWidget"), QSize(516, 380),
                      QStringLiteral("About Zeqa"));
    // The checks above record failures without returning; stopping here keeps the child lookups
    // below from running against a window of the wrong form.
    if (QTest::currentTestFailed())
        return;

    auto *picture = child<QLabel>(window.get(), "label_zeqa_icon");
    QCOMPARE(picture->geometry(), QRect(10, 10, 51, 51));
    // 48 x 48 as laid out, in the screen's pixels however dense it is.
    const QPixmap shown = picture->pixmap(Qt::ReturnByValue);
    // Dividing by the ratio gives logical size: at ratio 2 a 96 x 96 pixmap becomes 48 x 48, so
    // the check holds at any density.
    QCOMPARE((QSizeF(shown.size()) / shown.devicePixelRatio()).toSize(), QSize(48, 48));
    QVERIFY(picture->text().isEmpty());

    auto *heading = child<QLabel>(window.get(), "label_zeqa");
    QCOMPARE(heading->geometry(), QRect(70, 20, 431, 31));
    QCOMPARE(plainText(heading->text()), QStringLiteral("About Zeqa"));

    auto *tabs = child<QTabWidget>(window.get(), "tabWidget");
    QCOMPARE(tabs->geometry(), QRect(10, 70, 497, 261));
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("About"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("About Qt"));
    QCOMPARE(tabs->widget(0), child<QWidget>(window.get(), "aboutTab"));
    QCOMPARE(tabs->widget(1), child<QWidget>(window.get(), "aboutQtTab"));
    QCOMPARE(tabs->currentIndex(), 0);

    auto *close = child<QPushButton>(window.get(), "btnClose");
    QCOMPARE(close->geometry(), QRect(426, 340, 81, 31));
    QCOMPARE(close->text(), QStringLiteral("Close"));
    QCOMPARE(close->toolTip(), QStringLiteral("Close this window"));
    QVERIFY(!close->icon().isNull());
    QCOMPARE(close->iconSize(), QSize(24, 24));

    // The counts are equal only when the class adds no signals, slots or invokable methods of its
    // own to its base's.
    QCOMPARE(window->metaObject()->methodCount(), window->metaObject()->methodOffset());
}

// The picture is the program's icon as drawn for the screen, not the form's 1x
// file enlarged; tests/CMakeLists.txt runs this at several densities.
void TestAboutWidget::pictureDrawnForTheScreen()
{
    const AboutWidget window;
    verifyPictureForTheScreen(child<QLabel>(&window, "label_zeqa_icon"),
                              QStringLiteral(":/images/images/zeqa-48x48.png"));
}

void TestAboutWidget::nothingCutOff_data()
{
    // One row per interface language, each giving the "code" fetched below.
    addInterfaceLanguages();
}

// The translations are the longer texts: each language must fit the fixed
// geometry laid out for English.
void TestAboutWidget::nothingCutOff()
{
    QFETCH(QString, code);
    WindowInLanguage<AboutWidget> window(code);
    window.open(QStringLiteral("About Zeqa"));
    if (QTest::currentTestFailed())
        return;

    auto *heading = child<QLabel>(window.get(), "label_zeqa");
    const QString headingText = plainText(heading->text());
    // A size hint larger than the fixed geometry means the text would be cut; the message names
    // the heading so the failing language shows.
    QVERIFY2(heading->sizeHint().width() <= heading->width(), qPrintable(headingText));
    QVERIFY2(heading->sizeHint().height() <= heading->height(), qPrintable(headingText));
    auto *tabs = child<QTabWidget>(window.get(), "tabWidget");
    // Both tab texts go into the message, since either may be the one too long.
    QVERIFY2(tabs->tabBar()->sizeHint().width() <= tabs->width(),
             qPrintable(tabs->tabText(0) + " | " + tabs->tabText(1)));
}

void TestAboutWidget::pages_data()
{
    QTest::addColumn<QString>("browser");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("lines");

    // Columns: the browser's object name, the tab page holding it, the single heading the page
    // style must report, and whole lines that must appear.
    QTest::newRow("About") << "aboutTextBrowser"
                           << "aboutTab"
                           << "Zeqa"
                           << QStringList{"Version 4.1.1",
                                          "Zeqa is a simple application built on Qt and made to "
                                          "solve mathematical equations.",
                                          "THIS PROGRAM IS PROVIDED AS IS, WITHOUT WARRANTY OF ANY "
                                          "KIND, INCLUDING THE WARRANTIES OF DESIGN, "
                                          "MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE."};
    // Uses qtVersionLine so the row matches the Qt the test runs against.
    QTest::newRow("About Qt") << "textBrowser"
                              << "aboutQtTab"
                              << "About Qt"
                              << QStringList{qtVersionLine(),
                                             "Qt is a C++ toolkit for cross-platform application "
                                             "development.",
                                             "Qt provides single-source portability across "
                                             "Windows, Mac OS X, Linux and all major commercial "
                                             "Unix variants. Qt is also available for embedded "
                                             "devices.",
                                             "Qt is a product of The Qt Company. See "
                                             "https://www.qt.io for more information."};
}

void TestAboutWidget::pages()
{
    QFETCH(QString, browser);
    QFETCH(QString, page);
    QFETCH(QString, heading);
    QFETCH(QStringList, lines);

    const auto window = std::make_unique<AboutWidget>();
    QVERIFY(showOnScreen(window.get()));
    auto *text = child<QTextBrowser>(window.get(), browser);
    QCOMPARE(text->parentWidget(), child<QWidget>(window.get(), page));
    QCOMPARE(text->geometry(), QRect(10, 10, 471, 211));

    const PageStyle style = readPageStyle(*text->document(), 8);
    // All faults collected are listed, one per line, in a single failure.
    QVERIFY2(style.faults.isEmpty(), qPrintable(style.faults.join('\n')));
    QCOMPARE(style.headings, QStringList{heading});
    // Splitting on newlines gives one entry per block, so each expected line must be a whole
    // block, not part of one.
    const QStringList shown = text->toPlainText().split('\n');
    for (const QString &line : lines)
        QVERIFY2(shown.contains(line), qPrintable(line));
    // The second line is in italics.
    const QTextBlock second = text->document()->begin().next();
    // The first block is the heading, so the second must be the first expected line, "Version
    // 4.1.1" on the About page.
    QCOMPARE(second.text(), lines.first());
    // Only the block's first fragment is checked for italics.
    QVERIFY(second.begin().fragment().charFormat().fontItalic());
}

// The maker's and the author's lines, and nobody else's.
void TestAboutWidget::credits()
{
    const auto window = std::make_unique<AboutWidget>();
    QVERIFY(showOnScreen(window.get()));
    const QTextDocument *page = child<QTextBrowser>(window.get(), "aboutTextBrowser")->document();
    QStringList credits;
    QVector<QStringList> italic, bold;
    // Any block containing " by " counts as a credit; italic and bold lists are kept in step with
    // credits by index.
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        if (!block.text().contains(" by "))
            continue;
        credits << block.text();
        // An empty list is added even when no fragment matches, so italic[i] and bold[i] always
        // belong to credits[i].
        italic.append(QStringList());
        bold.append(QStringList());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat chars = it.fragment().charFormat();
            if (chars.fontItalic())
                italic.last() << it.fragment().text();
            // Only exactly QFont::Bold counts; other heavy weights are not recorded.
            if (chars.fontWeight() == QFont::Bold)
                bold.last() << it.fragment().text();
        }
    }
    // Comparing the whole list fails on any extra " by " line, not only a missing one.
    QCOMPARE(credits, QStringList({"Made by Tarvinel (https://www.example.org)",
                                   "Written by the Zeqa developers (zeqa@example.org)"}));
    QCOMPARE(italic[0], QStringList({"Tarvinel", "(https://www.example.org)"}));
    QCOMPARE(bold[0], QStringList());
    QCOMPARE(italic[1], QStringList({"(zeqa@example.org)"}));
    QCOMPARE(bold[1], QStringList({"the Zeqa developers"}));
}

void TestAboutWidget::qtPageNamesTheRunningQt()
{
    const auto window = std::make_unique<AboutWidget>();
    QVERIFY(showOnScreen(window.get()));
    const QString shown = child<QTextBrowser>(window.get(), "textBrowser")->toPlainText();
    QVERIFY(shown.contains(qtVersionLine()));
    QVERIFY(!shown.contains("4.1.4"));
    // An unfilled placeholder would remain if arg() were never applied to the translated text.
    QVERIFY(!shown.contains("%1"));
}

void TestAboutWidget::pagesReadOnlySelectableScrolling_data()
{
    QTest::addColumn<QString>("browser");
    QTest::addColumn<int>("tab");
    // The tab column is the index made current, so the chosen browser is the visible page.
    QTest::newRow("About") << "aboutTextBrowser" << 0;
    QTest::newRow("About Qt") << "textBrowser" << 1;
}

// Every line of a page can be scrolled into view, and the whole page selected.
void TestAboutWidget::pagesReadOnlySelectableScrolling()
{
    QFETCH(QString, browser);
    QFETCH(int, tab);

    const auto window = std::make_unique<AboutWidget>();
    QVERIFY(showOnScreen(window.get()));
    child<QTabWidget>(window.get(), "tabWidget")->setCurrentIndex(tab);
    auto *text = child<QTextBrowser>(window.get(), browser);
    // Polls the event loop until the page is shown, so the readability checks work on a visible
    // browser.
    QTRY_VERIFY(text->isVisible());

    verifyPageReadable(text);
}

// Each page is one text, and the Qt page keeps its version placeholder
// through translation.
void TestAboutWidget::textsGoThroughTranslation()
{
    RecordingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    {
        // Constructing the widget asks the translator for every text; the scope destroys it at
        // once.
        AboutWidget untranslated;
    }
    QSet<QString> contexts;
    QStringList sources, pages;
    collectAsked(translator, &contexts, &sources, &pages);
    QCOMPARE(contexts, QSet<QString>{"AboutWidget"});
    for (const char *text : {"About Zeqa", "About", "About Qt", "Close this window", "Close"})
        QVERIFY2(sources.contains(text), text);
    // The heading counts as a page here alongside the two browser texts.
    QCOMPARE(pages.size(), 3); // the heading and the two pages
    QStringList qtPages;
    for (const QString &page : pages) {
        // Markup is stripped first so the placeholder is found whatever tags surround it.
        if (plainText(page).contains("Qt version %1."))
            qtPages << page;
    }
    QCOMPARE(qtPages.size(), 1);
    QVERIFY(!qtPages.first().contains("4.1.4"));

    // Each page's source maps to "<p>T0</p>", "<p>T1</p>" or "<p>T2</p>" by index; the Qt page's
    // entry is then replaced, leaving two T-texts.
    for (int i = 0; i < pages.size(); ++i)
        translator.translations[{"AboutWidget", pages[i]}] = QStringLiteral("<p>T%1</p>").arg(i);
    // The translation keeps %1, so the widget must fill the version after translating; the compare
    // below checks it.
    translator.translations[{"AboutWidget", qtPages.first()}] = "<p>Qt %1 auf Deutsch</p>";
    translator.translations[{"AboutWidget", "About Qt"}] = QString::fromUtf8("Über Qt");

    AboutWidget translated;
    // Removed right after construction, which is when the widget already took its translated
    // texts.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(child<QTextBrowser>(&translated, "textBrowser")->toPlainText(),
             QStringLiteral("Qt %1 auf Deutsch").arg(QLatin1String(qVersion())));
    const QSet<QString> others{plainText(child<QLabel>(&translated, "label_zeqa")->text()),
                               child<QTextBrowser>(&translated, "aboutTextBrowser")->toPlainText()};
    // Two distinct texts show the heading and the About page each got their own translation.
    QCOMPARE(others.size(), 2);
    for (const QString &text : others)
        QVERIFY2(QRegularExpression("^T[0-2]$").match(text).hasMatch(), qPrintable(text));
    QCOMPARE(child<QTabWidget>(&translated, "tabWidget")->tabText(1), QString::fromUtf8("Über Qt"));
}

void TestAboutWidget::closeHides()
{
    // Made with new and watched by QPointer, which turns null if the widget deletes itself rather
    // than leaving a dangling pointer.
    QPointer<AboutWidget> window = new AboutWidget;
    QVERIFY(showOnScreen(window));
    QTest::mouseClick(child<QPushButton>(window, "btnClose"), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    // Runs any deleteLater the close queued; the pointer still being set shows Close only hid the
    // window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window);
    // Nothing else owns the window, so the case deletes it itself.
    delete window;
}

// ZEQA_TEST_MAIN makes the program's TestHome before the tests start, so settings and scratch
// files stay in the test's own home.
ZEQA_TEST_MAIN(TestAboutWidget)
#include "tst_aboutwidget.moc"
