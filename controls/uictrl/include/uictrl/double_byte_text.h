#pragma once

#include <platform/export.h>

#include <QByteArray>
#include <QFont>
#include <QStringList>

#include <cstdint>

/// Cutting texts without splitting a character. Byte arrays hold code page 932. Any thread may call.
namespace QMOT {

/// `text` without a lead byte left alone at its end.
PICTAVO_API QByteArray SJISFix(const QByteArray& text);
/// `text` without the whole characters that cover its first `count` bytes.
PICTAVO_API QByteArray SJISFirstCut(const QByteArray& text, uint32_t count);

/// A text whose parts are taken by byte counts, but come out one byte shorter rather than split a character.
class PICTAVO_API CSJISString
{
public:
    CSJISString(QByteArray text = {}) : m_text(std::move(text)) {}

    /// At most the first `count` bytes.
    CSJISString Left(int count) const;
    /// At most the last `count` bytes.
    CSJISString Right(int count) const;
    /// At most `count` bytes from byte `first` on.
    CSJISString Mid(int first, int count) const;

    /// The text.
    const QByteArray& bytes() const { return m_text; }

private:
    QByteArray m_text;
};

/// What `ConvertText` works on.
struct DRAWTEXTINFO
{
    static constexpr int32_t kFitWidth = 1; ///< `limit` is a width in pixels, in `font`; negative for no limit.
    static constexpr int32_t kFitBytes = 2; ///< `limit` is a number of bytes in code page 932.
    static constexpr int32_t kLeave = 3;    ///< `result` is not touched.

    QString source;
    int32_t mode = 0;
    int32_t limit = -1;
    QFont font;
    QString result;
};

/// Puts as many whole characters of the source into the result as the limit allows. False for an unknown mode.
PICTAVO_API bool ConvertText(DRAWTEXTINFO& info);

/// A block of dropped files: a header of five 32-bit words (list offset, x, y, non-client flag, wide flag), followed
/// by zero-terminated names in 8-bit text or UTF-16, and by an empty name.
struct PICTAVO_API DROPFILESCONVERT
{
    static constexpr int kHeaderSize = 20;

    /// Appends the block's names to `names`. Returns true.
    bool GetList(QStringList& names) const;
    /// A block is only ever read: this changes nothing and returns true.
    bool SetList(const QStringList& names);

    QByteArray block = QByteArray(kHeaderSize, '\0');
};

} // namespace QMOT
