#ifndef ZEQA_REPORTFILE_H
#define ZEQA_REPORTFILE_H

#include <QByteArray>
#include <QString>

namespace zeqa
{

// Writes the report's bytes into the file named `fileName`. True when every
// byte got there; otherwise false, with the system's reason in `reason`.
//
// The name is opened once, as the kernel resolves it, and every decision is
// taken on the file it opened. A regular file with one name, whose owner,
// group, mode, ACLs and extended attributes a new file can carry, is
// replaced: the report is written beside it and renamed over it only once
// it is all there, so a failed export leaves the old file as it was.
// Anything else is written in place through the same open, as a plain file
// would be: a FIFO, a device, a file with more names, a mount point, a file
// whose properties a new file cannot carry, a folder that lets no new file
// be made or renamed there, a file that changes while the report is
// written, and a name that leads to another file by the time of the
// rename. A regular file written in place keeps its old content when the
// report passes a size limit, or finds no room where the file system can
// reserve it. A file the export made is removed when it fails, where its
// name can still be found and still leads to it.
//
// A file-size limit (RLIMIT_FSIZE) that the report passes fails the write
// with "File too large" only in a process that ignores SIGXFSZ, as the
// program does in prepareProcess(); otherwise the signal may end the process.
bool writeReportFile(const QString &fileName, const QByteArray &report, QString &reason);

} // namespace zeqa

#endif
