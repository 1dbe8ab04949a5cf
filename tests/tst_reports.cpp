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
    QTest::addColumn<QString>("file");

    using zeqa::PageKind;
    const struct {
        PageKind page;
        QStringList inputs;
        const char *file;
    } cases[] = {
        {PageKind::Lin2x2, {"1", "1", "3", "1", "-1", "1"}, "lin2x2-solution"},
        {PageKind::Lin2x2, {"2", "4", "1", "1", "2", "3"}, "lin2x2-no-solution"},
        {PageKind::Lin2x2, {"nan", "-0", "inf", "1e6", "0.00001", "-1234567"}, "lin2x2-nan"},
        {PageKind::Lin2x2, {"1e7", "0", "1", "0", "3", "1"}, "lin2x2-exponent"},
        {PageKind::Lin3x3,
         {"1", "0", "0", "1", "1", "2", "3", "4", "-2", "-4", "-6", "-8"},
         "lin3x3-dependent"},
        {PageKind::Lin3x3,
         {"1", "2", "3", "4", "2", "4", "6", "9", "1", "0", "0", "1"},
         "lin3x3-no-solution"},
        {PageKind::Lin3x3,
         {"1", "2", "0", "5", "3", "4", "7", "5", "0", "0", "1", "1"},
         "lin3x3-solution"},
        {PageKind::Lin3x3,
         {"1000", "-12.5", "0", "1", "0", "1", "0", "2", "-0", "0", "1", "0.5"},
         "lin3x3-wide"},
        {PageKind::Quadratic, {"1", "-3", "2"}, "quadratic-two-roots"},
        {PageKind::Quadratic, {"-1", "0", "-4"}, "quadratic-no-roots"},
        {PageKind::Quadratic, {"1", "2", "1"}, "quadratic-one-root"},
        {PageKind::Quadratic, {"2", "0.5", "-8"}, "quadratic-c-negative"},
        {PageKind::Quadratic, {"-1", "2", "3"}, "quadratic-a-negative"},
        {PageKind::Quadratic, {"0", "2", "1"}, "quadratic-a-zero"},
        {PageKind::Quadratic, {"-0", "1", "-1"}, "quadratic-a-negative-zero"},
        {PageKind::Quadratic, {"1e-20", "0", "1"}, "quadratic-level"},
        {PageKind::Quadratic, {"nan", "1", "2"}, "quadratic-a-nan"},
        {PageKind::Quadratic, {"1", "-inf", "nan"}, "quadratic-c-nan"},
    };
    for (const auto &c : cases)
        for (const char *suffix : {".html", ".txt"}) {
            const QString file = QString::fromLatin1(c.file) + QLatin1String(suffix);
            QTest::newRow(qPrintable(file)) << c.page << c.inputs << file;
        }
}

// Byte for byte, under the C locale and again under a German default locale
// with a translator installed, neither of which may change a report.
void TestReports::matchesHandWrittenReport()
{
    QFETCH(zeqa::PageKind, page);
    QFETCH(QStringList, inputs);
    QFETCH(QString, file);

    QFile reference(QStringLiteral(ZEQA_TEST_DATA "/reports/") + file);
    QVERIFY2(reference.open(QIODevice::ReadOnly), qPrintable(reference.errorString()));
    const QByteArray expected = reference.readAll();
    const zeqa::ReportFormat format =
        file.endsWith(QLatin1String(".html")) ? zeqa::ReportFormat::Html : zeqa::ReportFormat::Text;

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
