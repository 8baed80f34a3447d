#include "effect_settings.h"

#include <cmlib/paths.h>
#include <cmlib/profile.h>

#include <QDir>
#include <QRandomGenerator>
#include <QStringList>

namespace slidora {

QString AutomaticMusic(int effectType)
{
    const QString names = CMGetProfileString(QLatin1String(kSlidoraSection),
                                             QStringLiteral("Music%1").arg(effectType, 2, 10, QChar('0')));
    const QStringList choices = names.split(u',', Qt::SkipEmptyParts);
    if (choices.isEmpty())
        return {};
    const QString name = choices.at(int(QRandomGenerator::global()->bounded(qsizetype(choices.size())))).trimmed();
    return QDir(CMTLGetExeDir()).filePath(QStringLiteral("Music/") + name);
}

QString ErrorPicture()
{
    const QString picture = CMGetProfileString(QLatin1String(kSlidoraSection), QStringLiteral("ImgOnErr"));
    if (picture.isEmpty() || QDir::isAbsolutePath(picture))
        return picture;
    return QDir(CMTLGetExeDir()).filePath(picture);
}

} // namespace slidora
