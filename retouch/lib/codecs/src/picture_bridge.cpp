#include "picture_bridge.h"

#include "codecel/codec_still_image.h"

#include <cmlib/dib.h>

namespace codecel {

std::unique_ptr<basisel::CDib24> ToDib24(const CCMDIB& decoded)
{
    const QSize size = decoded.GetDimensions();
    if (decoded.IsEmpty() || decoded.GetBitCount() != 24 || size.width() <= 0 || size.height() <= 0)
        return nullptr;
    // Both lay out their rows alike: bottom-up and padded to four bytes.
    if (decoded.GetLineBytes() != basisel::CDib24::CalcWidthBytes(size.width()))
        return nullptr;
    auto image = std::make_unique<basisel::CDib24>();
    if (!image->Create(size, decoded.GetBitsAddress()))
        return nullptr;
    return image;
}

void NoteFailure(HRESULT hr)
{
    if ((uint32_t(hr) & 0xFFFF0000u) == 0x80070000u)
        CCodecStImg::SetLastErrorCode(uint32_t(ErrorFromResult(hr)));
}

} // namespace codecel
