// The pictures of `.ico` files.

#include "dib_layout.h"

#include <cmlib/dib.h>

#include <QFile>

#include <climits>
#include <cstring>

using namespace cmlib;

namespace {

struct IconEntry
{
    int width = 0;
    int bits = 0;
    int64_t offset = 0;
    int64_t bytes = 0;
};

uint32_t U32(const char* p)
{
    return uint8_t(p[0]) | uint8_t(p[1]) << 8 | uint8_t(p[2]) << 16 | uint32_t(uint8_t(p[3])) << 24;
}
uint16_t U16(const char* p)
{
    return static_cast<uint16_t>(uint8_t(p[0]) | uint8_t(p[1]) << 8);
}

/// The entries of an `.ico` file whose data lie inside it.
std::vector<IconEntry> IconEntries(const QByteArray& file)
{
    std::vector<IconEntry> entries;
    if (file.size() < 6 || U16(file.constData()) != 0 || U16(file.constData() + 2) != 1)
        return entries;
    const int count = U16(file.constData() + 4);
    for (int i = 0; i < count && 6 + 16 * (i + 1) <= file.size(); ++i) {
        const char* e = file.constData() + 6 + 16 * i;
        IconEntry entry;
        entry.width = uint8_t(e[0]) == 0 ? 256 : uint8_t(e[0]);
        entry.bits = U16(e + 6);
        entry.bytes = U32(e + 8);
        entry.offset = U32(e + 12);
        if (entry.offset + entry.bytes > file.size() || entry.bytes < 40) {
            entries.push_back({});
            continue;
        }
        if (entry.bits == 0)
            entry.bits = U16(file.constData() + entry.offset + 14);
        entries.push_back(entry);
    }
    return entries;
}

} // namespace

bool CCMDIB::GetIconFromBinary(const QString& icoPath, int option)
{
    m_iconOption = option;
    m_iconResult = false;
    if (option != kIconColors && option != kIconMask)
        return false;
    QFile file(icoPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > (64 << 20))
        return false;
    const QByteArray bytes = file.readAll();
    const IconEntry* best = nullptr;
    const std::vector<IconEntry> entries = IconEntries(bytes);
    for (const IconEntry& entry : entries) {
        if (entry.bytes == 0 || entry.bits == 3 || entry.bits == 32 || entry.width > INT_MAX)
            continue;
        if (!best || entry.width > best->width || (entry.width == best->width && entry.bits > best->bits))
            best = &entry;
    }
    if (!best)
        return false;
    const char* data = bytes.constData() + best->offset;
    if (std::memcmp(data, "\x89PNG", 4) == 0)
        return false;
    BITMAPINFOHEADER header;
    std::memcpy(&header, data, sizeof header);
    if (header.biSize < 40 || header.biSize > best->bytes || !IsSupportedDepth(header.biBitCount) ||
        header.biCompression != BI_RGB || header.biWidth <= 0 || header.biHeight <= 0)
        return false;
    const int height = header.biHeight / 2;
    header.biHeight = height;
    header.biSize = 40;
    header.biSizeImage = 0;
    const int entriesCount = ColorEntries(header);
    const int64_t tableBytes = 4 * int64_t(entriesCount);
    const int64_t colorBytes = RowBytes(header.biWidth, header.biBitCount) * height;
    const int64_t maskBytes = RowBytes(header.biWidth, 1) * height;
    const int64_t start = 40 + tableBytes;
    if (start + colorBytes + maskBytes > best->bytes)
        return false;
    std::vector<uint32_t> colors(entriesCount);
    if (tableBytes > 0)
        std::memcpy(colors.data(), data + 40, size_t(tableBytes));
    if (option == kIconColors) {
        header.biSizeImage = static_cast<uint32_t>(colorBytes);
        m_iconResult = SUCCEEDED(
            adopt(header, std::move(colors), {reinterpret_cast<const uint8_t*>(data + start), size_t(colorBytes)}));
    } else {
        BITMAPINFOHEADER mask = header;
        mask.biBitCount = 1;
        mask.biClrUsed = mask.biClrImportant = 2;
        mask.biSizeImage = static_cast<uint32_t>(maskBytes);
        m_iconResult =
            SUCCEEDED(adopt(mask, {0x00000000, 0x00FFFFFF},
                            {reinterpret_cast<const uint8_t*>(data + start + colorBytes), size_t(maskBytes)}));
    }
    return m_iconResult;
}

QByteArray CCMDIB::StoreIconData(const QString& icoPath, int iconId, HRESULT* result)
{
    if (result)
        *result = E_FAIL;
    QFile file(icoPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > (64 << 20))
        return {};
    const QByteArray bytes = file.readAll();
    const std::vector<IconEntry> entries = IconEntries(bytes);
    if (iconId < 1 || iconId > static_cast<int>(entries.size()) || entries[iconId - 1].bytes == 0)
        return {};
    if (result)
        *result = S_OK;
    return bytes.mid(entries[iconId - 1].offset, entries[iconId - 1].bytes);
}
