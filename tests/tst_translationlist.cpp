/*
 * Checks zeqa::translationPath, which reads a list from a device and returns the line at a given
 * index after its header, prefixed with ":/". The shipped list fixes the real entries, and
 * hand-made buffers cover the edge cases: exact header matching, lines split at 75 characters,
 * CRLF ends, indexes past the end or negative, and a device that cannot be read.
 */
#include "testmain.h"
#include "translationlist.h"

#include <QBuffer>
#include <QFile>
#include <QtTest>

class TestTranslationList : public QObject
{
    Q_OBJECT

private slots:
    void shippedList_data();
    void shippedList();
    void handMadeList_data();
    void handMadeList();
    void unreadableList();
};

// The index counts lines after the header, so 0 is the first entry, not the header itself.
void TestTranslationList::shippedList_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("path");

    QTest::newRow("English names no file") << 0 << ":/default";
    QTest::newRow("Slovak") << 1 << ":/i18n/sk/zeqa_sk.qm";
    QTest::newRow("Czech uses cz") << 2 << ":/i18n/cz/zeqa_cz.qm";
    QTest::newRow("German") << 3 << ":/i18n/de/zeqa_de.qm";
    QTest::newRow("French") << 4 << ":/i18n/fr/zeqa_fr.qm";
    QTest::newRow("Irish Gaelic") << 5 << ":/i18n/ga/zeqa_ga.qm";
    // The closing line is not treated specially: it comes back like any entry.
    QTest::newRow("closing line") << 6 << ":/[END]";
    // Past the end gives ":/" with nothing after it, not a null string; only a negative index
    // gives null.
    QTest::newRow("past the end") << 7 << ":/";
    QTest::newRow("far past the end") << 1000000000 << ":/";
    QTest::newRow("negative") << -1 << QString();
}

void TestTranslationList::shippedList()
{
    QFETCH(int, index);
    QFETCH(QString, path);

    QFile list(ZEQA_SOURCE_DIR "/i18n/i18n_paths");
    // Pins the shipped list's size, so an edited list fails here before its rows are compared
    // against stale expectations.
    QCOMPARE(list.size(), qint64(122));
    const QString result = zeqa::translationPath(list, index);
    QCOMPARE(result, path);
    // QCOMPARE treats a null and an empty QString as equal, so null-ness is compared separately.
    QCOMPARE(result.isNull(), path.isNull());
}

void TestTranslationList::handMadeList_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("path");

    const QByteArray longLine(80, 'a');
    // The header must match exactly: a trailing blank or a different case makes every index null.
    QTest::newRow("header with a trailing blank")
        << QByteArray("[I18N_PATHS] \ndefault\nsk.qm\n") << 1 << QString();
    QTest::newRow("header in other case")
        << QByteArray("[i18n_paths]\ndefault\nsk.qm\n") << 1 << QString();
    QTest::newRow("empty list") << QByteArray() << 0 << QString();
    // An 80-character line is read as 75 characters plus a line of the remaining 5, which shifts
    // every later index down by one.
    QTest::newRow("80 characters: first 75 are one line")
        << QByteArray("[I18N_PATHS]\n" + longLine + "\nnext\n") << 0 << ":/" + QString(75, 'a');
    QTest::newRow("80 characters: last 5 are the next line")
        << QByteArray("[I18N_PATHS]\n" + longLine + "\nnext\n") << 1 << ":/" + QString(5, 'a');
    QTest::newRow("80 characters: the line after moves down")
        << QByteArray("[I18N_PATHS]\n" + longLine + "\nnext\n") << 2 << ":/next";
    QTest::newRow("CRLF line ends")
        << QByteArray("[I18N_PATHS]\r\ndefault\r\ni18n/sk/zeqa_sk.qm\r\n[END]\r\n") << 1
        << ":/i18n/sk/zeqa_sk.qm";
    QTest::newRow("short list, index past its end")
        << QByteArray("[I18N_PATHS]\ndefault\n") << 3 << ":/";
    QTest::newRow("last line without line end")
        << QByteArray("[I18N_PATHS]\ndefault\nsk.qm") << 1 << ":/sk.qm";
}

void TestTranslationList::handMadeList()
{
    QFETCH(QByteArray, content);
    QFETCH(int, index);
    QFETCH(QString, path);

    QBuffer list(&content);
    const QString result = zeqa::translationPath(list, index);
    QCOMPARE(result, path);
    QCOMPARE(result.isNull(), path.isNull());
}

void TestTranslationList::unreadableList()
{
    // A file that cannot be opened gives null, the same as a bad header.
    QFile missing(QStringLiteral("/nonexistent/i18n_paths"));
    QVERIFY(zeqa::translationPath(missing, 1).isNull());
}

ZEQA_WINDOWLESS_TEST_MAIN(TestTranslationList)
#include "tst_translationlist.moc"
