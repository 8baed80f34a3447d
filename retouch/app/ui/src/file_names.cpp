#include "file_names.h"

#include <QFile>

namespace retouch {

namespace {

qsizetype Bytes(const QString& text)
{
    return QFile::encodeName(text).size();
}

/// `text` cut at the end, keeping whole characters, until it is at most `bytes` long.
QString CutToBytes(QString text, qsizetype bytes)
{
    while (!text.isEmpty() && Bytes(text) > bytes)
        text.chop(1);
    return text;
}

QString LastComponent(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

/// The path up to and including its last "/".
QString FolderPart(const QString& path)
{
    return path.left(path.lastIndexOf(u'/') + 1);
}

bool EndsWithExtension(const QString& name, const QString& extension)
{
    return name.size() > extension.size() && name.right(extension.size()).toLower() == extension;
}

} // namespace

std::optional<ShortenedName> ShortenOverlongName(const QString& path, const QString& box, const QString& extension,
                                                 qsizetype nameLimit, qsizetype pathLimit)
{
    const QString file = LastComponent(path);
    if (Bytes(file) <= nameLimit && Bytes(path) <= pathLimit)
        return std::nullopt;
    ShortenedName result;
    result.box = box;
    QString working = path;
    if (Bytes(box) > nameLimit) {
        result.nameTooLong = true;
        if (EndsWithExtension(box, extension))
            result.box =
                CutToBytes(box.chopped(extension.size()), nameLimit - Bytes(extension)) + box.right(extension.size());
        else
            result.box = CutToBytes(box, Bytes(box) - (Bytes(file) - nameLimit));
        working = FolderPart(path) + result.box;
    }
    if (Bytes(working) > pathLimit) {
        const QString name = result.box;
        const qsizetype joined = Bytes(FolderPart(working) + name);
        QString shorter;
        if (EndsWithExtension(name, extension)) {
            const qsizetype keep = Bytes(name) - (joined - pathLimit) - Bytes(extension);
            if (keep > 0)
                shorter = CutToBytes(name.chopped(extension.size()), keep) + name.right(extension.size());
        } else {
            // Room is left for the type's extension, which the save adds.
            const qsizetype excess = Bytes(path) - (pathLimit - Bytes(extension));
            const QByteArray bytes = QFile::encodeName(name);
            if (excess < bytes.size() && !bytes.right(excess).contains('/'))
                shorter = CutToBytes(name, bytes.size() - excess);
        }
        // A folder so deep that no name fits keeps the box as it is; the message says why.
        if (!shorter.isEmpty())
            result.box = shorter;
    }
    return result;
}

} // namespace retouch
