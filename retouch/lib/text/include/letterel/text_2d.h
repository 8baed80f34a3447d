#pragma once

// The retouch program's 2D text: lines laid out across or in columns from right to left, measured, and rendered from
// 1-bit glyph masks with a solid, gradient or texture fill, a soft edge and a soft shadow. Faces, metrics and glyph
// outlines come from the installed fonts; a character that the chosen face lacks is taken from another face. For the
// user-interface thread.

#include "letterel/text_attributes.h"

#include <basisel/dib24.h>

#include <platform/export.h>
#include <platform/rect.h>

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace letterel {

class PICTAVO_API CText2D
{
public:
    CText2D();
    CText2D(const CText2D&) = delete;
    CText2D& operator=(const CText2D&) = delete;
    virtual ~CText2D();

    /// Sets the text, split into lines at each CR LF, and the attributes. A size that no face can show is grown
    /// until one can, by at most 31 pixels.
    void SetAttr(const QString& text, const ATR_TXT_2D& attributes);
    const ATR_TXT_2D& GetAttr() const { return m_attributes; }
    const QStringList& GetLines() const { return m_lines; }

    /// The extent of the text at the origin with its edge and shadow; each part goes to its output when given.
    /// All zero for a text without lines; empty when no face can be made.
    Rect CalcBndRect(Rect* body, Rect* edge, Rect* shadow) const;
    /// `text` grown by the edge and the shadow that `attributes` ask for.
    static Rect CalcBndRect(const Rect& text, const ATR_TXT_2D& attributes);
    /// The rectangle of each line in `text`, from the top or, for vertical text, from the left (so that entry 0
    /// holds the last line); `ascent` gets the face's ascent.
    bool CalcLinePos(const Rect& text, std::vector<Rect>* lines, int* ascent) const;

    /// Renders the text laid out in `text` into `dib`, touching only the pixels inside `clip`. Each pixel is the
    /// same whatever the clip. False when a face or glyph cannot be made.
    bool Render(basisel::CDib24* dib, const Rect& text, const Rect& clip) const;

    /// Draws the outlines of the glyphs laid out in `text` as a dotted white line that is XORed into `target`, so
    /// that drawing them again restores it. False when no face can be made.
    bool PlotTextBorder(QImage* target, const Rect& text) const;

    /// The font of `attributes`: its face (or the default one when it is not installed), pixel size and style.
    static bool PrepFont(QFont* font, const ATR_TXT_2D& attributes);
    /// Kept for callers of the record: a wide character keeps its face, since glyphs that a face lacks come from
    /// others. False only when there is no default font.
    static bool FixLogFont(ATR_TXT_2D* attributes, const QStringList& lines);

private:
    struct Texture;

    QStringList m_lines;
    ATR_TXT_2D m_attributes;
    std::unique_ptr<Texture> m_texture; ///< the decoded texture picture, shared by all lines and paints
};

} // namespace letterel
