#include <retouchdoc/object_clipboard.h>
#include <retouchdoc/text_object.h>

#include <platform/archive.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <tuple>

#include <gtest/gtest.h>

using namespace sketchel;
using namespace retouch;

namespace {

QByteArray Int32s(std::initializer_list<int32_t> values)
{
    QByteArray bytes;
    for (const int32_t value : values)
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    return bytes;
}

SHPATR RedHalfFilled()
{
    SHPATR a;
    a.lineWidth = 3;
    a.lineColour = 0x0000FF;
    a.lineOpacity = 100;
    a.fillColour = 0x0000FF;
    a.fillOpacity = 50;
    return a;
}

} // namespace

TEST(ObjectClipboard, TheBytesAreCountBoundsAndAFreshObjectList)
{
    CObjRect rect(Rect{10, 20, 110, 70});
    const SHPATR red = RedHalfFilled();
    rect.SetShpAtr(&red);
    platform::Archive record;
    rect.Serialize(record);
    ASSERT_EQ(record.bytes().size(), 40);

    const QByteArray expected = Int32s({1, 10, 20, 110, 70}) + QByteArray("\x01\x00\xff\xff\x00\x00\x08\x00", 8) +
                                QByteArray("CObjRect") + record.bytes();
    EXPECT_EQ(StoreClipboardObjects({&rect}), expected);
    // Each copy numbers its classes afresh; the second object of a class is a short tag.
    const QByteArray twice = StoreClipboardObjects({&rect, &rect});
    EXPECT_EQ(twice.mid(20, 2), QByteArray("\x02\x00", 2));
    EXPECT_EQ(twice.mid(20 + 2 + 14 + 40, 2), QByteArray("\x01\x80", 2));
    EXPECT_EQ(StoreClipboardObjects({&rect}), expected);
}

TEST(ObjectClipboard, LinesWithoutAreaCountInTheBounds)
{
    const CObjLine leftUp(Rect{200, 50, 100, 10});
    const CObjLine level(Rect{0, 90, 100, 90});
    const CObjLine upright(Rect{300, 5, 300, 40});
    const CObjRect box(Rect{0, 0, 20, 20});
    const struct
    {
        std::vector<const CObjComm*> objects;
        Rect bounds;
    } cases[] = {
        {{&leftUp, &box}, {0, 0, 200, 50}},
        {{&box, &leftUp}, {0, 0, 200, 50}},
        {{&leftUp}, {100, 10, 200, 50}},
        {{&level}, {0, 90, 100, 91}},
        {{&box, &level, &upright}, {0, 0, 301, 91}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ObjectsBounds(c.objects), c.bounds);
        if (c.objects.empty())
            continue;
        const QByteArray bytes = StoreClipboardObjects(c.objects);
        EXPECT_EQ(bytes.mid(4, 16), Int32s({c.bounds.left, c.bounds.top, c.bounds.right, c.bounds.bottom}));
    }
}

TEST(ObjectClipboard, ObjectsComeBackWholeAndDamageIsRefused)
{
    CPhotoDoc owner;
    CObjRect rect(Rect{10, 20, 110, 70});
    const SHPATR red = RedHalfFilled();
    rect.SetShpAtr(&red);
    CObjLine line(Rect{200, 50, 100, 10});
    CObjText text(Rect{5, 5, 40, 30});
    text.SetText(QStringLiteral("Hi"));
    const QByteArray bytes = StoreClipboardObjects({&rect, &line, &text});

    ObjectList read;
    Rect bounds;
    ASSERT_TRUE(LoadClipboardObjects(bytes, &owner, &read, &bounds));
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(bounds, (Rect{5, 5, 200, 70}));
    EXPECT_EQ(read[0]->Class(), ObjectClass::Rect);
    EXPECT_EQ(read[0]->m_rect, rect.m_rect);
    const SHPATR& back = static_cast<CObjRect&>(*read[0]).m_shapeAttributes;
    EXPECT_EQ(std::tuple(back.lineWidth, back.lineColour, back.fillColour, back.fillOpacity),
              std::tuple(3, 0x0000FFu, 0x0000FFu, 50));
    EXPECT_EQ(read[1]->m_rect, line.m_rect);
    EXPECT_EQ(static_cast<CObjText&>(*read[2]).m_text, QStringLiteral("Hi"));
    for (const auto& object : read)
        EXPECT_EQ(object->m_document, &owner);

    // A count ahead of the list that differs from the list's own does not decide what is read.
    QByteArray miscounted = bytes;
    miscounted.replace(0, 4, Int32s({1}));
    read.clear();
    ASSERT_TRUE(LoadClipboardObjects(miscounted, &owner, &read, &bounds));
    EXPECT_EQ(read.size(), 3u);

    QByteArray unknown = bytes;
    unknown.replace(unknown.indexOf("CObjRect"), 8, "CObjXxxx");
    QByteArray farOut = StoreClipboardObjects({&rect});
    farOut.replace(farOut.size() - 40, 4, Int32s({1 << 24}));
    QByteArray manyObjects = bytes;
    manyObjects.replace(20, 2, QByteArray("\xfe\xff", 2));
    // The second rectangle names its class by tag; a reference to an earlier object is no list element.
    QByteArray objectReference = StoreClipboardObjects({&rect, &rect});
    ASSERT_EQ(objectReference.mid(76, 2), QByteArray("\x01\x80", 2));
    objectReference.replace(76, 2, QByteArray("\x01\x00", 2));
    for (const QByteArray& damaged :
         {bytes.left(bytes.size() - 1), bytes.left(19), QByteArray(), unknown, farOut, manyObjects, objectReference}) {
        ObjectList kept;
        kept.push_back(std::make_unique<CObjRect>(Rect{1, 1, 30, 30}));
        Rect untouched{1, 2, 3, 4};
        EXPECT_FALSE(LoadClipboardObjects(damaged, &owner, &kept, &untouched));
        EXPECT_EQ(kept.size(), 1u);
    }
}
