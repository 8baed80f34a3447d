#include <exportcommon/export_image.h>

#include <cmlib/dib.h>

#include <QFileInfo>
#include <QImageReader>

int GetImageTypeCode(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == u"jpg" || extension == u"jpeg" || extension == u"jpe")
        return kTypeJpeg;
    if (extension == u"bmp")
        return kTypeBmp;
    if (extension == u"tif" || extension == u"tiff")
        return kTypeTiff;
    if (extension == u"png")
        return kTypePng;
    if (extension == u"dvf")
        return kTypeDvStill;
    if (extension == u"ttl")
        return kTypeTitle;
    if (extension == u"qrt")
        return kTypeRetouch;
    return kTypeNone;
}

int FormatIndexOfType(int typeCode)
{
    for (int row = 0; row < kOutputFormatCount; ++row)
        if (kOutputFormats[row].typeCode == typeCode)
            return row;
    return 0;
}

void InitConvertSettings(CONVERTSETTINGS* settings)
{
    if (settings)
        *settings = CONVERTSETTINGS{};
}

QSize ReducedPreviewSize(QSize size)
{
    for (int divisor = 12; divisor >= 2; --divisor)
        if (size.width() / divisor > 288 && size.height() / divisor > 0)
            return {size.width() / divisor, size.height() / divisor};
    return size;
}

HRESULT LoadUprightPicture(const QString& path, bool quarterTurn, bool whole, UprightPicture* out)
{
    if (!out)
        return E_INVALIDARG;
    *out = UprightPicture{};
    CCMDIB image;
    int rotation = 0;
    bool mirrored = false;
    switch (image.GetOrientationInfo(path)) {
    case 2:
        mirrored = true;
        break;
    case 3:
        rotation = 18000;
        break;
    case 4:
        mirrored = true;
        rotation = 18000;
        break;
    case 5:
        mirrored = true;
        rotation = 9000;
        break;
    case 6:
        rotation = 9000;
        break;
    case 7:
        mirrored = true;
        rotation = -9000;
        break;
    case 8:
        rotation = -9000;
        break;
    default:
        break;
    }
    if (quarterTurn)
        rotation -= 9000;
    if (rotation >= 36000)
        rotation -= 36000;
    if (rotation < 0)
        rotation += 36000;
    const bool across = rotation == 9000 || rotation == 27000;

    // Only what the preview needs is decoded, unless the whole picture is asked for or the file's size is unknown.
    const QSize stored = QImageReader(path).size();
    const QSize upright = across ? stored.transposed() : stored;
    const QSize reduced = stored.isValid() ? ReducedPreviewSize(upright) : QSize();
    HRESULT result = S_OK;
    if (whole || !stored.isValid() || reduced == upright)
        result = image.Load(path, 0);
    else
        result = image.LoadReduced(path, across ? reduced.transposed() : reduced);
    if (FAILED(result))
        return result == E_OUTOFMEMORY ? E_OUTOFMEMORY : E_FAIL;
    const bool cutShort = image.IsCutShort();
    if (rotation != 0 && FAILED(image.RotationFilter(rotation / 100)))
        return E_FAIL;
    if (FAILED(image.RecolorFilter(24)))
        return E_FAIL;
    QImage picture = image.ToImage();
    if (picture.isNull())
        return E_OUTOFMEMORY;
    if (mirrored)
        picture = picture.mirrored(true, false);

    out->rotation = rotation;
    out->mirrored = mirrored;
    out->cutShort = cutShort;
    out->storedSize = stored.isValid() && !whole ? stored : (across ? picture.size().transposed() : picture.size());
    out->pictureSize = stored.isValid() && !whole ? upright : picture.size();
    const QSize previewSize = ReducedPreviewSize(out->pictureSize);
    out->preview = picture.size() == previewSize
                       ? picture
                       : picture.scaled(previewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (out->preview.isNull())
        return E_OUTOFMEMORY;
    if (whole)
        out->picture = std::move(picture);
    return S_OK;
}

HRESULT CExportImageInfo::LoadPictures()
{
    if (hasPicture())
        return S_OK;
    UprightPicture loaded;
    const HRESULT result = LoadUprightPicture(path, false, false, &loaded);
    if (FAILED(result))
        return result;
    preview = std::move(loaded.preview);
    previewSize = preview.size();
    pictureSize = loaded.pictureSize;
    storedSize = loaded.storedSize;
    rotation = loaded.rotation;
    mirrored = loaded.mirrored;
    cutShort = loaded.cutShort;
    return S_OK;
}

void CExportImageInfo::FreePictures()
{
    preview = QImage();
}
