#ifndef ZEQA_TESTS_SETTINGSFILE_H
#define ZEQA_TESTS_SETTINGSFILE_H

// The settings store as a file: tests write it as a user editing it by hand
// would leave it, and read back what the program stored.

#include "testmain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

// The file the program's store opens: in the test program's own home
// (TestHome), never the user's. A suite whose main made no TestHome, as a
// plain QTEST_MAIN makes none, stops here before it touches a setting.
inline QString settingsPath()
{
    const QString path = QSettings().fileName();
    if (!TestHome::holds(path))
        qFatal("the settings file %s lies outside the test program's own home: its main makes "
               "no TestHome (ZEQA_TEST_MAIN does)",
               qPrintable(path));
    return path;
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
