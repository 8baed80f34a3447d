#include "text_paint.h"

#include <optional>

namespace letterel {

namespace {

struct Chosen
{
    size_t first = 0;
    size_t last = 0;
    Rect bounds; ///< the union of their black boxes
};

/// The run of glyphs whose boxes, grown by `reach`, meet the clip. A painter whose pixels reach `reach` beyond a
/// glyph (its edge, or the inward fade of its shadow) takes one pixel more, so that a neighbour outside the clip
/// that changes the runs of the mask is taken too.
std::optional<Chosen> ChooseGlyphs(const GLYPHDP& layout, const Rect& clip, int reach)
{
    const int margin = reach > 0 ? reach + 1 : 0;
    std::optional<Chosen> chosen;
    for (size_t i = 0; i < layout.rects.size(); ++i) {
        const Rect& box = layout.rects[i];
        if (box.isEmpty() || box.inflated(margin, margin).intersected(clip).isEmpty())
            continue;
        if (!chosen)
            chosen = Chosen{i, i, {}};
        chosen->last = i;
    }
    if (!chosen)
        return std::nullopt;
    for (size_t i = chosen->first; i <= chosen->last; ++i)
        chosen->bounds = chosen->bounds.united(layout.rects[i]);
    return chosen;
}

void ApplyOpacity(basisel::CDib8* alpha, int opacity)
{
    for (int y = 0; y < alpha->GetHeight(); ++y)
        for (int x = 0; x < alpha->GetWidth(); ++x) {
            if (const uint8_t v = alpha->GetPixel(x, y); v != 0)
                alpha->SetPixel(x, y, uint8_t(v * opacity / 100));
        }
}

/// Calls `stamp` at the two ends of every run of set bits, along the rows and then down the columns.
template <typename Stamp>
void ForEachRunEnd(const basisel::CDib1& mask, Stamp stamp)
{
    const int w = mask.GetWidth();
    const int h = mask.GetHeight();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w;) {
            if (!mask.IsBitSet(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < w && mask.IsBitSet(x, y))
                ++x;
            stamp(true, start, x - 1, y);
        }
    }
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h;) {
            if (!mask.IsBitSet(x, y)) {
                ++y;
                continue;
            }
            const int start = y;
            while (y < h && mask.IsBitSet(x, y))
                ++y;
            stamp(false, start, y - 1, x);
        }
    }
}

} // namespace

bool LoadGlyph(TextFont& font, const GLYPHDP& layout, bool vertical, size_t first, size_t last, basisel::CDib1* mask)
{
    Rect bounds;
    for (size_t i = first; i <= last; ++i)
        bounds = bounds.united(layout.rects[i]);
    if (!mask->Create(bounds.size(), 4))
        return false;
    for (size_t i = first; i <= last; ++i) {
        const Rect& box = layout.rects[i];
        if (box.isEmpty())
            continue;
        basisel::CDib1 glyph;
        if (!font.LoadMask(layout.glyphs[i], &glyph))
            return false;
        if (vertical && !layout.glyphs[i].wide && !glyph.Rotate(90))
            return false;
        const int dx = box.left - bounds.left;
        const int dy = box.top - bounds.top;
        for (int y = 0; y < glyph.GetHeight(); ++y)
            for (int x = 0; x < glyph.GetWidth(); ++x) {
                if (glyph.IsBitSet(x, y))
                    mask->SetBit(dx + x, dy + y, 1);
            }
    }
    return true;
}

bool BuildShadow(const basisel::CDib1& mask, int softness, int opacity, basisel::CDib8* alpha)
{
    if (!alpha->Create(mask.GetSize(), 255))
        return false;
    alpha->BitAnd(0, 0, &mask);
    basisel::CDib8 brush;
    if (!brush.CreateSoft_1(softness))
        return false;
    if (softness > 0) {
        ForEachRunEnd(mask, [&](bool row, int from, int to, int at) {
            if (row) {
                alpha->SetSoftnessMin(from - 1, at, &brush);
                alpha->SetSoftnessMin(to + 1, at, &brush);
            } else {
                alpha->SetSoftnessMin(at, from - 1, &brush);
                alpha->SetSoftnessMin(at, to + 1, &brush);
            }
        });
    }
    ApplyOpacity(alpha, opacity);
    return true;
}

bool BuildEdge(basisel::CDib1& mask, int width, int softness, int opacity, basisel::CDib8* alpha)
{
    if (width <= 0)
        return true;
    if (!alpha->Create({mask.GetWidth() + 2 * width, mask.GetHeight() + 2 * width}, 0))
        return false;
    basisel::CDib8 brush;
    if (!brush.CreateSoft(width, softness))
        return false;
    // The brush's top-left corner on a mask pixel centres it there in the larger plane.
    ForEachRunEnd(mask, [&](bool row, int from, int to, int at) {
        if (row) {
            alpha->SetMax(from, at, &brush);
            alpha->SetMax(to, at, &brush);
        } else {
            alpha->SetMax(at, from, &brush);
            alpha->SetMax(at, to, &brush);
        }
    });
    mask.BitNot();
    alpha->BitAnd(width, width, &mask);
    mask.BitNot();
    ApplyOpacity(alpha, opacity);
    return true;
}

bool RenderShadow(basisel::CDib24* dib, TextFont& font, const ATR_TXT_2D& attributes, const QString& line,
                  const Rect& rect, const Rect& clip)
{
    GLYPHDP layout;
    LayOut(font, attributes, line, rect, &layout);
    const std::optional<Chosen> chosen = ChooseGlyphs(layout, clip, layout.shadowSoftness);
    if (!chosen)
        return true;
    basisel::CDib1 mask;
    if (!LoadGlyph(font, layout, attributes.orient == kTextVertical, chosen->first, chosen->last, &mask))
        return false;
    basisel::CDib8 alpha;
    if (!BuildShadow(mask, layout.shadowSoftness, attributes.shadowOpacity, &alpha))
        return false;
    return dib->Blt(chosen->bounds.topLeft(), &alpha, attributes.shadowColour, clip);
}

bool RenderEdgeBody(basisel::CDib24* dib, TextFont& font, const ATR_TXT_2D& attributes, const QString& line,
                    const Rect& rect, const Rect& clip, const TextureSource& texture)
{
    GLYPHDP layout;
    LayOut(font, attributes, line, rect, &layout);
    const std::optional<Chosen> chosen = ChooseGlyphs(layout, clip, layout.edgeWidth);
    if (!chosen)
        return true;
    basisel::CDib1 mask;
    if (!LoadGlyph(font, layout, attributes.orient == kTextVertical, chosen->first, chosen->last, &mask))
        return false;
    const Rect& bounds = chosen->bounds;
    const QPoint at = bounds.topLeft();

    switch (attributes.fillType) {
    case kTextFillSolid:
        dib->Blt(at, &mask, attributes.fillColour, attributes.fillOpacity, clip);
        break;
    case kTextFillGradient: {
        basisel::CDib24 fill;
        if (!fill.Create(mask.GetSize()))
            return false;
        // The gradient runs across the whole line, not across the glyphs painted now.
        basisel::CClrGrad gradient;
        gradient.SetAttr(attributes.fillGradient);
        gradient.Render(&fill, layout.unionRect.translated(-bounds.left, -bounds.top));
        dib->Blt(at, fill, mask, attributes.fillOpacity, clip);
        break;
    }
    case kTextFillTexture:
        // The picture is stretched over the whole line, and the part under these glyphs is taken.
        if (basisel::CDib24* picture = texture()) {
            basisel::CDib24 part;
            const Rect inLine = bounds.translated(-layout.unionRect.left, -layout.unionRect.top);
            if (!picture->Resize(layout.unionRect.size(), inLine, &part))
                return false;
            dib->Blt(at, part, mask, attributes.fillOpacity, clip);
        }
        break;
    default:
        break;
    }

    if (attributes.edge && layout.edgeWidth > 0) {
        basisel::CDib8 alpha;
        if (!BuildEdge(mask, layout.edgeWidth, layout.edgeSoftness, attributes.edgeOpacity, &alpha))
            return false;
        dib->Blt(at - QPoint(layout.edgeWidth, layout.edgeWidth), &alpha, attributes.edgeColour, clip);
    }
    return true;
}

} // namespace letterel
