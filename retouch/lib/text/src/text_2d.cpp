#include "letterel/text_2d.h"

#include "text_font.h"
#include "text_layout.h"
#include "text_paint.h"

#include <basisel/string_ex.h>
#include <codecel/codec_still_image.h>

#include <QFileInfo>

namespace letterel {

using namespace letterel;

/// The texture picture of the last rendering, kept while its file stays the same.
struct CText2D::Texture
{
    QString path;
    QDateTime modified;
    qint64 size = -1;
    std::unique_ptr<basisel::CDib24> picture;

    basisel::CDib24* Get(const QString& wanted)
    {
        const QFileInfo file(wanted);
        if (wanted != path || file.lastModified() != modified || file.size() != size) {
            path = wanted;
            modified = file.lastModified();
            size = file.size();
            picture = codecel::CCodecStImg().LoadImageA(wanted, true);
        }
        return picture.get();
    }
};

CText2D::CText2D() : m_texture(std::make_unique<Texture>()) {}

CText2D::~CText2D() = default;

void CText2D::SetAttr(const QString& text, const ATR_TXT_2D& attributes)
{
    m_lines.clear();
    basisel::CStringEx::BreakLines(text, &m_lines);
    m_attributes = attributes;
    // A size that no face can show grows until one can.
    constexpr int kMostProbes = 32;
    for (int probe = 1; probe < kMostProbes && !TextFont::Make(m_attributes); ++probe) {
        ++m_attributes.sizeX;
        ++m_attributes.sizeY;
    }
    FixLogFont(&m_attributes, m_lines);
}

bool CText2D::PrepFont(QFont* font, const ATR_TXT_2D& attributes)
{
    const std::unique_ptr<TextFont> made = TextFont::Make(attributes);
    if (!made || !font)
        return false;
    *font = made->Font();
    return true;
}

bool CText2D::FixLogFont(ATR_TXT_2D*, const QStringList&)
{
    QFont font;
    return ATR_TXT_2D::GetDefFont(&font);
}

Rect CText2D::CalcBndRect(const Rect& text, const ATR_TXT_2D& attributes)
{
    Rect result = text;
    if (attributes.edge)
        result = result.inflated(attributes.edgeWidth, attributes.edgeWidth);
    if (attributes.shadow)
        result = result.united(text.translated(attributes.shadowX, attributes.shadowY));
    return result;
}

Rect CText2D::CalcBndRect(Rect* body, Rect* edge, Rect* shadow) const
{
    if (m_lines.isEmpty())
        return {};
    const std::unique_ptr<TextFont> font = TextFont::Make(m_attributes);
    if (!font)
        return {};
    const TextMetrics& tm = font->Metrics();
    int width = 0;
    int height = 0;
    if (m_attributes.IsVertText()) {
        const bool wide = HasWideCharacter(m_lines);
        for (qsizetype i = m_lines.size() - 1; i >= 0; --i) {
            const QSize column = CalcGlyphDispPosVert_1(*font, m_lines[i], QPoint(width, 0), wide);
            width += column.width() + (i > 0 ? tm.externalLeading : 0);
            height = std::max(height, column.height());
        }
    } else {
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            const QSize row = CalcGlyphDispPosHorz_1(*font, m_lines[i], QPoint(0, height));
            height += row.height() + (i + 1 < m_lines.size() ? tm.externalLeading : 0);
            width = std::max(width, row.width());
        }
    }
    const Rect bodyRect{0, 0, width, height};
    if (body)
        *body = bodyRect;
    Rect result = bodyRect;
    if (m_attributes.shadow) {
        const Rect moved = bodyRect.translated(m_attributes.shadowX, m_attributes.shadowY);
        result = result.united(moved);
        if (shadow)
            *shadow = moved;
    }
    if (m_attributes.edge) {
        const int grow = m_attributes.edgeWidth / 2;
        const Rect grown = bodyRect.inflated(grow, grow);
        result = result.united(grown);
        if (edge)
            *edge = grown;
    }
    return result;
}

bool CText2D::CalcLinePos(const Rect& text, std::vector<Rect>* lines, int* ascent) const
{
    const std::unique_ptr<TextFont> font = TextFont::Make(m_attributes);
    if (!font || !lines)
        return false;
    if (ascent)
        *ascent = font->Metrics().ascent;
    lines->assign(size_t(m_lines.size()), Rect{});
    if (m_attributes.IsVertText()) {
        const bool wide = HasWideCharacter(m_lines);
        int left = text.left;
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            const int width = CalcLineIncVert(*font, m_lines[m_lines.size() - 1 - i], wide);
            (*lines)[size_t(i)] = {left, text.top, left + width, text.bottom};
            left += width;
        }
    } else {
        const int step = CalcLineIncHorz(*font);
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            const int top = text.top + int(i) * step;
            (*lines)[size_t(i)] = {text.left, top, text.right, top + step};
        }
    }
    return true;
}

bool CText2D::Render(basisel::CDib24* dib, const Rect& text, const Rect& clip) const
{
    if (!dib || dib->IsEmpty())
        return false;
    const std::unique_ptr<TextFont> font = TextFont::Make(m_attributes);
    if (!font)
        return false;
    const ATR_TXT_2D& a = m_attributes;
    const TextureSource texture = [&]() -> basisel::CDib24* { return m_texture->Get(a.fillTexture); };
    const auto renderLine = [&](const QString& line, const Rect& rect) {
        if (a.shadow && !RenderShadow(dib, *font, a, line, rect.translated(a.shadowX, a.shadowY), clip))
            return false;
        return RenderEdgeBody(dib, *font, a, line, rect, clip, texture);
    };
    if (a.IsVertText()) {
        const bool wide = HasWideCharacter(m_lines);
        int left = text.left;
        for (qsizetype k = 0; k < m_lines.size(); ++k) {
            const QString& line = m_lines[m_lines.size() - 1 - k];
            const int width = CalcLineIncVert(*font, line, wide);
            if (!renderLine(line, {left, text.top, left + width, text.bottom}))
                return false;
            left += width;
        }
    } else {
        const int step = CalcLineIncHorz(*font);
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            const int top = text.top + int(i) * step;
            if (!renderLine(m_lines[i], {text.left, top, text.right, top + step}))
                return false;
        }
    }
    return true;
}

} // namespace letterel
