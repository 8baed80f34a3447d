#include "scene/frame_records.h"

#include "model/groups.h"
#include "support/resources.h"

#include <array>
#include <utility>

namespace trevant {

namespace {

constexpr std::array<std::pair<uint32_t, uint32_t>, 16> kKindNames{{
    {0x100, 4200},
    {0x220, 4201},
    {0x211, 4202},
    {0x212, 4203},
    {0x213, 4204},
    {0x210, 4205},
    {0x241, 4206},
    {0x240, 4207},
    {0x280, 4208},
    {0x4000, 4209},
    {0x2000, 4217},
    {0x283, 4216},
    {0x2010, 4212},
    {0x1000, 4213},
    {0x282, 4214},
    {0x281, 4215},
}};

} // namespace

uint32_t KindNameId(uint32_t kind)
{
    for (const auto& [code, id] : kKindNames)
        if (code == kind)
            return id;
    return 0;
}

PackedDib BlankPicture(QSize size)
{
    return PackedDib(size);
}

CFrameImageBuilder::CFrameImageBuilder(CThumbnail& entry, uint32_t flags, QSize decodeSize)
    : m_entry(entry), m_real(*RealOf(&entry)), m_flags(flags), m_decodeSize(decodeSize)
{}

void CFrameImageBuilder::Point(const PackedDib& picture)
{
    m_image.pDib = picture.bytes();
    if (const BITMAPINFOHEADER* header = picture.header()) {
        m_image.dwFileSizeLow = header->biSizeImage;
        m_image.nWidth = header->biWidth;
        m_image.nHeight = std::abs(header->biHeight);
    }
}

void CFrameImageBuilder::MakePicture()
{
    const uint32_t sources = m_flags & (fib::kThumbnail | fib::kDecode | fib::kColorTransform);
    if ((m_flags & fib::kBlank) || sources == 0) {
        m_picture = std::make_shared<const PackedDib>(BlankPicture(m_decodeSize));
    } else if (m_flags & fib::kThumbnail) {
        m_real.SetDecodeSize(m_decodeSize);
        if (m_real.GetDecodeSize() != m_decodeSize)
            m_real.ClearImage();
        m_picture = m_real.GetThumbnail();
        if (!m_picture)
            return;
    } else {
        PackedDib decoded;
        uint32_t kind = 0;
        DecodeKind decodeKind = DecodeKind::None;
        const QSize size = m_real.GetDecodeSize();
        const int result = (m_flags & fib::kDecode)
                               ? m_real.DecodeImage(decoded, size, &kind, true, &decodeKind)
                               : m_real.GetColorTransformImage(decoded, size, &kind, true, &decodeKind);
        if (result != 0 || decoded.isNull())
            decoded = BlankPicture(m_decodeSize);
        m_picture = std::make_shared<const PackedDib>(std::move(decoded));
    }
    Point(*m_picture);
    // The engine keeps the picture itself instead of a copy; it never changes once made.
    m_image.pDibOwner = m_picture;
}

const QBIMAGE& CFrameImageBuilder::GetImage()
{
    if (m_built)
        return m_image;
    m_built = true;
    m_image.nWidth = m_decodeSize.width();
    m_image.nHeight = m_decodeSize.height();
    if (m_flags & fib::kPictureBits)
        MakePicture();
    else
        m_image.bNoPicture = true;
    if (m_flags & fib::kName)
        m_image.szDisplayName = m_entry.GetDisplayName();
    if (m_flags & fib::kImageSize) {
        QSize property;
        m_real.GetPropertySize(property);
        m_image.nPropWidth = property.width();
        m_image.nPropHeight = property.height();
        QSize shown = property;
        switch (m_real.GetDecodeImageType()) {
        case DecodeKind::Picture:
            m_real.GetOriginalImageSize(shown);
            if ((m_real.GetAngle() / 9000) % 2 != 0)
                shown.transpose();
            break;
        case DecodeKind::Icon:
            shown = m_decodeSize;
            break;
        default:
            break;
        }
        m_image.nWidth = shown.width();
        m_image.nHeight = shown.height();
    }
    if (m_flags & fib::kFileSize) {
        uint64_t size = 0;
        if (IsFolderEntry(m_real) || !m_real.GetFileSize(size))
            size = 0;
        m_image.dwFileSizeLow = static_cast<uint32_t>(size);
        m_image.dwFileSizeHigh = static_cast<uint32_t>(size >> 32);
    }
    if (m_flags & fib::kBpp)
        m_image.byBitCount = static_cast<uint8_t>(m_real.GetBpp());
    if (m_flags & fib::kDate) {
        m_entry.UpdateModifyTime();
        m_image.stModified = m_real.GetModifyDate();
    }
    if (m_flags & fib::kType) {
        const uint32_t kind = m_real.GetType();
        const uint32_t id = KindNameId(kind);
        m_image.szKindName = id ? LoadResString(id) : QStringLiteral("-");
        m_image.nKind = kind;
        m_image.bFolder = kind == FileKind::kFolder;
        m_image.bNoPicture = m_image.bFolder && m_real.GetChildImageCount() == 0;
    }
    return m_image;
}

} // namespace trevant
