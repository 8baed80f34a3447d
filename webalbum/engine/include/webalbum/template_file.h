#pragma once
// The template files "*.hpt": an 88-byte header of 22 little-endian words, a 48 x 36 preview bitmap, the template
// text (UTF-8, ending in a NUL byte) and perhaps a background picture, followed by five unread bytes. A reader checks
// every offset and size against the file before it trusts them. Any thread may call.

#include <webalbum/album.h>

#include <platform/result.h>

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace pagorna {

/// A file that is no sound template.
inline constexpr HRESULT kErrorBadTemplate = static_cast<HRESULT>(0x82100001);

inline constexpr int kTemplateHeaderBytes = 88;
inline constexpr int kTemplateTrailerBytes = 5;

/// The header words that the suite reads.
enum TemplateWord : int {
    kWordHasBackground = 8,
    kWordThumbWidth = 9,
    kWordThumbHeight = 10,
    kWordPictureWidth = 11,
    kWordPictureHeight = 12,
    kWordBackgroundColor = 13,
    kWordPreviewOffset = 14,
    kWordPreviewSize = 15,
    kWordBackgroundSize = 16,
    kWordBackgroundExtension = 17,
    kWordKind = 19,
    kWordTitleHeight = 20,
};

struct TemplateHeader
{
    std::array<uint32_t, 22> words{};

    uint32_t operator[](int word) const { return words[size_t(word)]; }
    /// The template's name: the text from byte 8, at most 23 bytes.
    QString Name() const;
    /// The background picture's extension with its dot, such as ".jpg"; empty without one.
    QString BackgroundExtension() const;
    /// The 88 bytes of the header.
    QByteArray ToBytes() const;
    static TemplateHeader FromBytes(const QByteArray& bytes);
};

/// A template file, read whole and checked.
struct TemplateFile
{
    TemplateHeader header;
    QByteArray preview;    ///< a BMP file
    QString text;          ///< up to its NUL
    QByteArray background; ///< a picture file; empty without one

    /// Reads and checks `path`. `kErrorBadTemplate` for a file that is not a template or whose parts do not fit
    /// in it; the system's error when it cannot be read.
    static HRESULT Read(const QString& path, TemplateFile& out);
    /// Checks the bytes of a whole template file.
    static HRESULT Parse(const QByteArray& bytes, TemplateFile& out);
    /// The bytes of a template file.
    QByteArray ToBytes() const;
};

/// The section that starts after `marker` and runs up to the next "0DEXIT", which it keeps. Nothing when the marker
/// or its end is missing.
std::optional<QString> CutSection(const QString& text, const QString& marker);

} // namespace pagorna
