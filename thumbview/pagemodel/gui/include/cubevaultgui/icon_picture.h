#pragma once

// The pictures that the page model draws itself: a file's icon, or a folder's collage of its first pictures. They live
// apart from the page model, which loads this library from beside itself on the first of them, so that a process that
// only looks thumbnails up does not load Qt Gui.

#include <pagemodel/packed_dib.h>
#include <platform/export.h>

#include <QRect>
#include <QSize>
#include <QString>

#include <utility>
#include <vector>

namespace cubevault {

/// What an icon stands for.
enum class IconRole { File, Folder, Movie, Program };

/// What an icon picture shows.
struct IconDrawing
{
    /// A folder's collage: each picture in its area, the later ones first and the first over them.
    bool collage = false;
    std::vector<std::pair<PackedDib, QRect>> pictures;
    /// Otherwise the desktop's icon of `path`, square in the middle, with the link emblem where `link` is set.
    QString path;
    IconRole role = IconRole::File;
    bool link = false;
};

} // namespace cubevault

/// Draws `drawing` on black into a picture of `size`: ERROR_SUCCESS, or ERROR_NOT_ENOUGH_MEMORY with a null picture.
PICTAVO_ENTRY int CVDrawIconPicture(const cubevault::IconDrawing& drawing, QSize size, PackedDib& picture);
