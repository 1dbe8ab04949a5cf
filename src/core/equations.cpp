/*
 * Turns a page's field texts into numbers and works out the values its screen and reports show.
 * Each reader passes every text through readCoefficient. The compute functions fill a result
 * struct, and the classifiers then choose a case from a system and its results, so they need
 * results computed from that same system. The 3x3 system is solved by Cramer's rule:
 * determinantMatrix builds the four matrices, sarrusProducts expands each one, and computeLin3x3
 * divides. No state is kept between calls.
 */
#include "equations.h"

#include "numbers.h"

#include <cmath>

namespace zeqa
{

Lin2x2System readLin2x2System(const std::array<QString, 6> &texts)
{
    // Braced in field order, so texts 0 to 5 become a1, b1, c1, a2, b2, c2.
    return {readCoefficient(texts[0]), readCoefficient(texts[1]), readCoefficient(texts[2]),
            readCoefficient(texts[3]), readCoefficient(texts[4]), readCoefficient(texts[5])};
}

Lin2x2Results computeLin2x2(const Lin2x2System &s)
{
    // x and y start at 0 and are kept when d is 0. With 2x + y = 5 and x - y = 1: d = -2 - 1 = -3,
    // x = (-5 - 1) / -3 = 2, y = (2 - 5) / -3 = 1.
    Lin2x2Results results{s.a1 * s.b2 - s.a2 * s.b1, 0, 0};
    if (results.solvable()) {
        results.x = (s.c1 * s.b2 - s.c2 * s.b1) / results.d;
        results.y = (s.a1 * s.c2 - s.a2 * s.c1) / results.d;
    }
    return results;
}

Lin3x3System readLin3x3System(const std::array<QString, 12> &texts)
{
    Lin3x3System system;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            system.rows[row][column] = readCoefficient(texts[row * 4 + column]);
    return system;
}

Matrix3 determinantMatrix(const Lin3x3System &system, int replacedColumn)
{
    Matrix3 m;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            m[row][column] =
                column + 1 == replacedColumn ? system.rows[row][3] : system.rows[row][column];
    return m;
}

SarrusProducts sarrusProducts(const Matrix3 &m)
{
    return {m[0][0] * m[1][1] * m[2][2], m[0][1] * m[1][2] * m[2][0], m[0][2] * m[1][0] * m[2][1],
            m[0][2] * m[1][1] * m[2][0], m[0][0] * m[1][2] * m[2][1], m[0][1] * m[1][0] * m[2][2]};
}

Lin3x3Results computeLin3x3(const Lin3x3System &system)
{
    Lin3x3Results results{};
    for (int k = 0; k < 4; ++k)
        results.determinants[k] = sarrusProducts(determinantMatrix(system, k)).determinant();
    const double d = results.determinants[0];
    // A NaN D passes this test too, so x, y and z come out as NaN.
    if (d != 0) {
        results.x = results.determinants[1] / d;
        results.y = results.determinants[2] / d;
        results.z = results.determinants[3] / d;
    }
    return results;
}

namespace
{

bool proportional(const std::array<double, 4> &first, const std::array<double, 4> &second)
{
    // With {2, 4, 6, 8} against {1, 2, 3, 4}, every ratio is 2, so the pair is proportional.
    const double ratio = first[0] / second[0];
    return first[1] / second[1] == ratio && first[2] / second[2] == ratio &&
           first[3] / second[3] == ratio;
}

} // namespace

bool hasProportionalRows(const Lin3x3System &system)
{
    const auto &rows = system.rows;
    return proportional(rows[0], rows[1]) || proportional(rows[0], rows[2]) ||
           proportional(rows[1], rows[2]);
}

Lin3x3Outcome lin3x3Outcome(const Lin3x3System &system, const Lin3x3Results &results)
{
    // Tested first, so a proportional pair decides the outcome before D is looked at.
    if (hasProportionalRows(system))
        return Lin3x3Outcome::DependentEquations;
    if (results.determinants[0] == 0)
        return Lin3x3Outcome::NoSolution;
    return Lin3x3Outcome::Solution;
}

QuadraticFunction readQuadraticFunction(const std::array<QString, 3> &texts)
{
    return {readCoefficient(texts[0]), readCoefficient(texts[1]), readCoefficient(texts[2])};
}

QuadraticValues computeQuadratic(const QuadraticFunction &f)
{
    QuadraticValues values{};
    // With a = 1, b = -2, c = -3: xv = 1, yv = -4, neighbour = f(0) = -3, discriminant = 16, root1
    // = 3, root2 = -1. No check on a, so a = 0 divides by zero.
    values.xv = f.b / (-2 * f.a);
    values.yv = f.c - (f.b * f.b) / (4 * f.a);
    const double left = values.xv - 1;
    values.neighbour = ((f.a * left) * left + left * f.b) + f.c;
    values.discriminant = f.b * f.b - (4 * f.a) * f.c;
    if (values.discriminant > 0) {
        const double root = std::sqrt(values.discriminant);
        values.root1 = (root - f.b) / (f.a + f.a);
        values.root2 = ((-f.b) - root) / (f.a + f.a);
    }
    return values;
}

DiscriminantForm discriminantForm(const QuadraticFunction &f)
{
    if (f.a < 0 && f.c < 0)
        return DiscriminantForm::BothNegative;
    if (f.a >= 0 && f.c < 0)
        return DiscriminantForm::CNegative;
    if (f.a < 0 && f.c >= 0)
        return DiscriminantForm::ANegative;
    if (f.a >= 0 && f.c >= 0)
        return DiscriminantForm::NoneNegative;
    // Reached only when a or c is NaN, because every comparison above is then false.
    return DiscriminantForm::Undefined;
}

VertexKind vertexKind(const QuadraticValues &values)
{
    if (values.yv > values.neighbour)
        return VertexKind::Highest;
    if (values.neighbour > values.yv)
        return VertexKind::Lowest;
    return VertexKind::Undecided;
}

RootCount rootCount(const QuadraticValues &values)
{
    // A NaN discriminant fails all three tests and falls through to Undefined.
    if (values.discriminant < 0)
        return RootCount::None;
    if (values.discriminant == 0)
        return RootCount::One;
    if (values.discriminant > 0)
        return RootCount::Two;
    return RootCount::Undefined;
}

} // namespace zeqa
