#include "reportfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <sys/stat.h>
#include <unistd.h>

namespace zeqa
{

namespace
{

constexpr QIODevice::OpenMode reportMode = QIODevice::WriteOnly | QIODevice::Text;

// The save file writes beside the file that the name's symbolic links lead
// to, and renames its temporary file over that one.
QFileInfo linkedFile(const QString &fileName)
{
    QFileInfo target(fileName);
    for (int depth = 0; depth < 128 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    return target;
}

// The save file's temporary file is named after the target, with a dot and
// six characters added.
constexpr int twinNameGrowth = 7;

bool canReplace(const QFileInfo &target)
{
    if (target.isSymLink()) // a loop of links
        return false;
    if (target.exists() && !target.isFile())
        return false; // a FIFO, device, socket or folder is never replaced
    if (target.exists() && !target.isWritable())
        return false; // refused at the open, with the system's reason
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    struct stat folderStatus;
    if (::stat(folder.constData(), &folderStatus) != 0 || ::access(folder.constData(), W_OK) != 0)
        return false;
    const long nameMax = ::pathconf(folder.constData(), _PC_NAME_MAX);
    if (nameMax > 0 && QFile::encodeName(target.fileName()).size() + twinNameGrowth > nameMax)
        return false;
    // In a sticky folder only root and the owners of the folder and of the
    // file may rename over the file.
    const uid_t user = ::geteuid();
    return !target.exists() || !(folderStatus.st_mode & S_ISVTX) || user == 0 ||
           user == folderStatus.st_uid || user == target.ownerId();
}

// A short write leaves the file without a reason; the file's own flush of
// what is left brings it out (a full disk, a size limit).
bool fill(QFileDevice &file, const QByteArray &report)
{
    QTextStream out(&file);
    out << report;
    out.flush();
    const bool flushed = file.flush();
    return flushed && out.status() == QTextStream::Ok;
}

bool replace(const QString &fileName, const QByteArray &report, QString &reason)
{
    QSaveFile file(fileName);
    if (file.open(reportMode)) {
        if (fill(file, report) && file.commit())
            return true;
    }
    reason = file.errorString();
    return false;
}

bool writeInPlace(const QString &fileName, const QByteArray &report, QString &reason)
{
    QFile file(fileName);
    if (file.open(reportMode)) {
        if (fill(file, report)) {
            file.close();
            if (file.error() == QFileDevice::NoError)
                return true;
        }
    }
    reason = file.errorString();
    return false;
}

} // namespace

bool writeReportFile(const QString &fileName, const QByteArray &report, QString &reason)
{
    if (canReplace(linkedFile(fileName)))
        return replace(fileName, report, reason);
    return writeInPlace(fileName, report, reason);
}

} // namespace zeqa
