#pragma once

// A text that the engine draws onto the back surface: a string, a rectangle, colours, layout flags and a font. It
// draws with the painter that its caller holds on the back surface. Texts are plain; nothing is read as markup.

#include "sprites/sprite2d.h"
#include "text/font.h"

#include <platform/color.h>
#include <platform/records.h>
#include <platform/result.h>

#include <QString>

#include <memory>

class QPainter;

namespace cubelume {

/// Layout flags of a text, as the system's text drawing names them.
enum TextFormat : uint32_t {
    kTextLeft = 0x0,
    kTextTop = 0x0,
    kTextCenter = 0x1,
    kTextRight = 0x2,
    kTextVCenter = 0x4, ///< single lines only
    kTextBottom = 0x8,  ///< single lines only
    kTextWordBreak = 0x10,
    kTextSingleLine = 0x20,
    kTextExpandTabs = 0x40,
    kTextNoClip = 0x100,
    kTextCalcRect = 0x400,
    kTextNoPrefix = 0x800,
    kTextEditControl = 0x2000,
    kTextPathEllipsis = 0x4000,
    kTextEndEllipsis = 0x8000,
    kTextRightToLeft = 0x20000,
    kTextWordEllipsis = 0x40000,
};

/// The background modes of a text.
inline constexpr int kBackgroundTransparent = 1;
inline constexpr int kBackgroundOpaque = 2;

/// Whether the user's language reads from right to left.
bool ReadsRightToLeft();

class CQBText : public CQB2DSprite
{
public:
    /// With a font of its own, the application's.
    CQBText();
    /// With a font that others may share and that the text does not own.
    explicit CQBText(CQBFont* font);
    ~CQBText() override;

    void SetText(const QString& text) { m_text = text; }
    const QString& GetText() const { return m_text; }
    /// Also the sprite's place and size.
    void SetRect(const Rect& rect);
    const Rect& GetRect() const { return m_rect; }
    void SetTextColor(COLORREF color) { m_textColor = color; }
    COLORREF GetTextColor() const { return m_textColor; }
    void SetBackground(COLORREF color, int mode);
    /// Right-to-left reading is added when `rightToLeft` is set and the user's language reads so.
    void SetFormat(uint32_t flags, bool rightToLeft);
    uint32_t GetFormat() const { return m_format; }
    void SetFontHeight(int height);
    void SetEscapement(int escapement);
    CQBFont* GetFontObject() { return m_font; }
    const QFont& GetFont() { return m_font->GetFont(); }

    /// Draws the text in its rectangle; `S_FALSE` when it is invisible.
    HRESULT Draw(QPainter& painter);
    /// Replaces the right and bottom of `rect` by what the text needs within its width.
    HRESULT CalcRect(Rect* rect);
    bool HitTest(QPoint point) const override { return m_rect.contains(point); }

private:
    QString m_text;
    Rect m_rect;
    COLORREF m_textColor = 0;
    COLORREF m_backColor = 0xFFFFFF;
    int m_backMode = kBackgroundTransparent;
    uint32_t m_format;
    CQBFont* m_font;
    std::unique_ptr<CQBFont> m_ownFont;
};

/// Lays out and draws a text in a rectangle by the flags above; also the measure of `CalcRect`.
QRect DrawFormattedText(QPainter* painter, const QFont& font, const QString& text, const QRect& rect, uint32_t format);

} // namespace cubelume
