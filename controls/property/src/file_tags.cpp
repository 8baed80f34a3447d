#include "file_tags_builder.h"

#include <cmlib/dib.h>
#include <property/file_tags.h>
#include <tablink/tablink.h>

namespace {

/// The kinds that become groups of tags.
constexpr uint32_t kTagKinds = 0xF000F;

/// The database says so when it is open already and the caller must not close it.
constexpr HRESULT kDatabaseInUse = static_cast<HRESULT>(0x8878000C);

} // namespace

HRESULT PrGetFileInfo(const QString& path, uint32_t kinds, MetaDataList& list)
{
    kinds &= kTagKinds;
    if (kinds == 0)
        return E_INVALIDARG;

    const CCMDIB picture;
    HRESULT pictureResult = S_OK;
    if ((kinds & (kinds - 1)) == 0) {
        tagPICTINFO info;
        pictureResult = picture.GetInfo(path, &info, kinds);
        if (SUCCEEDED(pictureResult))
            property::AppendTagGroup(info, list);
    } else {
        PictureInfoList infos;
        pictureResult = picture.GetInfo(path, &infos, kinds);
        if (SUCCEEDED(pictureResult)) {
            for (const tagPICTINFO& info : infos)
                property::AppendTagGroup(info, list);
        }
    }
    if (FAILED(pictureResult))
        return pictureResult;

    const HRESULT opened = OvDBWInitDatabase();
    if (FAILED(opened) && opened != kDatabaseInUse)
        return opened;
    HRESULT databaseResult = OvDBWReadFile(path, &list);
    if (opened != kDatabaseInUse)
        databaseResult = OvDBWExitDatabase(kEndOneUse);
    return FAILED(databaseResult) || pictureResult == S_OK ? databaseResult : pictureResult;
}

HRESULT PrGetNext(const MetaDataList& list, TagCursor& cursor, QString& recordName, const _tagMETATAG*& tag)
{
    TagPosition next;
    if (cursor) {
        next = *cursor;
        ++next.tag;
    }
    while (next.record < list.size() && next.tag >= list[next.record].TagList.size()) {
        ++next.record;
        next.tag = 0;
    }
    if (next.record >= list.size()) {
        cursor.reset();
        return S_FALSE;
    }
    cursor = next;
    recordName = list[next.record].szTableName;
    tag = &list[next.record].TagList[next.tag];
    return S_OK;
}

HRESULT PrDeleteList(MetaDataList& list)
{
    return OvDBWFreeMETADATAList(&list);
}
