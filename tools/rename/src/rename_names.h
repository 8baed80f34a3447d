#pragma once

// How the batch rename makes a file's new name from the settings and a running counter, and what the name settings
// may hold. No widgets: any thread may call.

#include <QString>
#include <QStringList>

#include <cstdint>

/// String then number ("IMGA0001") or number then string ("0001IMGA").
enum RenameOrder : int { kNumberFirst = 0, kStringFirst = 1 };

/// The settings of "Tool1\Rename".
struct RenameSettings
{
    bool ownNames = false; ///< each file's own name in place of `text`
    QString text = QStringLiteral("IMGA");
    int start = 1;
    int digits = 4;
    int increment = 1;
    int option = 0; ///< index in `RenameOptionTexts`
    int order = kStringFirst;

    bool operator==(const RenameSettings&) const = default;
};

inline constexpr int kMinStart = 0, kMaxStart = 1000;
inline constexpr int kMinDigits = 1, kMaxDigits = 9;
inline constexpr int kMinIncrement = 1, kMaxIncrement = 1000;
/// The character string is at most this long, where a full-width character counts 2.
inline constexpr int kMaxTextWidth = 64;
/// A name of the string's length that still leaves room for the number: below this, a file cannot be renamed.
inline constexpr int kMinNameRoom = 4;

/// The profile section of the settings.
inline const QString kRenameSection = QStringLiteral("Tool1\\Rename");

RenameSettings LoadRenameSettings();
void SaveRenameSettings(const RenameSettings& settings);

/// The brackets or separators around the number, in the order in which the settings keep their index: the first is
/// "None" and stands for neither. The Japanese texts add the half-width corner brackets at the end.
QStringList RenameOptionTexts(bool japanese);

/// What stands before and after the number for the option text: the text is split at its first blank.
struct NumberFrame
{
    QString prefix;
    QString suffix;
};
NumberFrame FrameOf(const QString& optionText);

/// The number for counter `r` with its zeros and frame. With the number first and no suffix, the prefix follows the
/// number, so that it stands between number and string. The number is never cut.
QString NumberText(const RenameSettings& settings, const NumberFrame& frame, int64_t r);

/// The new name, without extension, of a file whose own name is `ownName`.
QString NewName(const RenameSettings& settings, const NumberFrame& frame, const QString& ownName, int64_t r);

/// `text` without the characters that a renamed name may not hold (`kForbiddenInRenamedName`); `removed` tells whether
/// there were any.
QString WithoutForbiddenCharacters(const QString& text, bool* removed);

/// The parts of a file's path that a rename keeps or changes.
struct NameParts
{
    QString folder;    ///< with its final "/"
    QString name;      ///< without extension
    QString extension; ///< with its dot, as it was written; empty without one
};
NameParts SplitPath(const QString& path);

/// The longest name in bytes that a folder's volume takes.
int NameLimitOf(const QString& folder);
