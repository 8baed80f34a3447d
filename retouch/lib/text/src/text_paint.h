#pragma once

// The painters of one line: its shadow, and its body with the edge around it. Each builds a mask of the glyphs
// that can reach the clip and paints through it; a pixel comes out the same whatever the clip.

#include "text_font.h"
#include "text_layout.h"

#include "letterel/text_attributes.h"

#include <basisel/dib24.h>
#include <basisel/mask.h>

#include <platform/rect.h>

#include <QString>

#include <functional>

namespace letterel {

/// The texture picture, decoded once for all lines; null when it cannot be read.
using TextureSource = std::function<basisel::CDib24*()>;

bool RenderShadow(basisel::CDib24* dib, TextFont& font, const ATR_TXT_2D& attributes, const QString& line,
                  const Rect& rect, const Rect& clip);
bool RenderEdgeBody(basisel::CDib24* dib, TextFont& font, const ATR_TXT_2D& attributes, const QString& line,
                    const Rect& rect, const Rect& clip, const TextureSource& texture);

/// The glyphs' shape as alpha 255, fading inward over `softness` pixels from every edge, at `opacity` percent.
bool BuildShadow(const basisel::CDib1& mask, int softness, int opacity, basisel::CDib8* alpha);
/// A band of `width` pixels around the glyphs, soft toward its rim over `softness`, at `opacity` percent. The plane
/// is `width` larger on every side; with width 0 it stays empty.
bool BuildEdge(basisel::CDib1& mask, int width, int softness, int opacity, basisel::CDib8* alpha);

/// The mask of glyphs `first` to `last` of a layout, the size of their union.
bool LoadGlyph(TextFont& font, const GLYPHDP& layout, bool vertical, size_t first, size_t last, basisel::CDib1* mask);

} // namespace letterel
