#ifndef ZEQA_TESTS_SCRATCHFILES_H
#define ZEQA_TESTS_SCRATCHFILES_H

// Reading and writing a test's own files whole, and listing its folders.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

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

#endif
