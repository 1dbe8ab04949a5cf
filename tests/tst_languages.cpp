/*
 * Starts the program with each stored language and checks that the main window, handbook, about
 * window and language chooser show that language's catalogue texts, with English where the
 * catalogue has an empty translation. startIn writes the lang value, runs startUp with the shared
 * translator, and loads the matching catalogue into a lookup keyed by context and source text.
 * expected answers from that lookup what each text should read. cleanup removes the translator
 * after every row, so no language carries into the next. The english test feeds values that must
 * leave every checked text in English.
 */
#include "aboutwidget.h"
#include "catalogue.h"
#include "helpwidget.h"
#include "langchooser.h"
#include "mainwindow.h"
#include "settingsfile.h"
#include "startup.h"
#include "windowfixture.h"

#include <QtTest>
#include <QtWidgets>

// The program started with each stored language shows that language's
// texts, as the catalogue holds them, and English where it leaves a gap.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void mainWindow_data();
    void mainWindow();
    void auxiliaryWindows_data();
    void auxiliaryWindows();
    void english_data();
    void english();

private:
    void startIn(int lang);
    QString expected(const char *context, const QString &source) const;
    static void addLanguages();

    // Shared by every row; startUp fills it and cleanup unregisters it.
    QTranslator translator;
    QHash<QPair<QString, QString>, QString> catalogue;
};

namespace
{

// Indexed by the stored lang value. Entry 0 is English, which has no catalogue. The codes name the
// rows and pick the catalogue file.
const char *const codes[] = {"", "sk", "cz", "de", "fr", "ga"};

} // namespace

void TestLanguages::addLanguages()
{
    QTest::addColumn<int>("lang");
    // Rows 1 to 5 only, so these tests cover the translations and not English.
    for (int lang = 1; lang <= 5; ++lang)
        QTest::newRow(codes[lang]) << lang;
}

void TestLanguages::startIn(int lang)
{
    // Written before startUp so that startUp starts in this language.
    writeSettingsFile("[General]\nlang=" + QByteArray::number(lang) + "\n");
    startUp(translator);
    catalogue.clear();
    // Outside 1 to 5 the lookup stays empty, so expected returns every source unchanged.
    if (lang >= 1 && lang <= 5)
        for (const CatalogueMessage &m : readCatalogue(catalogueFile(codes[lang])))
            catalogue.insert({m.context, m.source}, m.translation);
}

void TestLanguages::cleanup()
{
    QCoreApplication::removeTranslator(&translator);
}

// What the catalogue gives; an empty translation shows the English source.
QString TestLanguages::expected(const char *context, const QString &source) const
{
    // A missing key and an empty translation both give an empty string here, and both fall back to
    // the source.
    const QString translation = catalogue.value({QString::fromLatin1(context), source});
    return translation.isEmpty() ? source : translation;
}

void TestLanguages::mainWindow_data()
{
    addLanguages();
}

void TestLanguages::mainWindow()
{
    QFETCH(int, lang);
    startIn(lang);
    MainWindow window;

    QCOMPARE(window.windowTitle(), QStringLiteral("Zeqa"));
    QCOMPARE(child<QMenu>(&window, "menuFile")->title(), expected("MainWindow", "File"));
    // Makes sure a translation is really loaded; without this the test would pass with the English
    // texts.
    QVERIFY(child<QMenu>(&window, "menuFile")->title() != QLatin1String("File"));
    QCOMPARE(child<QAction>(&window, "actionExportHTML")->text(),
             expected("MainWindow", "Export HTML"));
    QCOMPARE(child<QToolButton>(&window, "tbtnLinear")->text(),
             expected("MainWindow", "Linear equations"));
    auto *tabs = child<QTabWidget>(&window, "lin3x3_outputTabWidget");
    QCOMPARE(tabs->tabText(4), expected("MainWindow", "Solution"));

    // French leaves the style menu in English.
    auto *styles = child<QMenu>(&window, "menuSwitch_style");
    QCOMPARE(styles->title(), expected("MainWindow", "Switch style"));
    QCOMPARE(styles->actions().first()->text(),
             expected("MainWindow", "%1 Style").arg(QStyleFactory::keys().first()));
    // Only French (4) shows the style menu title exactly as the English text.
    QCOMPARE(styles->title() == QLatin1String("Switch style"), lang == 4);

    // The solution tab's None follows the language, the result fields don't.
    child<QToolButton>(&window, "tbtnLinear")->click();
    // Solving the 3x3 page with its default zeros fills the fields; outputLineEdit1 stays in
    // English while the solution field takes the translated "%1 / %2 = None" filled with 0 and 0.
    child<QAction>(&window, "actionSolve")->trigger();
    QCOMPARE(child<QLineEdit>(&window, "outputLineEdit1")->text(), QStringLiteral("None"));
    const QString none = expected("MainWindow", "%1 / %2 = None").arg(0).arg(0);
    QCOMPARE(child<QLineEdit>(&window, "lin3x3_outputLineEdit_solution_1")->text(), none);
    QVERIFY(none != QLatin1String("0 / 0 = None"));
    if (lang == 3)
        QCOMPARE(none, QStringLiteral("0 / 0 = Keine"));

    child<QAction>(&window, "actionMenu")->trigger();
    child<QToolButton>(&window, "tbtnQuadratic")->click();
    // x² - 3x + 2 has its vertex at -(-3) / (2 × 1) = 1.5, so the falling interval is the
    // translated "(-infinity;%1)" with 1.5.
    child<QLineEdit>(&window, "qe_inputLineEdit1")->setText(QStringLiteral("1"));
    child<QLineEdit>(&window, "qe_inputLineEdit2")->setText(QStringLiteral("-3"));
    child<QLineEdit>(&window, "qe_inputLineEdit3")->setText(QStringLiteral("2"));
    child<QAction>(&window, "actionSolve")->trigger();
    const QString falling = expected("MainWindow", "(-infinity;%1)").arg(QStringLiteral("1.5"));
    QCOMPARE(child<QLineEdit>(&window, "qe_outputLineEdit_interval_falling")->text(), falling);
    // Every language translates "infinity".
    QVERIFY(!falling.contains(QLatin1String("infinity")));
}

void TestLanguages::auxiliaryWindows_data()
{
    addLanguages();
}

void TestLanguages::auxiliaryWindows()
{
    QFETCH(int, lang);
    startIn(lang);

    HelpWidget help;
    QCOMPARE(help.windowTitle(), expected("HelpWidget", "Zeqa - Handbook"));
    QVERIFY(help.windowTitle() != QLatin1String("Zeqa - Handbook"));
    AboutWidget about;
    QCOMPARE(about.windowTitle(), expected("AboutWidget", "About Zeqa"));
    QVERIFY(about.windowTitle() != QLatin1String("About Zeqa"));

    // The restart notice: Irish Gaelic shows it in English.
    LangChooser chooser;
    QCOMPARE(chooser.windowTitle(), expected("LangChooser", "Zeqa - Change Language"));
    // Chooses an entry other than the running language so that OK shows the notice. For Slovak (1)
    // that means 2, otherwise 1.
    child<QComboBox>(&chooser, "comboBox")->setCurrentIndex(lang == 1 ? 2 : 1);
    QString notice;
    // Runs inside the notice's modal loop, records its text and accepts it so the click below
    // returns.
    QTimer::singleShot(0, [&notice] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            notice = box->text();
            box->accept();
        }
    });
    child<QPushButton>(&chooser, "btnOK")->click();
    const QString restart =
        QStringLiteral("You need to restart Zeqa for the changes to take effect.");
    QCOMPARE(notice, expected("LangChooser", restart));
    // Only Irish Gaelic (5) shows the notice in English.
    QCOMPARE(notice == restart, lang == 5);

    // Kept in the dialog's context too, though only the main window asks.
    const QString change = QCoreApplication::translate("LangChooser", "Change language");
    QCOMPARE(change, expected("LangChooser", "Change language"));
    QVERIFY(change != QLatin1String("Change language"));
}

void TestLanguages::english_data()
{
    QTest::addColumn<int>("lang");
    // 0 is English, and 6, 7 and -1 fall outside 1 to 5, so no catalogue loads.
    for (int lang : {0, 6, 7, -1})
        QTest::addRow("lang %d", lang) << lang;
}

void TestLanguages::english()
{
    QFETCH(int, lang);
    startIn(lang);
    MainWindow window;
    QCOMPARE(child<QMenu>(&window, "menuFile")->title(), QStringLiteral("File"));
    QCOMPARE(child<QAction>(&window, "actionSolve")->text(), QStringLiteral("Solve"));
    QCOMPARE(HelpWidget().windowTitle(), QStringLiteral("Zeqa - Handbook"));
}

ZEQA_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
