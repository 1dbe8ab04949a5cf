#ifndef ZEQA_EQUATIONS_H
#define ZEQA_EQUATIONS_H

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <array>

// The problems of the three pages and the values worked out from them,
// shared by the screen texts and both reports so that they always agree.
// Every formula is evaluated in plain double, in the order it is written.
namespace zeqa
{

// The kinds of page that hold a problem: the 2x2 and 3x3 sub-pages of the
// linear page, and the quadratic page.
enum class PageKind { Lin2x2, Lin3x3, Quadratic };

// A page's input texts, in reading order, as the N fields the readers
// below take; a text the list lacks reads as an empty field.
template <std::size_t N> std::array<QString, N> fieldTexts(const QStringList &inputs)
{
    std::array<QString, N> texts;
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = inputs.value(int(i));
    return texts;
}

// a1*x + b1*y = c1, a2*x + b2*y = c2.
struct Lin2x2System {
    double a1, b1, c1, a2, b2, c2;
};

// The texts of lin2x2_inputLineEdit1 to lin2x2_inputLineEdit6, in this order.
Lin2x2System readLin2x2System(const std::array<QString, 6> &texts);

struct Lin2x2Results {
    double d; // a1*b2 - a2*b1
    // (c1*b2 - c2*b1) / d and (a1*c2 - a2*c1) / d; left 0 when d is 0.
    double x, y;

    // A NaN determinant counts as non-zero: its quotients show as nan.
    bool solvable() const { return d != 0; }
};

Lin2x2Results computeLin2x2(const Lin2x2System &system);

// Row i is equation i: {ai1, ai2, ai3, ri} for ai1*x + ai2*y + ai3*z = ri.
struct Lin3x3System {
    std::array<std::array<double, 4>, 3> rows;
};

// The texts of inputLineEdit01 to inputLineEdit12, in this order.
Lin3x3System readLin3x3System(const std::array<QString, 12> &texts);

// Entries by row, then column: matrix[0][2] is m13.
using Matrix3 = std::array<std::array<double, 3>, 3>;

// The coefficient matrix for column 0 (D), and for column k = 1, 2, 3 the
// coefficient matrix with column k replaced by r1, r2, r3 (Dk).
Matrix3 determinantMatrix(const Lin3x3System &system, int replacedColumn);

struct SarrusProducts {
    double p1; // m11*m22*m33
    double p2; // m12*m23*m31
    double p3; // m13*m21*m32
    double p4; // m13*m22*m31
    double p5; // m11*m23*m32
    double p6; // m12*m21*m33

    // Summed with p3 before p2; the order decides which matrices give an
    // exact 0.
    double determinant() const { return p1 + p3 + p2 - p4 - p5 - p6; }
};

SarrusProducts sarrusProducts(const Matrix3 &m);

struct Lin3x3Results {
    std::array<double, 4> determinants; // D, D1, D2, D3
    // D1 / D, D2 / D, D3 / D; left 0 when D is 0.
    double x, y, z;
};

Lin3x3Results computeLin3x3(const Lin3x3System &system);

// True when some pair of equations, tried as (1, 2), (1, 3), (2, 3), has its
// four ratios ai1 / aj1, ai2 / aj2, ai3 / aj3, ri / rj exactly equal. A 0 / 0
// ratio is NaN, so such a pair never passes.
bool hasProportionalRows(const Lin3x3System &system);

enum class Lin3x3Outcome {
    DependentEquations, // a row pair is proportional, whatever D is
    NoSolution,         // otherwise D is exactly 0
    Solution,           // otherwise, a NaN D included
};

Lin3x3Outcome lin3x3Outcome(const Lin3x3System &system, const Lin3x3Results &results);

// y = a*x^2 + b*x + c.
struct QuadraticFunction {
    double a, b, c;
};

// The texts of qe_inputLineEdit1 to qe_inputLineEdit3, in this order.
QuadraticFunction readQuadraticFunction(const std::array<QString, 3> &texts);

struct QuadraticValues {
    double xv;           // b / ((-2)*a), also the single root when Dq is 0
    double yv;           // c - (b*b) / (4*a)
    double neighbour;    // f(xv - 1) = ((a*(xv - 1))*(xv - 1) + (xv - 1)*b) + c
    double discriminant; // Dq = b*b - (4*a)*c
    // (sqrt(Dq) - b) / (a + a) and ((-b) - sqrt(Dq)) / (a + a); left 0 unless Dq > 0.
    double root1, root2;
};

QuadraticValues computeQuadratic(const QuadraticFunction &function);

// How b^2 - 4*a*c is written out, by the signs of a and c (-0 counts as not
// negative); Undefined when a or c is NaN.
enum class DiscriminantForm {
    BothNegative, // b^2 - 4*(a)*(c)
    CNegative,    // b^2 + 4*a*(-c)
    ANegative,    // b^2 + 4*(-a)*c
    NoneNegative, // b^2 - 4*a*c
    Undefined,
};

DiscriminantForm discriminantForm(const QuadraticFunction &function);

enum class VertexKind {
    Highest,   // yv > f(xv - 1): rising up to xv, falling after it
    Lowest,    // f(xv - 1) > yv: falling up to xv, rising after it
    Undecided, // equal, or either is NaN
};

VertexKind vertexKind(const QuadraticValues &values);

enum class RootCount {
    None,      // Dq < 0
    One,       // Dq = 0
    Two,       // Dq > 0
    Undefined, // Dq is NaN
};

RootCount rootCount(const QuadraticValues &values);

} // namespace zeqa

Q_DECLARE_METATYPE(zeqa::PageKind)

#endif
