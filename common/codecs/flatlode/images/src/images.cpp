#include <flatlodeimages/images.h>

#include "png_rows.h"

#include <cmlib/decode_budget.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

HRESULT FLIReadPicture(const QString& path, const QByteArray& format, CCMDIB* picture)
{
    QImageReader reader(path, format);
    reader.setAutoTransform(false);
    // Only the format of the name reads the file; Qt would otherwise try others by content.
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (size.isValid() && !CMTLFitsDecodeBudget(size.width(), size.height()))
        return E_OUTOFMEMORY;
    if (!CMTLMayReadImage(reader))
        return E_FAIL;
    QImage image = reader.read();
    if (image.isNull() && reader.error() == QImageReader::FileNotFoundError)
        return E_FILE_NOT_FOUND;
    const bool cutShort = image.isNull();
    if (image.isNull() && format == "png") {
        // Qt gives up on a file cut short; the rows before the damage are still worth showing.
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr;
            if (mapped)
                image = flatlode::ReadPngRows(QByteArrayView(reinterpret_cast<const char*>(mapped), file.size()));
        }
    }
    if (image.isNull())
        return E_FAIL;
    *picture = CCMDIB::FromImage(image);
    picture->SetCutShort(cutShort);
    return picture->IsEmpty() ? E_OUTOFMEMORY : S_OK;
}

HRESULT FLIEncodePicture(const CCMDIB& picture, const QByteArray& format, QByteArray& bytes)
{
    const QImage image = picture.ToImage().convertToFormat(QImage::Format_RGB888);
    if (image.isNull())
        return E_FAIL;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    return writer.write(image) ? S_OK : E_FAIL;
}

QSize FLIPictureSize(const QString& path, const QByteArray& format)
{
    return QImageReader(path, format).size();
}
