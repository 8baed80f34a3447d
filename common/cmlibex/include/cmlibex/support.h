#pragma once

// Which files the suite takes, judged by extension (in any case), attributes and size. Any thread may call.

#include <platform/export.h>

#include <QString>

#include <cstdint>

/// The bits that the support tests report. All but `kReasonReadOnly` and `kReasonHidden` refuse the file.
enum SupportReason : uint32_t {
    kReasonOtherExtension = 0x001,
    kReasonNoExtension = 0x002,
    kReasonNotFound = 0x004,
    kReasonFolder = 0x008,
    kReasonSystem = 0x010, ///< A pipe, a socket or a device.
    kReasonReadOnly = 0x080,
    kReasonEmpty = 0x100,
    kReasonHidden = 0x400,
};

/// Whether the browser shows the file as a still picture; `withQrt` admits retouch projects too.
PICTAVO_API bool IsSupport(const QString& path, uint32_t* reasons = nullptr, bool withQrt = false);

/// Whether an export plug-in may take the file. `isMovie` tells whether it was refused as a DV still or a title.
PICTAVO_API bool IsSupportExport(const QString& path, uint32_t* reasons = nullptr, bool* isMovie = nullptr);

/// Whether the file is a movie that may be copied or moved.
PICTAVO_API bool IsMoveSupport(const QString& path, uint32_t* reasons = nullptr);

/// The sets of extensions that `CMTLxGetSupportString` can list.
enum class SupportKind : uint32_t {
    Pictures = 1,
    PicturesAndDvStills = 2,
    JpegAndDvStills = 4,
    Exportable = 8,
    ProjectsAndPictures = 16,
};

/// The extensions of a set for the user to read, such as "JPG, JPEG, JPE, DVF".
PICTAVO_API QString CMTLxGetSupportString(SupportKind kind);
