/*
 * Qt Test cases for the handbook window: its fixed form and tab layout, the text and style of each
 * help page, translations that fit and replace pages whole, browsers that stay left to right, and
 * a Close button that hides the window without deleting it. Each data function fills rows that its
 * test function of the same name reads by column name. The two page tests share the columns set up
 * by addPageColumns. initTestCase runs once before every case, and browsersStayLeftToRight puts
 * the global layout direction back so the cases after it are not affected.
 */
#include "helpwidget.h"
#include "pictures.h"
#include "startup.h"
#include "windowfixture.h"
#include "windowtexts.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QtTest>

#include <memory>

class TestHelpWidget : public QObject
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
    void pagesReadOnlySelectableScrolling_data();
    void pagesReadOnlySelectableScrolling();
    void exportingSubheading();
    void quadraticFormulaStaysWhole_data();
    void quadraticFormulaStaysWhole();
    void browsersStayLeftToRight();
    void textsGoThroughTranslation();
    void closeHides();

private:
    // Declares the three columns that pages_data and pagesReadOnlySelectableScrolling_data share,
    // so both tests fetch browser, page and tab under the same names.
    static void addPageColumns();
};

namespace
{

// Returns the titles in tab index order, so tests can compare them as an ordered list; a tab
// widget with no tabs gives an empty list.
QStringList tabTitles(const QTabWidget *tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

} // namespace

void TestHelpWidget::initTestCase()
{
    // Runs once before any case, so every case starts from the same application set-up.
    startUpAsTheProgram();
}

void TestHelpWidget::form()
{
    const auto window = std::make_unique<HelpWidget>();
    QVERIFY(showOnScreen(window.get()));
    verifyFixedWindow(window.get(), QStringLiteral("HelpWidget"), QSize(516, 400),
                      QStringLiteral("Zeqa - Handbook"));
    // A QVERIFY inside a helper returns only from that helper, so this check is what stops the
    // case before the child lookups below run on a window that failed its form checks.
    if (QTest::currentTestFailed())
        return;

    auto *picture = child<QLabel>(window.get(), "label_zeqa_icon");
    QCOMPARE(picture->geometry(), QRect(10, 10, 41, 41));
    // The icon label must carry an image and no text.
    QVERIFY(!picture->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(picture->text().isEmpty());

    auto *heading = child<QLabel>(window.get(), "label_zeqa");
    QCOMPARE(heading->geometry(), QRect(60, 20, 461, 31));
    QCOMPARE(plainText(heading->text()), QStringLiteral("Zeqa - Handbook"));

    auto *close = child<QPushButton>(window.get(), "btnClose");
    QCOMPARE(close->geometry(), QRect(426, 359, 81, 31));
    QCOMPARE(close->text(), QStringLiteral("Close"));
    QCOMPARE(close->toolTip(), QStringLiteral("Close this window"));
    QVERIFY(!close->icon().isNull());
    QCOMPARE(close->iconSize(), QSize(24, 24));

    auto *tabs = child<QTabWidget>(window.get(), "tabWidget");
    QCOMPARE(tabs->geometry(), QRect(10, 60, 497, 291));
    QCOMPARE(tabTitles(tabs),
             QStringList({"Zeqa menu", "Linear equations", "Quadratic equations", "Exporting"}));
    // The window opens on the menu page, and the inner linear tabs open on the 2 by 2 page.
    QCOMPARE(tabs->currentWidget(), child<QWidget>(window.get(), "mainTab"));
    auto *linearTabs = child<QTabWidget>(window.get(), "linearTabWidget");
    // The inner tab widget sits directly on the outer linear page.
    QCOMPARE(linearTabs->parentWidget()->objectName(), QStringLiteral("linearTab"));
    QCOMPARE(linearTabs->geometry(), QRect(0, 0, 491, 264));
    QCOMPARE(tabTitles(linearTabs), QStringList({"2 by 2 matrix", "3 by 3 matrix"}));
    QCOMPARE(linearTabs->currentWidget(), child<QWidget>(window.get(), "lin2x2Tab"));

    // Equal counts mean HelpWidget adds no signals, slots or invokable methods of its own to those
    // it inherits.
    QCOMPARE(window->metaObject()->methodCount(), window->metaObject()->methodOffset());
}

// The picture is the handbook's icon as drawn for the screen, not the form's 1x
// file enlarged; tests/CMakeLists.txt runs this at several densities.
void TestHelpWidget::pictureDrawnForTheScreen()
{
    // The window is never shown here; only the label's picture is checked against the resource
    // image.
    const HelpWidget window;
    verifyPictureForTheScreen(child<QLabel>(&window, "label_zeqa_icon"),
                              QStringLiteral(":/images/images/contents.png"));
}

void TestHelpWidget::nothingCutOff_data()
{
    // One row per interface language, in a column named code.
    addInterfaceLanguages();
}

// The translations are the longer texts: each language must fit the fixed
// geometry laid out for English.
void TestHelpWidget::nothingCutOff()
{
    QFETCH(QString, code);
    WindowInLanguage<HelpWidget> window(code);
    window.open(QStringLiteral("Zeqa - Handbook"));
    // Same early stop as in form: without a window there is nothing to measure.
    if (QTest::currentTestFailed())
        return;

    auto *heading = child<QLabel>(window.get(), "label_zeqa");
    const QString headingText = plainText(heading->text());
    // The bound is the window's width minus the label's left edge: 516 - 60 = 456, which is
    // tighter than the label's own width of 461.
    QVERIFY2(heading->sizeHint().width() <= window->width() - heading->x(),
             qPrintable(headingText));
    QVERIFY2(heading->sizeHint().height() <= heading->height(), qPrintable(headingText));
    // Both tab bars must fit their preferred width inside the widget; on failure the message lists
    // the titles joined by " | ".
    for (const char *name : {"tabWidget", "linearTabWidget"}) {
        auto *tabs = child<QTabWidget>(window.get(), name);
        QVERIFY2(tabs->tabBar()->sizeHint().width() <= tabs->width(),
                 qPrintable(QLatin1String(name) + ": " + tabTitles(tabs).join(" | ")));
    }
}

void TestHelpWidget::addPageColumns()
{
    // The tab column means different things: in pages it is the expected tab title, and in the
    // scrolling test it is the name of the outer page that holds the inner tab widget, or empty
    // when the page is itself an outer tab.
    QTest::addColumn<QString>("browser");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("tab");
}

void TestHelpWidget::pages_data()
{
    addPageColumns();
    // headings must come out of readPageStyle in this order, and every phrase must appear in the
    // page's plain text.
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QStringList>("phrases");

    QTest::newRow("Zeqa menu")
        << "mainTextBrowser"
        << "mainTab"
        << "Zeqa menu" << QStringList{"Menu"}
        << QStringList{"start page",           "linear equations",       "quadratic equations",
                       "later versions",       "Menu in the File menu",  "already shown",
                       "\"Linear equations\"", "\"Quadratic equations\""};
    // A phrase ending in a newline needs a line break right after it, so each example equation and
    // matrix row must end its own line.
    QTest::newRow("2 by 2 matrix") << "lin2x2TextBrowser"
                                   << "lin2x2Tab"
                                   << "2 by 2 matrix" << QStringList{"Input", "Output"}
                                   << QStringList{"two linear equations with two variables",
                                                  "\"Linear equations\"",
                                                  "2 by 2 matrix",
                                                  "5x - 4y = -3\n",
                                                  "x + 4y = 6\n",
                                                  "5   -4   -3\n",
                                                  "1   4   6\n",
                                                  "Solve"};
    QTest::newRow("3 by 3 matrix") << "lin3x3TextBrowser"
                                   << "lin3x3Tab"
                                   << "3 by 3 matrix" << QStringList{"Input", "Output"}
                                   << QStringList{"three linear equations with three variables",
                                                  "\"Linear equations\"",
                                                  "is the default",
                                                  "5x - y + z = 4\n",
                                                  "2x + y - 3z = 8\n",
                                                  "x - 2y + 5z = -7\n",
                                                  "5   -1   1   4\n",
                                                  "2   1   -3   8\n",
                                                  "1   -2   5   -7",
                                                  "Solve",
                                                  "tabs of the Output section"};
    QTest::newRow("Quadratic equations")
        << "quadraticTextBrowser"
        << "quadraticTab"
        << "Quadratic equations" << QStringList{"Input", "Output"}
        << QStringList{"\"Quadratic equation\"", "y = 5xx - 4x\n", "5   -4   0\n", "Solve"};
    QTest::newRow("Exporting") << "exportingTextBrowser"
                               << "exportingTab"
                               << "Exporting" << QStringList{"Exporting", "TXT or HTML?"}
                               << QStringList{"Export TXT or Export HTML",
                                              "a name and save",
                                              "plain text file",
                                              "web page",
                                              "web browser",
                                              "content of the two files is the same"};
}

void TestHelpWidget::pages()
{
    QFETCH(QString, browser);
    QFETCH(QString, page);
    QFETCH(QString, tab);
    QFETCH(QStringList, headings);
    QFETCH(QStringList, phrases);

    const auto window = std::make_unique<HelpWidget>();
    QVERIFY(showOnScreen(window.get()));
    auto *text = child<QTextBrowser>(window.get(), browser);
    auto *tabPage = child<QWidget>(window.get(), page);
    QCOMPARE(text->parentWidget(), tabPage);
    // A QTabWidget keeps its pages inside an internal stacked widget, so the tab widget is the
    // page's grandparent, not its parent.
    auto *tabs = qobject_cast<QTabWidget *>(tabPage->parentWidget()->parentWidget());
    QVERIFY(tabs);
    // The title is looked up through the page's index, so the page must be in this tab widget.
    QCOMPARE(tabs->tabText(tabs->indexOf(tabPage)), tab);
    QCOMPARE(text->geometry().topLeft(), QPoint(10, 10));
    QCOMPARE(text->frameShape(), QFrame::StyledPanel);
    QCOMPARE(text->frameShadow(), QFrame::Sunken);

    const PageStyle style = readPageStyle(*text->document(), 10);
    // Any style faults found are joined into the failure message; the list must be empty.
    QVERIFY2(style.faults.isEmpty(), qPrintable(style.faults.join('\n')));
    QCOMPARE(style.headings, headings);
    const QString shown = text->toPlainText();
    // The missing phrase is printed when the check fails.
    for (const QString &phrase : phrases)
        QVERIFY2(shown.contains(phrase), qPrintable(phrase));
}

void TestHelpWidget::pagesReadOnlySelectableScrolling_data()
{
    addPageColumns();
    QTest::newRow("Zeqa menu") << "mainTextBrowser"
                               << "mainTab"
                               << "";
    QTest::newRow("2 by 2 matrix") << "lin2x2TextBrowser"
                                   << "lin2x2Tab"
                                   << "linearTab";
    QTest::newRow("3 by 3 matrix") << "lin3x3TextBrowser"
                                   << "lin3x3Tab"
                                   << "linearTab";
    QTest::newRow("Quadratic equations") << "quadraticTextBrowser"
                                         << "quadraticTab"
                                         << "";
    QTest::newRow("Exporting") << "exportingTextBrowser"
                               << "exportingTab"
                               << "";
}

// Every line of a page can be scrolled into view, and the whole page selected.
void TestHelpWidget::pagesReadOnlySelectableScrolling()
{
    QFETCH(QString, browser);
    QFETCH(QString, page);
    QFETCH(QString, tab);

    const auto window = std::make_unique<HelpWidget>();
    QVERIFY(showOnScreen(window.get()));
    auto *outer = child<QTabWidget>(window.get(), "tabWidget");
    // An empty tab means the page lies directly on the outer tab widget; otherwise the outer
    // linear page is selected first, then the page on the inner tab widget.
    if (tab.isEmpty()) {
        outer->setCurrentWidget(child<QWidget>(window.get(), page));
    } else {
        outer->setCurrentWidget(child<QWidget>(window.get(), tab));
        child<QTabWidget>(window.get(), "linearTabWidget")
            ->setCurrentWidget(child<QWidget>(window.get(), page));
    }
    auto *text = child<QTextBrowser>(window.get(), browser);
    // QTRY_VERIFY keeps retrying until its timeout, since the switched page may not be visible at
    // once.
    QTRY_VERIFY(text->isVisible());

    verifyPageReadable(text);
}

void TestHelpWidget::exportingSubheading()
{
    const auto window = std::make_unique<HelpWidget>();
    QVERIFY(showOnScreen(window.get()));
    const QTextDocument *page =
        child<QTextBrowser>(window.get(), "exportingTextBrowser")->document();
    // Plain text keeps one character per document position, so the index found in it also locates
    // the subheading's block in the document.
    const QTextBlock subheading = page->findBlock(page->toPlainText().indexOf("TXT or HTML?"));
    QStringList bold, plain;
    // Each fragment is a run of characters with one format; "TXT or HTML?" must split into four
    // runs, all 12 point italic, with only TXT and HTML in bold.
    for (auto it = subheading.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat chars = it.fragment().charFormat();
        QCOMPARE(chars.fontPointSize(), 12.0);
        QVERIFY(chars.fontItalic());
        (chars.fontWeight() == QFont::Bold ? bold : plain) << it.fragment().text();
    }
    QCOMPARE(bold, QStringList({"TXT", "HTML"}));
    QCOMPARE(plain, QStringList({" or ", "?"}));
}

void TestHelpWidget::quadraticFormulaStaysWhole_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("style");
    // Six languages times six styles give 36 rows, named like "de, Fusion".
    for (const char *code : {"en", "sk", "cz", "de", "fr", "ga"}) {
        for (const char *style : {"plastique", "Fusion", "Windows", "cleanlooks", "motif", "cde"})
            QTest::addRow("%s, %s", code, style) << code << style;
    }
}

// The formula of the quadratic page's first paragraph is never broken
// across two lines, whatever the language and the style.
void TestHelpWidget::quadraticFormulaStaysWhole()
{
    QFETCH(QString, code);
    QFETCH(QString, style);
    const StyleInUse inUse(style);
    // The style's object name is the lower-cased style name, e.g. "Fusion" gives "fusion", which
    // shows the requested style is the one in use.
    QCOMPARE(QApplication::style()->objectName(), style.toLower());
    const InstalledLanguage language(code);
    // The language's translations must be loaded, or the case would only test English again.
    QVERIFY(language.isLoaded());
    const auto window = std::make_unique<HelpWidget>();
    QVERIFY(showOnScreen(window.get()));
    child<QTabWidget>(window.get(), "tabWidget")
        ->setCurrentWidget(child<QWidget>(window.get(), "quadraticTab"));
    auto *text = child<QTextBrowser>(window.get(), "quadraticTextBrowser");
    QTRY_VERIFY(text->isVisible());

    // Spaces plain or no-break, read as plain ones: the positions stay the
    // page's.
    const QTextDocument *page = text->document();
    // The formula is 16 characters long, including the superscript two.
    const QString formula = QStringLiteral("y = ax\u00b2 + bx + c");
    // Each no-break space is replaced by one plain space, so the string keeps its length and the
    // index found is still a document position.
    const int start = page->toRawText().replace(QChar::Nbsp, QLatin1Char(' ')).indexOf(formula);
    // On failure the start of the page is printed to show what text was there instead.
    QVERIFY2(start >= 0, qPrintable(page->toPlainText().left(100)));
    const QTextBlock block = page->findBlock(start);
    const QTextLayout *layout = block.layout();
    // Layout positions count from the block's start: with the block at 40 and the formula at 52,
    // the first character is at 12 and the last at 27, and both must lie on the same line.
    QCOMPARE(
        layout->lineForTextPosition(start + formula.size() - 1 - block.position()).lineNumber(),
        layout->lineForTextPosition(start - block.position()).lineNumber());
}

void TestHelpWidget::browsersStayLeftToRight()
{
    // The later cases run left to right, even when a check here fails.
    const auto restoreDirection =
        qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    // Set before the window is built, so the window takes the right-to-left direction.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const auto window = std::make_unique<HelpWidget>();
    QVERIFY(showOnScreen(window.get()));
    QCOMPARE(window->layoutDirection(), Qt::RightToLeft);
    QStringList rightToLeft;
    // Collects the names of the browsers that do not run left to right; comparing with an empty
    // list prints those names on failure.
    for (const QTextBrowser *browser : window->findChildren<QTextBrowser *>()) {
        if (browser->layoutDirection() != Qt::LeftToRight)
            rightToLeft << browser->objectName();
    }
    QCOMPARE(rightToLeft, QStringList());
}

// Each page is one text: a translation replaces it whole.
void TestHelpWidget::textsGoThroughTranslation()
{
    RecordingTranslator translator;
    // Installed before construction, so every text the window asks to translate goes through the
    // recording translator.
    QCoreApplication::installTranslator(&translator);
    {
        // Built only so its translation requests are recorded, and destroyed at the end of the
        // scope.
        HelpWidget untranslated;
    }
    QSet<QString> contexts;
    QStringList sources, pages;
    collectAsked(translator, &contexts, &sources, &pages);
    // Every text must be asked for under the HelpWidget context alone.
    QCOMPARE(contexts, QSet<QString>{"HelpWidget"});
    for (const char *text :
         {"Zeqa - Handbook", "Close this window", "Close", "Zeqa menu", "Linear equations",
          "2 by 2 matrix", "3 by 3 matrix", "Quadratic equations", "Exporting"})
        QVERIFY2(sources.contains(text), text);
    QCOMPARE(pages.size(), 6); // the heading and the five pages
    for (int i = 0; i < pages.size(); ++i)
        translator.translations[{"HelpWidget", pages[i]}] = QStringLiteral("<p>T%1</p>").arg(i);
    // A tab title is translated too, to check that titles are looked up separately from the pages.
    translator.translations[{"HelpWidget", "Exporting"}] = "Export";

    HelpWidget translated;
    // The translator is removed only after construction, since that is when the window's texts are
    // translated.
    QCoreApplication::removeTranslator(&translator);
    QSet<QString> shown{plainText(child<QLabel>(&translated, "label_zeqa")->text())};
    for (const QTextBrowser *browser : translated.findChildren<QTextBrowser *>())
        shown << browser->toPlainText();
    // The heading and the five browsers must show exactly the six translations, each page replaced
    // whole.
    QCOMPARE(shown, QSet<QString>({"T0", "T1", "T2", "T3", "T4", "T5"}));
    QCOMPARE(tabTitles(child<QTabWidget>(&translated, "tabWidget")).last(),
             QStringLiteral("Export"));
}

void TestHelpWidget::closeHides()
{
    // The QPointer becomes null if the window is deleted, which the check after the deferred
    // deletions relies on.
    QPointer<HelpWidget> window = new HelpWidget;
    QVERIFY(showOnScreen(window));
    QTest::mouseClick(child<QPushButton>(window, "btnClose"), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    // Runs any pending deferred deletions, so a deleteLater triggered by closing would take effect
    // before the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window);
    // The window survived closing, so the test deletes it itself.
    delete window;
}

ZEQA_TEST_MAIN(TestHelpWidget)
#include "tst_helpwidget.moc"
