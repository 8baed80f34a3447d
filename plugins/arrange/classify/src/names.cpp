#include <classify/names.h>

namespace arrange {

QStringList SplitStoredNames(const QString& value)
{
    QStringList pieces = value.split(u'|');
    // What follows the last bar is no name.
    pieces.removeLast();
    pieces.removeAll(QString());
    return pieces;
}

int CountStoredNames(const QString& value)
{
    int count = 0;
    qsizetype at = 0;
    while (true) {
        const qsizetype open = value.indexOf(u'|', at);
        if (open < 0)
            break;
        const qsizetype close = value.indexOf(u'|', open + 1);
        if (close < 0)
            break;
        ++count;
        at = close + 1;
    }
    return count;
}

QString AddStoredName(const QString& stored, const QString& name)
{
    const QString enclosed = u'|' + name + u'|';
    return stored.contains(enclosed) ? stored : stored + enclosed;
}

bool HasForbiddenCharacter(const QString& name)
{
    for (const QChar character : name) {
        if (kForbiddenCharacters.contains(character))
            return true;
    }
    return false;
}

QString ForbiddenMessage(const QString& sentence)
{
    QStringList characters;
    for (const QChar character : kForbiddenCharacters)
        characters.append(QString(character));
    return sentence + u'\n' + characters.join(u' ');
}

} // namespace arrange
