#pragma once

// What the file dialog tells the save and the export of the page, handed to each save as a value.

namespace retouch {

struct SaveFlags
{
    /// The page is one photo from a file with camera data, which a JPEG export can keep.
    bool exifSourceAvailable = false;
    /// The user asked to keep the camera data ("Do not delete camera information in Exif").
    bool keepExifInfo = false;
    /// The user has already agreed to lose the edit information of a picture format.
    bool exportConfirmed = false;
};

} // namespace retouch
