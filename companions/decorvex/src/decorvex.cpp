// The frame is decoded as the DV plug-in decodes stills; the fields, the shape and the edges follow the flags.

#include <decorvex/decorvex.h>

#include <cmlib/dib.h>
#include <dvframes/dv_frames.h>

#include <algorithm>

namespace {

/// The still filter of the field flags, or 0 for none.
uint32_t FieldFilter(uint32_t flags)
{
    if (flags & kDvFirstField)
        return 1;
    if (flags & kDvBlendFields)
        return 2;
    return 0;
}

/// The width of square pixels for a picture of `height` lines, or 0 to keep the pixels.
int SquareWidth(uint32_t flags, int height)
{
    if (flags & kDvWideSquare)
        return height * 16 / 9;
    if (flags & kDvNarrowSquare)
        return height * 4 / 3;
    return 0;
}

} // namespace

PICTAVO_ENTRY int16_t DecodeDvFrame(const DvFrameDecoding* decoding)
{
    if (!decoding || !decoding->picture)
        return kDvNoPicture;
    CCMDIB& out = *decoding->picture;
    out.Empty();
    CCMDIB frame;
    if (FAILED(dvframes::DecodeFrame(decoding->frame, frame)))
        return kDvNoPicture;
    if (const uint32_t filter = FieldFilter(decoding->flags); filter && FAILED(frame.StillFilter(filter)))
        return kDvNoPicture;
    const int left = std::max<int>(0, decoding->left);
    const int top = std::max<int>(0, decoding->top);
    const int right = frame.GetWidth() - 1 - std::max<int>(0, decoding->right);
    const int bottom = frame.GetHeight() - 1 - std::max<int>(0, decoding->bottom);
    if (right < left || bottom < top)
        return kDvNoPicture;
    if ((left || top || right < frame.GetWidth() - 1 || bottom < frame.GetHeight() - 1) &&
        FAILED(frame.TrimmingFilter(Rect{left, top, right, bottom})))
        return kDvNoPicture;
    if (const int width = SquareWidth(decoding->flags, frame.GetHeight());
        width > 0 && FAILED(frame.ResizeFilter(QSize(width, frame.GetHeight()), nullptr, kScaleStretch)))
        return kDvNoPicture;
    out = std::move(frame);
    return 0;
}
