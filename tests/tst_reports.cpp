#include "reports.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>
#include <QtTest>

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

template <std::size_t N> static std::array<QString, N> fieldTexts(const QStringList &texts)
{
    std::array<QString, N> fields;
    for (std::size_t i = 0; i < N; ++i)
        fields[i] = texts.at(int(i));
    return fields;
}

// Reads the inputs and computes as the export frame does, then writes.
static QString writeReport(const QString &kind, bool html, const QStringList &inputs,
                           int *fieldWidthAfter)
{
    QString report;
    QTextStream out(&report);
    if (kind == "lin2x2") {
        const zeqa::Lin2x2System system = zeqa::readLin2x2System(fieldTexts<6>(inputs));
        const zeqa::Lin2x2Results results = zeqa::computeLin2x2(system);
        html ? zeqa::writeLin2x2Html(out, system, results)
             : zeqa::writeLin2x2Text(out, system, results);
    } else if (kind == "lin3x3") {
        const zeqa::Lin3x3System system = zeqa::readLin3x3System(fieldTexts<12>(inputs));
        const zeqa::Lin3x3Results results = zeqa::computeLin3x3(system);
        html ? zeqa::writeLin3x3Html(out, system, results)
             : zeqa::writeLin3x3Text(out, system, results);
    } else {
        const zeqa::QuadraticFunction function = zeqa::readQuadraticFunction(fieldTexts<3>(inputs));
        html ? zeqa::writeQuadraticHtml(out, function) : zeqa::writeQuadraticText(out, function);
    }
    *fieldWidthAfter = out.fieldWidth();
    // Everything must be in the string already: the last line ends with endl.
    return report;
}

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
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("file");

    const struct {
        const char *kind;
        QStringList inputs;
        const char *file;
    } cases[] = {
        {"lin2x2", {"1", "1", "3", "1", "-1", "1"}, "lin2x2-solution"},
        {"lin2x2", {"2", "4", "1", "1", "2", "3"}, "lin2x2-no-solution"},
        {"lin2x2", {"nan", "-0", "inf", "1e6", "0.00001", "-1234567"}, "lin2x2-nan"},
        {"lin2x2", {"1e7", "0", "1", "0", "3", "1"}, "lin2x2-exponent"},
        {"lin3x3",
         {"1", "0", "0", "1", "1", "2", "3", "4", "-2", "-4", "-6", "-8"},
         "lin3x3-dependent"},
        {"lin3x3",
         {"1", "2", "3", "4", "2", "4", "6", "9", "1", "0", "0", "1"},
         "lin3x3-no-solution"},
        {"lin3x3", {"1", "2", "0", "5", "3", "4", "7", "5", "0", "0", "1", "1"}, "lin3x3-solution"},
        {"lin3x3",
         {"1000", "-12.5", "0", "1", "0", "1", "0", "2", "-0", "0", "1", "0.5"},
         "lin3x3-wide"},
        {"quadratic", {"1", "-3", "2"}, "quadratic-two-roots"},
        {"quadratic", {"-1", "0", "-4"}, "quadratic-no-roots"},
        {"quadratic", {"1", "2", "1"}, "quadratic-one-root"},
        {"quadratic", {"2", "0.5", "-8"}, "quadratic-c-negative"},
        {"quadratic", {"-1", "2", "3"}, "quadratic-a-negative"},
        {"quadratic", {"0", "2", "1"}, "quadratic-a-zero"},
        {"quadratic", {"-0", "1", "-1"}, "quadratic-a-negative-zero"},
        {"quadratic", {"1e-20", "0", "1"}, "quadratic-level"},
        {"quadratic", {"nan", "1", "2"}, "quadratic-a-nan"},
        {"quadratic", {"1", "-inf", "nan"}, "quadratic-c-nan"},
    };
    for (const auto &c : cases)
        for (const char *suffix : {".html", ".txt"}) {
            const QString file = QString::fromLatin1(c.file) + QLatin1String(suffix);
            QTest::newRow(qPrintable(file)) << c.kind << c.inputs << file;
        }
}

// Byte for byte, under the C locale and again under a German default locale
// with a translator installed, neither of which may change a report.
void TestReports::matchesHandWrittenReport()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, inputs);
    QFETCH(QString, file);

    QFile reference(QStringLiteral(ZEQA_TEST_DATA "/reports/") + file);
    QVERIFY2(reference.open(QIODevice::ReadOnly), qPrintable(reference.errorString()));
    const QByteArray expected = reference.readAll();
    const bool html = file.endsWith(QLatin1String(".html"));

    for (const bool localised : {false, true}) {
        BracketTranslator translator;
        if (localised) {
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            QCoreApplication::installTranslator(&translator);
        }
        int fieldWidth = -1;
        const QByteArray actual = writeReport(kind, html, inputs, &fieldWidth).toLatin1();

        const QList<QByteArray> actualLines = actual.split('\n');
        const QList<QByteArray> expectedLines = expected.split('\n');
        for (int i = 0; i < qMin(actualLines.size(), expectedLines.size()); ++i)
            QVERIFY2(actualLines[i] == expectedLines[i],
                     qPrintable(QStringLiteral("line %1:\n  actual:   %2\n  expected: %3")
                                    .arg(i + 1)
                                    .arg(QString::fromLatin1(actualLines[i]),
                                         QString::fromLatin1(expectedLines[i]))));
        QCOMPARE(actual, expected);
        QCOMPARE(fieldWidth, 0);
    }
}

QTEST_GUILESS_MAIN(TestReports)
#include "tst_reports.moc"
