#pragma once

// The names of category folders and the way they are stored: each between bars, run together (`|A||B|`). Any thread
// may call.

#include <QString>
#include <QStringList>

namespace arrange {

/// The longest name, where a full-width character counts 2 and any other 1.
inline constexpr int kMostNameWidth = 64;
/// The most names that one picture may hold.
inline constexpr int kMostNamesPerPicture = 1000;
/// The characters that no name may hold.
inline const QString kForbiddenCharacters = QStringLiteral("\\?/\";:,<>!*|'^[]%_");

/// The names of a stored value: every piece before a bar that is not empty.
QStringList SplitStoredNames(const QString& value);
/// How many names a stored value holds: the pairs of bars.
int CountStoredNames(const QString& value);
/// `stored` with `|name|` behind it, unless it holds that already.
QString AddStoredName(const QString& stored, const QString& name);

/// Whether `name` holds one of `kForbiddenCharacters`.
bool HasForbiddenCharacter(const QString& name);
/// The message that lists the forbidden characters behind `sentence`, each followed by a blank but the last.
QString ForbiddenMessage(const QString& sentence);

} // namespace arrange
