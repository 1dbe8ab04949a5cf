#include "scratchfiles.h"
#include "testmain.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Both bundles are compiled in: every picture and translation must open
// from its resource path, with nothing beside the program.
class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void icons_data();
    void icons();
    void drawerDrawsTheCommittedFiles();
    void translationList();
    void translations_data();
    void translations();
    void entriesAreStoredAsTheyAre_data();
    void entriesAreStoredAsTheyAre();

private:
    QStringList committed; // the PNG files of images/
    QStringList drawn;     // what the icon drawer writes into an empty folder
    QStringList redrawn;   // the committed files that it rewrites
};

namespace
{

// Runs the icon drawer into `folder`, as draw-icons.sh runs it into images/:
// empty once it has drawn, otherwise why it failed.
QString drawIconsInto(const QString &folder)
{
    QProcess drawer;
    drawer.setProcessChannelMode(QProcess::MergedChannels);
    drawer.start(QStringLiteral(ZEQA_DRAW_ICONS), {folder});
    if (!drawer.waitForFinished(60000))
        return drawer.errorString();
    if (drawer.exitStatus() != QProcess::NormalExit || drawer.exitCode() != 0)
        return QStringLiteral("the drawer failed: ") + QString::fromLocal8Bit(drawer.readAll());
    return QString();
}

} // namespace

// Into an empty folder the drawer writes every picture it draws; over copies
// of the committed files it rewrites those that do not hold the pixels it
// draws, by its own measure, which lets pass the few colour levels that one
// make of processor rounds otherwise than another.
void TestResources::initTestCase()
{
    const QDir images(QStringLiteral(ZEQA_SOURCE_DIR "/images"));
    committed = images.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    QTemporaryDir empty;
    QTemporaryDir copies;
    QVERIFY(empty.isValid());
    QVERIFY(copies.isValid());
    for (const QString &name : qAsConst(committed))
        QVERIFY(QFile::copy(images.filePath(name), copies.filePath(name)));
    for (const QString &folder : {empty.path(), copies.path()}) {
        const QString failure = drawIconsInto(folder);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
    drawn = entriesOf(empty.path());
    drawn.sort();
    for (const QString &name : qAsConst(committed)) {
        if (readFile(copies.filePath(name)) != readFile(images.filePath(name)))
            redrawn << name;
    }
}

void TestResources::icons_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");

    // The 1x file and its variants for screens of twice and three times the
    // density.
    const auto add = [](const char *name, int size) {
        for (int factor : {1, 2, 3}) {
            const QString path = QLatin1String(name) +
                                 (factor == 1 ? QString() : QStringLiteral("@%1x").arg(factor)) +
                                 QStringLiteral(".png");
            QTest::newRow(qPrintable(path)) << path << size * factor;
        }
    };
    add("zeqa", 128);
    add("zeqa-48x48", 48);
    for (const char *name :
         {"filenew", "button_ok", "txt", "html", "contents", "locale", "gohome", "fileclose",
          "math_matrix", "math_lsub", "looknfeel", "apply", "button_cancel", "messagebox_info",
          "messagebox_warning", "messagebox_critical"})
        add(name, 32);
}

void TestResources::icons()
{
    QFETCH(QString, path);
    QFETCH(int, size);

    const QImage image(QStringLiteral(":/images/images/") + path);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(image.depth(), 32);
    // A corner is background, so it must be transparent.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    // Its committed file holds what the drawer draws at its size, so that a
    // variant is not the 1x file enlarged, pixel by pixel or smoothly.
    QVERIFY2(!redrawn.contains(path), "the drawer draws other pixels for it");
}

// The drawer draws each committed file and no other.
void TestResources::drawerDrawsTheCommittedFiles()
{
    QCOMPARE(drawn, committed);
}

void TestResources::translationList()
{
    QFile list(QStringLiteral(":/i18n_paths"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    QCOMPARE(list.readAll(), QByteArray("[I18N_PATHS]\n"
                                        "default\n"
                                        "i18n/sk/zeqa_sk.qm\n"
                                        "i18n/cz/zeqa_cz.qm\n"
                                        "i18n/de/zeqa_de.qm\n"
                                        "i18n/fr/zeqa_fr.qm\n"
                                        "i18n/ga/zeqa_ga.qm\n"
                                        "[END]\n"));
}

void TestResources::translations_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("exists");

    for (const char *code : {"sk", "cz", "de", "fr", "ga"})
        QTest::newRow(code) << QStringLiteral(":/i18n/%1/zeqa_%1.qm").arg(QLatin1String(code))
                            << true;
    QTest::newRow("Czech has no standard-code folder") << ":/i18n/cs/zeqa_cs.qm" << false;
    QTest::newRow("English has no file") << ":/default" << false;
}

void TestResources::translations()
{
    QFETCH(QString, path);
    QFETCH(bool, exists);

    QCOMPARE(QFile::exists(path), exists);
    QTranslator translator;
    QCOMPARE(translator.load(path), exists);
}

namespace
{

QStringList filesBelow(const QString &folder)
{
    QStringList paths;
    QDirIterator entries(folder, QDir::Files, QDirIterator::Subdirectories);
    while (entries.hasNext())
        paths << entries.next();
    paths.sort();
    return paths;
}

} // namespace

// Every entry of both bundles, found by walking them, so that an entry
// added later is covered too.
void TestResources::entriesAreStoredAsTheyAre_data()
{
    QTest::addColumn<QString>("path");

    const QStringList icons = filesBelow(QStringLiteral(":/images"));
    const QStringList translations = filesBelow(QStringLiteral(":/i18n"));
    QCOMPARE(icons.size(), 54);
    QCOMPARE(translations.size(), 5);
    for (const QString &path : icons + translations + QStringList(QStringLiteral(":/i18n_paths")))
        QTest::newRow(qPrintable(path)) << path;
}

// No entry is compressed, and both bundles are in the first version of the
// format, which stores no modification times.
void TestResources::entriesAreStoredAsTheyAre()
{
    QFETCH(QString, path);

    const QResource entry(path);
    QVERIFY(entry.isValid());
    QCOMPARE(entry.compressionAlgorithm(), QResource::NoCompression);
    QCOMPARE(entry.uncompressedSize(), entry.size());
    QVERIFY(!entry.lastModified().isValid());
}

ZEQA_WINDOWLESS_TEST_MAIN(TestResources)
#include "tst_resources.moc"
