// Print orders on memory cards and the pictures that they name: the order's reader, the writer over what the card
// holds, and the picture kind probe.

#include "dpof_order.h"
#include "picture_kind.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir card;
    static const bool made = QDir().mkpath(card.filePath(QStringLiteral("DCIM/100SHOTS"))) &&
                             QDir().mkpath(card.filePath(QStringLiteral("MISC")));
    (void)made;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString order = card.filePath(QStringLiteral("MISC/AUTPRINT.MRK"));
    QFile file(order);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    file.close();
    printmark::CDpofOrder reader;
    reader.SetRoot(card.path());
    if (reader.LoadOrder() == printmark::CDpofOrder::Loaded::Order)
        (void)reader.FormOrder(&bytes);

    const QString picture = card.filePath(QStringLiteral("DCIM/100SHOTS/SHOT0001.JPG"));
    QFile::remove(picture);
    QFile::copy(order, picture);
    printmark::PictureKind kind = printmark::PICTKIND_NONE;
    (void)printmark::ProbePictureKind(picture, &kind);
    return 0;
}
