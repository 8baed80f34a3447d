#pragma once

#include "retouchdoc/drawn_objects.h"

#include <letterel/text_attributes.h>

#include <QSize>
#include <QString>

namespace retouch {

/// One or more lines of text on the page, optionally on a background shape with a tail. A text sizes itself: its
/// rectangle is always the measured size of its text plus a margin of 10 page pixels, so that dragging a handle
/// changes the font size and the box follows. Lines break only where the text holds CR LF.
class CObjText : public CObjComm
{
public:
    /// The margin that the rectangle adds to the measured text in each direction.
    static constexpr int kMargin = 10;
    static constexpr int kMinimumSize = 12;
    static constexpr int kMaximumSize = 400;
    static constexpr int kMaximumShadowOffset = 100;
    static constexpr int kMaximumEdgeWidth = 11;

    /// How the characters of a text count for vertical layout.
    enum TextKind { kKindMixed = 1, kKindNoWide = 2, kKindAllWide = 3 };

    CObjText();
    /// With the tail pointing down from the left part of the box.
    explicit CObjText(const Rect& rect);

    ObjectClass Class() const override { return ObjectClass::Text; }
    std::unique_ptr<CObjComm> Clone() const override { return std::make_unique<CObjText>(*this); }
    void Serialize(platform::Archive& archive) override;

    /// Rescales the text to a new rectangle, as a layout change asks.
    void SetRect(const Rect& rect) override;
    Rect GetBndRect() const override;
    Rect CalcViewBndRect(const Rect& client, const PageMapping& view) const override;
    Rect CalcShapeBndRect(const Rect& rect) const override;
    int GetHandleCount() const override;
    QPoint GetHandlePos(int handle, const PageMapping& view) const override;
    Qt::CursorShape GetHandleCursor(int handle) const override;
    void Render(basisel::CDib24* image, const Rect& clip, const PageMapping& view) const override;
    void DrawTracker(QPainter* painter, const PageMapping& view) const override;
    void Move(int dx, int dy, bool withTail) override;
    bool MoveHandleTo(int handle, QPoint point, bool commit, QPainter* painter, const PageMapping& view) override;
    bool HitTest(const Rect& rect) const override;
    /// Draws the glyph outlines into the painter's image and a focus rectangle round `bounds`.
    void DrawTextOutline(QPainter* painter, const Rect& textRect, const Rect& bounds,
                         const PageMapping& view) const override;

    /// Sets the text and refits the box, the tail kept in proportion.
    void SetText(const QString& text);
    void SetAttr(const letterel::ATR_TXT_2D& attributes, const sketchel::VECSHAPE& shape);
    void GetAttr(letterel::ATR_TXT_2D* attributes, sketchel::VECSHAPE* shape) const;
    /// The groups of fields that the text shape pane changes, one control each.
    enum AttrPart {
        kPartShape = 1,
        kPartFont = 2,
        kPartSize = 3,
        kPartColour = 4,
        kPartOrientation = 5,
        kPartShapeFill = 6,
        kPartShapeOpacity = 7
    };
    /// Copies one group from `attributes` or `shape` (whichever the part reads), then refits.
    void SetAttrPart(const letterel::ATR_TXT_2D* attributes, const sketchel::VECSHAPE* shape, int part);

    bool IsMostlyDBCS() const;
    TextKind GetTextKind() const;
    /// The order in which a right-to-left text's outline is drawn.
    static QString VisualOrder(const QString& text);

    /// The size of the text body for `attributes`, without the margin.
    QSize MeasureBody(const letterel::ATR_TXT_2D& attributes) const;

    QString m_text;
    letterel::ATR_TXT_2D m_textAttributes;
    sketchel::VECSHAPE m_shape;
    bool m_rightToLeft = false; ///< the user interface reads right to left: the outline is drawn in visual order
    QPoint m_tail;

private:
    void RefitKeepingTail();
    bool IsVertical() const { return m_textAttributes.orient == letterel::kTextVertical; }
    /// The outer rectangle of a body: grown by the edge and the shadow.
    Rect OuterRect(const Rect& body, const letterel::ATR_TXT_2D& attributes) const;
    /// The client bound of a text whose body starts at the top left of `client`, for the scaled attributes.
    Rect ClientBound(const Rect& client, const PageMapping& view, const letterel::ATR_TXT_2D& scaled,
                     const sketchel::VECSHAPE& shape, Rect* body, Rect* shapeRect) const;
    void DrawLineBands(basisel::CDib24* image, const Rect& body, const letterel::ATR_TXT_2D& scaled,
                       const sketchel::VECSHAPE& shape, QPoint tail, const Rect& clip) const;
};

} // namespace retouch
