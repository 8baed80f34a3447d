#include <platform/field_escape.h>

namespace platform {
namespace {

constexpr char16_t kEscape = 0x1B;

QString Escape(QStringView field, QStringView separators)
{
    QString escaped;
    escaped.reserve(field.size());
    for (const QChar character : field) {
        if (character == kEscape || separators.contains(character)) {
            escaped += QChar(kEscape);
            escaped += QStringLiteral("%1").arg(character.unicode(), 2, 16, QChar(u'0')).toUpper();
        } else {
            escaped += character;
        }
    }
    return escaped;
}

int HexDigit(QChar character)
{
    const char16_t c = character.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

} // namespace

QString EscapeField(QStringView field)
{
    return Escape(field, u"|");
}

QString EscapeListItem(QStringView item)
{
    return Escape(item, u"|,");
}

QString UnescapeField(QStringView field)
{
    QString plain;
    plain.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == kEscape && i + 2 < field.size()) {
            const int high = HexDigit(field[i + 1]);
            const int low = HexDigit(field[i + 2]);
            if (high >= 0 && low >= 0) {
                plain += QChar(char16_t(high * 16 + low));
                i += 2;
                continue;
            }
        }
        plain += field[i];
    }
    return plain;
}

} // namespace platform
