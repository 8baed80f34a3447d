#include "geovane/geovane.h"

#include <cmlib/profile.h>

#include <QFile>

CLocationInfo::~CLocationInfo() = default;
CPhotoInfo::~CPhotoInfo() = default;
CListInfo::~CListInfo() = default;

QString GVANSearchGPSInfo()
{
    const QString path = CMGetProfileString(QStringLiteral("Common"), QStringLiteral("LocationLog"));
    if (path.isEmpty())
        return path;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? path : QString();
}

HRESULT GVANDeleteListInfo(CListInfo* list)
{
    if (list == nullptr)
        return E_INVALIDARG;
    for (auto& location : list->locations)
        location.reset();
    for (auto& photo : list->photos)
        photo.reset();
    list->locations.clear();
    list->photos.clear();
    return 0;
}

HRESULT GVANRelatePhotosWithLocations(CListInfo* list)
{
    if (list == nullptr)
        return E_INVALIDARG;
    if (list->photos.empty() || list->locations.empty())
        return E_FAIL;

    const auto take = [](CPhotoInfo& photo, const CLocationInfo& location) {
        photo.zipcode = location.zipcode;
        photo.address = location.address;
        photo.position = location.position;
    };

    auto photo = list->photos.begin();
    int64_t previous = 0;
    for (const auto& location : list->locations) {
        for (; photo != list->photos.end() && (*photo)->time <= location->time; ++photo) {
            if ((*photo)->time > previous)
                take(**photo, *location);
        }
        if (photo == list->photos.end())
            return 0;
        previous = location->time;
    }
    for (; photo != list->photos.end(); ++photo)
        take(**photo, *list->locations.back());
    return 0;
}
