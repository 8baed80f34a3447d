// The picture itself: its header, colour table and pixel memory.

#include "dib_layout.h"

#include <cmlib/dib.h>

#include <cstring>

using namespace cmlib;

namespace {

/// Frees pixels that lie in an array by dropping the array, which a picture can take back before that.
struct HeldArray
{
    QByteArray array;
    void operator()(uint8_t*) { array = QByteArray(); }
};

} // namespace

CCMDIB::CCMDIB()
{
    m_header.biSize = 0;
}

CCMDIB::CCMDIB(QSize size, int bits) : m_pluginLevel(kPluginsEditable)
{
    m_header.biSize = 0;
    Init(size, bits);
}

CCMDIB::CCMDIB(const CCMDIB& source) : m_pluginLevel(kPluginsEditable)
{
    m_header.biSize = 0;
    *this = source;
}

CCMDIB::CCMDIB(CCMDIB&& source) noexcept
    : m_header(source.m_header), m_colors(std::move(source.m_colors)), m_pixels(std::move(source.m_pixels)),
      m_pluginLevel(source.m_pluginLevel), m_pluginsUsed(source.m_pluginsUsed.load()),
      m_iconOption(source.m_iconOption), m_iconResult(source.m_iconResult), m_cutShort(source.m_cutShort)
{
    source.Empty();
}

CCMDIB& CCMDIB::operator=(const CCMDIB& source)
{
    if (this == &source)
        return *this;
    if (source.m_header.biSize == 0) {
        Empty();
        return *this;
    }
    if (!source.m_pixels) {
        Empty();
        m_header = source.m_header;
        m_colors = source.m_colors;
        return *this;
    }
    std::shared_ptr<uint8_t> pixels = AllocatePixels(source.m_header.biSizeImage, false);
    if (!pixels) {
        Empty();
        return *this;
    }
    std::memcpy(pixels.get(), source.m_pixels.get(), source.m_header.biSizeImage);
    m_header = source.m_header;
    m_colors = source.m_colors;
    m_pixels = std::move(pixels);
    m_cutShort = source.m_cutShort;
    return *this;
}

CCMDIB& CCMDIB::operator=(CCMDIB&& source) noexcept
{
    if (this == &source)
        return *this;
    m_header = source.m_header;
    m_colors = std::move(source.m_colors);
    m_pixels = std::move(source.m_pixels);
    m_cutShort = source.m_cutShort;
    source.Empty();
    return *this;
}

CCMDIB::~CCMDIB() = default;

void CCMDIB::Empty()
{
    m_header = {};
    m_header.biSize = 0;
    m_colors.clear();
    m_pixels.reset();
    m_cutShort = false;
}

HRESULT CCMDIB::headerFor(QSize size, int bits, size_t given, BITMAPINFOHEADER* header, std::vector<uint32_t>* colors)
{
    if (!IsSupportedDepth(bits) || size.width() < 0 || size.height() < 0)
        return E_INVALIDARG;
    const int64_t imageBytes = RowBytes(size.width(), bits) * size.height();
    if (imageBytes > kMaxImageBytes)
        return E_OUTOFMEMORY;
    if (given != 0 && static_cast<int64_t>(given) < imageBytes)
        return E_INVALIDARG;

    *header = {};
    header->biWidth = size.width();
    header->biHeight = size.height();
    header->biBitCount = static_cast<uint16_t>(bits);
    header->biCompression = bits == 16 || bits == 32 ? BI_BITFIELDS : BI_RGB;
    header->biSizeImage = static_cast<uint32_t>(imageBytes);
    colors->assign(ColorEntries(*header), 0);
    header->biClrUsed = header->biClrImportant = bits <= 8 ? static_cast<uint32_t>(colors->size()) : 0;
    if (bits == 16)
        *colors = {0xF800, 0x07E0, 0x001F};
    else if (bits == 32)
        *colors = {0xFF0000, 0xFF00, 0xFF};
    return S_OK;
}

HRESULT CCMDIB::Init(QSize size, int bits, std::span<const uint8_t> pixels)
{
    BITMAPINFOHEADER header;
    std::vector<uint32_t> colors;
    if (const HRESULT hr = headerFor(size, bits, pixels.size(), &header, &colors); FAILED(hr))
        return hr;
    if (pixels.empty()) {
        Empty();
        m_header = header;
        m_colors = std::move(colors);
        return S_OK;
    }
    return adopt(header, std::move(colors), pixels.first(header.biSizeImage));
}

HRESULT CCMDIB::Init(QSize size, int bits, QByteArray&& pixels)
{
    if (pixels.isEmpty())
        return Init(size, bits);
    BITMAPINFOHEADER header;
    std::vector<uint32_t> colors;
    if (const HRESULT hr = headerFor(size, bits, size_t(pixels.size()), &header, &colors); FAILED(hr))
        return hr;
    // The bytes stay in their array, which the picture alone now holds: data() parts it from any other holder.
    auto* bytes = reinterpret_cast<uint8_t*>(pixels.data());
    m_pixels = std::shared_ptr<uint8_t>(bytes, HeldArray{std::move(pixels)});
    m_header = header;
    m_header.biSize = sizeof(BITMAPINFOHEADER);
    m_colors = std::move(colors);
    return S_OK;
}

QByteArray CCMDIB::TakePixelArray()
{
    HeldArray* held = std::get_deleter<HeldArray>(m_pixels);
    if (!held || m_pixels.use_count() != 1 || held->array.constData() != reinterpret_cast<const char*>(m_pixels.get()))
        return QByteArray();
    QByteArray array = std::move(held->array);
    array.truncate(qsizetype(m_header.biSizeImage));
    Empty();
    return array;
}

HRESULT CCMDIB::Create(QSize size, int bits)
{
    if (const HRESULT hr = Init(size, bits); FAILED(hr))
        return hr;
    return CreateSection() || m_header.biSizeImage == 0 ? S_OK : E_OUTOFMEMORY;
}

uint8_t* CCMDIB::CreateSection()
{
    if (m_header.biSize == 0 || m_pixels)
        return nullptr;
    m_pixels = AllocatePixels(m_header.biSizeImage, true);
    return m_pixels.get();
}

HRESULT CCMDIB::adopt(const BITMAPINFOHEADER& header, std::vector<uint32_t> colors, std::span<const uint8_t> pixels)
{
    std::shared_ptr<uint8_t> memory = AllocatePixels(static_cast<int64_t>(pixels.size()), false);
    if (!memory)
        return E_OUTOFMEMORY;
    if (!pixels.empty())
        std::memcpy(memory.get(), pixels.data(), pixels.size());
    m_header = header;
    m_header.biSize = sizeof(BITMAPINFOHEADER);
    m_header.biSizeImage = static_cast<uint32_t>(pixels.size());
    m_colors = std::move(colors);
    m_pixels = std::move(memory);
    return S_OK;
}

bool CCMDIB::SetExternalDIB(std::span<const uint8_t> pixels, const BITMAPINFOHEADER* header)
{
    BITMAPINFOHEADER wanted = m_header;
    std::vector<uint32_t> colors = m_colors;
    if (header) {
        if (!IsSupportedDepth(header->biBitCount) || header->biWidth < 0 || header->biHeight < 0)
            return false;
        wanted = *header;
        wanted.biSize = sizeof(BITMAPINFOHEADER);
        if (wanted.biCompression == BI_RGB || wanted.biCompression == BI_BITFIELDS) {
            const int64_t bytes = RowBytes(wanted.biWidth, wanted.biBitCount) * wanted.biHeight;
            if (bytes > kMaxImageBytes)
                return false;
            wanted.biSizeImage = static_cast<uint32_t>(bytes);
        }
        colors.resize(ColorEntries(wanted), 0);
    }
    if (wanted.biSize == 0)
        return false;
    if (pixels.empty()) {
        if (m_pixels && m_header.biSizeImage != wanted.biSizeImage)
            return false;
        m_header = wanted;
        m_colors = std::move(colors);
        return true;
    }
    if (pixels.size() < wanted.biSizeImage)
        return false;
    return SUCCEEDED(adopt(wanted, std::move(colors), pixels.first(wanted.biSizeImage)));
}

HRESULT CCMDIB::Copy(const CCMDIB& source)
{
    if (!source.m_pixels)
        return E_FAIL;
    if (this == &source)
        return S_OK;
    std::vector<uint32_t> colors = source.m_colors;
    return adopt(source.m_header, std::move(colors), source.GetBits());
}

int CCMDIB::GetSizeHeader() const
{
    return static_cast<int>(sizeof(BITMAPINFOHEADER) + 4 * m_colors.size());
}

std::vector<uint8_t> CCMDIB::RemapToGlobalMemoryAddress() const
{
    std::vector<uint8_t> packed;
    if (!m_pixels)
        return packed;
    packed.resize(GetSizeHeader() + static_cast<size_t>(m_header.biSizeImage));
    RemapToContinousMemoryAddress(packed);
    return packed;
}

HRESULT CCMDIB::RemapToContinousMemoryAddress(std::span<uint8_t> memory) const
{
    if (!m_pixels || m_header.biSize == 0)
        return E_FAIL;
    const size_t headerBytes = GetSizeHeader();
    if (memory.size() < headerBytes + m_header.biSizeImage)
        return E_INVALIDARG;
    BITMAPINFOHEADER header = m_header;
    header.biSize = sizeof header;
    std::memcpy(memory.data(), &header, sizeof header);
    if (!m_colors.empty())
        std::memcpy(memory.data() + sizeof header, m_colors.data(), 4 * m_colors.size());
    std::memcpy(memory.data() + headerBytes, m_pixels.get(), m_header.biSizeImage);
    return S_OK;
}

bool CCMDIB::AttachMemory(std::span<const uint8_t> packed)
{
    return readBitmap(packed, false);
}

int CCMDIB::GetWidth() const
{
    return m_header.biSize == 0 ? 0 : m_header.biWidth == 0 ? -1 : m_header.biWidth;
}

int CCMDIB::GetHeight() const
{
    return m_header.biSize == 0 ? 0 : m_header.biHeight == 0 ? -1 : m_header.biHeight;
}

int CCMDIB::GetBitCount() const
{
    return m_header.biSize == 0 ? 0 : m_header.biBitCount == 0 ? -1 : m_header.biBitCount;
}

int64_t CCMDIB::GetBmpFileSize(QSize size) const
{
    const int bits = m_header.biBitCount;
    const int colors = bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 256 : 0;
    return RowBytes(size.width(), bits) * size.height() + 4 * colors + 54;
}

int64_t CCMDIB::GetLineBytes(int width, int bits)
{
    return RowBytes(width, bits);
}

int64_t CCMDIB::GetLineBytes() const
{
    return m_header.biSize == 0 ? 0 : RowBytes(m_header.biWidth, m_header.biBitCount);
}

const BITMAPINFOHEADER* CCMDIB::GetBitmapInfoAddress() const
{
    return m_header.biSize == 0 ? nullptr : &m_header;
}

std::span<uint8_t> CCMDIB::GetBits()
{
    return m_pixels ? std::span<uint8_t>(m_pixels.get(), m_header.biSizeImage) : std::span<uint8_t>();
}

std::span<const uint8_t> CCMDIB::GetBits() const
{
    return m_pixels ? std::span<const uint8_t>(m_pixels.get(), m_header.biSizeImage) : std::span<const uint8_t>();
}

uint8_t* CCMDIB::GetLine(int y)
{
    return m_pixels.get() + (static_cast<int64_t>(m_header.biHeight) - 1 - y) * GetLineBytes();
}

const uint8_t* CCMDIB::GetLine(int y) const
{
    return m_pixels.get() + (static_cast<int64_t>(m_header.biHeight) - 1 - y) * GetLineBytes();
}

COLORREF CCMDIB::GetPixel(int x, int y) const
{
    if (!m_pixels || x < 0 || y < 0 || x >= m_header.biWidth || y >= m_header.biHeight)
        return 0;
    if (m_header.biCompression != BI_RGB && m_header.biCompression != BI_BITFIELDS)
        return 0;
    const int bits = m_header.biBitCount;
    if (!IsSupportedDepth(bits) || GetLineBytes() * m_header.biHeight > m_header.biSizeImage)
        return 0;
    const uint8_t* row = GetLine(y);
    const auto fromTable = [this](unsigned index) -> COLORREF {
        if (index >= m_colors.size())
            return 0;
        const uint32_t entry = m_colors[index];
        return RGB(entry >> 16 & 0xFF, entry >> 8 & 0xFF, entry & 0xFF);
    };
    switch (bits) {
    case 1:
        return fromTable(row[x / 8] >> (7 - x % 8) & 1);
    case 4:
        return fromTable(x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F);
    case 8:
        return fromTable(row[x]);
    case 16: {
        const unsigned value = row[2 * x] | row[2 * x + 1] << 8;
        if (m_header.biCompression == BI_BITFIELDS && m_colors.size() >= 3 && m_colors[1] == 0x07E0)
            return RGB((value & m_colors[0]) >> 8, (value & m_colors[1]) >> 3, (value & m_colors[2]) << 3);
        return RGB((value >> 10 & 0x1F) << 3, (value >> 5 & 0x1F) << 3, (value & 0x1F) << 3);
    }
    case 24:
        return RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    default:
        return RGB(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
    }
}

bool CCMDIB::SetPixel(int x, int y, COLORREF color)
{
    if (!m_pixels || m_header.biBitCount != 24 || x < 0 || y < 0 || x >= m_header.biWidth || y >= m_header.biHeight)
        return false;
    uint8_t* pixel = GetLine(y) + 3 * static_cast<int64_t>(x);
    pixel[0] = BlueOf(color);
    pixel[1] = GreenOf(color);
    pixel[2] = RedOf(color);
    return true;
}

bool CMTLIsMMX()
{
#if defined(__x86_64__)
    // Every x86-64 processor has them. Asking would link in the compiler's probe, which asks the processor for all
    // its features at every load of the library: a dozen questions, each some microseconds under a hypervisor.
    return true;
#elif defined(__i386__)
    return __builtin_cpu_supports("mmx");
#else
    return false;
#endif
}
