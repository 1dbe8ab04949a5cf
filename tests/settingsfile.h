#ifndef ZEQA_TESTS_SETTINGSFILE_H
#define ZEQA_TESTS_SETTINGSFILE_H

// The settings store as a file: tests write it as a user editing it by hand
// would leave it, and read back what the program stored.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

// The file the program's store opens: in the test program's own home
// (TestHome), never the user's.
inline QString settingsPath()
{
    return QSettings().fileName();
}

// A null content means no store at all.
inline void writeSettingsFile(const QByteArray &content)
{
    QFile::remove(settingsPath());
    if (content.isNull())
        return;
    QDir().mkpath(QFileInfo(settingsPath()).path());
    QFile file(settingsPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(settingsPath()));
    file.flush();
    // The store rereads a file only when its size or time changed.
    static int written = 0;
    file.setFileTime(QDateTime::currentDateTime().addSecs(++written),
                     QFileDevice::FileModificationTime);
}

inline QByteArray readSettingsFile()
{
    QFile file(settingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#endif
