#pragma once

// For readers that take a path: the input as a file of a private folder, which goes when the process ends. Qt's
// warnings about damaged files are dropped, since nearly every input gives some.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

/// Writes the bytes to the file `name` of the process's folder and gives its path.
inline QString ScratchFile(const QString& name, const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    static const bool quiet = [] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return true;
    }();
    (void)quiet;
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}
