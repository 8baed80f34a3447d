// The layout tables of the slide show's window, in logical pixels of its 715 × 206 frame.

#include <resource/ids.h>
#include <resource/resource.h>

#include <QtEndian>

#include <array>
#include <cstring>
#include <span>

namespace {

struct Box
{
    int32_t left, top, right, bottom;
};

/// The caption panel (0) with its minimise (1) and close (2) buttons.
constexpr std::array kCaptionPanel{Box{0, 0, 715, 21}, Box{671, 3, 689, 19}, Box{693, 3, 711, 19}};
/// The four buttons of the menu panel.
constexpr std::array kMenuPanel{Box{0, 0, 96, 20}, Box{99, 0, 195, 20}, Box{198, 0, 294, 20}, Box{297, 0, 393, 20}};
/// The view's eight buttons (0 to 7) and its scroll bar (8).
constexpr std::array kViewButtons{Box{515, 106, 575, 130}, Box{578, 106, 638, 130}, Box{641, 106, 701, 130},
                                  Box{191, 106, 251, 130}, Box{362, 106, 422, 130}, Box{533, 106, 593, 130},
                                  Box{16, 106, 76, 130},   Box{79, 106, 139, 130},  Box{16, 92, 706, 102}};

QByteArray Encode(std::span<const Box> boxes)
{
    QByteArray data;
    for (const Box& box : boxes)
        for (const int32_t value : {box.left, box.top, box.right, box.bottom}) {
            const int32_t stored = qToLittleEndian(value);
            data.append(reinterpret_cast<const char*>(&stored), sizeof stored);
        }
    return data;
}

} // namespace

bool ResourceLoadData(const char* type, uint32_t id, QByteArray* data)
{
    QByteArray found;
    bool ok = type && std::strcmp(type, kLayoutDataType) == 0;
    if (ok) {
        switch (id) {
        case resource::kCaptionLayout:
            found = Encode(kCaptionPanel);
            break;
        case resource::kMenuPanelLayout:
            found = Encode(kMenuPanel);
            break;
        case resource::kViewLayout:
            found = Encode(kViewButtons);
            break;
        case resource::kSpareLayout:
            break;
        default:
            ok = false;
        }
    }
    if (data)
        *data = found;
    return ok;
}
