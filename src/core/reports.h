#ifndef ZEQA_REPORTS_H
#define ZEQA_REPORTS_H

#include "equations.h"

class QTextStream;

// The two export formats of each page: an HTML page and a plain-text report,
// English in every interface language. Each writer computes what it shows
// from the page's problem and writes the whole report into `out`, a stream
// with default settings, ending its last line with Qt::endl. Numbers go in
// as formatNumber texts, never through the stream's own number output, so
// that screen and reports cannot drift apart.
namespace zeqa
{

void writeLin2x2Html(QTextStream &out, const Lin2x2System &system);
void writeLin3x3Html(QTextStream &out, const Lin3x3System &system);
void writeQuadraticHtml(QTextStream &out, const QuadraticFunction &function);

void writeLin2x2Text(QTextStream &out, const Lin2x2System &system);
void writeLin3x3Text(QTextStream &out, const Lin3x3System &system);
void writeQuadraticText(QTextStream &out, const QuadraticFunction &function);

enum class ReportFormat { Html, Text };

// Reads the page's input texts, in reading order, computes what the report
// needs and writes it in `format`.
void writeReport(QTextStream &out, ReportFormat format, PageKind page, const QStringList &inputs);

// The same report as the bytes a stream with default settings puts into a
// file, composed in memory before any file is touched.
QByteArray composeReport(ReportFormat format, PageKind page, const QStringList &inputs);

} // namespace zeqa

#endif
