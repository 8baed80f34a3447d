#pragma once

// The keyword and person texts of the media database: every entry between its own pair of bars, `|sea||beach|`.

#include <QString>
#include <QStringList>

namespace property {

/// Whether `entries` is a list of keywords or of persons.
enum class EntryKind { Keyword = 1, Person = 2 };

/// The longest entry, where a full-width character counts 2.
inline constexpr int kMaxEntryWidth = 64;
/// Entries of this width or more widen their list.
inline constexpr int kWideEntry = 60;
/// The most entries that a file may have of one kind.
inline constexpr int kMaxEntries = 1000;

/// The stored text of `entries`.
QString JoinEntries(const QStringList& entries);
/// The stored text with `entry` added at the end.
QString WithEntry(const QString& stored, const QString& entry);
/// The stored text without the first `entry`; the rest as it was.
QString WithoutEntry(const QString& stored, const QString& entry);

/// Why a new entry is refused, in the order in which the entry dialog checks.
enum class EntryProblem { None, Empty, Reserved, ReservedSeparator, ForbiddenCharacter, TooLong };

/// The characters that no entry may hold.
QString ForbiddenEntryCharacters();
/// Checks a typed entry. `reserved` is the dialog's own prompt, which may not be an entry.
EntryProblem CheckEntry(const QString& entry, EntryKind kind, const QString& reserved, const QString& separator);

} // namespace property
