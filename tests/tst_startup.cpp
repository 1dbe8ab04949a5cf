/*
 * Checks startUp, which reads the settings file and then sets the application style, installs a
 * translator and returns the path it chose for that translator. Each case writes raw file content,
 * calls startUp with a fresh QTranslator, and compares the returned path, the style's object name,
 * the translator's file path and the File menu title of a window built afterwards. fileMenuTitle
 * finds the expected title in the catalogue that the chosen translation is built from. Every case
 * removes its translator before it ends, so the next case starts untranslated.
 */
#include "catalogue.h"
#include "mainwindow.h"
#include "settingsfile.h"
#include "startup.h"
#include "windowfixture.h"

#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <QtTest>

// Start-up reads the settings file as the user's store holds it, so the
// cases write that file by hand, nonsense included.
class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void settings_data();
    void settings();
    void nonsenseSettingsGiveEnglishDefaultWindow();
    void dialogFontHasALinuxFace();
};

namespace
{

// The File menu's title as the translation at `path` gives it, from the
// catalogue it is made from; English where start-up loads no translation.
// Unlike the window's title, it differs between the languages.
QString fileMenuTitle(const QString &path)
{
    const QString english = QStringLiteral("File");
    // A path that ends in .qm is read from the catalogue. Any other path, including a null one,
    // yields the English title.
    if (!path.endsWith(QLatin1String(".qm")))
        return english;
    // For ":/i18n/sk/zeqa_sk.qm", splitting on '/' gives ":", "i18n", "sk", ... and section 2 is
    // "sk".
    const QString code = path.section(QLatin1Char('/'), 2, 2);
    for (const CatalogueMessage &m : readCatalogue(catalogueFile(code)))
        if (m.context == QLatin1String("MainWindow") && m.source == english)
            return m.translation;
    // When the catalogue has no such message the result is empty, and settings() then fails its
    // non-empty check.
    return QString();
}

} // namespace

void TestStartUp::init()
{
    writeSettingsFile(QByteArray());
    // Sets a style no case expects, so each case's style check is decided by startUp and not by a
    // style left from the previous row.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
}

void TestStartUp::settings_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("path");

    const QString plastique = QStringLiteral("plastique");
    const QString english = QStringLiteral(":/default");

    QTest::newRow("nothing stored") << QByteArray() << plastique << english;
    QTest::newRow("known style") << QByteArray("[General]\nstyle=Fusion\n") << "fusion" << english;
    QTest::newRow("style names ignore case")
        << QByteArray("[General]\nstyle=MOTIF\n") << "motif" << english;
    QTest::newRow("empty style") << QByteArray("[General]\nstyle=\n") << plastique << english;
    QTest::newRow("unknown style") << QByteArray("[General]\nstyle=Aqua\n") << plastique << english;
    QTest::newRow("style stored as a number")
        << QByteArray("[General]\nstyle=3\n") << plastique << english;
    QTest::newRow("style stored as a list")
        << QByteArray("[General]\nstyle=Fusion, Windows\n") << plastique << english;
    QTest::newRow("style stored as a byte array")
        << QByteArray("[General]\nstyle=@ByteArray(\\0\\x1)\n") << plastique << english;

    const char *paths[] = {":/default",
                           ":/i18n/sk/zeqa_sk.qm",
                           ":/i18n/cz/zeqa_cz.qm",
                           ":/i18n/de/zeqa_de.qm",
                           ":/i18n/fr/zeqa_fr.qm",
                           ":/i18n/ga/zeqa_ga.qm",
                           ":/[END]",
                           ":/"};
    // Values 0 to 7 are expected to pick the entry at that index in paths, in order.
    for (int lang = 0; lang <= 7; ++lang)
        QTest::addRow("lang %d", lang) << "[General]\nlang=" + QByteArray::number(lang) + "\n"
                                       << plastique << QString::fromLatin1(paths[lang]);
    // -1 is expected to return a null QString, and 1000 the bare ":/", unlike the out-of-range
    // text values below, which return the English default.
    QTest::newRow("lang -1") << QByteArray("[General]\nlang=-1\n") << plastique << QString();
    QTest::newRow("lang 1000") << QByteArray("[General]\nlang=1000\n") << plastique << ":/";
    QTest::newRow("lang as the quoted text 3")
        << QByteArray("[General]\nlang=\"3\"\n") << plastique << ":/i18n/de/zeqa_de.qm";
    QTest::newRow("lang as the text abc")
        << QByteArray("[General]\nlang=abc\n") << plastique << english;
    QTest::newRow("lang beyond int")
        << QByteArray("[General]\nlang=99999999999999999999\n") << plastique << english;
    // 4294967297 is 2^32 + 1, yet the expected path is the English default and not the sk
    // translation that lang 1 gives.
    QTest::newRow("lang beyond int, wrapping to 1")
        << QByteArray("[General]\nlang=4294967297\n") << plastique << english;
    QTest::newRow("style and lang together")
        << QByteArray("[General]\nlang=2\nstyle=cde\n") << "cde"
        << ":/i18n/cz/zeqa_cz.qm";
}

void TestStartUp::settings()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, style);
    QFETCH(QString, path);

    writeSettingsFile(content);

    QTranslator translator;
    const QString result = startUp(translator);
    QCOMPARE(result, path);
    // QCOMPARE treats a null and an empty QString as equal, so this line alone tells the null
    // "lang -1" result apart from an empty one.
    QCOMPARE(result.isNull(), path.isNull());
    QCOMPARE(QApplication::style()->objectName(), style);

    // The translator is installed whether or not it loaded; only the five
    // translation paths name a file.
    const bool names_translation = path.endsWith(QLatin1String(".qm"));
    QCOMPARE(!translator.filePath().isEmpty(), names_translation);

    // The window made after start-up is in the language that was loaded.
    const QString title = fileMenuTitle(path);
    QVERIFY(!title.isEmpty());
    QCOMPARE(title == QLatin1String("File"), !names_translation);
    {
        MainWindow window;
        QCOMPARE(child<QMenu>(&window, "menuFile")->title(), title);
    }
    // removeTranslator returns true only for an installed translator, so this shows startUp
    // installed it whether or not a file loaded.
    QCOMPARE(QCoreApplication::removeTranslator(&translator), true);
}

void TestStartUp::nonsenseSettingsGiveEnglishDefaultWindow()
{
    // Nonsense lines, bad sections and invalid bytes must all fall back to the English defaults
    // and the default style.
    writeSettingsFile(
        QByteArray("\x01\x02garbage\n[[[\nlang\nstyle\n=\xff\xfe\n[General\nlang=x=y\n"));
    QTranslator translator;
    QCOMPARE(startUp(translator), QStringLiteral(":/default"));
    QCOMPARE(QApplication::style()->objectName(), QStringLiteral("plastique"));

    MainWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Zeqa"));
    QCOMPARE(child<QMenu>(&window, "menuFile")->title(), QStringLiteral("File"));
    QCoreApplication::removeTranslator(&translator);
}

// Without a stand-in, the forms' font falls back to a wider face and the
// tab titles of the determinant tabs no longer fit.
void TestStartUp::dialogFontHasALinuxFace()
{
    QTranslator translator;
    startUp(translator);
    // The second comparison shows that a font the forms ask for by name, MS Shell Dlg, resolves to
    // the same face as the application font after startUp.
    QCOMPARE(QApplication::font().pointSize(), 8);
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(QFont(QStringLiteral("MS Shell Dlg"), 11)).family(),
             QStringLiteral("Liberation Sans"));
    QCoreApplication::removeTranslator(&translator);
}

ZEQA_TEST_MAIN(TestStartUp)
#include "tst_startup.moc"
