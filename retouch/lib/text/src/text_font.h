#pragma once

// The face of a text at its size: metrics, glyph shapes as 1-bit masks and outlines, and the glyphs that a line
// shows, with faces found for the characters that the chosen face lacks. Made anew for each measuring or rendering.

#include "letterel/text_attributes.h"

#include <basisel/mask.h>

#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRawFont>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace letterel {

/// What the layout reads of a face, in whole pixels.
struct TextMetrics
{
    int ascent = 0;
    int descent = 0;
    int height = 0; ///< ascent + descent
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
};

/// A glyph's black box relative to the pen on the baseline: its left at `ox`, its top `oy` above the baseline.
struct GlyphMetrics
{
    bool hasPixels = false; ///< false for a space; the box is then 0 × 0
    int ox = 0;
    int oy = 0;
    int bx = 0;
    int by = 0;
    int cx = 0; ///< the advance
};

/// One glyph as a line shows it.
struct DisplayGlyph
{
    int face = 0;
    quint32 index = 0;
    /// Drawn upright in vertical text: an East Asian wide or full-width character. Latin letters lie turned.
    bool wide = false;
};

class TextFont
{
public:
    /// Null when no face can be made at the record's size.
    static std::unique_ptr<TextFont> Make(const ATR_TXT_2D& attributes);

    const TextMetrics& Metrics() const { return m_metrics; }
    const QFont& Font() const { return m_font; }

    /// The glyphs of a line in display order: shaped and in reading order across, one per character in columns.
    std::vector<DisplayGlyph> Glyphs(const QString& line, bool vertical);

    GlyphMetrics Measure(const DisplayGlyph& glyph);
    /// The upright glyph's pixels in a mask of its black box. False when memory runs out.
    bool LoadMask(const DisplayGlyph& glyph, basisel::CDib1* mask);
    /// The outline in pixels, relative to the pen on the baseline, y downward.
    QPainterPath Outline(const DisplayGlyph& glyph) const;

private:
    struct Shape
    {
        GlyphMetrics metrics;
        QImage pixels; ///< the black box; opaque pixels belong to the glyph
    };

    TextFont() = default;
    int FaceOf(const QRawFont& face);
    const Shape& ShapeOf(const DisplayGlyph& glyph);

    QFont m_font;
    std::vector<QRawFont> m_faces;
    double m_scaleX = 1;
    TextMetrics m_metrics;
    std::map<std::pair<int, quint32>, Shape> m_shapes;
};

/// The installed family that a stored face name stands for: itself, the family that a cut name begins, or empty.
QString ResolveFamily(const QString& name);

} // namespace letterel
