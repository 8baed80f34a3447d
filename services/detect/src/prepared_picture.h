#pragma once

#include "components.h"

#include <cstdint>
#include <vector>

namespace sensorix {

/// Whether the detector can hand a picture to an engine in the form that `request` asks for.
bool IsKnownFormat(const FACEPARTS_REQUEST& request);

/// A picture stretched to the size of an engine's request, in the form that it asks for. It lives as long as the
/// engine may read it.
class PreparedPicture
{
public:
    PreparedPicture(const Wrapper& wrapper, CMDBImage* source, const FACEPARTS_REQUEST& request);
    ~PreparedPicture();
    PreparedPicture(const PreparedPicture&) = delete;
    PreparedPicture& operator=(const PreparedPicture&) = delete;

    /// What the engine receives; null when the picture could not be made.
    const void* data() const { return m_data; }

private:
    const Wrapper& m_wrapper;
    CMDBImage* m_image = nullptr;
    std::vector<uint8_t> m_grey;
    const void* m_data = nullptr;
};

} // namespace sensorix
