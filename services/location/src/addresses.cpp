#include "addresses.h"

#include <cmlib/paths.h>
#include <zipaddra/zipaddra.h>

#include <array>

namespace geovane {
namespace {

constexpr int32_t kTextSize = 256;

} // namespace

HRESULT AddLocationNames(CListInfo* list, const QString& tablePath)
{
    if (list == nullptr)
        return E_INVALIDARG;
    ZipTable* table = CmInitZip2Address(tablePath.toUtf8().constData());
    if (table == nullptr)
        return GVAN_E_NO_POSTAL_DATA;

    // A run of locations with one postal code costs one lookup; a failed lookup leaves the buffers as they were.
    std::array<std::array<char, kTextSize>, 3> texts{};
    int32_t lastCode = -1;
    for (auto& location : list->locations) {
        if (location->zipcode == 0) {
            for (int i = 0; i < 3; ++i)
                location->address[i].clear();
            continue;
        }
        if (location->zipcode != lastCode) {
            if (CmConvZip2Address(table, location->zipcode, texts[0].data(), kTextSize, texts[1].data(), kTextSize,
                                  texts[2].data(), kTextSize) < 0)
                continue;
            lastCode = location->zipcode;
        }
        for (int i = 0; i < 3; ++i)
            location->address[i] = QString::fromUtf8(texts[i].data());
    }
    CmExitZip2Address(table);
    return 0;
}

} // namespace geovane

HRESULT GVANAddLocationNameFromZipcode(CListInfo* list)
{
    return geovane::AddLocationNames(list, CMTLGetExeDir() + QStringLiteral("/DataBase/zip.pdb"));
}
