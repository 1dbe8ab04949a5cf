#ifndef ZEQA_TESTS_SCRATCHFILES_H
#define ZEQA_TESTS_SCRATCHFILES_H

// Reading and writing a test's own files whole, listing its folders, and
// small file systems of its own.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/mount.h>

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<cannot read ") + path.toUtf8() + '>';
    return file.readAll();
}

inline bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush();
}

// Everything in a folder, hidden entries too: a temporary file left behind
// may be one.
inline QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// The same to any depth, as sorted paths relative to the folder.
inline QStringList treeOf(const QString &folder)
{
    QStringList tree;
    for (QDirIterator all(folder,
                          QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
         all.hasNext();)
        tree << QDir(folder).relativeFilePath(all.next());
    tree.sort();
    return tree;
}

// A small tmpfs of the test's own, to fill up or to remount read-only once
// filled; unmounted at the end whatever happens.
class ScratchMount
{
public:
    ScratchMount(const QString &path, const char *size)
        : path(QFile::encodeName(path)), options(QByteArray("size=") + size)
    {
        mounted = ::mount("tmpfs", this->path.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~ScratchMount()
    {
        if (mounted)
            ::umount2(path.constData(), MNT_DETACH);
    }
    bool isMounted() const { return mounted; }
    bool makeReadOnly()
    {
        return ::mount("tmpfs", path.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                       options.constData()) == 0;
    }

private:
    QByteArray path;
    QByteArray options;
    bool mounted = false;
};

#endif
