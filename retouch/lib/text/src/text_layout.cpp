#include "text_layout.h"

#include <platform/text_encoding.h>

#include <cstdlib>

namespace letterel {

namespace {

/// A glyph's extent along a column and across it, and its offset sideways from the column's left.
struct ColumnPlace
{
    int before = 0;
    int along = 0;
    int across = 0;
    int after = 0;
    int sideways = 0;
};

ColumnPlace PlaceInColumn(const TextMetrics& tm, const DisplayGlyph& glyph, const GlyphMetrics& m)
{
    if (glyph.wide) {
        const int before = tm.ascent - m.oy;
        return {before, m.by, m.bx, tm.height - before - m.by, 0};
    }
    return {m.ox, m.bx, m.by, std::abs(m.cx) - m.ox - m.bx, tm.descent + m.oy - m.by};
}

/// Places the glyphs across from `x`; returns where the pen ends.
int PlaceAcross(TextFont& font, const std::vector<DisplayGlyph>& glyphs, int x, int top, std::vector<Rect>* rects)
{
    const TextMetrics& tm = font.Metrics();
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const GlyphMetrics m = font.Measure(glyphs[i]);
        if (i == 0 && m.ox < 0)
            x -= m.ox;
        if (rects) {
            const int left = x + m.ox;
            const int glyphTop = top + tm.ascent - m.oy;
            rects->push_back({left, glyphTop, left + m.bx, glyphTop + m.by});
        }
        x += m.cx;
        if (i + 1 == glyphs.size() && m.cx - m.bx - m.ox < 0)
            x -= m.cx - m.bx - m.ox;
    }
    return x;
}

/// Places the glyphs down a column from `y`; returns where the pen ends and the widest glyph across.
std::pair<int, int> PlaceDown(TextFont& font, const std::vector<DisplayGlyph>& glyphs, int left, int y,
                              std::vector<Rect>* rects)
{
    int widest = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const ColumnPlace p = PlaceInColumn(font.Metrics(), glyphs[i], font.Measure(glyphs[i]));
        if (i == 0 && p.before < 0)
            y -= p.before;
        if (rects) {
            const int glyphLeft = left + p.sideways;
            const int glyphTop = y + p.before;
            rects->push_back({glyphLeft, glyphTop, glyphLeft + p.across, glyphTop + p.along});
        }
        widest = std::max(widest, p.across);
        y += p.before + p.along + p.after;
        if (i + 1 == glyphs.size() && p.after < 0)
            y -= p.after;
    }
    return {y, widest};
}

int AlignmentShift(const ATR_TXT_2D& attributes, int slack)
{
    if (attributes.align == kTextAlignCenter)
        slack /= 2;
    else if (attributes.align != kTextAlignRight)
        slack = 0;
    return std::max(0, slack);
}

void Finish(const ATR_TXT_2D& attributes, GLYPHDP* layout)
{
    layout->edgeWidth = attributes.edge ? attributes.edgeWidth : 0;
    layout->edgeSoftness = CalcSoftPixel(layout->edgeWidth, attributes.edgeSoftness);
    layout->shadowSoftness = CalcSoftPixel((attributes.sizeX + attributes.sizeY) / 20, attributes.shadowSoftness);
}

void Unite(GLYPHDP* layout)
{
    layout->unionRect = {};
    for (const Rect& rect : layout->rects)
        layout->unionRect = layout->unionRect.united(rect);
}

} // namespace

int CalcSoftPixel(int a, int b)
{
    if (a == 0 || b == 0)
        return 0;
    return std::max(1, a * b / 10);
}

void CalcGlyphDispPosHorz(TextFont& font, const ATR_TXT_2D& attributes, const QString& line, const Rect& rect,
                          GLYPHDP* layout)
{
    layout->glyphs = font.Glyphs(line, false);
    layout->rects.clear();
    const int end = PlaceAcross(font, layout->glyphs, rect.left, rect.top, &layout->rects);
    Finish(attributes, layout);
    if (const int shift = AlignmentShift(attributes, rect.right - end); shift > 0) {
        for (Rect& r : layout->rects)
            r = r.translated(shift, 0);
    }
    Unite(layout);
}

void CalcGlyphDispPosVert(TextFont& font, const ATR_TXT_2D& attributes, const QString& line, const Rect& rect,
                          GLYPHDP* layout)
{
    layout->glyphs = font.Glyphs(line, true);
    layout->rects.clear();
    const int end = PlaceDown(font, layout->glyphs, rect.left, rect.top, &layout->rects).first;
    Finish(attributes, layout);
    if (const int shift = AlignmentShift(attributes, rect.bottom - end); shift > 0) {
        for (Rect& r : layout->rects)
            r = r.translated(0, shift);
    }
    Unite(layout);
}

void LayOut(TextFont& font, const ATR_TXT_2D& attributes, const QString& line, const Rect& rect, GLYPHDP* layout)
{
    if (attributes.orient == kTextVertical)
        CalcGlyphDispPosVert(font, attributes, line, rect, layout);
    else
        CalcGlyphDispPosHorz(font, attributes, line, rect, layout);
}

QSize CalcGlyphDispPosHorz_1(TextFont& font, const QString& line, QPoint at)
{
    const int end = PlaceAcross(font, font.Glyphs(line, false), at.x(), at.y(), nullptr);
    return {end - at.x(), font.Metrics().height};
}

QSize CalcGlyphDispPosVert_1(TextFont& font, const QString& line, QPoint at, bool anyLineWide)
{
    const TextMetrics& tm = font.Metrics();
    const std::vector<DisplayGlyph> glyphs = font.Glyphs(line, true);
    int width = tm.height;
    if (glyphs.empty())
        width = anyLineWide ? tm.maxCharWidth : tm.height;
    else if (std::all_of(glyphs.begin(), glyphs.end(), [](const DisplayGlyph& g) { return g.wide; }))
        width = tm.aveCharWidth;
    const auto [end, widest] = PlaceDown(font, glyphs, at.x(), at.y(), nullptr);
    return {std::max(width, widest), end - at.y()};
}

int CalcLineIncHorz(TextFont& font)
{
    return font.Metrics().height + font.Metrics().externalLeading;
}

int CalcLineIncVert(TextFont& font, const QString& line, bool anyLineWide)
{
    return CalcGlyphDispPosVert_1(font, line, QPoint(0, 0), anyLineWide).width() + font.Metrics().externalLeading;
}

bool HasWideCharacter(const QStringList& lines)
{
    for (const QString& line : lines) {
        for (const char32_t character : line.toUcs4()) {
            if (platform::IsFullWidth(character))
                return true;
        }
    }
    return false;
}

} // namespace letterel
