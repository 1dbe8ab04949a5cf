#ifndef ZEQA_REPORTFILE_H
#define ZEQA_REPORTFILE_H

#include <QByteArray>
#include <QString>

namespace zeqa
{

// Writes the report's bytes into the file named `fileName`. True when every
// byte got there; otherwise false, with the file layer's reason in `reason`.
//
// An ordinary file is written beside the target and replaces it only once
// the whole report is there, so a failed export leaves the old file as it
// was. Where that cannot be done, the target is written in place, as a
// plain file would be: a FIFO, a device or anything else that is not a
// regular file (these are never replaced), a folder in which no file may be
// created or renamed over the target, and a name too long to add to. A
// file that may not be written is refused as a plain file would be.
bool writeReportFile(const QString &fileName, const QByteArray &report, QString &reason);

} // namespace zeqa

#endif
