#pragma once

#include <platform/export.h>

#include <QString>
#include <QStringList>

namespace basisel {

/// A text that counts and indexes characters as Unicode code points, so that a character outside the basic plane
/// counts once.
class PICTAVO_API CStringEx : public QString
{
public:
    CStringEx() = default;
    CStringEx(const QString& text) : QString(text) {}
    CStringEx(const char* utf8) : QString(QString::fromUtf8(utf8)) {}

    int GetCharCount() const;
    /// Code point n counted from 0; 0 beyond the end.
    uint32_t GetChar(int n) const;
    /// Appends the lines of `text`, cut at each carriage return followed by a line feed, to `lines`. An empty text adds
    /// nothing; a text that ends with the pair adds an empty last line.
    static void BreakLines(const QString& text, QStringList* lines);
};

} // namespace basisel
