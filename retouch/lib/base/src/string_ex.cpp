#include "basisel/string_ex.h"

namespace basisel {

int CStringEx::GetCharCount() const
{
    int count = 0;
    for (qsizetype i = 0; i < size(); ++i, ++count)
        if (at(i).isHighSurrogate() && i + 1 < size() && at(i + 1).isLowSurrogate())
            ++i;
    return count;
}

uint32_t CStringEx::GetChar(int n) const
{
    if (n < 0)
        return 0;
    int index = 0;
    for (qsizetype i = 0; i < size(); ++i, ++index) {
        uint32_t code = at(i).unicode();
        if (at(i).isHighSurrogate() && i + 1 < size() && at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(at(i), at(i + 1));
            ++i;
        }
        if (index == n)
            return code;
    }
    return 0;
}

void CStringEx::BreakLines(const QString& text, QStringList* lines)
{
    if (text.isEmpty())
        return;
    lines->append(text.split(QStringLiteral("\r\n")));
}

} // namespace basisel
