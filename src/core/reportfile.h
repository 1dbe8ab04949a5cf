#ifndef ZEQA_REPORTFILE_H
#define ZEQA_REPORTFILE_H

#include <QByteArray>
#include <QString>

namespace zeqa
{

// Writes the report's bytes into the file named `fileName`, where a plain
// open and write of that name would write them. True when every byte got
// there; otherwise false, with the system's reason in `reason`.
//
// The name is opened as the kernel resolves it, and every decision is taken
// on the file it opened. A regular file that a new file can stand in for,
// with every property of the old one once written, is replaced: the report
// is written beside it and takes its name only once it is all there, so a
// failed export leaves the old file as it was. Other programs' open
// descriptors and locks stay with the old file, as with any replaced file.
// Anything else is written in place through the same open; the table at the
// top of reportfile.cpp says which files, and why. A regular file written in
// place keeps its old content when the report passes a size limit, or when
// the disk has no room for it; where room runs out all the same (copy on
// write), it is left empty, never part written. A file the export made is
// removed when it fails, where its name still leads to it.
//
// A file-size limit (RLIMIT_FSIZE) that the report passes, or a FIFO whose
// reader has gone, fails the write ("File too large", "Broken pipe") only in
// a process that ignores SIGXFSZ and SIGPIPE, as the program does in
// prepareProcess(); otherwise the signal may end the process.
bool writeReportFile(const QString &fileName, const QByteArray &report, QString &reason);

} // namespace zeqa

#endif
