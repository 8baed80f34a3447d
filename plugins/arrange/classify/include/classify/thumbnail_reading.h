#pragma once

// The thumbnails of an arrange dialog's file list. Any thread may call.

#include <QImage>
#include <QString>

namespace arrange {

enum class ThumbnailRead {
    Done,
    Unreadable, ///< the picture yields no thumbnail
    NoRoom,     ///< the thumbnail could not be made into a list picture
};

/// The picture's 80 × 60 thumbnail, from the media database when it holds a current one, and with `marked` the same
/// with the check mark of a classified picture.
ThumbnailRead ReadListThumbnail(const QString& path, QImage* plain, QImage* marked = nullptr);

} // namespace arrange
