#pragma once

// Fills the blocks of the focus view's property panel for one file: the file block from the file system, the camera,
// format and movie blocks from the property library. It keeps no state, so any thread may use one.

#include <cubelume/records.h>

#include <platform/result.h>

#include <QString>

namespace trevant {

class CPropertyInfoReader
{
public:
    virtual ~CPropertyInfoReader() = default;

    /// Fills each block that is not null. A text that the file does not have is "-". The result is S_OK or the
    /// failure of the last step that failed: E_INVALIDARG for an empty path, E_HANDLE when the file's properties
    /// cannot be read (then no block is filled), E_FAIL for the movie block when neither the camera nor the format
    /// block is asked for, the system's error when the file cannot be examined.
    HRESULT GetPropertyInfo(const QString& path, GeneralProperties* file, PictureProperties* camera,
                            CommentProperties* format, MovieProperties* movie) const;
};

} // namespace trevant
