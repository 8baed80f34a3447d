#pragma once

// Checking names that the user types, and finding free ones. Any thread may call.

#include <platform/export.h>

#include <QString>
#include <QStringList>

/// What is wrong with a file or folder name.
enum class NameCheck {
    Valid = 0,
    Missing = 1,
    ForbiddenCharacter = 2,
    NotAbsolute = 3,
    WrongKind = 4, ///< A folder where a file is wanted, or the reverse.
    WrongExtension = 5,
};

/// The characters that no name in a path may hold.
inline constexpr QStringView kForbiddenInPath = u"\\:,;*?<>|\"";
/// Those of a bare file name: the same and "/".
inline constexpr QStringView kForbiddenInFileName = u"\\/:,;*?<>|\"";
/// Those that a rename takes out of the names it makes: a file name's, but "," and ";" stay.
inline constexpr QStringView kForbiddenInRenamedName = u"\\/:*?\"<>|";
/// Those that the retouch program's save refuses itself; the file system refuses the rest of a file name's.
inline constexpr QStringView kForbiddenInSavedName = u",;";

/// Whether `text` holds any of `characters`.
PICTAVO_API bool HoldsAnyOf(QStringView text, QStringView characters);

/// Checks an absolute path, or a bare name when `absolute` is false. `extension` (no dot) is required unless it is
/// empty. With `showMessage` a box tells the user what is wrong.
PICTAVO_API NameCheck CMTLIsValidFileName(const QString& path, bool absolute, bool showMessage,
                                          const QString& extension = {});

/// Checks a folder path, which must be absolute either way. With `absolute` set it must not name a file.
PICTAVO_API NameCheck CMTLIsValidFolderName(const QString& path, bool absolute, bool showMessage);

/// 1 + the index of the first of `names`, other than the one at `skip`, that equals `text`; 0 when none does, and
/// -1 when the list is empty.
PICTAVO_API int CMTLStringNmaeDuplicateCHeck(const QString& text, const QStringList& names, int skip);

/// Adds one to the decimal number at the indices `first` to `last` of `text`: "A199" becomes "A200", "Z99" "Z100".
PICTAVO_API void CMTLIncName(QString& text, int first, int last);

/// The first free path of a movie in `folder` that counts on from `name`: "clip1.avi" for "clip".
PICTAVO_API QString CMTLCreateFileName(const QString& folder, const QString& name);

/// The first free path "folder/base001.extension", with a number of at least `digits` digits. `base` is cut so that
/// the file name is no longer than `maxLength` (a full-width character counts 2). Empty when none is free.
PICTAVO_API QString CMTLCreateFileName2(const QString& folder, const QString& base, const QString& extension,
                                        int maxLength, int digits);
