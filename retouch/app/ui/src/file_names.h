#pragma once

// Shortening a save name that is too long for its file system, so that the box offers one that fits.

#include <QString>

#include <optional>

namespace retouch {

struct ShortenedName
{
    /// The name itself was over the name limit (else only the whole path was over the path limit).
    bool nameTooLong = false;
    /// What the name box offers instead.
    QString box;
};

/// For the absolute `path` that the name box's text `box` gives, with `extension` the chosen type's extension (dot
/// included) and the file system's longest name and path in bytes: nothing when both fit, otherwise the shortened
/// box text. The type's extension is kept at the end of a name that carries it; otherwise the name loses its end.
/// Whole characters only, counted in the bytes of the file system's encoding.
std::optional<ShortenedName> ShortenOverlongName(const QString& path, const QString& box, const QString& extension,
                                                 qsizetype nameLimit, qsizetype pathLimit);

} // namespace retouch
