#include <arcalog/records.h>

#include <limits>

MetaType _tagMETATAG::nType() const
{
    switch (pData.index()) {
    case 1:
        return MetaType::Text;
    case 2:
        return MetaType::Integer;
    case 3:
        return MetaType::Binary;
    default:
        return MetaType::None;
    }
}

int32_t _tagMETATAG::nSize() const
{
    if (const auto* value = std::get_if<QString>(&pData))
        return static_cast<int32_t>(value->toUtf8().size() + 1);
    if (std::holds_alternative<int32_t>(pData))
        return 4;
    if (const auto* value = std::get_if<QByteArray>(&pData))
        return static_cast<int32_t>(value->size());
    return 0;
}

QString _tagMETATAG::text() const
{
    const auto* value = std::get_if<QString>(&pData);
    return value ? *value : QString();
}

int32_t _tagMETATAG::integer() const
{
    const auto* value = std::get_if<int32_t>(&pData);
    return value ? *value : 0;
}

int64_t _tagIMAGEDATA::blockSize() const
{
    if (nThumbnailWidth <= 0 || nThumbnailHeight <= 0)
        return 0;
    const int64_t stride = (int64_t(nThumbnailWidth) * kBitcount + 31) / 32 * 4;
    // The sizes may come from a damaged database: a block too large to count is one that no row can hold.
    if (stride > std::numeric_limits<int64_t>::max() / nThumbnailHeight)
        return std::numeric_limits<int64_t>::max();
    return stride * nThumbnailHeight;
}

bool _tagIMAGEDATA::hasThumbnail() const
{
    return nBitcount == kBitcount && blockSize() > 0 && pThumbnail.size() == blockSize();
}

const _tagMETATAG* FindMetaTag(const MetaTagList& tags, const QString& column)
{
    for (const _tagMETATAG& tag : tags) {
        if (tag.szName == column)
            return &tag;
    }
    return nullptr;
}

const _tagMETADATA* FindMetaData(const MetaDataList& records, const QString& table)
{
    for (const _tagMETADATA& record : records) {
        if (record.szTableName == table)
            return &record;
    }
    return nullptr;
}

QStringList SplitKeywords(const QString& text)
{
    QStringList pieces = text.split(u'|');
    QStringList names;
    // What stands before the first bar or after the last is not between two bars.
    for (qsizetype i = 1; i + 1 < pieces.size(); ++i) {
        if (!pieces[i].isEmpty())
            names.append(pieces[i]);
    }
    return names;
}

HRESULT FreeMetaTag(_tagMETATAG* tag)
{
    if (!tag)
        return E_INVALIDARG;
    tag->pData = std::monostate();
    return S_OK;
}

HRESULT FreeMetaTagList(MetaTagList* tags)
{
    if (!tags)
        return E_INVALIDARG;
    tags->clear();
    return S_OK;
}

HRESULT FreeMetaDataList(MetaDataList* records)
{
    if (!records || records->empty())
        return E_INVALIDARG;
    records->clear();
    return S_OK;
}

HRESULT FreeMetaIdxDataList(MetaIdxDataList* rows)
{
    if (!rows)
        return E_INVALIDARG;
    rows->clear();
    return S_OK;
}

HRESULT FreeImageData(_tagIMAGEDATA* image)
{
    if (!image)
        return E_INVALIDARG;
    image->pThumbnail.clear();
    return S_OK;
}

HRESULT FreeImageDataList(ImageDataList* images)
{
    if (!images)
        return E_INVALIDARG;
    images->clear();
    return S_OK;
}

HRESULT FreeStringList(QStringList* strings)
{
    if (!strings)
        return E_INVALIDARG;
    strings->clear();
    return S_OK;
}

HRESULT CopyMetaTag(const _tagMETATAG* source, _tagMETATAG* destination)
{
    if (!source || !destination)
        return E_INVALIDARG;
    if (std::holds_alternative<QString>(source->pData) || std::holds_alternative<int32_t>(source->pData))
        destination->pData = source->pData;
    return S_OK;
}
