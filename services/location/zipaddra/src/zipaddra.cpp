#include "zipaddra/zipaddra.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kHeader = "ZIPADDRA 1\n";

struct Entry
{
    int32_t code;
    std::array<std::string_view, 3> parts;
};

// Copies `text` into `buffer`, cut so that no UTF-8 character is split.
void CopyText(std::string_view text, char* buffer, int32_t size)
{
    std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

} // namespace

struct ZipTable
{
    std::string text;
    std::vector<Entry> entries;

    bool Parse()
    {
        if (!std::string_view(text).starts_with(kHeader))
            return false;
        std::string_view rest = std::string_view(text).substr(kHeader.size());
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            if (end == std::string_view::npos)
                return false;
            std::string_view line = rest.substr(0, end);
            rest.remove_prefix(end + 1);

            Entry entry{};
            const auto [next, error] = std::from_chars(line.data(), line.data() + line.size(), entry.code);
            if (error != std::errc() || next == line.data() + line.size() || *next != '\t')
                return false;
            line.remove_prefix(static_cast<std::size_t>(next - line.data()) + 1);
            for (std::size_t i = 0; i < entry.parts.size(); ++i) {
                const std::size_t tab = line.find('\t');
                if ((tab == std::string_view::npos) != (i == entry.parts.size() - 1))
                    return false;
                entry.parts[i] = line.substr(0, tab);
                line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
            }
            if (!entries.empty() && entries.back().code >= entry.code)
                return false;
            entries.push_back(entry);
        }
        return true;
    }
};

ZipTable* CmInitZip2Address(const char* path)
{
    if (path == nullptr)
        return nullptr;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return nullptr;
    auto* table = new ZipTable;
    table->text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad() || !table->Parse()) {
        delete table;
        return nullptr;
    }
    return table;
}

int32_t CmConvZip2Address(ZipTable* table, int32_t code, char* prefecture, int32_t prefectureSize, char* city,
                          int32_t citySize, char* town, int32_t townSize)
{
    if (table == nullptr || prefecture == nullptr || city == nullptr || town == nullptr || prefectureSize < 1 ||
        citySize < 1 || townSize < 1)
        return ZIP_BAD_ARGUMENT;
    const auto found = std::lower_bound(table->entries.begin(), table->entries.end(), code,
                                        [](const Entry& entry, int32_t value) { return entry.code < value; });
    if (found == table->entries.end() || found->code != code)
        return ZIP_UNKNOWN_CODE;
    CopyText(found->parts[0], prefecture, prefectureSize);
    CopyText(found->parts[1], city, citySize);
    CopyText(found->parts[2], town, townSize);
    return ZIP_OK;
}

void CmExitZip2Address(ZipTable* table)
{
    delete table;
}
