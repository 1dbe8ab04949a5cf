/*
 * Checks the texts the solver functions hand to the window. Each test turns a list of field
 * strings into field texts with fieldTexts<N>, reads them into a system or function, solves it,
 * and compares every resulting text field with an exact expected string. The data rows cover
 * ordinary cases and the edges of number reading and printing: empty fields read as 0, negative
 * zero, nan, inf and exponent forms. The last test installs a German translator to tell which
 * texts are looked up in the MainWindow context and which are left as they are.
 */
#include "screentexts.h"
#include "testmain.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace
{

// Answers a few MainWindow texts in German, as a loaded catalogue would.
class GermanTranslator : public QTranslator
{
public:
    // Reports itself as not empty, since no catalogue file is ever loaded into it.
    bool isEmpty() const override { return false; }

    // Answers only for the MainWindow context. Every other context, and any source text missing
    // from the table, gets an empty string, which the application's lookup treats as having no
    // translation, so the untranslated text is used.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "MainWindow") != 0)
            return QString();
        // The last pattern reorders its placeholders. The regular 3x3 quotient for y, "2 / 1 = 2",
        // therefore comes out as "2 = 2 : 1", which shows that the numbers are filled in after the
        // pattern is translated.
        const QHash<QString, QString> german = {
            {"None", "Keine"},
            {"R", "Reell"},
            {"f(x)", "g(x)"},
            {"%1 / %2 = None", "%1 / %2 = Keine"},
            {"%1 / %2 = R", "%1 / %2 = Reell"},
            {"%1 / %2 = %3", "%3 = %1 : %2"},
            {"(%1;infinity)", "(%1;unendlich)"},
            {"(-infinity;%1)", "(-unendlich;%1)"},
        };
        return german.value(QString::fromLatin1(sourceText));
    }
};

// Returns count copies of text, or an empty list when count is 0 or less.
QStringList repeated(int count, const QString &text)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << text;
    return list;
}

} // namespace

// Each _data slot fills rows that its matching slot solves and compares. lin3x3Tabs,
// lin3x3SumOrder and translated build their inputs themselves.
class TestScreenTexts : public QObject
{
    Q_OBJECT

private slots:
    void lin2x2_data();
    void lin2x2();
    void lin3x3_data();
    void lin3x3();
    void lin3x3Tabs();
    void lin3x3SumOrder();
    void quadratic_data();
    void quadratic();
    void translated();
};

// The six inputs are the system i0*x + i1*y = i2, i3*x + i4*y = i5. In the first row, D = (1)*(-1)
// - (1)*(1) = -2, Dx = (2)*(-1) - (0)*(1) = -2 and Dy = (1)*(0) - (1)*(2) = -2, so x = y = 1.
void TestScreenTexts::lin2x2_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("outputs"); // x, y, working D, x, y

    QTest::newRow("unique solution")
        << QStringList{"1", "1", "2", "1", "-1", "0"}
        << QStringList{"1", "1", "(1)*(-1) - (1)*(1)", "(2)*(-1) - (0)*(1)", "(1)*(0) - (1)*(2)"};
    QTest::newRow("zero determinant") << QStringList{"2", "4", "1", "1", "2", "3"}
                                      << QStringList{"None", "None", "(2)*(2) - (4)*(1)",
                                                     "(1)*(2) - (3)*(4)", "(2)*(3) - (1)*(1)"};
    // An empty field is printed as 0 in every working, and a zero determinant gives None rather
    // than a division.
    QTest::newRow("empty inputs") << QStringList{"", "", "", "", "", ""}
                                  << QStringList{"None", "None", "(0)*(0) - (0)*(0)",
                                                 "(0)*(0) - (0)*(0)", "(0)*(0) - (0)*(0)"};
    // D here is -1*0 - 0*0, a negative zero, and it still counts as zero. The "-0" in the next row
    // is printed as 0.
    QTest::newRow("negative zero determinant")
        << QStringList{"-1", "", "3", "", "", "4"}
        << QStringList{"None", "None", "(-1)*(0) - (0)*(0)", "(3)*(0) - (4)*(0)",
                       "(-1)*(4) - (0)*(3)"};
    QTest::newRow("negative zero coefficient")
        << QStringList{"-0", "1", "1", "1", "1", "2"}
        << QStringList{"1", "1", "(0)*(1) - (1)*(1)", "(1)*(1) - (2)*(1)", "(0)*(2) - (1)*(1)"};
    // A nan determinant gives nan for x and y, not None, so only a D equal to zero leads to None.
    QTest::newRow("nan coefficient makes D nan")
        << QStringList{"1", "0", "1", "nan", "", ""}
        << QStringList{"nan", "nan", "(1)*(0) - (0)*(nan)", "(1)*(0) - (0)*(0)",
                       "(1)*(0) - (nan)*(1)"};
    // D = inf, so x = 1/inf = 0, while Dy = inf - 0 = inf gives y = inf/inf = nan.
    QTest::newRow("infinite coefficient")
        << QStringList{"inf", "0", "1", "0", "1", "1"}
        << QStringList{"0", "nan", "(inf)*(1) - (0)*(0)", "(1)*(1) - (1)*(0)",
                       "(inf)*(1) - (0)*(1)"};
    // Numbers print with six significant digits and an exponent when they need one: 1e7 becomes
    // "1e+07", x = 3/3e+07 = "1e-07" and y = 1e+07/3e+07 = "0.333333".
    QTest::newRow("exponent forms") << QStringList{"1e7", "0", "1", "0", "3", "1"}
                                    << QStringList{"1e-07", "0.333333", "(1e+07)*(3) - (0)*(0)",
                                                   "(1)*(3) - (1)*(0)", "(1e+07)*(1) - (0)*(1)"};
}

void TestScreenTexts::lin2x2()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, outputs);

    const zeqa::Lin2x2Texts texts =
        zeqa::solveLin2x2(zeqa::readLin2x2System(zeqa::fieldTexts<6>(inputs)));
    QCOMPARE(texts.x, outputs[0]);
    QCOMPARE(texts.y, outputs[1]);
    QCOMPARE(texts.workingD, outputs[2]);
    QCOMPARE(texts.workingX, outputs[3]);
    QCOMPARE(texts.workingY, outputs[4]);
}

// Each group of four inputs is one row: three coefficients, then the right-hand side. Each
// quotient reads "Dx / D = x" for its unknown.
void TestScreenTexts::lin3x3_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("results");   // outputLineEdit1 to 3
    QTest::addColumn<QStringList>("quotients"); // solution tab

    QTest::newRow("start state") << repeated(12, "0") << repeated(3, "None")
                                 << repeated(3, "0 / 0 = None");
    QTest::newRow("unit matrix") << QStringList{"1", "0", "0", "1", "0", "1",
                                                "0", "2", "0", "0", "1", "3"}
                                 << QStringList{"1", "2", "3"}
                                 << QStringList{"1 / 1 = 1", "2 / 1 = 2", "3 / 1 = 3"};
    // For the proportional-row cases the results are R, f(x), f(x), and the quotient texts carry
    // the same words after "0 / 0 =".
    QTest::newRow("rows 1 and 2 proportional")
        << QStringList{"1", "2", "3", "4", "2", "4", "6", "8", "1", "0", "0", "1"}
        << QStringList{"R", "f(x)", "f(x)"}
        << QStringList{"0 / 0 = R", "0 / 0 = f(x)", "0 / 0 = f(x)"};
    QTest::newRow("rows 1 and 3 proportional")
        << QStringList{"1", "2", "3", "4", "0", "1", "0", "0", "2", "4", "6", "8"}
        << QStringList{"R", "f(x)", "f(x)"}
        << QStringList{"0 / 0 = R", "0 / 0 = f(x)", "0 / 0 = f(x)"};
    QTest::newRow("rows 2 and 3 proportional")
        << QStringList{"1", "0", "0", "1", "1", "2", "3", "4", "-2", "-4", "-6", "-8"}
        << QStringList{"R", "f(x)", "f(x)"}
        << QStringList{"0 / 0 = R", "0 / 0 = f(x)", "0 / 0 = f(x)"};
    // The coefficients of rows 1 and 2 are proportional but their right-hand sides are not (8
    // against 9), so all three results are None.
    QTest::newRow("right-hand side breaks the proportion")
        << QStringList{"1", "2", "3", "4", "2", "4", "6", "9", "1", "0", "0", "1"}
        << repeated(3, "None") << QStringList{"0 / 0 = None", "-3 / 0 = None", "2 / 0 = None"};
    QTest::newRow("regular system")
        << QStringList{"1", "2", "0", "5", "3", "4", "7", "5", "0", "0", "1", "1"}
        << QStringList{"-12", "8.5", "1"}
        << QStringList{"24 / -2 = -12", "-17 / -2 = 8.5", "-2 / -2 = 1"};
    QTest::newRow("negative determinant")
        << QStringList{"2", "1", "-1", "8", "-3", "-1", "2", "-11", "-2", "1", "2", "-3"}
        << QStringList{"2", "3", "-1"} << QStringList{"-2 / -1 = 2", "-3 / -1 = 3", "1 / -1 = -1"};
    // As the row names state, a row of zeros makes every ratio infinite and counts as
    // proportional, while 0 / 0 ratios make proportional rows fail the test.
    QTest::newRow("zero row: all ratios infinite, the pair passes")
        << QStringList{"3", "5", "7", "9", "0", "0", "0", "0", "1", "0", "0", "1"}
        << QStringList{"R", "f(x)", "f(x)"}
        << QStringList{"0 / 0 = R", "0 / 0 = f(x)", "0 / 0 = f(x)"};
    QTest::newRow("0 / 0 ratios: proportional rows do not pass")
        << QStringList{"1", "0", "0", "1", "2", "0", "0", "2", "0", "1", "0", "0"}
        << repeated(3, "None") << QStringList{"0 / 0 = None", "0 / 0 = None", "0 / 0 = None"};
    // Rounding leaves D at -1.38778e-17 instead of 0, and zero is tested exactly. This singular
    // system therefore gets the numeric results -4, 0 and 4 instead of None.
    QTest::newRow("singular with fractions leaves a residue")
        << QStringList{"0.1", "0.2", "0.3", "1", "0.4", "0.5", "0.6", "2", "0.7", "0.8", "0.9", "3"}
        << QStringList{"-4", "0", "4"}
        << QStringList{"5.55112e-17 / -1.38778e-17 = -4", "0 / -1.38778e-17 = 0",
                       "-5.55112e-17 / -1.38778e-17 = 4"};
    QTest::newRow("nan coefficient")
        << QStringList{"nan", "0", "0", "1", "0", "1", "0", "2", "0", "0", "1", "3"}
        << repeated(3, "nan") << QStringList{"1 / nan = nan", "nan / nan = nan", "nan / nan = nan"};
    // The proportional rows 2 and 3 still give R and f(x) even though row 1's nan makes D nan.
    QTest::newRow("nan in row 1, rows 2 and 3 proportional")
        << QStringList{"nan", "0", "0", "1", "1", "2", "3", "4", "2", "4", "6", "8"}
        << QStringList{"R", "f(x)", "f(x)"}
        << QStringList{"0 / nan = R", "nan / nan = f(x)", "nan / nan = f(x)"};
    // inf*0 inside the expansion makes D nan, so all three results are nan.
    QTest::newRow("infinite coefficient times 0 makes D nan")
        << QStringList{"inf", "1", "0", "1", "0", "1", "0", "2", "0", "0", "1", "3"}
        << repeated(3, "nan")
        << QStringList{"-1 / nan = nan", "nan / nan = nan", "nan / nan = nan"};
}

void TestScreenTexts::lin3x3()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    QFETCH(QStringList, quotients);

    const zeqa::Lin3x3Texts texts =
        zeqa::solveLin3x3(zeqa::readLin3x3System(zeqa::fieldTexts<12>(inputs)));
    QCOMPARE((QStringList{texts.resultX, texts.resultY, texts.resultZ}), results);
    QCOMPARE((QStringList{texts.quotientX, texts.quotientY, texts.quotientZ}), quotients);
}

// Which entry goes to which cell, and the expansion in the order p1 to p6.
void TestScreenTexts::lin3x3Tabs()
{
    // The right-hand sides are 4, 8 and 13 rather than 12. D is still 0, because the coefficients
    // 1 to 11 form equally spaced rows, but the three column determinants become -4, 8 and -4
    // instead of 0.
    QStringList inputs;
    for (int i = 1; i <= 11; ++i)
        inputs << QString::number(i);
    inputs << "13";
    const zeqa::Lin3x3Texts texts =
        zeqa::solveLin3x3(zeqa::readLin3x3System(zeqa::fieldTexts<12>(inputs)));

    const QStringList cells[4] = {
        {"1", "2", "3", "5", "6", "7", "9", "10", "11"},
        {"4", "2", "3", "8", "6", "7", "13", "10", "11"},
        {"1", "4", "3", "5", "8", "7", "9", "13", "11"},
        {"1", "2", "4", "5", "6", "8", "9", "10", "13"},
    };
    // p1 = m11*m22*m33, p2 = m12*m23*m31, p3 = m13*m21*m32, p4 = m13*m22*m31,
    // p5 = m11*m23*m32, p6 = m12*m21*m33.
    const QString expansions[4] = {
        "(66) + (126) + (150) - (162) - (70) - (110) = 0",
        "(264) + (182) + (240) - (234) - (280) - (176) = -4",
        "(88) + (252) + (195) - (216) - (91) - (220) = 8",
        "(78) + (144) + (200) - (216) - (80) - (130) = -4",
    };
    // Tab 0 is D. Tabs 1 to 3 replace the x, y and z column by the right-hand sides, as the cells
    // show.
    for (int k = 0; k < 4; ++k) {
        const auto &tab = texts.determinants[k];
        QCOMPARE(QStringList(tab.cells.begin(), tab.cells.end()), cells[k]);
        QCOMPARE(tab.expansion, expansions[k]);
    }
    // D is 0, so each quotient ends in None even though its numerator is not zero.
    QCOMPARE(texts.quotientX, QString("-4 / 0 = None"));
    QCOMPARE(texts.quotientY, QString("8 / 0 = None"));
    QCOMPARE(texts.quotientZ, QString("-4 / 0 = None"));
}

// p1 + p3 + p2 - ... is exactly 0 here where p1 + p2 + p3 - ... would give -2.
void TestScreenTexts::lin3x3SumOrder()
{
    // Here p2 = p4 = 1e16 and the other products are 1. Computed first, 1 + 1 = 2 is added to 1e16
    // exactly, whereas 1 + 1e16 rounds back to 1e16 and loses a 1. The expansion text still lists
    // p1 to p6 in their fixed order.
    const QStringList inputs{"1", "1", "1", "1", "1", "1", "1", "2", "1e16", "1", "1", "0"};
    const zeqa::Lin3x3Texts texts =
        zeqa::solveLin3x3(zeqa::readLin3x3System(zeqa::fieldTexts<12>(inputs)));
    QCOMPARE(texts.determinants[0].expansion,
             QString("(1) + (1e+16) + (1) - (1e+16) - (1) - (1) = 0"));
    QCOMPARE(texts.resultX, QString("None"));
}

// A field that its case leaves unwritten comes back empty, so that the
// window never keeps an earlier problem's text there.
void TestScreenTexts::quadratic_data()
{
    QTest::addColumn<QStringList>("inputs");
    // -b, discriminant, 2a, vertex, falling, rising, root 1, root 2
    QTest::addColumn<QStringList>("outputs");

    // The inputs are a, b and c, and root 1 is (-b + sqrt)/2a. In the first row the vertex is at
    // 3/2 = 1.5 with f(1.5) = 2.25 - 4.5 + 2 = -0.25, and the roots are (3 + 1)/2 = 2 and (3 -
    // 1)/2 = 1.
    QTest::newRow("lowest vertex, two roots")
        << QStringList{"1", "-3", "2"}
        << QStringList{
               "3", "[9 - 4*1*2]", "2", "[1.5;-0.25]", "(-infinity;1.5)", "(1.5;infinity)", "2",
               "1"};
    // When a and c have opposite signs, -4ac is shown as "+ 4*|a|*|c|". When both are negative, it
    // keeps the minus and puts the values in brackets. A negative a also swaps the falling and
    // rising intervals.
    QTest::newRow("a negative, highest vertex")
        << QStringList{"-1", "2", "3"}
        << QStringList{"-2",           "[4 + 4*1*3]",   "-2", "[1;4]",
                       "(1;infinity)", "(-infinity;1)", "-1", "3"};
    QTest::newRow("a and c negative, no roots")
        << QStringList{"-1", "0", "-4"}
        << QStringList{
               "0",   "[0 - 4*(-1)*(-4)]", "-2", "[0;-4]", "(0;infinity)", "(-infinity;0)", "None",
               "None"};
    QTest::newRow("c negative")
        << QStringList{"2", "0", "-8"}
        << QStringList{"0", "[0 + 4*2*8]", "4", "[0;-8]", "(-infinity;0)", "(0;infinity)",
                       "2", "-2"};
    QTest::newRow("c negative zero counts as not negative")
        << QStringList{"-1", "0", "-0"}
        << QStringList{"0", "[0 + 4*1*0]", "-2", "[0;0]", "(0;infinity)", "(-infinity;0)",
                       "0", "None"};
    // A zero discriminant gives a single root, and root 2 is None.
    QTest::newRow("one root")
        << QStringList{"1", "2", "1"}
        << QStringList{"-2", "[4 - 4*1*1]", "2", "[-1;0]", "(-infinity;-1)", "(-1;infinity)",
                       "-1", "None"};
    // With a = 0, 2a is 0. The vertex and the roots are divided by zero (root 1 = 0/0 = nan, root
    // 2 = -4/0 = -inf), and both intervals are left empty.
    QTest::newRow("a zero") << QStringList{"0", "2", "1"}
                            << QStringList{"-2", "[4 - 4*0*1]", "0",   "[-inf;-inf]", "",
                                           "",   "nan",         "-inf"};
    QTest::newRow("a and b zero") << QStringList{"0", "0", "5"}
                                  << QStringList{"0", "[0 - 4*0*5]", "0",   "[nan;nan]", "",
                                                 "",  "nan",         "None"};
    QTest::newRow("empty inputs") << QStringList{"", "", ""}
                                  << QStringList{"0", "[0 - 4*0*0]", "0",   "[nan;nan]", "",
                                                 "",  "nan",         "None"};
    // A nan coefficient leaves the discriminant, the intervals and the roots empty.
    QTest::newRow("a nan") << QStringList{"nan", "1", "2"}
                           << QStringList{"-1", "", "nan", "[nan;nan]", "", "", "", ""};
    QTest::newRow("c nan") << QStringList{"1", "1", "nan"}
                           << QStringList{"-1", "", "2", "[-0.5;nan]", "", "", "", ""};
    // As the row name states, the vertex value is level with its neighbour, so neither interval is
    // written. The negative discriminant gives no roots.
    QTest::newRow("vertex level with its neighbour")
        << QStringList{"1e-20", "0", "1"}
        << QStringList{"0", "[0 - 4*1e-20*1]", "2e-20", "[0;1]", "", "", "None", "None"};
    QTest::newRow("a infinite") << QStringList{"inf", "1", "1"}
                                << QStringList{"-1",    "[1 - 4*inf*1]", "inf",
                                               "[0;1]", "(-infinity;0)", "(0;infinity)",
                                               "None",  "None"};
    QTest::newRow("b minus infinity")
        << QStringList{"1", "-inf", "0"}
        << QStringList{"inf", "[inf - 4*1*0]", "2", "[inf;-inf]", "", "", "inf", "nan"};
}

void TestScreenTexts::quadratic()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, outputs);

    const zeqa::QuadraticTexts texts =
        zeqa::solveQuadratic(zeqa::readQuadraticFunction(zeqa::fieldTexts<3>(inputs)));
    QCOMPARE(texts.minusB, outputs[0]);
    QCOMPARE(texts.discriminant, outputs[1]);
    QCOMPARE(texts.twoA, outputs[2]);
    QCOMPARE(texts.vertex, outputs[3]);
    QCOMPARE(texts.intervalFalling, outputs[4]);
    QCOMPARE(texts.intervalRising, outputs[5]);
    QCOMPARE(texts.root1, outputs[6]);
    QCOMPARE(texts.root2, outputs[7]);
}

// The translator is a local, so QTranslator's destructor takes it out of the application when the
// test ends.
void TestScreenTexts::translated()
{
    GermanTranslator german;
    QVERIFY(QCoreApplication::installTranslator(&german));

    // The 2x2 None texts are translated. The 3x3 results further on keep None, R and f(x) even
    // though the table has entries for all three, and only the quotient texts are translated.
    const zeqa::Lin2x2Texts lin2x2 =
        zeqa::solveLin2x2(zeqa::readLin2x2System(zeqa::fieldTexts<6>(repeated(6, ""))));
    QCOMPARE(lin2x2.x, QString("Keine"));
    QCOMPARE(lin2x2.y, QString("Keine"));

    const zeqa::Lin3x3Texts start =
        zeqa::solveLin3x3(zeqa::readLin3x3System(zeqa::fieldTexts<12>(repeated(12, "0"))));
    QCOMPARE(start.resultX, QString("None"));
    QCOMPARE(start.resultZ, QString("None"));
    QCOMPARE(start.quotientX, QString("0 / 0 = Keine"));
    QCOMPARE(start.quotientZ, QString("0 / 0 = Keine"));

    const zeqa::Lin3x3Texts dependent = zeqa::solveLin3x3(zeqa::readLin3x3System(
        zeqa::fieldTexts<12>({"1", "2", "3", "4", "2", "4", "6", "8", "1", "0", "0", "1"})));
    QCOMPARE(dependent.resultX, QString("R"));
    QCOMPARE(dependent.resultY, QString("f(x)"));
    QCOMPARE(dependent.quotientX, QString("0 / 0 = Reell"));

    const zeqa::Lin3x3Texts regular = zeqa::solveLin3x3(zeqa::readLin3x3System(
        zeqa::fieldTexts<12>({"1", "0", "0", "1", "0", "1", "0", "2", "0", "0", "1", "3"})));
    QCOMPARE(regular.quotientY, QString("2 = 2 : 1"));

    // The roots and both interval texts of a quadratic go through translation.
    const zeqa::QuadraticTexts noRoots =
        zeqa::solveQuadratic(zeqa::readQuadraticFunction({"-1", "0", "-4"}));
    QCOMPARE(noRoots.root1, QString("Keine"));
    QCOMPARE(noRoots.root2, QString("Keine"));
    QCOMPARE(noRoots.intervalFalling, QString("(0;unendlich)"));
    QCOMPARE(noRoots.intervalRising, QString("(-unendlich;0)"));
}

ZEQA_WINDOWLESS_TEST_MAIN(TestScreenTexts)
#include "tst_screentexts.moc"
