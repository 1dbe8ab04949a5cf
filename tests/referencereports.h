/*
 * Lists the reports the tests compare against: a table of problems, each a page kind, its input
 * texts and a base name, doubled into one entry per format whose file is that name with .html or
 * .txt. Q_DECLARE_METATYPE lets a ReportFormat be held in a QVariant, as a test data column needs.
 */
#ifndef ZEQA_TESTS_REFERENCEREPORTS_H
#define ZEQA_TESTS_REFERENCEREPORTS_H

#include "reports.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The reports kept in tests/data/reports: tst_reports compares the writers'
// output with them, and write_reference_reports writes them anew from the
// same table.
struct ReferenceReport {
    zeqa::PageKind page;
    // The field texts as typed, odd spellings kept, such as "-0", "nan", "-inf" and "1e7".
    QStringList inputs;
    zeqa::ReportFormat format;
    QString file; // name in tests/data/reports
};

Q_DECLARE_METATYPE(zeqa::ReportFormat)

// Each problem in both formats, as <name>.html and <name>.txt.
inline QVector<ReferenceReport> referenceReports()
{
    using zeqa::PageKind;
    // Each row's input count fits its page: six for Lin2x2, twelve for Lin3x3, three for
    // Quadratic.
    const struct {
        PageKind page;
        QStringList inputs;
        const char *name;
    } problems[] = {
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
    // The 18 problems give 36 entries in table order, each problem's HTML report just before its
    // text one, such as lin2x2-solution.html then lin2x2-solution.txt.
    QVector<ReferenceReport> reports;
    for (const auto &problem : problems) {
        const QString name = QString::fromLatin1(problem.name);
        reports.append({problem.page, problem.inputs, zeqa::ReportFormat::Html,
                        name + QStringLiteral(".html")});
        reports.append({problem.page, problem.inputs, zeqa::ReportFormat::Text,
                        name + QStringLiteral(".txt")});
    }
    return reports;
}

#endif
