#include "runtime_file.h"

#include <platform/folders.h>

#include <QCryptographicHash>
#include <QFile>
#include <QUrl>

#include <sys/stat.h>

namespace platform {

QString RuntimeFile(const QString& subfolder, const QString& name)
{
    const QString folder = RuntimeFolder() + u'/' + subfolder;
    mkdir(QFile::encodeName(folder).constData(), 0700);
    QByteArray file = name.toUtf8().toPercentEncoding(QByteArray(), "~");
    if (file.isEmpty() || file.size() > 200)
        file = "~" + QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex();
    return folder + u'/' + QString::fromLatin1(file);
}

} // namespace platform
