#include <platform/archive.h>

#include <platform/text_encoding.h>

namespace platform {

Archive& Archive::operator<<(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const auto size = static_cast<uint64_t>(bytes.size());
    if (size < 0xFF) {
        *this << static_cast<uint8_t>(size);
    } else if (size < 0xFFFF) {
        *this << static_cast<uint8_t>(0xFF) << static_cast<uint16_t>(size);
    } else {
        *this << static_cast<uint8_t>(0xFF) << static_cast<uint16_t>(0xFFFF) << static_cast<uint32_t>(size);
    }
    write(bytes);
    return *this;
}

Archive& Archive::operator>>(QString& text)
{
    text.clear();
    uint8_t shortSize = 0;
    *this >> shortSize;
    uint32_t size = shortSize;
    if (shortSize == 0xFF) {
        uint16_t middleSize = 0;
        *this >> middleSize;
        size = middleSize;
        if (middleSize == 0xFFFF)
            *this >> size;
    }
    if (!m_ok)
        return *this;
    text = DecodeText(read(size));
    return *this;
}

QByteArrayView Archive::read(qsizetype size)
{
    if (size < 0 || size > remaining()) {
        m_ok = false;
        m_position = m_bytes.size();
        return {};
    }
    const QByteArrayView bytes(m_bytes.constData() + m_position, size);
    m_position += size;
    return bytes;
}

} // namespace platform
