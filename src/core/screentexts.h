#ifndef ZEQA_SCREENTEXTS_H
#define ZEQA_SCREENTEXTS_H

#include "equations.h"

#include <QString>

#include <array>

// What Solve writes into the output fields of each page. The format texts
// go through translation in the context "MainWindow"; every number text
// comes from formatNumber. The window writes every member into its field,
// an empty one included, and enables the field.
namespace zeqa
{

struct Lin2x2Texts {
    QString x;        // lin2x2_outputLineEdit_x: x, or "None"
    QString y;        // lin2x2_outputLineEdit_y: y, or "None"
    QString workingD; // lin2x2_outputLineEdit_solution_D: (a1)*(b2) - (b1)*(a2)
    QString workingX; // lin2x2_outputLineEdit_solution_x: (c1)*(b2) - (c2)*(b1)
    QString workingY; // lin2x2_outputLineEdit_solution_y: (a1)*(c2) - (a2)*(c1)
};

Lin2x2Texts solveLin2x2(const Lin2x2System &system);

// One determinant tab: for Dk (k = 0 for D, 1 to 3 for D1 to D3) cells[n - 1]
// goes to lin3x3_outputLineEdit_Dk_n, the entries row by row, and expansion
// to lin3x3_outputTextBrowser_Dk as plain text.
struct DeterminantTexts {
    std::array<QString, 9> cells;
    QString expansion; // (p1) + (p2) + (p3) - (p4) - (p5) - (p6) = Dk
};

struct Lin3x3Texts {
    // outputLineEdit1 to outputLineEdit3: x, y, z; or "R", "f(x)", "f(x)"
    // when two equations are proportional; or "None" three times. These
    // three words are never translated.
    QString resultX, resultY, resultZ;
    std::array<DeterminantTexts, 4> determinants; // tabs D0 to D3
    // lin3x3_outputLineEdit_solution_1 to _3: "D1 / D = x", "D2 / D = y",
    // "D3 / D = z" with the same outcome as the results ("= R", "= f(x)",
    // "= None"), translated.
    QString quotientX, quotientY, quotientZ;
};

Lin3x3Texts solveLin3x3(const Lin3x3System &system);

// A field that its case leaves unwritten gets the empty text, so that no
// text of an earlier problem stays on screen.
struct QuadraticTexts {
    QString minusB;       // qe_outputLineEdit_formula1_1: -b
    QString discriminant; // qe_outputLineEdit_formula1_2: b^2 - 4*a*c written out;
                          // empty when a or c is NaN
    QString twoA;         // qe_outputLineEdit_formula2: a + a
    QString vertex;       // qe_outputLineEdit_vertex: [xv;yv]
    // qe_outputLineEdit_interval_falling and qe_outputLineEdit_interval_rising;
    // both empty when f(xv - 1) equals yv or either is NaN.
    QString intervalFalling, intervalRising;
    // qe_outputLineEdit_root1 and qe_outputLineEdit_root2: x1 and x2; the
    // single root and "None"; or "None" twice. Both empty when Dq is NaN.
    QString root1, root2;
};

QuadraticTexts solveQuadratic(const QuadraticFunction &function);

} // namespace zeqa

#endif
