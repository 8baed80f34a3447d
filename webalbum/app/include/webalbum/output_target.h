#pragma once
// The folder that File Output writes the site into: its proposed name, the checks before a run, and the removal of
// the work folders. Any thread may call.

#include <webalbum/album.h>

#include <QString>

namespace pagorna {

/// The longest name that a run writes below its folder, with the separator: "picture/calendar2004-12.html".
inline constexpr int kLongestSiteName = 22;

/// The first of "name", "name(1)" ... "name(9998)" in `folder` that does not exist; "Photo Album" for an empty
/// title.
QString ProposedOutputFolder(const QString& folder, const QString& title);

/// What stands in the way of writing the site into a folder.
enum class TargetCheck {
    Usable,
    NotEmpty,     ///< it holds other files, which stay: the user is asked first
    HoldsSources, ///< one of the album's pictures lies in it, and could be written over
    TooLittleSpace,
    PathTooLong,
};

TargetCheck CheckOutputTarget(const QString& folder, const Album& album);

/// Removes a work folder with everything in it. No link is followed: a link is removed, never what it leads to.
bool DeleteFolderTree(const QString& folder);

} // namespace pagorna
