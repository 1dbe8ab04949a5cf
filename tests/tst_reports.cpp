#include "referencereports.h"
#include "reports.h"
#include "testmain.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>
#include <QtTest>

namespace
{

// Puts brackets around every text looked up, so that anything a report
// took through translation would show.
class BracketTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }

    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QLatin1Char('[') + QString::fromLatin1(sourceText) + QLatin1Char(']');
    }
};

} // namespace

class TestReports : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void matchesHandWrittenReport_data();
    void matchesHandWrittenReport();
};

void TestReports::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestReports::matchesHandWrittenReport_data()
{
    QTest::addColumn<zeqa::PageKind>("page");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<zeqa::ReportFormat>("format");
    QTest::addColumn<QString>("file");

    for (const ReferenceReport &report : referenceReports())
        QTest::newRow(qPrintable(report.file))
            << report.page << report.inputs << report.format << report.file;
}

// Byte for byte, under the C locale and again under a German default locale
// with a translator installed, neither of which may change a report.
void TestReports::matchesHandWrittenReport()
{
    QFETCH(zeqa::PageKind, page);
    QFETCH(QStringList, inputs);
    QFETCH(zeqa::ReportFormat, format);
    QFETCH(QString, file);

    QFile reference(QStringLiteral(ZEQA_TEST_DATA "/reports/") + file);
    QVERIFY2(reference.open(QIODevice::ReadOnly), qPrintable(reference.errorString()));
    const QByteArray expected = reference.readAll();

    for (const bool localised : {false, true}) {
        BracketTranslator translator;
        if (localised) {
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            QCoreApplication::installTranslator(&translator);
        }
        QString report;
        QTextStream out(&report);
        zeqa::writeReport(out, format, page, inputs);
        // Everything must be in the string already: the last line ends
        // with endl.
        const QByteArray actual = report.toLatin1();

        const QList<QByteArray> actualLines = actual.split('\n');
        const QList<QByteArray> expectedLines = expected.split('\n');
        for (int i = 0; i < qMin(actualLines.size(), expectedLines.size()); ++i)
            QVERIFY2(actualLines[i] == expectedLines[i],
                     qPrintable(QStringLiteral("line %1:\n  actual:   %2\n  expected: %3")
                                    .arg(i + 1)
                                    .arg(QString::fromLatin1(actualLines[i]),
                                         QString::fromLatin1(expectedLines[i]))));
        QCOMPARE(actual, expected);
        QCOMPARE(out.fieldWidth(), 0);
    }
}

ZEQA_WINDOWLESS_TEST_MAIN(TestReports)
#include "tst_reports.moc"
