#pragma once

// A picture that moves and grows from one rectangle to another in a number of steps: how a thumbnail flies into
// its focus window or into the navigator.

#include "sprites/sprite2d.h"

#include <platform/records.h>

#include <QColor>

#include <memory>

class QPainter;

namespace cubelume {

/// The steps that the focus view and the navigator give their pictures.
inline constexpr uint32_t kZoomSteps = 30;

class CPetitZoom : public CQB2DSprite
{
public:
    CPetitZoom();

    /// Where the move starts; the picture is shown there.
    void SetStart(int x, int y, int width, int height);
    void SetEnd(int x, int y, int width, int height);
    void SetSteps(uint32_t steps) { m_steps = steps; }
    uint32_t GetSteps() const { return m_steps; }
    /// Goes to step `frame`; 0x00A90083 once the end is reached.
    HRESULT Process(uint32_t frame) override;
    void SetCurrentSize(int width, int height);
    Rect GetCurrentRect() const;
    HRESULT Draw(CQBDevice* device) override;
    bool HitTest(QPoint point) const override;

private:
    HRESULT JumpToEnd();

    Rect m_start;
    Rect m_end;
    QSize m_current;
    uint32_t m_step = 0;
    uint32_t m_steps = 5;
};

/// A text on a bevelled plate that looks pushed while it is.
class CQBText;

class CQBTextButton : public CQB2DSprite
{
public:
    CQBTextButton();
    ~CQBTextButton() override;

    void Create(const QString& text);
    /// Places the button; new pictures are made only when the size changes (else `S_FALSE`).
    HRESULT SetRect(const Rect& rect, CQBDevice* device);
    /// Draws the plate; the owner draws the text, whose rectangle lies 3 % inside it.
    HRESULT Draw(CQBDevice* device) override;
    /// 0x600000 inside; 0x80A70001 outside, 0x80A70003 without an id to write.
    HRESULT HitTestId(QPoint point, uint32_t* id) const;
    CQBText& GetText() { return *m_text; }

private:
    std::unique_ptr<CQBText> m_text;
    COLORREF m_normalColor = 0xFFFFFF;
    COLORREF m_pushedColor = 0xB46464;
};

/// A straight line with its own pen.
class CQBLine : public CQBObject
{
public:
    CQBLine() : CQBObject(QStringLiteral("CQBLine")) {}

    void SetPen(COLORREF color, int width, Qt::PenStyle style = Qt::SolidLine);
    void SetPoints(int x1, int y1, int x2, int y2);
    void Draw(QPainter& painter) const;

private:
    QColor m_color = Qt::black;
    int m_width = 1;
    Qt::PenStyle m_style = Qt::SolidLine;
    QPoint m_from, m_to;
};

} // namespace cubelume
