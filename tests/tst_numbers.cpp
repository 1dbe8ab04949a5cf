/*
 * Checks how numbers are read and written: first Qt's own parsing and 6-digit rounding, which
 * zeqa::readCoefficient and zeqa::formatNumber build on, then those two functions and
 * zeqa::fillNumbers against tables of texts and values. The readCoefficient and formatNumber cases
 * set the default locale, and cleanup puts it back to C after every case, so no case runs under
 * the locale another one left. Results are compared with sameDouble rather than QCOMPARE, so a NaN
 * or a negative zero in a table is checked as exactly that, and a failure prints the result with
 * 17 digits.
 */
#include "numbers.h"
#include "testmain.h"

#include <QLocale>
#include <QtTest>

#include <cmath>
#include <limits>

namespace
{

// Equal as doubles, with NaN equal to NaN and -0 told apart from 0.
bool sameDouble(double actual, double expected)
{
    // NaN is unequal to everything, itself included, so plain == would fail every NaN row; any NaN
    // is accepted, whatever its sign bit.
    if (std::isnan(expected))
        return std::isnan(actual);
    // -0.0 == 0.0 holds, so the sign bit is what tells a "-0" that was read as -0.0 apart from one
    // read as +0.
    return actual == expected && std::signbit(actual) == std::signbit(expected);
}

QByteArray describe(double value)
{
    // 17 significant digits tell any two doubles apart, so a result that differs from the expected
    // one only in its last bits still prints differently; the marker shows the sign bit where the
    // digits may not, as for a NaN.
    return QByteArray::number(value, 'g', 17) + (std::signbit(value) ? " (sign set)" : "");
}

const double inf = std::numeric_limits<double>::infinity();
const double nanValue = std::numeric_limits<double>::quiet_NaN();
// Qt's C locale reads U+2212 as a minus sign, but readCoefficient only takes it where the locale
// itself does, as in the Swedish rows.
const QString mathMinus = QString(QChar(0x2212));

} // namespace

class TestNumbers : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void qtParsing_data();
    void qtParsing();
    void readCoefficient_data();
    void readCoefficient();
    void qtHalfwayRounding_data();
    void qtHalfwayRounding();
    void formatNumber_data();
    void formatNumber();
    void fillNumbers();
};

// QtTest calls this after every row of every function, so a default locale set by one row never
// reaches the next.
void TestNumbers::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

// What Qt's own parsers do, since readCoefficient builds on them: it relies
// on the blank trimming, the ok flag for overflow and underflow and the
// refused thousands separator, and works around the rest.
void TestNumbers::qtParsing_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("rejectGroups");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("ok");

    QTest::newRow("blanks around are skipped") << "C" << true << " \t3 \n" << 3.0 << true;
    QTest::newRow("plus sign") << "C" << true << "+5" << 5.0 << true;
    QTest::newRow("no fraction digit") << "C" << true << "1." << 1.0 << true;
    QTest::newRow("no integer digit") << "C" << true << ".5" << 0.5 << true;
    QTest::newRow("exponent") << "C" << true << "1e3" << 1000.0 << true;
    QTest::newRow("negative zero kept") << "C" << true << "-0" << -0.0 << true;
    QTest::newRow("subnormal is no underflow") << "C" << true << "5e-324" << 5e-324 << true;
    // An underflow fails and returns 0, while the subnormal row above shows that a value Qt can
    // still hold is no underflow.
    QTest::newRow("underflow fails with 0") << "C" << true << "-1e-400" << 0.0 << false;
    QTest::newRow("overflow fails with inf") << "C" << true << "1e999" << inf << false;
    QTest::newRow("inf read in any case") << "C" << true << " +Inf " << inf << true;
    QTest::newRow("nan read") << "C" << true << "NaN" << nanValue << true;
    // Only an unsigned nan is taken, and only the spelling "inf", not "infinity".
    QTest::newRow("signed nan refused") << "C" << true << "-nan" << 0.0 << false;
    QTest::newRow("infinity refused") << "C" << true << "infinity" << 0.0 << false;
    QTest::newRow("U+2212 taken as minus in C") << "C" << true << mathMinus + "1" << -1.0 << true;
    QTest::newRow("C group separator refused") << "C" << true << "1,000" << 0.0 << false;
    // The same text as the row above, but without RejectGroupSeparator Qt drops the comma and
    // reads 1000.
    QTest::newRow("C group separator taken by default")
        << "C" << false << "1,000" << 1000.0 << true;
    QTest::newRow("German group separator refused") << "de_DE" << true << "1.000" << 0.0 << false;
    QTest::newRow("German group separator taken by default")
        << "de_DE" << false << "1.000" << 1000.0 << true;
    QTest::newRow("German decimal comma") << "de_DE" << true << "1,5" << 1.5 << true;
    QTest::newRow("German decimal point refused") << "de_DE" << true << "1.5" << 0.0 << false;
}

void TestNumbers::qtParsing()
{
    QFETCH(QString, locale);
    QFETCH(bool, rejectGroups);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, ok);

    QLocale parser(locale);
    if (rejectGroups)
        parser.setNumberOptions(QLocale::RejectGroupSeparator);
    bool parsed = false;
    // The value is checked even when parsing fails, because Qt still returns 0 or inf then, as the
    // table expects.
    const double result = parser.toDouble(text, &parsed);
    QCOMPARE(parsed, ok);
    QVERIFY2(sameDouble(result, value), describe(result));
}

void TestNumbers::readCoefficient_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    // These rows are run under each of the three locales, because the plain syntax must read alike
    // whatever the locale's separators. A 0.0 here is a refused text: overflow and underflow are
    // refused too, and a negative underflow gives +0, not -0.
    for (const char *locale : {"C", "en_US", "de_DE"}) {
        const QByteArray in = QByteArray(" in ") + locale;
        QTest::newRow("integer" + in) << locale << "3" << 3.0;
        QTest::newRow("blanks around" + in) << locale << " \t3  " << 3.0;
        QTest::newRow("negative" + in) << locale << "-2" << -2.0;
        QTest::newRow("plus sign" + in) << locale << "+5" << 5.0;
        QTest::newRow("negative zero keeps its sign" + in) << locale << "-0" << -0.0;
        QTest::newRow("decimal point" + in) << locale << "1.5" << 1.5;
        QTest::newRow("no fraction digit" + in) << locale << "1." << 1.0;
        QTest::newRow("no integer digit" + in) << locale << ".5" << 0.5;
        QTest::newRow("exponent" + in) << locale << "1e3" << 1000.0;
        QTest::newRow("capital exponent" + in) << locale << "1E3" << 1000.0;
        QTest::newRow("signed exponent" + in) << locale << "2.5e-3" << 0.0025;
        QTest::newRow("subnormal" + in) << locale << "1e-310" << 1e-310;
        QTest::newRow("overflow" + in) << locale << "1e999" << 0.0;
        QTest::newRow("negative overflow" + in) << locale << "-1e999" << 0.0;
        QTest::newRow("underflow" + in) << locale << "1e-400" << 0.0;
        QTest::newRow("negative underflow is plain 0" + in) << locale << "-1e-400" << 0.0;
        // nan and inf are taken in any case and with blanks around them; a signed nan, "infinity"
        // and a blank between the sign and inf are refused.
        QTest::newRow("nan" + in) << locale << "nan" << nanValue;
        QTest::newRow("nan in capitals with blanks" + in) << locale << "  NAN\t" << nanValue;
        QTest::newRow("inf in capitals" + in) << locale << "INF" << inf;
        QTest::newRow("plus inf mixed case" + in) << locale << " +iNf " << inf;
        QTest::newRow("minus inf" + in) << locale << "-Inf" << -inf;
        QTest::newRow("signed nan" + in) << locale << "-nan" << 0.0;
        QTest::newRow("infinity spelt out" + in) << locale << "infinity" << 0.0;
        QTest::newRow("inf with a blank inside" + in) << locale << "- inf" << 0.0;
        QTest::newRow("empty" + in) << locale << "" << 0.0;
        QTest::newRow("blanks only" + in) << locale << "   " << 0.0;
        QTest::newRow("trailing letter" + in) << locale << "3a" << 0.0;
        QTest::newRow("two points" + in) << locale << "1.2.3" << 0.0;
        QTest::newRow("double minus" + in) << locale << "--1" << 0.0;
        QTest::newRow("exponent without digits" + in) << locale << "1e" << 0.0;
        QTest::newRow("sign only" + in) << locale << "-" << 0.0;
        QTest::newRow("blank inside" + in) << locale << "1 000" << 0.0;
        QTest::newRow("hexadecimal" + in) << locale << "0x10" << 0.0;
        QTest::newRow("U+2212 is no minus sign here" + in) << locale << mathMinus + "1" << 0.0;
        QTest::newRow("comma and point" + in) << locale << "1,000.5" << 0.0;
    }
    // A comma is a decimal separator only where the locale's own separator is a comma, and it is
    // never taken as a thousands separator.
    QTest::newRow("comma in C") << "C"
                                << "1,5" << 0.0;
    QTest::newRow("thousands comma in C") << "C"
                                          << "1,000" << 0.0;
    QTest::newRow("comma in English") << "en_US"
                                      << "1,5" << 0.0;
    QTest::newRow("thousands comma in English") << "en_US"
                                                << "1,000" << 0.0;
    QTest::newRow("decimal comma in German") << "de_DE"
                                             << "1,5" << 1.5;
    QTest::newRow("decimal comma with exponent in German") << "de_DE"
                                                           << "-1,5e3" << -1500.0;
    QTest::newRow("comma is decimal, not thousands, in German") << "de_DE"
                                                                << "1,000" << 1.0;
    // The C point stays a decimal point under German, so "1.000" reads as 1, not 1000.
    QTest::newRow("thousands point in German is read in C") << "de_DE"
                                                            << "1.000" << 1.0;
    QTest::newRow("decimal comma in Swedish with hyphen") << "sv_SE"
                                                          << "-1,5" << -1.5;
    QTest::newRow("decimal comma in Swedish with U+2212") << "sv_SE" << mathMinus + "1,5" << -1.5;
}

void TestNumbers::readCoefficient()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, value);

    // readCoefficient takes its locale from the default locale, so the row sets that locale first.
    QLocale::setDefault(QLocale(locale));
    const double result = zeqa::readCoefficient(text);
    QVERIFY2(sameDouble(result, value), describe(result));
}

// Doubles that lie exactly halfway between two 6-digit texts: Qt rounds
// them away from zero (printf's %.6g would round 1234565 down to even).
void TestNumbers::qtHalfwayRounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // 1234565 is exactly representable and lies halfway between 1.23456e+06 and 1.23457e+06;
    // rounding away from zero gives ...57, where printf's round-half-to-even would give ...56.
    QTest::newRow("1234565") << 1234565.0 << "1.23457e+06";
    QTest::newRow("-1234565") << -1234565.0 << "-1.23457e+06";
    QTest::newRow("1234575") << 1234575.0 << "1.23458e+06";
    // 65/64 is exactly 1.015625, so its sixth digit is a true tie, and it rounds up to 1.01563.
    QTest::newRow("65/64") << 1.015625 << "1.01563";
    QTest::newRow("537/64") << 8.390625 << "8.39063";
    // Rounding gives 1000000, whose exponent 6 reaches the precision, so the text switches to
    // exponent form after the carry.
    QTest::newRow("999999.5 carries into the exponent form") << 999999.5 << "1e+06";
    QTest::newRow("9999995 carries into the next power") << 9999995.0 << "1e+07";
}

void TestNumbers::qtHalfwayRounding()
{
    QFETCH(double, value);
    QFETCH(QString, text);

    QCOMPARE(QString::number(value, 'g', 6), text);
    // formatNumber must agree with Qt on every tie, so it may not round these ties any other way.
    QCOMPARE(zeqa::formatNumber(value), text);
}

void TestNumbers::formatNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << "0";
    // No sign is written for a negative zero, and none for a NaN whose sign bit is set.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("plus infinity") << inf << "inf";
    QTest::newRow("minus infinity") << -inf << "-inf";
    QTest::newRow("nan") << nanValue << "nan";
    QTest::newRow("nan with the sign bit") << -nanValue << "nan";
    QTest::newRow("one third") << 1.0 / 3 << "0.333333";
    QTest::newRow("two thirds rounded") << 2.0 / 3 << "0.666667";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("negative quarter") << -0.25 << "-0.25";
    QTest::newRow("trailing zeros dropped") << 3.0 << "3";
    QTest::newRow("six digits") << 123456.0 << "123456";
    QTest::newRow("largest plain") << 999999.0 << "999999";
    // Values up to 999999 print plainly; anything that rounds to 1e6 or more takes the exponent
    // form.
    QTest::newRow("rounds down below 1e6") << 999999.4 << "999999";
    QTest::newRow("rounds up to 1e+06") << 999999.7 << "1e+06";
    QTest::newRow("one million") << 1000000.0 << "1e+06";
    QTest::newRow("seven digits") << 1234567.0 << "1.23457e+06";
    // Below 1e-4 the exponent form starts, but the rounding to 6 digits is done first, so
    // 0.00009999996 becomes a plain 0.0001.
    QTest::newRow("smallest plain") << 0.0001 << "0.0001";
    QTest::newRow("below 1e-4") << 0.00009999994 << "9.99999e-05";
    QTest::newRow("rounds up to 0.0001") << 0.00009999996 << "0.0001";
    // The exponent is always written with its sign and at least two digits.
    QTest::newRow("1e-05") << 0.00001 << "1e-05";
    QTest::newRow("three-digit exponent") << 2.5e100 << "2.5e+100";
    QTest::newRow("negative exponent form") << -1.5e-7 << "-1.5e-07";
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << "1.79769e+308";
    QTest::newRow("smallest subnormal")
        << std::numeric_limits<double>::denorm_min() << "4.94066e-324";
}

void TestNumbers::formatNumber()
{
    QFETCH(double, value);
    QFETCH(QString, text);

    // The default locale must not reach the number texts.
    for (const char *locale : {"C", "de_DE", "fr_FR"}) {
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(zeqa::formatNumber(value), text);
    }
}

void TestNumbers::fillNumbers()
{
    // Values go through the same formatting as formatNumber, so -0 becomes "0".
    QCOMPARE(zeqa::fillNumbers("%1", {-0.0}), QString("0"));
    QCOMPARE(zeqa::fillNumbers("%1 / %2 = %3", {-2, -1, 2}), QString("-2 / -1 = 2"));
    // A translation may reorder the placeholders; %1 still takes the first value.
    QCOMPARE(zeqa::fillNumbers("%3 = %1 : %2", {6, 3, 2}), QString("2 = 6 : 3"));
    // A placeholder that is used twice is filled both times, and NaN is written as "nan".
    QCOMPARE(zeqa::fillNumbers("%1*%1 - %2", {1.5, nanValue}), QString("1.5*1.5 - nan"));
    // Seven placeholders are filled, each from its own value: %1 takes 1 and %7 takes -9.
    QCOMPARE(
        zeqa::fillNumbers("(%1) + (%2) + (%3) - (%4) - (%5) - (%6) = %7", {1, 2, 3, 4, 5, 6, -9}),
        QString("(1) + (2) + (3) - (4) - (5) - (6) = -9"));
}

ZEQA_WINDOWLESS_TEST_MAIN(TestNumbers)
#include "tst_numbers.moc"
