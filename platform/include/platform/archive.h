#pragma once

#include <platform/export.h>

#include <QByteArray>
#include <QString>

#include <bit>
#include <cstring>
#include <type_traits>

namespace platform {

/// Stores values as little-endian bytes, or loads them back. Loading past the end gives zeros and empty texts and
/// marks the archive as failed, so a reader need only test `ok()` when it is done.
class PICTAVO_API Archive
{
    static_assert(std::endian::native == std::endian::little);

public:
    /// An archive for storing.
    Archive() = default;
    /// An archive for loading `bytes`.
    explicit Archive(QByteArray bytes) : m_bytes(std::move(bytes)), m_loading(true) {}

    bool isLoading() const { return m_loading; }
    bool isStoring() const { return !m_loading; }
    bool ok() const { return m_ok; }
    /// For a reader that finds a value which cannot be right.
    void fail() { m_ok = false; }

    const QByteArray& bytes() const { return m_bytes; }
    qsizetype remaining() const { return m_bytes.size() - m_position; }

    template <class Number>
    requires std::is_arithmetic_v<Number> Archive& operator<<(Number value)
    {
        write(QByteArrayView(reinterpret_cast<const char*>(&value), sizeof value));
        return *this;
    }

    template <class Number>
    requires std::is_arithmetic_v<Number> Archive& operator>>(Number& value)
    {
        static_assert(!std::is_same_v<Number, bool>, "load an integer of the stored width");
        value = {};
        if (const QByteArrayView bytes = read(sizeof value); !bytes.isEmpty())
            std::memcpy(&value, bytes.data(), sizeof value);
        return *this;
    }

    /// A text is its length in bytes (8 bits; or 0xFF and 16 bits; or 0xFF, 0xFFFF and 32 bits), then UTF-8.
    /// Bytes that are not valid UTF-8 load as Shift-JIS.
    Archive& operator<<(const QString& text);
    Archive& operator>>(QString& text);

    /// Stores or loads each value, so that one function serves both ways.
    template <class... Values>
    void exchange(Values&... values)
    {
        ((m_loading ? *this >> values : *this << values), ...);
    }

    void write(QByteArrayView bytes) { m_bytes.append(bytes); }

    /// The next `size` bytes, valid while the archive lives; empty if fewer are left.
    QByteArrayView read(qsizetype size);

private:
    QByteArray m_bytes;
    qsizetype m_position = 0;
    bool m_loading = false;
    bool m_ok = true;
};

} // namespace platform
