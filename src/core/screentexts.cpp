/*
 * Builds the translated result and working texts that the main window shows for each page. Each
 * solve function computes the page's results and picks the case (solvability, outcome, vertex
 * kind, root count) the same way the reports do. It then fills tr() templates with the numbers
 * through fillNumbers. Templates are translated in the MainWindow context, so a translation can
 * reword or reorder the working without touching the computation.
 */
#include "screentexts.h"

#include "numbers.h"

#include <QCoreApplication>

namespace zeqa
{

namespace
{

// Solve's texts are shown in the main window and translated in its context.
class MainWindowTexts
{
    // Gives this otherwise empty class a static tr() that looks texts up under the MainWindow
    // context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

} // namespace

Lin2x2Texts solveLin2x2(const Lin2x2System &s)
{
    const Lin2x2Results results = computeLin2x2(s);
    Lin2x2Texts texts;
    if (results.solvable()) {
        // Even a lone number goes through a translatable "%1", so a translation can wrap it in
        // other text.
        const QString number = MainWindowTexts::tr("%1");
        texts.x = fillNumbers(number, {results.x});
        texts.y = fillNumbers(number, {results.y});
    } else {
        texts.x = texts.y = MainWindowTexts::tr("None");
    }
    // One template serves D and both numerators; only the order of the four numbers changes. For D
    // the order gives a1·b2 - b1·a2.
    const QString difference = MainWindowTexts::tr("(%1)*(%2) - (%3)*(%4)");
    texts.workingD = fillNumbers(difference, {s.a1, s.b2, s.b1, s.a2});
    texts.workingX = fillNumbers(difference, {s.c1, s.b2, s.c2, s.b1});
    texts.workingY = fillNumbers(difference, {s.a1, s.c2, s.a2, s.c1});
    return texts;
}

Lin3x3Texts solveLin3x3(const Lin3x3System &system)
{
    const Lin3x3Results results = computeLin3x3(system);
    const std::array<double, 4> &d = results.determinants;
    const QString number = MainWindowTexts::tr("%1");
    Lin3x3Texts texts;

    const Lin3x3Outcome outcome = lin3x3Outcome(system, results);
    switch (outcome) {
    case Lin3x3Outcome::DependentEquations:
        // These symbols are not passed through tr, so they read the same in every language.
        texts.resultX = QStringLiteral("R");
        texts.resultY = texts.resultZ = QStringLiteral("f(x)");
        break;
    case Lin3x3Outcome::NoSolution:
        texts.resultX = texts.resultY = texts.resultZ = QStringLiteral("None");
        break;
    case Lin3x3Outcome::Solution:
        texts.resultX = fillNumbers(number, {results.x});
        texts.resultY = fillNumbers(number, {results.y});
        texts.resultZ = fillNumbers(number, {results.z});
        break;
    }

    const QString expansion = MainWindowTexts::tr("(%1) + (%2) + (%3) - (%4) - (%5) - (%6) = %7");
    for (int k = 0; k < 4; ++k) {
        const Matrix3 m = determinantMatrix(system, k);
        DeterminantTexts &tab = texts.determinants[k];
        // n runs row by row: n / 3 is the row and n % 3 the column, so n = 5 is m[1][2].
        for (int n = 0; n < 9; ++n)
            tab.cells[n] = fillNumbers(number, {m[n / 3][n % 3]});
        const SarrusProducts p = sarrusProducts(m);
        // The seven numbers fill %1 to %7 in order: the six products p1 to p6, then determinant k
        // from the results.
        tab.expansion = fillNumbers(expansion, {p.p1, p.p2, p.p3, p.p4, p.p5, p.p6, d[k]});
    }

    switch (outcome) {
    case Lin3x3Outcome::DependentEquations: {
        const QString dependent = MainWindowTexts::tr("%1 / %2 = f(x)");
        // Each quotient is Dk over D, that is d[k] over d[0]. In the dependent case only x's text
        // ends in R; y's and z's end in f(x).
        texts.quotientX = fillNumbers(MainWindowTexts::tr("%1 / %2 = R"), {d[1], d[0]});
        texts.quotientY = fillNumbers(dependent, {d[2], d[0]});
        texts.quotientZ = fillNumbers(dependent, {d[3], d[0]});
        break;
    }
    case Lin3x3Outcome::NoSolution: {
        const QString none = MainWindowTexts::tr("%1 / %2 = None");
        texts.quotientX = fillNumbers(none, {d[1], d[0]});
        texts.quotientY = fillNumbers(none, {d[2], d[0]});
        texts.quotientZ = fillNumbers(none, {d[3], d[0]});
        break;
    }
    case Lin3x3Outcome::Solution: {
        const QString quotient = MainWindowTexts::tr("%1 / %2 = %3");
        texts.quotientX = fillNumbers(quotient, {d[1], d[0], results.x});
        texts.quotientY = fillNumbers(quotient, {d[2], d[0], results.y});
        texts.quotientZ = fillNumbers(quotient, {d[3], d[0], results.z});
        break;
    }
    }
    return texts;
}

namespace
{

QString discriminantText(const QuadraticFunction &f)
{
    const double bSquared = f.b * f.b;
    // Uses the same four forms as the report's 4ac term, with a negative factor's sign moved into
    // the operator. Undefined gives an empty string.
    switch (discriminantForm(f)) {
    case DiscriminantForm::BothNegative:
        return fillNumbers(MainWindowTexts::tr("[%1 - 4*(%2)*(%3)]"), {bSquared, f.a, f.c});
    case DiscriminantForm::CNegative:
        return fillNumbers(MainWindowTexts::tr("[%1 + 4*%2*%3]"), {bSquared, f.a, -f.c});
    case DiscriminantForm::ANegative:
        return fillNumbers(MainWindowTexts::tr("[%1 + 4*%2*%3]"), {bSquared, -f.a, f.c});
    case DiscriminantForm::NoneNegative:
        return fillNumbers(MainWindowTexts::tr("[%1 - 4*%2*%3]"), {bSquared, f.a, f.c});
    case DiscriminantForm::Undefined:
        break;
    }
    return QString();
}

} // namespace

QuadraticTexts solveQuadratic(const QuadraticFunction &f)
{
    const QuadraticValues values = computeQuadratic(f);
    const QString number = MainWindowTexts::tr("%1");
    QuadraticTexts texts;
    texts.minusB = fillNumbers(number, {-f.b});
    texts.discriminant = discriminantText(f);
    texts.twoA = fillNumbers(number, {f.a + f.a});
    texts.vertex = fillNumbers(MainWindowTexts::tr("[%1;%2]"), {values.xv, values.yv});

    const QString fromVertex = MainWindowTexts::tr("(%1;infinity)");
    const QString toVertex = MainWindowTexts::tr("(-infinity;%1)");
    // Highest gives rising up to the vertex and falling after it; Lowest gives the reverse.
    // Undecided sets neither interval text here.
    switch (vertexKind(values)) {
    case VertexKind::Highest:
        texts.intervalFalling = fillNumbers(fromVertex, {values.xv});
        texts.intervalRising = fillNumbers(toVertex, {values.xv});
        break;
    case VertexKind::Lowest:
        texts.intervalRising = fillNumbers(fromVertex, {values.xv});
        texts.intervalFalling = fillNumbers(toVertex, {values.xv});
        break;
    case VertexKind::Undecided:
        break;
    }

    const QString none = MainWindowTexts::tr("None");
    // A single root is the vertex x, and root2 is set to "None". Undefined sets neither root text.
    switch (rootCount(values)) {
    case RootCount::None:
        texts.root1 = texts.root2 = none;
        break;
    case RootCount::One:
        texts.root1 = fillNumbers(number, {values.xv});
        texts.root2 = none;
        break;
    case RootCount::Two:
        texts.root1 = fillNumbers(number, {values.root1});
        texts.root2 = fillNumbers(number, {values.root2});
        break;
    case RootCount::Undefined:
        break;
    }
    return texts;
}

} // namespace zeqa
