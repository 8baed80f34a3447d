#pragma once

#include <cubelume/resources.h>

#include <QCursor>
#include <QPixmap>
#include <QString>

#include <cstdint>

namespace trevant {

/// The numbers of the view's texts in `TrevantRes.rcd`.
namespace text {
inline constexpr uint32_t kMenuFailed = 2001;
inline constexpr uint32_t kTooManyPages = 2002;
inline constexpr uint32_t kNoFocusView = 2003;
inline constexpr uint32_t kNotFocusPicture = 2015;
inline constexpr uint32_t kFolderGone = 2101;
inline constexpr uint32_t kFileGone = 2102;
inline constexpr uint32_t kCannotRename = 2105;
inline constexpr uint32_t kCannotOpen = 2112;
inline constexpr uint32_t kFileGoneLongPath = 2113;
inline constexpr uint32_t kFolderGoneLongPath = 2114;
inline constexpr uint32_t kNoFocusTarget = 2504;
inline constexpr uint32_t kArrangementDeleteWarning = 2506;
inline constexpr uint32_t kRenameReadOnly = 2508;
inline constexpr uint32_t kShortcutToPicture = 2509;
inline constexpr uint32_t kAdjustWarning = 2511;
inline constexpr uint32_t kFirstKindName = 4200;
inline constexpr uint32_t kAdjusterLibrary = 7000;
inline constexpr uint32_t kSaveAdjusted = 7001;
inline constexpr uint32_t kDropAdjusted = 7002;
inline constexpr uint32_t kShowAgain = 7003;
inline constexpr uint32_t kFileCount = 7100;
inline constexpr uint32_t kSelectCount = 7101;
} // namespace text

/// The numbers of the view's cursors in `TrevantRes.rcd`.
namespace cursor_picture {
inline constexpr uint32_t kOpenHand = 279;
inline constexpr uint32_t kClosedHand = 280;
inline constexpr uint32_t kPointingHand = 281;
} // namespace cursor_picture

/// A cursor of `TrevantRes.rcd` for a screen with `scale` device pixels to a logical one; `fallback` without it.
inline QCursor ResourceCursor(uint32_t id, qreal scale, Qt::CursorShape fallback)
{
    const QImage picture = trevantres::Bitmap(id, scale);
    if (picture.isNull())
        return QCursor(fallback);
    return QCursor(QPixmap::fromImage(picture), picture.offset().x(), picture.offset().y());
}

inline QString LoadResString(uint32_t id)
{
    return trevantres::String(id);
}

/// The text with `argument` in place of its %1; the text alone when it has no %1.
inline QString FormatResString(uint32_t id, const QString& argument)
{
    QString format = trevantres::String(id);
    return format.contains(QLatin1String("%1")) ? format.arg(argument) : format;
}

} // namespace trevant
