#include "model/copy_data.h"

#include <platform/field_escape.h>

namespace trevant {

int ParseHexField(QStringView field)
{
    uint32_t value = 0;
    for (const QChar character : field) {
        uint32_t digit = 0;
        const char16_t c = character.unicode();
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        value = value << 4 | digit;
    }
    return static_cast<int>(value);
}

CCopyDataDispatcher::CCopyDataDispatcher(const QString& text)
{
    const QStringView all(text);
    const qsizetype size = all.size();
    const qsizetype first = all.indexOf(u'|');
    if (first < 0)
        return;
    nFirst = ParseHexField(all.first(first));
    const qsizetype second = all.indexOf(u'|', first + 1);
    if (second < 0)
        return;
    strName = all.sliced(first + 1, second - first - 1).toString();
    const qsizetype third = all.indexOf(u'|', second + 1);
    if (third < 0)
        return;
    nMode = ParseHexField(all.sliced(second + 1, third - second - 1));

    qsizetype cursor = third + 1;
    const auto atEntryEnd = [&](qsizetype at) { return at >= size || all[at] == u'|'; };
    while (cursor < size) {
        QString fields[3];
        int count = 0;
        bool complete = false;
        while (count < 3) {
            const qsizetype bar = all.indexOf(u'|', cursor);
            if (bar < 0)
                return;
            fields[count++] = platform::UnescapeField(all.sliced(cursor, bar - cursor));
            cursor = bar + 1;
            if (atEntryEnd(cursor)) {
                complete = true;
                break;
            }
        }
        if (!complete)
            return;
        arrFirst << fields[0];
        arrSecond << fields[1];
        arrThird << fields[2];
        if (cursor >= size)
            return;
        ++cursor; // the bar that closes the entry
        if (cursor >= size)
            return;
    }
}

QString CCopyDataDispatcher::Name() const
{
    return platform::UnescapeField(strName);
}

QStringList CCopyDataDispatcher::NameList() const
{
    QStringList items;
    for (const QString& item : strName.split(u','))
        items << platform::UnescapeField(item);
    return items;
}

} // namespace trevant
