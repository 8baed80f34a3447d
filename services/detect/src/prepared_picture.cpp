#include "prepared_picture.h"

#include <string>

namespace sensorix {
namespace {

/// Larger requests are refused rather than trusted: no engine needs more to find a face.
constexpr int32_t kLargestSide = 16384;

} // namespace

bool IsKnownFormat(const FACEPARTS_REQUEST& request)
{
    switch (request.format & FACEPARTS_FORMAT_MASK) {
    case FACEPARTS_FORMAT_IMAGE:
    case FACEPARTS_FORMAT_GREY:
    case FACEPARTS_FORMAT_PGM:
    case FACEPARTS_FORMAT_BITMAP:
        return true;
    default:
        return false;
    }
}

PreparedPicture::PreparedPicture(const Wrapper& wrapper, CMDBImage* source, const FACEPARTS_REQUEST& request)
    : m_wrapper(wrapper)
{
    const int32_t width = request.width;
    const int32_t height = request.height;
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide)
        return;
    m_image = wrapper.init();
    if (!m_image || FAILED(wrapper.resize(source, width, height, m_image)))
        return;

    switch (request.format & FACEPARTS_FORMAT_MASK) {
    case FACEPARTS_FORMAT_IMAGE:
        m_data = wrapper.image(m_image);
        break;
    case FACEPARTS_FORMAT_GREY:
    case FACEPARTS_FORMAT_PGM: {
        const std::string header = "P5\n" + std::to_string(width) + ' ' + std::to_string(height) + "\n255\n";
        const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
        try {
            m_grey.resize(header.size() + pixels);
        } catch (const std::bad_alloc&) {
            return;
        }
        std::copy(header.begin(), header.end(), m_grey.begin());
        uint8_t* grey = m_grey.data() + header.size();
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                const COLORREF c = wrapper.pixel(m_image, x, y);
                grey[static_cast<size_t>(y) * width + x] =
                    static_cast<uint8_t>(0.30 * RedOf(c) + 0.59 * GreenOf(c) + 0.11 * BlueOf(c));
            }
        }
        m_data = (request.format & FACEPARTS_FORMAT_MASK) == FACEPARTS_FORMAT_PGM ? m_grey.data() : grey;
        break;
    }
    case FACEPARTS_FORMAT_BITMAP:
        if (SUCCEEDED(wrapper.remap(m_image)))
            m_data = wrapper.bitmapInfoHeader(m_image);
        break;
    default:
        break;
    }
}

PreparedPicture::~PreparedPicture()
{
    if (m_image)
        m_wrapper.exit(m_image);
}

} // namespace sensorix
