#include "rotation_settings.h"

#include <cmlib/profile.h>

RotationSettings RotationSettings::read()
{
    RotationSettings settings;
    settings.angle = int(CMGetProfileInt(kRotationSection, QStringLiteral("Rotation"), 90));
    settings.method = int(CMGetProfileInt(kRotationSection, QStringLiteral("Exif"), kRotatePixels));
    settings.saveMode = int(CMGetProfileInt(kRotationSection, QStringLiteral("SaveMode"), 1));
    settings.folder = CMGetProfileString(kRotationSection, QStringLiteral("FolderPath"));
    return settings;
}

void RotationSettings::write() const
{
    CMWriteProfileInt(kRotationSection, QStringLiteral("Rotation"), angle);
    CMWriteProfileInt(kRotationSection, QStringLiteral("Exif"), method);
    CMWriteProfileInt(kRotationSection, QStringLiteral("SaveMode"), saveMode);
    CMWriteProfileString(kRotationSection, QStringLiteral("FolderPath"), folder);
}
