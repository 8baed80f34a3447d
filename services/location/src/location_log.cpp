#include "location_log.h"

#include <QFile>

#include <array>
#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>

namespace geovane {
namespace {

// A log line is read with a buffer of 128 bytes; the rest of a longer line counts as the next line.
constexpr std::size_t kLineLimit = 127;
constexpr std::size_t kFieldCount = 6;

bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Reads an integer as atoi does: blanks, a sign, digits up to the first other character, 0 without digits.
int32_t ReadInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), int64_t{1} << 32);
    value = negative ? -value : value;
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Reads a decimal number as atof does in the C locale, whatever the user's locale.
double ReadDecimal(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    if (i < text.size() && text[i] == '+')
        ++i;
    double value = 0;
    std::from_chars(text.data() + i, text.data() + text.size(), value);
    return value;
}

// Up to three numbers separated by `separator`; missing ones are 0.
std::array<int32_t, 3> ReadTriple(std::string_view text, char separator)
{
    std::array<int32_t, 3> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = ReadInt(text);
        const std::size_t next = text.find(separator);
        if (next == std::string_view::npos)
            break;
        text.remove_prefix(next + 1);
    }
    return values;
}

int32_t Thousandfold(double value)
{
    const double scaled = std::trunc(value * 1000);
    if (!(scaled >= std::numeric_limits<int32_t>::min() && scaled <= std::numeric_limits<int32_t>::max()))
        return 0;
    return static_cast<int32_t>(scaled);
}

int64_t LocalTime(const std::array<int32_t, 3>& date, const std::array<int32_t, 3>& clock)
{
    std::tm parts{};
    parts.tm_year = date[0] - 1900;
    parts.tm_mon = date[1] - 1;
    parts.tm_mday = date[2];
    parts.tm_hour = clock[0];
    parts.tm_min = clock[1];
    parts.tm_sec = clock[2];
    parts.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&parts));
}

} // namespace

std::optional<CLocationInfo> ParseLocationLine(std::string_view line)
{
    line = line.substr(0, line.find('\0'));
    if (line.starts_with('#'))
        return std::nullopt;

    std::array<std::string_view, kFieldCount> fields;
    for (auto& field : fields) {
        std::size_t end = line.find(',');
        if (end == std::string_view::npos)
            end = line.find('\r');
        if (end == std::string_view::npos)
            end = line.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;
        field = line.substr(0, end);
        line.remove_prefix(end + 1);
    }

    CLocationInfo location;
    location.zipcode = ReadInt(fields[0]);
    location.position.first = ReadTriple(fields[1], '/');
    location.position.second = ReadTriple(fields[2], '/');
    location.position.value = Thousandfold(ReadDecimal(fields[3]));
    location.time = LocalTime(ReadTriple(fields[4], '/'), ReadTriple(fields[5], ':'));
    return location;
}

} // namespace geovane

HRESULT GVANCreateLocationList(const QString& path, CListInfo* list)
{
    if (list == nullptr)
        return E_INVALIDARG;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return GVAN_E_NO_LOCATION_LOG;

    const QByteArray text = file.readAll();
    std::string_view rest(text.constData(), static_cast<std::size_t>(text.size()));
    while (!rest.empty()) {
        std::size_t length = std::min(rest.size(), geovane::kLineLimit);
        if (const std::size_t end = rest.substr(0, length).find('\n'); end != std::string_view::npos)
            length = end + 1;
        if (auto location = geovane::ParseLocationLine(rest.substr(0, length)))
            list->locations.push_back(std::make_unique<CLocationInfo>(std::move(*location)));
        rest.remove_prefix(length);
    }
    return 0;
}
