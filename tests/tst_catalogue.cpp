/*
 * Checks that each of five language catalogues holds every translatable text the sources ask for.
 * initTestCase runs lupdate over src and forms into a scratch .ts file and keeps its live
 * (context, source) pairs in asked. holdsEveryText then reads one language's catalogue per row and
 * fails with the list of asked pairs it lacks. initTestCase must run first, as every row compares
 * against asked.
 */
#include "catalogue.h"
#include "testmain.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// The .ts files are kept by hand; this catches a text that the program
// translates but the catalogue does not hold.
class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void holdsEveryText_data();
    void holdsEveryText();

private:
    using Messages = QSet<QPair<QString, QString>>;
    static Messages readMessages(const QString &path, bool includeVanished);

    Messages asked;
};

// (context, source) of each message; lupdate marks texts that the code no
// longer asks for as vanished or obsolete.
TestCatalogue::Messages TestCatalogue::readMessages(const QString &path, bool includeVanished)
{
    Messages messages;
    for (const CatalogueMessage &m : readCatalogue(path)) {
        const bool gone =
            m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete");
        // The scratch catalogue drops vanished and obsolete entries, so only texts the code still
        // asks for are checked; a held catalogue keeps them, so such a marking alone does not fail
        // a row.
        if (includeVanished || !gone)
            messages.insert({m.context, m.source});
    }
    return messages;
}

void TestCatalogue::initTestCase()
{
    // The folder and scratch.ts are removed when initTestCase returns, so asked is filled before
    // then.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString ts = scratch.filePath(QStringLiteral("scratch.ts"));
    const QString root = QStringLiteral(ZEQA_SOURCE_DIR);
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(ZEQA_LUPDATE),
                  {QStringLiteral("-silent"), root + QStringLiteral("/src"),
                   root + QStringLiteral("/forms"), QStringLiteral("-ts"), ts});
    QVERIFY(lupdate.waitForFinished(60000));
    // Channels are merged so that lupdate's errors form the failure message.
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
    asked = readMessages(ts, false);
    // An empty set would let every row pass without checking anything.
    QVERIFY(!asked.isEmpty());
}

void TestCatalogue::holdsEveryText_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"sk", "cz", "de", "fr", "ga"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestCatalogue::holdsEveryText()
{
    QFETCH(QString, code);

    const Messages held = readMessages(catalogueFile(code), true);
    QStringList missing;
    for (const auto &message : asked)
        if (!held.contains(message))
            missing << message.first + QStringLiteral(": ") + message.second;
    // Sorted because the set's order is not fixed, so each run prints the same list.
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

ZEQA_WINDOWLESS_TEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
