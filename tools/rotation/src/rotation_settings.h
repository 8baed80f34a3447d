#pragma once

#include <QString>

/// How Exif files are turned: their pixels, or only their orientation tag ("Exif" 1 and 0).
enum RotationMethod : int { kRotateTag = 0, kRotatePixels = 1 };

/// The choices of the rotation dialog, as "Tool1\Pivotrix" keeps them.
struct RotationSettings
{
    int angle = 90;
    int method = kRotatePixels;
    int saveMode = 1;
    QString folder;

    static RotationSettings read();
    void write() const;
};

inline const QString kRotationSection = QStringLiteral("Tool1\\Pivotrix");
