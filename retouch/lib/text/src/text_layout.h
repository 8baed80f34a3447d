#pragma once

// Where each glyph of a line lies: across from the left, or down a column with wide characters upright and the
// others turned a quarter clockwise.

#include "text_font.h"

#include "letterel/text_attributes.h"

#include <platform/rect.h>

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace letterel {

/// One line's layout.
struct GLYPHDP
{
    std::vector<DisplayGlyph> glyphs;
    std::vector<Rect> rects; ///< each glyph's black box; empty for a glyph without pixels
    int edgeWidth = 0;
    int edgeSoftness = 0;
    int shadowSoftness = 0;
    Rect unionRect;
};

/// Softness in pixels: b tenths of a, at least 1 unless either is 0.
int CalcSoftPixel(int a, int b);

/// Lays a line out in the line rectangle, aligned as the attributes say.
void CalcGlyphDispPosHorz(TextFont& font, const ATR_TXT_2D& attributes, const QString& line, const Rect& rect,
                          GLYPHDP* layout);
void CalcGlyphDispPosVert(TextFont& font, const ATR_TXT_2D& attributes, const QString& line, const Rect& rect,
                          GLYPHDP* layout);
/// Lays out the line's glyphs for the attributes' direction.
void LayOut(TextFont& font, const ATR_TXT_2D& attributes, const QString& line, const Rect& rect, GLYPHDP* layout);

/// The extent of a line placed from `at`, without alignment.
QSize CalcGlyphDispPosHorz_1(TextFont& font, const QString& line, QPoint at);
/// `anyLineWide` tells whether any line of the text holds a wide character.
QSize CalcGlyphDispPosVert_1(TextFont& font, const QString& line, QPoint at, bool anyLineWide);

int CalcLineIncHorz(TextFont& font);
int CalcLineIncVert(TextFont& font, const QString& line, bool anyLineWide);

/// Whether any of the lines holds an East Asian wide or full-width character.
bool HasWideCharacter(const QStringList& lines);

} // namespace letterel
