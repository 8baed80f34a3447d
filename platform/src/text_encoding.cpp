#include <platform/text_encoding.h>

#include <QStringDecoder>

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <mutex>
#include <utility>

namespace platform {
namespace {

constexpr char kCodePage[] = "CP932";
constexpr char32_t kReplacement = 0xFFFD;

/// One conversion direction of iconv. iconv keeps state between calls, so each use takes the lock.
class Converter
{
public:
    Converter(const char* to, const char* from) : m_handle(iconv_open(to, from)) {}
    ~Converter()
    {
        if (m_handle != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_handle);
    }

    bool isValid() const { return m_handle != reinterpret_cast<iconv_t>(-1); }

    /// Converts as much of `input` as it can; gives false where the next input cannot be converted.
    bool convert(const char*& input, size_t& inputLeft, QByteArray& output)
    {
        std::array<char, 1024> buffer;
        while (inputLeft > 0) {
            char* out = buffer.data();
            size_t outLeft = buffer.size();
            const size_t result = iconv(m_handle, const_cast<char**>(&input), &inputLeft, &out, &outLeft);
            output.append(buffer.data(), out - buffer.data());
            if (result == static_cast<size_t>(-1) && errno != E2BIG) {
                iconv(m_handle, nullptr, nullptr, nullptr, nullptr);
                return false;
            }
        }
        return true;
    }

    std::mutex lock;

private:
    iconv_t m_handle;
};

Converter& Decoder()
{
    static Converter converter("UTF-32LE", kCodePage);
    return converter;
}

Converter& Encoder()
{
    static Converter converter(kCodePage, "UTF-32LE");
    return converter;
}

QString FromUtf32(const QByteArray& bytes)
{
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(bytes.constData()), bytes.size() / 4);
}

} // namespace

QString DecodeText(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return FromShiftJis(bytes);
}

QString FromShiftJis(QByteArrayView bytes)
{
    Converter& converter = Decoder();
    const std::lock_guard guard(converter.lock);
    if (!converter.isValid())
        return QString::fromLatin1(bytes);
    QByteArray utf32;
    const char* input = bytes.data();
    size_t left = bytes.size();
    while (!converter.convert(input, left, utf32)) {
        // A byte that begins no character, or a lead byte without its trail byte.
        const char32_t replacement = kReplacement;
        utf32.append(reinterpret_cast<const char*>(&replacement), sizeof replacement);
        ++input;
        --left;
    }
    return FromUtf32(utf32);
}

QByteArray ToShiftJis(QStringView text)
{
    Converter& converter = Encoder();
    const std::lock_guard guard(converter.lock);
    const QList<uint> characters = text.toUcs4();
    QByteArray bytes;
    if (!converter.isValid())
        return text.toLatin1();
    const char* input = reinterpret_cast<const char*>(characters.constData());
    size_t left = characters.size() * sizeof(uint);
    while (!converter.convert(input, left, bytes)) {
        bytes.append('?');
        input += sizeof(uint);
        left -= sizeof(uint);
    }
    return bytes;
}

bool IsFullWidth(char32_t c)
{
    // East Asian Wide and Fullwidth ranges.
    static constexpr std::pair<char32_t, char32_t> kWide[] = {
        {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},
        {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
        {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},
        {0x26CE, 0x26CE},   {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
        {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},
        {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},
        {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},
        {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
        {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
        {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4}, {0x17000, 0x18CFF}, {0x1B000, 0x1B2FF},
        {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F251},
        {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F90C, 0x1F9FF}, {0x1FA70, 0x1FAFF},
        {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
    };
    for (const auto& [first, last] : kWide) {
        if (c < first)
            return false;
        if (c <= last)
            return true;
    }
    return false;
}

int TextWidth(QStringView text)
{
    int width = 0;
    for (const char32_t character : text.toUcs4())
        width += IsFullWidth(character) ? 2 : 1;
    return width;
}

QString LeftByWidth(QStringView text, int width)
{
    int used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const bool pair = text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        const char32_t character = pair ? QChar::surrogateToUcs4(text[end], text[end + 1]) : text[end].unicode();
        const int next = IsFullWidth(character) ? 2 : 1;
        if (used + next > width)
            break;
        used += next;
        end += pair ? 2 : 1;
    }
    return text.left(end).toString();
}

QByteArray Utf8Prefix(QStringView text, qsizetype limit)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= limit)
        return bytes;
    qsizetype end = std::max<qsizetype>(limit, 0);
    while (end > 0 && (uchar(bytes[end]) & 0xC0) == 0x80)
        --end;
    bytes.truncate(end);
    return bytes;
}

QByteArray ZeroEndedField(QByteArrayView record, qsizetype offset, qsizetype size)
{
    if (offset < 0 || size <= 0 || offset >= record.size())
        return {};
    const QByteArrayView area = record.sliced(offset, std::min(size, record.size() - offset));
    const qsizetype end = area.indexOf('\0');
    return (end < 0 ? area : area.first(end)).toByteArray();
}

} // namespace platform
