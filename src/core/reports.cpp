/*
 * Builds the HTML and plain-text export reports for the three pages. writeReport reads the page's
 * input texts into a problem and picks the HTML or text writer for it. Each writer computes its
 * own results and streams the header, the equations, the working and the results, then ends with a
 * footer naming versionText. composeReport runs writeReport into an in-memory byte array, so the
 * whole report exists before any file is touched. The helpers and cell strings in the anonymous
 * namespace are shared by all writers, and the determinant helpers expect k from 0 to 3, called in
 * that order.
 */
#include "reports.h"

#include "numbers.h"
#include "version.h"

#include <QTextStream>

namespace zeqa
{

namespace
{

// The b·x and c terms of the equation line, each sign turned into the
// operator before it; a NaN b or c takes the "+" form.
void writeLinearTerms(QTextStream &out, const QuadraticFunction &f)
{
    // With b = -3 and c = 2 this writes "- " and the text of 3, then "x + " and the text of 2, so
    // the line reads "- 3x + 2" rather than "+ -3x + 2".
    if (f.b < 0)
        out << "- " << formatNumber(-f.b);
    else
        out << "+ " << formatNumber(f.b);
    if (f.c < 0)
        out << "x - " << formatNumber(-f.c);
    else
        out << "x + " << formatNumber(f.c);
    // Qt::endl ends the equation line and flushes; both callers first write "y = " and the a term
    // without a newline.
    out << Qt::endl;
}

// The -4·a·c term of the discriminant, by the signs of a and c. Nothing,
// and false, when a or c is NaN: the caller then leaves the line open, and
// the next line follows on this one.
bool writeFourACTerm(QTextStream &out, const QuadraticFunction &f)
{
    // The printed factors depend on the form. When discriminantForm gives CNegative for a = 2 and
    // c = -3, that branch prints -c, so the term reads " + 4*" followed by the texts of 2 and 3,
    // which equals -4·2·(-3) = 24.
    switch (discriminantForm(f)) {
    case DiscriminantForm::BothNegative:
        // Both factors are negative, so they are printed unchanged, in parentheses, under a minus
        // sign: a = -1 and c = -2 give " - 4*(" with the texts of -1 and -2.
        out << " - 4*(" << formatNumber(f.a) << ")*(" << formatNumber(f.c) << ")";
        break;
    case DiscriminantForm::CNegative:
        out << " + 4*" << formatNumber(f.a) << "*" << formatNumber(-f.c);
        break;
    case DiscriminantForm::ANegative:
        out << " + 4*" << formatNumber(-f.a) << "*" << formatNumber(f.c);
        break;
    case DiscriminantForm::NoneNegative:
        out << " - 4*" << formatNumber(f.a) << "*" << formatNumber(f.c);
        break;
    case DiscriminantForm::Undefined:
        return false;
    }
    return true;
}

// A matrix entry of the text report: padded on the left to three
// characters, never cut.
struct Width3 {
    double value;
};

QTextStream &operator<<(QTextStream &out, Width3 entry)
{
    // The width applies to this one number only and is reset to 0 afterwards, so the " " and " |"
    // that follow are written unpadded.
    return out << qSetFieldWidth(3) << formatNumber(entry.value) << qSetFieldWidth(0);
}

// Cell styles shared by every HTML writer. Determinant tables shade the first and third columns
// and leave the middle one plain; result rows shade x and z and leave y plain. The spanning cell
// holds a single message or a single root.
const char shadedCell[] =
    R"html(<td style="background-color: rgb(176, 195, 182); text-align: center;">)html";
const char plainCell[] = R"html(<td style="text-align: center;">)html";
const char shadedResultCell[] =
    R"html(<td style="background-color: rgb(176, 195, 182); font-family: Helvetica,Arial,sans-serif; text-align: center;">)html";
const char plainResultCell[] =
    R"html(<td style="font-family: Helvetica,Arial,sans-serif; text-align: center;">)html";
const char spanningResultCell[] =
    R"html(<td colspan="1" rowspan="1" style="background-color: rgb(176, 195, 182); font-family: Helvetica,Arial,sans-serif; text-align: center;">)html";
// Ends with the </td> of the cell its caller opened, so callers only close the row and the table
// after it.
const char noSolutionSentence[] =
    R"html(<b><span style="font-style: italic;">There is no solution for this system of equations.</span></b><i><b></b></i></td>)html";
const char resultTable[] =
    R"html(<table style="text-align: left; width: 100%;" border="0" cellpadding="2" cellspacing="2">)html";

// Leaves <head> open: each page writer adds its own author meta and then writes </head><body>
// itself.
void writeHtmlHead(QTextStream &out)
{
    out << R"html(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">)html" << Qt::endl;
    out << R"html(<html><head><meta content="text/html;charset=windows-1250" http-equiv="Content-Type">)html"
        << Qt::endl;
    out << R"html(<meta http-equiv="Content-Type" content="text/html" charset="windows-1250">)html"
        << Qt::endl;
    // Both the version meta and the title carry versionText, so the page names the program version
    // that wrote it.
    out << R"html(<meta name="Generator" content="Zeqa"><meta name="Version" content=")html"
        << versionText << R"html(">)html" << Qt::endl;
    out << R"html(<meta name="Keywords" content="Equation"><title>Zeqa )html" << versionText
        << " output</title>" << Qt::endl;
}

// Closes the 2x2 and the quadratic page.
void writeHtmlFooter(QTextStream &out)
{
    out << R"html(<hr style="font-family: sans-serif;" noshade="noshade" size="2"><span style="font-family: Helvetica,Arial,sans-serif;">)html"
        << Qt::endl;
    out << "Output created by Zeqa version " << versionText << "</span></body></html>" << Qt::endl;
}

// Table k shows D for k = 0, else Dk.
void writeHtmlDeterminant(QTextStream &out, const Lin3x3System &system, int k, double determinant)
{
    // The matrix and its six Sarrus products are computed here. The determinant value comes from
    // the caller's results, so the printed value is the one the outcome was decided from.
    const Matrix3 m = determinantMatrix(system, k);
    const SarrusProducts p = sarrusProducts(m);
    const bool isD = k == 0;

    // Builds a three-row table. The outer columns draw the bars as "|" in cells spanning all three
    // rows. The middle row carries the label and the expansion, and each row starts with a
    // fixed-width label cell.
    out << R"html(<table style="text-align: left; width: 100%;" border="0" cellpadding="0" cellspacing="1">)html"
        << Qt::endl;
    out << R"html(<tbody><tr><td style="width: 40px;"></td>)html" << Qt::endl;
    out << R"html(<td style="width: 7px;" colspan="1" rowspan="3">|&nbsp;<br>|&nbsp;<br>|&nbsp;</td>)html"
        << Qt::endl;
    out << shadedCell << formatNumber(m[0][0]) << "</td>" << Qt::endl;
    out << plainCell << formatNumber(m[0][1]) << "</td>" << Qt::endl;
    out << shadedCell << formatNumber(m[0][2]) << "</td>" << Qt::endl;
    out << R"html(<td style="width: 7px;" colspan="1" rowspan="3">&nbsp;|<br>&nbsp;|<br>&nbsp;|</td>)html"
        << Qt::endl;
    if (isD) {
        out << R"html(<td></td></tr><tr><td style="width: 40px;">)html" << Qt::endl;
        out << R"html(<b style="font-weight: bold;">D</b><span style="font-weight: bold;"> =</span></td>)html"
            << Qt::endl;
    } else {
        // Reached only for k from 1 to 3, where names[k - 1] picks D1, D2 or D3.
        const char *const names[] = {"D1", "D2", "D3"};
        out << R"html(<td></td></tr><tr><td><span style="font-weight: bold;">)html" << names[k - 1]
            << " =</span></td>" << Qt::endl;
    }
    out << shadedCell << formatNumber(m[1][0]) << "</td>" << Qt::endl;
    out << plainCell << formatNumber(m[1][1]) << "</td>" << Qt::endl;
    out << shadedCell << formatNumber(m[1][2]) << "</td>" << Qt::endl;
    // The six products go in as three added and three subtracted terms, followed by the
    // determinant passed in rather than a sum computed here.
    out << "<td>&nbsp;= (" << formatNumber(p.p1) << ") + (" << formatNumber(p.p3) << ") + ("
        << formatNumber(p.p2) << ") - (" << formatNumber(p.p4) << ") - (" << formatNumber(p.p5)
        << ") - (" << formatNumber(p.p6) << ") = " << formatNumber(determinant) << "</td>"
        << Qt::endl;
    if (isD)
        out << R"html(</tr><tr><td style="width: 40px;"></td>)html" << Qt::endl;
    else
        out << "</tr><tr><td></td>" << Qt::endl;
    out << shadedCell << formatNumber(m[2][0]) << "</td>" << Qt::endl;
    out << plainCell << formatNumber(m[2][1]) << "</td>" << Qt::endl;
    out << shadedCell << formatNumber(m[2][2]) << "</td>" << Qt::endl;
    // The last table, k = 3, also closes the Solution paragraph opened by writeLin3x3Html. The
    // others end with a <br> that separates them from the next table.
    out << (k == 3 ? "<td></td></tr></tbody></table></p>" : "<td></td></tr></tbody></table><br>")
        << Qt::endl;
}

// The text report's 3x3 block k: D for k = 0, else Dk.
void writeTextDeterminant(QTextStream &out, const Lin3x3System &system, int k, double determinant)
{
    const Matrix3 m = determinantMatrix(system, k);
    const SarrusProducts p = sarrusProducts(m);
    // As wide as the label, so that the bars of the three rows line up.
    const char *const prefix = k == 0 ? "    | " : "     | ";
    // Indexed by k directly, so k must be 0 to 3. "D = " is four characters and "D1 = " is five,
    // which is why the two prefixes hold four and five spaces.
    const char *const labels[] = {"D = | ", "D1 = | ", "D2 = | ", "D3 = | "};
    const char *const label = labels[k];

    out << prefix << Width3{m[0][0]} << " " << Width3{m[0][1]} << " " << Width3{m[0][2]} << " |"
        << Qt::endl;
    // Only the middle row carries the label and the expansion, so each block reads as a bracketed
    // matrix with "= (...)" beside its centre row.
    out << label << Width3{m[1][0]} << " " << Width3{m[1][1]} << " " << Width3{m[1][2]} << " | = ("
        << formatNumber(p.p1) << ") + (" << formatNumber(p.p3) << ") + (" << formatNumber(p.p2)
        << ") - (" << formatNumber(p.p4) << ") - (" << formatNumber(p.p5) << ") - ("
        << formatNumber(p.p6) << ") = " << formatNumber(determinant) << Qt::endl;
    // The "\n" before Qt::endl leaves a blank line after each block, separating D, D1, D2 and D3.
    out << prefix << Width3{m[2][0]} << " " << Width3{m[2][1]} << " " << Width3{m[2][2]} << " |\n"
        << Qt::endl;
}

void writeTextFooter(QTextStream &out)
{
    // The leading "\n" puts a blank line between the results and the rule. This also holds after
    // 3x3 results that end with "\n" instead of Qt::endl.
    out << "\n----------------------------------------------------------------------------"
        << Qt::endl;
    out << "Output created by Zeqa version " << versionText << Qt::endl;
}

} // namespace

// Writes the 2x2 page in Cramer's form: the system, D, and the x and y numerators. A result table
// follows with x and y, or with the no-solution sentence when results.solvable() is false.
void writeLin2x2Html(QTextStream &out, const Lin2x2System &s)
{
    const Lin2x2Results results = computeLin2x2(s);
    writeHtmlHead(out);
    // Adds the author meta and closes the head that writeHtmlHead left open.
    out << R"html(<meta content="Tarvinel" name="author"></head><body><p style="font-family: sans-serif;" align="center">)html"
        << Qt::endl;
    out << "<b>Zeqa output - Linear equations </b>(2 by 2 matrix)</p>" << Qt::endl;
    out << R"html(<hr style="font-family: sans-serif; height: 2px;" noshade="noshade">)html"
        << Qt::endl;
    out << R"html(<p style="font-family: sans-serif;" align="left"><b>System of equations:</b><br>)html"
        << Qt::endl;
    out << formatNumber(s.a1) << "<b>x</b> + " << formatNumber(s.b1) << "<b>y</b> =&nbsp;"
        << formatNumber(s.c1) << "<br>" << Qt::endl;
    out << formatNumber(s.a2) << "<b>x</b> + " << formatNumber(s.b2) << "<b>y</b> =&nbsp;"
        << formatNumber(s.c2) << "</p>" << Qt::endl;
    out << R"html(<p style="font-family: sans-serif;" align="left"><b>Solution:</b><br><br>)html"
        << Qt::endl;
    // D is printed as a1·b2 - b1·a2 followed by its computed value. For a1 = 1, b1 = 1, c1 = 3, a2
    // = 1, b2 = -1, c2 = 1 the products give 1·(-1) - 1·1 = -2.
    out << R"html(<span style="font-weight: bold;">D</span> = ()html" << formatNumber(s.a1) << ")*("
        << formatNumber(s.b2) << ") - (" << formatNumber(s.b1) << ")*(" << formatNumber(s.a2)
        << ") = " << formatNumber(results.d) << "<br><br>" << Qt::endl;
    // Only the numerators are worked out in the text. With the same numbers, x's bracket is 3·(-1)
    // - 1·1 = -4, so x = -4 / -2 = 2; y's bracket is 1·1 - 1·3 = -2, so y = 1.
    out << R"html(<span style="font-weight: bold;">x</span> = [()html" << formatNumber(s.c1)
        << ")*(" << formatNumber(s.b2) << ") - (" << formatNumber(s.c2) << ")*("
        << formatNumber(s.b1) << R"html()] / <span style="font-weight: bold;">D</span><br><br>)html"
        << Qt::endl;
    out << R"html(<span style="font-weight: bold;">y</span> = [()html" << formatNumber(s.a1)
        << ")*(" << formatNumber(s.c2) << ") - (" << formatNumber(s.a2) << ")*("
        << formatNumber(s.c1) << R"html()] / <span style="font-weight: bold;">D</span></p>)html"
        << Qt::endl;
    out << resultTable << Qt::endl;
    // x goes in a shaded cell and y in a plain one; otherwise a single spanning cell holds the
    // sentence.
    if (results.solvable()) {
        out << "<tbody><tr>" << shadedResultCell << Qt::endl;
        out << "<b>x</b> =&nbsp;<i><b>" << formatNumber(results.x) << "</b></i></td>" << Qt::endl;
        out << plainResultCell << Qt::endl;
        out << "<b>y</b> =&nbsp;<i><b>" << formatNumber(results.y)
            << "</b></i></td></tr></tbody></table>" << Qt::endl;
    } else {
        out << "<tbody><tr>" << spanningResultCell << Qt::endl;
        out << noSolutionSentence << "</tr></tbody></table>" << Qt::endl;
    }
    writeHtmlFooter(out);
}

// Writes the 3x3 page: the three equations, the four determinant tables D, D1, D2 and D3 in that
// order, then one result row chosen by lin3x3Outcome.
void writeLin3x3Html(QTextStream &out, const Lin3x3System &system)
{
    const Lin3x3Results results = computeLin3x3(system);
    const auto &rows = system.rows;
    writeHtmlHead(out);
    out << R"html(<meta name="author" content="Tarvinel"></head><body>)html" << Qt::endl;
    out << R"html(<p style="font-family: sans-serif;" align="center">)html" << Qt::endl;
    out << "<b>Zeqa output - Linear equations </b>(3 by 3 matrix)</p>" << Qt::endl;
    out << R"html(<hr style="font-family: sans-serif; height: 2px;" noshade="noshade">)html"
        << Qt::endl;
    out << R"html(<p style="font-family: sans-serif;" align="left"><b>System of equations:</b><br>)html"
        << Qt::endl;
    // Each row holds the x, y and z coefficients at indexes 0 to 2 and the right-hand side at 3.
    for (const auto &row : rows)
        out << formatNumber(row[0]) << "<b>x</b> + " << formatNumber(row[1]) << "<b>y</b> + "
            << formatNumber(row[2]) << "<b>z</b> = " << formatNumber(row[3]) << "<br>" << Qt::endl;
    out << R"html(</p><p style="font-family: sans-serif;" align="left"><b>Solution:</b><br>)html"
        << Qt::endl;
    // k must run from 0 to 3 in order, because table 3 is the one that closes the Solution
    // paragraph.
    for (int k = 0; k < 4; ++k)
        writeHtmlDeterminant(out, system, k, results.determinants[k]);

    out << resultTable << Qt::endl;
    // Every outcome fills this one row; the no-solution sentence closes its own cell.
    out << "<tbody><tr>" << Qt::endl;
    switch (lin3x3Outcome(system, results)) {
    // Dependent equations are shown with symbols instead of numbers: R for x and f(x) for y and z.
    case Lin3x3Outcome::DependentEquations:
        out << shadedResultCell << Qt::endl;
        out << "<b>x</b> = D1 : D = <i><b>R</b></i></td>" << Qt::endl;
        out << plainResultCell << Qt::endl;
        out << "<b>y</b> = D2 : D = <i><b>f(x)</b></i></td>" << Qt::endl;
        out << shadedResultCell << Qt::endl;
        out << "<b>z</b> = D3 : D = <i><b>f(x)</b></i></td>" << Qt::endl;
        break;
    case Lin3x3Outcome::NoSolution:
        out << spanningResultCell << Qt::endl;
        out << noSolutionSentence << Qt::endl;
        break;
    case Lin3x3Outcome::Solution:
        out << shadedResultCell << Qt::endl;
        out << "<b>x</b> = D1 : D = <i><b>" << formatNumber(results.x) << "</b></i></td>"
            << Qt::endl;
        out << plainResultCell << Qt::endl;
        out << "<b>y</b> = D2 : D = <i><b>" << formatNumber(results.y) << "</b></i></td>"
            << Qt::endl;
        out << shadedResultCell << Qt::endl;
        out << "<b>z</b> = D3 : D = <i><b>" << formatNumber(results.z) << "</b></i></td>"
            << Qt::endl;
        break;
    }
    // The closing rule and version line carry the same text as writeHtmlFooter, written here right
    // after the table's closing tags.
    out << R"html(</tr></tbody></table><hr style="font-family: sans-serif;" noshade="noshade" size="2">)html"
        << Qt::endl;
    out << R"html(<span style="font-family: Helvetica,Arial,sans-serif;">Output created by Zeqa version )html"
        << versionText << "</span></body></html>" << Qt::endl;
}

// Writes the quadratic page: the equation, the quadratic formula as a fraction table, the vertex,
// the rising and falling intervals when vertexKind decides them, and the roots chosen by
// rootCount.
void writeQuadraticHtml(QTextStream &out, const QuadraticFunction &f)
{
    const QuadraticValues values = computeQuadratic(f);
    writeHtmlHead(out);
    out << R"html(<meta content="Tarvinel" name="author"></head><body>)html" << Qt::endl;
    out << R"html(<p style="font-family: sans-serif;" align="center"><b>Zeqa output - Quadratic equations</b></p>)html"
        << Qt::endl;
    out << R"html(<hr style="font-family: sans-serif; height: 2px;" noshade="noshade">)html"
        << Qt::endl;
    out << R"html(<p style="font-family: sans-serif;" align="left"><b>Equation:</b><br>)html"
        << Qt::endl;
    // &sup2; shows the square on x; writeLinearTerms then finishes the line with the b and c
    // terms.
    out << "y = " << formatNumber(f.a) << "x&sup2;&nbsp;";
    writeLinearTerms(out, f);
    out << R"html(</p><p style="font-family: sans-serif;" align="left">The<span style="font-weight: bold;"> quadratic formula:</span></p>)html"
        << Qt::endl;
    // The formula is a three-row table. The first row is the numerator -b ± √[b² and the 4ac
    // term]. The second is the fraction bar with the "x1,2 =" label beside it. The third is the
    // denominator 2a.
    out << R"html(<table style="text-align: left;" border="0" cellpadding="2" cellspacing="2">)html"
        << Qt::endl;
    out << R"html(<tbody><tr><td style="width: 15px; font-family: Helvetica,Arial,sans-serif; font-weight: bold;"></td>)html"
        << Qt::endl;
    out << R"html(<td style="font-family: Helvetica,Arial,sans-serif;">)html" << Qt::endl;
    // b² is printed as its computed value b·b (b = -3 gives 9), while the 4ac term keeps its
    // factors visible.
    out << formatNumber(-f.b) << "&plusmn; &radic;[" << formatNumber(f.b * f.b);
    // Only a defined form closes the bracket and ends the numerator row.
    if (writeFourACTerm(out, f))
        out << "]</td></tr><tr>" << Qt::endl;
    out << R"html(<td style="width: 50px; font-family: Helvetica,Arial,sans-serif; font-weight: bold;">)html"
        << Qt::endl;
    out << R"html(<span style="font-weight: normal;">x1,2 =</span></td>)html" << Qt::endl;
    out << R"html(<td style="font-family: Helvetica,Arial,sans-serif; font-weight: bold;">)html"
        << Qt::endl;
    out << R"html(<hr style="width: 100%; height: 2px;" noshade="noshade"></td></tr><tr>)html"
        << Qt::endl;
    out << R"html(<td style="font-family: Helvetica,Arial,sans-serif; font-weight: bold;"></td>)html"
        << Qt::endl;
    out << R"html(<td style="font-family: Helvetica,Arial,sans-serif; font-weight: bold;">)html"
        << Qt::endl;
    // The denominator 2a is computed as a + a; a = 1.5 gives 3.
    out << R"html(<span style="font-weight: normal;">)html" << formatNumber(f.a + f.a)
        << "</span></td></tr></tbody></table>" << Qt::endl;
    out << R"html(<p style="font-family: sans-serif;" align="left">The<span style="font-weight: bold;"> vertex </span>of the parabola: )html"
        << Qt::endl;
    // This bold span stays open here; the rising and falling sentences begin with "</span>" to
    // close it.
    out << R"html(<span style="font-weight: bold;">[)html" << formatNumber(values.xv) << ";"
        << formatNumber(values.yv) << "]<br><br>" << Qt::endl;

    const char rising[] =
        R"html(</span>The function is<span style="font-weight: bold;"> rising </span>(ascending) at the interval of: )html";
    const char falling[] =
        R"html(</span>The function is<span style="font-weight: bold;"> falling </span>(descending) at the interval of: )html";
    const VertexKind kind = vertexKind(values);
    if (kind != VertexKind::Undecided) {
        // Highest puts rising before the vertex and falling after it, and the swapped ternaries
        // give Lowest the reverse. For Lowest at xv = 1.5 the page reads falling on
        // (-infinity;1.5), then rising on (1.5;infinity).
        out << (kind == VertexKind::Highest ? rising : falling) << Qt::endl;
        out << R"html(<span style="font-weight: bold;">(-infinity;)html" << formatNumber(values.xv)
            << ")<br>" << Qt::endl;
        out << (kind == VertexKind::Highest ? falling : rising) << Qt::endl;
        out << R"html(<span style="font-weight: bold;">()html" << formatNumber(values.xv)
            << ";infinity)</span><br></p>" << Qt::endl;
    }

    const char rootsHeading[] =
        R"html(<p style="font-family: sans-serif;" align="left"><span style="font-weight: bold;">)html";
    const char rootsTable[] =
        R"html(<table style="text-align: left; width: 100%;" border="0" cellpadding="2" cellspacing="2"><tbody><tr>)html";
    // A single root is printed as the vertex x. Undefined writes no root section, so the footer
    // follows the vertex part directly.
    switch (rootCount(values)) {
    case RootCount::None:
        out << rootsHeading << "The function does not return any roots.</span></p>" << Qt::endl;
        break;
    case RootCount::One:
        out << rootsHeading << "The function returns one root:</span></p>" << Qt::endl;
        out << rootsTable << Qt::endl;
        out << spanningResultCell << Qt::endl;
        out << "<b>x</b> =&nbsp;<i><b>" << formatNumber(values.xv)
            << "</b></i></td></tr></tbody></table>" << Qt::endl;
        break;
    case RootCount::Two:
        out << rootsHeading << "The function returns two roots:</span></p>" << Qt::endl;
        out << rootsTable << Qt::endl;
        out << shadedResultCell << Qt::endl;
        out << "<b>x1</b> =&nbsp;<i><b>" << formatNumber(values.root1) << "</b></i></td>"
            << Qt::endl;
        out << plainResultCell << Qt::endl;
        out << "<b>x2</b> =&nbsp;<i><b>" << formatNumber(values.root2)
            << "</b></i></td></tr></tbody></table>" << Qt::endl;
        break;
    case RootCount::Undefined:
        break;
    }
    writeHtmlFooter(out);
}

// The text 2x2 report has the same content as the HTML page, with each heading and working line
// followed by a blank line from the "\n" before Qt::endl.
void writeLin2x2Text(QTextStream &out, const Lin2x2System &s)
{
    const Lin2x2Results results = computeLin2x2(s);
    out << "---------------Zeqa output - Linear equations (2 by 2 matrix)---------------"
        << Qt::endl;
    out << "\nSystem of equations:\n" << Qt::endl;
    out << formatNumber(s.a1) << "x + " << formatNumber(s.b1) << "y = " << formatNumber(s.c1)
        << Qt::endl;
    out << formatNumber(s.a2) << "x + " << formatNumber(s.b2) << "y = " << formatNumber(s.c2)
        << Qt::endl;
    out << "\nSolution:\n" << Qt::endl;
    out << "D = (" << formatNumber(s.a1) << ")*(" << formatNumber(s.b2) << ") - ("
        << formatNumber(s.b1) << ")*(" << formatNumber(s.a2) << ") = " << formatNumber(results.d)
        << "\n"
        << Qt::endl;
    out << "x = [(" << formatNumber(s.c1) << ")*(" << formatNumber(s.b2) << ") - ("
        << formatNumber(s.c2) << ")*(" << formatNumber(s.b1) << ")] / D\n"
        << Qt::endl;
    out << "y = [(" << formatNumber(s.a1) << ")*(" << formatNumber(s.c2) << ") - ("
        << formatNumber(s.a2) << ")*(" << formatNumber(s.c1) << ")] / D\n"
        << Qt::endl;
    if (results.solvable()) {
        out << "x = " << formatNumber(results.x) << Qt::endl;
        out << "y = " << formatNumber(results.y) << Qt::endl;
    } else {
        out << "There is no solution for this system of equations." << Qt::endl;
    }
    writeTextFooter(out);
}

// The text 3x3 report: the equations, then four blocks from writeTextDeterminant, then the outcome
// lines.
void writeLin3x3Text(QTextStream &out, const Lin3x3System &system)
{
    const Lin3x3Results results = computeLin3x3(system);
    out << "---------------Zeqa output - Linear equations (3 by 3 matrix)---------------"
        << Qt::endl;
    out << "\nSystem of equations:\n" << Qt::endl;
    for (const auto &row : system.rows)
        out << formatNumber(row[0]) << "x + " << formatNumber(row[1]) << "y + "
            << formatNumber(row[2]) << "z = " << formatNumber(row[3]) << Qt::endl;
    out << "\nSolution:\n" << Qt::endl;
    for (int k = 0; k < 4; ++k)
        writeTextDeterminant(out, system, k, results.determinants[k]);

    switch (lin3x3Outcome(system, results)) {
    case Lin3x3Outcome::DependentEquations:
        // Ends with "\n" and no Qt::endl; the footer's leading "\n" and its final Qt::endl finish
        // the report and flush it.
        out << "\nx = D1 : D = R\ny = D2 : D = f(x)\nz = D3 : D = f(x)\n";
        break;
    case Lin3x3Outcome::NoSolution:
        out << "\nThere is no solution for this system of equations." << Qt::endl;
        break;
    case Lin3x3Outcome::Solution:
        out << "\nx = D1 : D = " << formatNumber(results.x)
            << "\ny = D2 : D = " << formatNumber(results.y)
            << "\nz = D3 : D = " << formatNumber(results.z) << "\n";
        break;
    }
    writeTextFooter(out);
}

void writeQuadraticText(QTextStream &out, const QuadraticFunction &f)
{
    const QuadraticValues values = computeQuadratic(f);
    out << "---------------------Zeqa output - Quadratic equations----------------------"
        << Qt::endl;
    out << "\nEquation:\n" << Qt::endl;
    // In the text report "xx" stands for x squared, just as curly brackets stand for the square
    // root in the formula.
    out << "y = " << formatNumber(f.a) << "xx ";
    writeLinearTerms(out, f);
    out << "\nThe quadratic formula:" << Qt::endl;
    out << " (curly brackets used instead of the square root sign)\n" << Qt::endl;
    // The numerator sits above the dash line and 2a below it. Both are indented seven characters,
    // the length of "x1,2 = ", so they line up after the label.
    out << "       " << formatNumber(-f.b) << " +/- {" << formatNumber(f.b * f.b);
    if (writeFourACTerm(out, f))
        out << "}" << Qt::endl;
    out << "x1,2 = ------------------------------" << Qt::endl;
    out << "       " << formatNumber(f.a + f.a) << Qt::endl;
    out << "\nThe vertex of the parabola: [" << formatNumber(values.xv) << ";"
        << formatNumber(values.yv) << "]\n"
        << Qt::endl;

    const char risingUpTo[] = "The function is rising (ascending) at the interval of: (-infinity;";
    const char fallingUpTo[] =
        "The function is falling (descending) at the interval of: (-infinity;";
    const char risingFrom[] = "The function is rising (ascending) at the interval of: (";
    const char fallingFrom[] = "The function is falling (descending) at the interval of: (";
    // Only a decided vertex writes the two interval lines, and the one up to the vertex comes
    // first.
    switch (vertexKind(values)) {
    case VertexKind::Highest:
        out << risingUpTo << formatNumber(values.xv) << ")" << Qt::endl;
        out << fallingFrom << formatNumber(values.xv) << ";infinity)" << Qt::endl;
        break;
    case VertexKind::Lowest:
        out << fallingUpTo << formatNumber(values.xv) << ")" << Qt::endl;
        out << risingFrom << formatNumber(values.xv) << ";infinity)" << Qt::endl;
        break;
    case VertexKind::Undecided:
        break;
    }

    // Makes the same choice as the HTML page: a single root is the vertex x, and Undefined adds
    // nothing.
    switch (rootCount(values)) {
    case RootCount::None:
        out << "\nThe function does not return any roots." << Qt::endl;
        break;
    case RootCount::One:
        out << "\nThe function returns one root:" << Qt::endl;
        out << "x = " << formatNumber(values.xv) << Qt::endl;
        break;
    case RootCount::Two:
        out << "\nThe function returns two roots:" << Qt::endl;
        out << "x1 = " << formatNumber(values.root1) << "\nx2 = " << formatNumber(values.root2)
            << Qt::endl;
        break;
    case RootCount::Undefined:
        break;
    }
    writeTextFooter(out);
}

// Each page has an HTML and a text writer with the same signature, so the ternary picks a function
// pointer and calls it once. The field counts match the problems: six texts for the 2x2 system,
// twelve for three rows of four, and three for a, b and c.
void writeReport(QTextStream &out, ReportFormat format, PageKind page, const QStringList &inputs)
{
    const bool html = format == ReportFormat::Html;
    switch (page) {
    case PageKind::Lin2x2:
        (html ? writeLin2x2Html : writeLin2x2Text)(out, readLin2x2System(fieldTexts<6>(inputs)));
        break;
    case PageKind::Lin3x3:
        (html ? writeLin3x3Html : writeLin3x3Text)(out, readLin3x3System(fieldTexts<12>(inputs)));
        break;
    case PageKind::Quadratic:
        (html ? writeQuadraticHtml
              : writeQuadraticText)(out, readQuadraticFunction(fieldTexts<3>(inputs)));
        break;
    }
}

QByteArray composeReport(ReportFormat format, PageKind page, const QStringList &inputs)
{
    QByteArray bytes;
    QTextStream out(&bytes, QIODevice::WriteOnly);
    writeReport(out, format, page, inputs);
    // The stream buffers its output. Flushing before the return puts every written byte into
    // bytes, regardless of when the stream is destroyed relative to the returned copy.
    out.flush();
    return bytes;
}

} // namespace zeqa
