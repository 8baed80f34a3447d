#include "document_support.h"

#include <retouchdoc/object_archive.h>
#include <retouchdoc/text_object.h>
#include <retouchdoc/text_shapes.h>

#include <platform/archive.h>

#include <QPainter>

#include <gtest/gtest.h>

using namespace basisel;
using namespace letterel;
using namespace sketchel;
using namespace retouch;

namespace {

Rect LineOf(const CObjLine& line)
{
    return line.m_rect;
}

CObjText HorizontalText(const QString& text = QStringLiteral("Hello"))
{
    CObjText object(Rect{100, 100, 110, 110});
    object.SetText(text);
    return object;
}

} // namespace

TEST(DrawnObjects, BoxesStayNormalisedAndAtLeastSixteenSquare)
{
    CObjRect box;
    box.SetRect({50, 40, 45, 80});
    EXPECT_EQ(box.m_rect, (Rect{45, 40, 61, 80}));

    CObjCircle ellipse(Rect{0, 0, 100, 100});
    const PageMapping view;
    // Past the right edge, the left edge stops 16 short of it; the box never flips.
    ellipse.MoveHandleTo(kHandleLeft, {150, 50}, true, nullptr, view);
    EXPECT_EQ(ellipse.m_rect, (Rect{84, 0, 100, 100}));
    // Without commit the geometry comes back.
    ellipse.MoveHandleTo(kHandleBottomRight, {300, 300}, false, nullptr, view);
    EXPECT_EQ(ellipse.m_rect, (Rect{84, 0, 100, 100}));
    ellipse.MoveHandleTo(kHandleBottomRight, {300, 300}, true, nullptr, view);
    EXPECT_EQ(ellipse.m_rect, (Rect{84, 0, 300, 300}));
    EXPECT_FALSE(CObjComm().MoveHandleTo(1, {0, 0}, true, nullptr, view));
}

TEST(DrawnObjects, LinesKeepTheirLengthAndDirection)
{
    const PageMapping view;
    // Both ends on one point: the old direction, up and to the left, stretched to 16 and truncated.
    CObjLine line(Rect{100, 100, 50, 60});
    line.SetRect({10, 10, 10, 10});
    EXPECT_EQ(LineOf(line), (Rect{10, 10, -1, -1}));

    CObjLine flat;
    flat.SetRect({10, 10, 10, 10});
    EXPECT_EQ(LineOf(flat), (Rect{10, 10, 21, 21}));

    // Dropping the moved end on the fixed one gives the fixed end plus (11, 11), shorter than 16.
    CObjLine dragged(Rect{0, 0, 100, 0});
    dragged.MoveHandleTo(2, {0, 0}, true, nullptr, view);
    EXPECT_EQ(LineOf(dragged), (Rect{0, 0, 11, 11}));

    // After a drag of end 1, handle 2 is the end that was dragged.
    CObjLine swapped(Rect{0, 0, 100, 0});
    swapped.MoveHandleTo(1, {40, 80}, true, nullptr, view);
    EXPECT_EQ(swapped.GetHandlePos(2, view), QPoint(40, 80));
    EXPECT_EQ(swapped.GetHandlePos(1, view), QPoint(100, 0));
}

TEST(DrawnObjects, HitTestsFollowTheDrawnShape)
{
    struct Case
    {
        int width;
        int step; ///< the point lies step·√2 from the axis of a 45° line
        bool hit;
    };
    // Within lineWidth / 2 + 1 of the axis: 2 for a 2-pixel line, 5 for a 9-pixel one.
    for (const Case& c : {Case{2, 1, true}, Case{2, 2, false}, Case{9, 3, true}, Case{9, 4, false}}) {
        CObjLine line(Rect{0, 0, 200, 200});
        line.m_shapeAttributes.lineWidth = static_cast<int16_t>(c.width);
        const QPoint p(100 + c.step, 100 - c.step);
        EXPECT_EQ(line.HitTest({p.x() - 1, p.y() - 1, p.x() + 1, p.y() + 1}), c.hit) << c.width << " " << c.step;
    }
    CObjLine level(Rect{0, 50, 200, 50});
    EXPECT_TRUE(level.HitTest({99, 49, 101, 51}));

    CObjCircle ellipse(Rect{0, 0, 100, 50});
    EXPECT_TRUE(ellipse.HitTest({49, 24, 51, 26}));
    EXPECT_FALSE(ellipse.HitTest({1, 1, 3, 3})); // inside the box, outside the ellipse
    CObjRect box(Rect{0, 0, 100, 50});
    EXPECT_TRUE(box.HitTest({1, 1, 3, 3}));
    EXPECT_FALSE(box.HitTest({100, 10, 102, 12}));
}

TEST(DrawnObjects, AClickReachesTwoScreenPixelsAtAnyZoom)
{
    // At 12 % two screen pixels are 17 page pixels; at 600 % one page pixel is six screen pixels.
    for (const auto& [zoom, margin] : {std::pair{12, 17}, std::pair{25, 8}, std::pair{100, 2}, std::pair{600, 1}})
        EXPECT_EQ(PageMapping({}, zoom).HitMargin(), margin) << zoom;
    const int margin = PageMapping({}, 12).HitMargin();
    const auto near = [&](const CObjComm& object, QPoint p) {
        return object.HitTest({p.x() - margin, p.y() - margin, p.x() + margin, p.y() + margin});
    };
    // 14 page pixels beside a thin diagonal line and an ellipse: beyond two pixels at 100 %, within them at 12 %.
    CObjLine diagonal(Rect{300, 0, 0, 300});
    EXPECT_TRUE(near(diagonal, {160, 160}));
    EXPECT_FALSE(diagonal.HitTest({159, 159, 161, 161}));
    CObjCircle ellipse(Rect{0, 0, 100, 50});
    EXPECT_TRUE(near(ellipse, {114, 25}));
    EXPECT_FALSE(ellipse.HitTest({113, 24, 115, 26}));
}

TEST(DrawnObjects, LinesInEveryDirectionHaveBoundsWithAnArea)
{
    struct Case
    {
        Rect line;
        Rect bounds;
    };
    for (const Case& c : {Case{{150, 20, 30, 20}, {30, 20, 150, 21}}, Case{{40, 90, 40, 10}, {40, 10, 41, 90}},
                          Case{{90, 80, 10, 5}, {10, 5, 90, 80}}, Case{{10, 5, 90, 80}, {10, 5, 90, 80}}}) {
        CObjLine line(c.line);
        EXPECT_EQ(NormalisedBounds(line), c.bounds);
    }
    EXPECT_EQ(NormalisedBounds(CObjRect(Rect{10, 10, 40, 30})), (Rect{10, 10, 40, 30}));
}

TEST(DrawnObjects, ThinLinesStayVisibleWhenZoomedOut)
{
    CDib24 image;
    image.Create({100, 100}, uint8_t(255));
    CObjLine line(Rect{0, 100, 200, 100});
    line.m_shapeAttributes.lineWidth = 1;
    line.Render(&image, image.GetRect(), PageMapping({0, 0}, 50));
    EXPECT_EQ(image.GetPixel(50, 50), 0u);

    CDib24 untouched;
    untouched.Create({100, 100}, uint8_t(255));
    line.m_shapeAttributes.lineWidth = 0;
    CDib24 blank;
    blank.Create({100, 100}, uint8_t(255));
    line.Render(&untouched, untouched.GetRect(), PageMapping({0, 0}, 50));
    EXPECT_TRUE(SamePixels(untouched, blank));
}

TEST(DrawnObjects, MoveWithinStopsAtTheBoundsAndReportsTheDeltaUsed)
{
    CObjRect box(Rect{180, 10, 200, 30});
    QPoint delta(5, 3);
    box.MoveWithin(&delta, {0, 0, 200, 200});
    EXPECT_EQ(delta, QPoint(0, 3));
    EXPECT_EQ(box.m_rect, (Rect{180, 13, 200, 33}));

    CObjRect other(Rect{20, 20, 40, 40});
    QPoint back(-30, 0);
    other.MoveWithin(&back, {0, 0, 200, 200});
    EXPECT_EQ(back, QPoint(-20, 0));
}

TEST(DrawnObjects, ShapeRecordsReadBackWhateverThePadding)
{
    CObjRect box(Rect{1, 2, 30, 40});
    box.m_shapeAttributes = {3, 0, 2, 0x112233, 70, 0x445566, 40};
    platform::Archive out;
    box.Serialize(out);
    ASSERT_EQ(out.bytes().size(), 40);
    QByteArray bytes = out.bytes();
    bytes[22] = char(0x7F); // padding after the edge softness
    bytes[39] = char(0x7F);
    platform::Archive in(bytes);
    CObjRect read;
    read.Serialize(in);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(read.m_rect, box.m_rect);
    EXPECT_EQ(read.m_shapeAttributes, box.m_shapeAttributes);

    SHPATR colours = box.m_shapeAttributes;
    colours.fillColour = 0xABCDEF;
    colours.lineWidth = 9;
    read.SetShpAtrPart(&colours, offsetof(SHPATR, fillColour), sizeof colours.fillColour);
    EXPECT_EQ(read.m_shapeAttributes.fillColour, 0xABCDEFu);
    EXPECT_EQ(read.m_shapeAttributes.lineWidth, 3);
}

TEST(TextShapes, RoomAroundTheText)
{
    struct Case
    {
        int16_t shape;
        uint32_t options;
        Rect text;
        bool vertical;
        Rect expected;
    };
    const auto grown = [](Rect r, int x, int y) { return r.inflated(x, y); };
    const Rect wide{0, 0, 100, 40};
    const Rect tall{0, 0, 30, 300};
    for (const Case& c : {
             Case{kShapeEllipse, 0, wide, false, grown(wide, 18, 8)},
             Case{kShapeBox3D, 0, tall, false, grown(tall, 7, 7)},
             Case{kShapeRectangle, 2, wide, false, grown(wide, 6, 0)},
             Case{kShapeRectangle, 2, wide, true, grown(wide, 0, 6)},
             Case{kShapeRectangle, 0, wide, false, grown(wide, 5, 5)},
             Case{kShapeRectCallout, 0, wide, false, grown(wide, 5, 5)},
             Case{kShapeCloudCallout, 0, wide, false, grown(wide, 27, 12)},
             Case{kShapeExplosion, 0, wide, false, grown(wide, 52, 42)},
             Case{kShapeNone, 0, wide, false, wide},
         }) {
        VECSHAPE shape;
        shape.shape = c.shape;
        shape.options = c.options;
        shape.attributes.lineWidth = 2;
        EXPECT_EQ(CalcShapeRect(c.text, &shape, c.vertical), c.expected) << c.shape;
    }
}

TEST(TextObject, SizesItselfToItsText)
{
    CObjText text = HorizontalText();
    const QSize body = text.MeasureBody(text.m_textAttributes);
    ASSERT_GT(body.width(), 0);
    EXPECT_EQ(text.m_rect, (Rect{100, 100, 110 + body.width(), 110 + body.height()}));

    // New attributes keep the left and top; the box follows the measured size.
    ATR_TXT_2D bigger = text.m_textAttributes;
    bigger.sizeX = bigger.sizeY = 40;
    text.SetAttr(bigger, text.m_shape);
    EXPECT_EQ(text.m_rect.topLeft(), QPoint(100, 100));
    EXPECT_GT(text.m_rect.width(), body.width() + 10);
    EXPECT_EQ(text.m_rect.size(), text.MeasureBody(text.m_textAttributes) + QSize(10, 10));
}

TEST(TextObject, TheTailKeepsItsPlaceWhenTheBoxGrows)
{
    CObjText text(Rect{0, 0, 120, 60});
    EXPECT_EQ(text.m_tail, QPoint(10, 90));
    text.m_text = QStringLiteral("A callout that is long");
    text.m_shape.shape = kShapeRectCallout;
    const Rect before = text.m_rect;
    ATR_TXT_2D attributes = text.m_textAttributes;
    text.SetAttr(attributes, text.m_shape);
    const double ratio = double(text.m_tail.x() - text.m_rect.left) / text.m_rect.width();
    EXPECT_NEAR(ratio, 10.0 / before.width(), 1.0 / text.m_rect.width());
    EXPECT_EQ(text.GetHandleCount(), 9);
    EXPECT_EQ(text.GetHandleCursor(kHandleTail), Qt::CrossCursor);
}

TEST(TextObject, HandleDragsChangeTheFontSize)
{
    const PageMapping view;
    CObjText text = HorizontalText();
    const int bodyWidth = text.m_rect.width() - 10;
    const int sizeY = text.m_textAttributes.sizeY;
    text.MoveHandleTo(kHandleRight, {text.m_rect.right + bodyWidth, 0}, true, nullptr, view);
    EXPECT_EQ(text.m_textAttributes.sizeX, 40);
    EXPECT_EQ(text.m_textAttributes.sizeY, sizeY);

    // The left edge dragged outward: the right edge stays.
    CObjText left = HorizontalText();
    const int right = left.m_rect.right;
    left.MoveHandleTo(kHandleLeft, {left.m_rect.left - 50, 0}, true, nullptr, view);
    EXPECT_EQ(left.m_rect.right, right);
    EXPECT_GT(left.m_textAttributes.sizeX, 20);

    // The sizes stay within 12 and 400 however far the handle goes.
    CObjText huge = HorizontalText();
    huge.MoveHandleTo(kHandleBottomRight, {100000, 100000}, true, nullptr, view);
    EXPECT_EQ(huge.m_textAttributes.sizeX, 400);
    EXPECT_EQ(huge.m_textAttributes.sizeY, 400);
    huge.MoveHandleTo(kHandleBottomRight, {0, 0}, true, nullptr, view);
    EXPECT_EQ(huge.m_textAttributes.sizeX, 12);
    EXPECT_EQ(huge.m_textAttributes.sizeY, 12);

    // The tail moves only to points outside the box.
    CObjText callout = HorizontalText();
    const QPoint tail = callout.m_tail;
    callout.MoveHandleTo(kHandleTail, callout.m_rect.center(), true, nullptr, view);
    EXPECT_EQ(callout.m_tail, tail);
    callout.MoveHandleTo(kHandleTail, {0, 0}, true, nullptr, view);
    EXPECT_EQ(callout.m_tail, QPoint(0, 0));
}

TEST(TextObject, NewRectanglesRescaleTheText)
{
    // A rectangle that would need size 500 gets 400.
    CObjText text = HorizontalText();
    const Rect r = text.m_rect;
    text.SetRect({r.left, r.top, r.left + (r.width() - 10) * 25 + 10, r.top + (r.height() - 10) * 25 + 10});
    EXPECT_EQ(text.m_textAttributes.sizeX, 400);
    EXPECT_EQ(text.m_textAttributes.sizeY, 400);

    // A positive shadow offset stays positive when the text shrinks.
    CObjText shadowed = HorizontalText();
    shadowed.m_textAttributes.shadow = 1;
    shadowed.m_textAttributes.shadowX = 1;
    shadowed.m_textAttributes.shadowY = 1;
    const Rect s = shadowed.m_rect;
    shadowed.SetRect({s.left, s.top, s.left + (s.width() - 10) / 2 + 10, s.top + (s.height() - 10) / 2 + 10});
    EXPECT_EQ(shadowed.m_textAttributes.sizeX, 12);
    EXPECT_EQ(shadowed.m_textAttributes.shadowX, 1);
    EXPECT_EQ(shadowed.m_textAttributes.shadowY, 1);

    // Vertical Latin text lies turned: a wider box means taller characters.
    CObjText vertical = HorizontalText(QStringLiteral("Latin"));
    ATR_TXT_2D attributes = vertical.m_textAttributes;
    attributes.orient = kTextVertical;
    vertical.SetAttr(attributes, vertical.m_shape);
    const Rect v = vertical.m_rect;
    vertical.SetRect({v.left, v.top, v.left + (v.width() - 10) * 2 + 10, v.bottom});
    EXPECT_EQ(vertical.m_textAttributes.sizeX, 20);
    EXPECT_EQ(vertical.m_textAttributes.sizeY, 40);
}

TEST(TextObject, CountsWideCharacters)
{
    CObjText text;
    struct Case
    {
        const char* text;
        CObjText::TextKind kind;
        bool mostly;
    };
    for (const Case& c : {Case{"", CObjText::kKindNoWide, false}, Case{"abc", CObjText::kKindNoWide, false},
                          Case{"日本語", CObjText::kKindAllWide, true}, Case{"日本a", CObjText::kKindMixed, true},
                          Case{"日ab", CObjText::kKindMixed, false}, Case{"日\r\n本", CObjText::kKindAllWide, true}}) {
        text.m_text = QString::fromUtf8(c.text);
        EXPECT_EQ(text.GetTextKind(), c.kind) << c.text;
        EXPECT_EQ(text.IsMostlyDBCS(), c.mostly) << c.text;
    }
}

TEST(TextObject, RightToLeftOutlinesRunInVisualOrder)
{
    EXPECT_EQ(CObjText::VisualOrder(QString::fromUtf8("abcאב")), QString::fromUtf8("בא") + "abc");
    EXPECT_EQ(CObjText::VisualOrder(QString::fromUtf8("אb\r\ncד")), QString::fromUtf8("דc\nbא"));
}

TEST(TextObject, ViewBoundsAtFullSizeAreTheMappedRectangle)
{
    CObjText text = HorizontalText();
    const Rect client{3, 4, 50, 60};
    EXPECT_EQ(text.CalcViewBndRect(client, PageMapping()), client);
    const Rect zoomed = text.CalcViewBndRect(client, PageMapping({0, 0}, 200));
    EXPECT_GE(zoomed.right, client.right);
    EXPECT_GE(zoomed.bottom, client.bottom);
}

TEST(TextObject, RecordsReadBack)
{
    CObjText text = HorizontalText(QString::fromUtf8("Zwei\r\nZeilen äöü"));
    text.m_shape.shape = kShapeEllipseCallout;
    text.m_shape.options = 0x00050002;
    text.m_shape.attributes.fillColour = 0x123456;
    text.m_tail = {-7, 300};
    text.m_textAttributes.shadow = 1;
    text.m_textAttributes.shadowX = -4;
    platform::Archive out;
    text.Serialize(out);
    platform::Archive in(out.bytes());
    CObjText read;
    read.Serialize(in);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(in.remaining(), 0);
    EXPECT_EQ(read.m_text, text.m_text);
    EXPECT_EQ(read.m_rect, text.m_rect);
    EXPECT_TRUE(read.m_textAttributes == text.m_textAttributes);
    EXPECT_EQ(read.m_shape, text.m_shape);
    EXPECT_EQ(read.m_tail, text.m_tail);
}

TEST(ObjectArchive, NamesEachClassOnceAndTagsItAfterwards)
{
    std::vector<std::unique_ptr<CObjComm>> objects;
    objects.push_back(std::make_unique<CObjLine>(Rect{0, 0, 20, 20}));
    objects.push_back(std::make_unique<CObjLine>(Rect{0, 0, 30, 20}));
    objects.push_back(std::make_unique<CObjRect>(Rect{0, 0, 20, 20}));
    std::vector<const CObjComm*> pointers;
    for (const auto& o : objects)
        pointers.push_back(o.get());

    platform::Archive out;
    ObjectArchive writer(out);
    writer.WriteList(pointers);
    writer.WriteList(pointers);
    const QByteArray bytes = out.bytes();
    // Count 3; "CObjLine" named as class 1 (its object is 2); the second line tagged 0x8001 (object 3); "CObjRect"
    // named as class 4.
    EXPECT_EQ(bytes.mid(0, 2), QByteArray::fromHex("0300"));
    EXPECT_EQ(bytes.mid(2, 6), QByteArray::fromHex("ffff00000800"));
    EXPECT_EQ(bytes.mid(8, 8), QByteArray("CObjLine"));
    EXPECT_EQ(bytes.mid(16 + 40, 2), QByteArray::fromHex("0180"));
    EXPECT_EQ(bytes.mid(98, 6), QByteArray::fromHex("ffff00000800"));
    EXPECT_EQ(bytes.mid(104, 8), QByteArray("CObjRect"));
    // In the second list every class has its short tag: the line is 1, the rectangle 4.
    const qsizetype second = 112 + 40;
    EXPECT_EQ(bytes.mid(second, 4), QByteArray::fromHex("03000180"));
    EXPECT_EQ(bytes.mid(second + 4 + 40 + 2 + 40, 2), QByteArray::fromHex("0480"));

    platform::Archive in(bytes);
    ObjectArchive reader(in);
    std::vector<std::unique_ptr<CObjComm>> first;
    std::vector<std::unique_ptr<CObjComm>> again;
    ASSERT_TRUE(reader.ReadList(first, nullptr));
    ASSERT_TRUE(reader.ReadList(again, nullptr));
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[1]->Class(), ObjectClass::Line);
    EXPECT_EQ(again[1]->m_rect, (Rect{0, 0, 30, 20}));
    EXPECT_EQ(again[2]->Class(), ObjectClass::Rect);
}

TEST(ObjectArchive, RefusesWhatNoListHolds)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    const QByteArray rect(16, '\0');
    const QByteArray line = QByteArray::fromHex("ffff00000800") + "CObjLine" + rect + QByteArray(24, '\0');
    for (const Case& c : {
             Case{"unknown class", QByteArray::fromHex("0100ffff00000700") + "CObjXyz" + rect},
             Case{"schema 1", QByteArray::fromHex("0100ffff01000800") + "CObjRect" + rect + QByteArray(24, '\0')},
             Case{"class tag never named", QByteArray::fromHex("01000580") + rect},
             Case{"null element", QByteArray::fromHex("01000000") + rect},
             Case{"object reference", QByteArray::fromHex("01000200") + rect},
             Case{"count beyond the data", QByteArray::fromHex("ffffffffff7f") + line},
             Case{"truncated record", QByteArray::fromHex("0100") + line.left(line.size() - 1)},
         }) {
        platform::Archive in(c.bytes);
        ObjectArchive reader(in);
        std::vector<std::unique_ptr<CObjComm>> objects;
        EXPECT_FALSE(reader.ReadList(objects, nullptr)) << c.name;
        EXPECT_TRUE(objects.empty()) << c.name;
        EXPECT_FALSE(in.ok()) << c.name;
    }
}
