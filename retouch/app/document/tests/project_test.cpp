#include "document_support.h"

#include <retouchdoc/text_object.h>

#include <platform/compound_file.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace basisel;
using namespace sketchel;
using namespace retouch;

namespace {

const QByteArray kVersion110 = "zW2T0c_Photo_Yv4Emf_Editor_PXr0Ku_Ver1.10_aQHb7J";
const QByteArray kVersion100 = "zW2T0c_Photo_Yv4Emf_Editor_PXr0Ku_Ver1.00_aQHb7J";

/// Four frames built through the document's operations: photos from files in three of them, a line and a
/// rectangle in the second frame, an ellipse, a text and another line in the third.
struct FourFrames
{
    CPhotoDoc document;
    QStringList photos;

    FourFrames()
    {
        VECSHAPE round = DefaultFrameStyle();
        round.shape = kShapeRoundRectangle;
        round.attributes.lineWidth = 2;
        round.attributes.lineColour = RGB(255, 255, 255);
        const std::vector<VECSHAPE> shapes{DefaultFrameStyle(), round, DefaultFrameStyle(), DefaultFrameStyle()};
        const COLORREF slate = RGB(0x2C, 0x57, 0x67);
        document.Relayout({320, 240}, {{8, 8, 156, 116}, {164, 8, 312, 116}, {8, 124, 156, 232}, {164, 124, 312, 232}},
                          shapes, 4, kBackgroundSolid, &slate);
        for (int i = 0; i < 3; ++i) {
            photos << support::SavePicture(QStringLiteral("photos/photo%1.png").arg(i),
                                           support::PhotoLikePicture({97 + 40 * i, 61 + 30 * i}, i));
            EXPECT_TRUE(document.SetPhoto(i, photos.back()));
        }
        auto line = std::make_unique<CObjLine>(Rect{170, 20, 300, 100});
        line->m_shapeAttributes.lineWidth = 3;
        line->m_shapeAttributes.lineColour = RGB(0xE8, 0x91, 0x3A);
        document.AddObject(1, std::move(line));
        auto box = std::make_unique<CObjRect>(Rect{200, 40, 280, 90});
        box->m_shapeAttributes.fillOpacity = 40;
        document.AddObject(1, std::move(box));
        document.AddObject(2, std::make_unique<CObjCircle>(Rect{20, 140, 90, 200}));
        auto text = std::make_unique<CObjText>(Rect{60, 150, 70, 160});
        text->m_shape.shape = kShapeRoundRectCallout;
        text->SetText(QString::fromUtf8("Grüße\r\n日本"));
        document.AddObject(2, std::move(text));
        document.AddObject(2, std::make_unique<CObjLine>(Rect{10, 220, 150, 130}));
    }
};

QJsonObject ReadAsOutsider(const QString& project)
{
    QFile script(QStringLiteral(":/test_Retouchdoc/read_project.py"));
    EXPECT_TRUE(script.open(QIODevice::ReadOnly));
    const QString path = support::WriteFile(QStringLiteral("read_project.py"), script.readAll());
    const support::ToolResult result = support::RunTool(QStringLiteral("/usr/bin/python3"), {path, project});
    EXPECT_EQ(result.exitCode, 0) << result.errors.constData();
    return QJsonDocument::fromJson(result.output).object();
}

/// The project's Contents with `edit` applied, written as a compound file of its own.
QString ProjectWith(const QByteArray& contents, const QString& name)
{
    platform::Storage root;
    root.streams[QStringLiteral("Contents")] = contents;
    const QString path = support::TestPath(name);
    EXPECT_EQ(platform::WriteCompoundFile(path, root), S_OK);
    return path;
}

void PutInt32(QByteArray& bytes, qsizetype at, int32_t value)
{
    std::memcpy(bytes.data() + at, &value, 4);
}

} // namespace

TEST(ProjectFile, OutsideReadersFindTheStreamsAndTheObjectList)
{
    FourFrames page;
    const QString project = support::TestPath(QStringLiteral("page.qrt"));
    ASSERT_EQ(page.document.WriteProject(project), S_OK);

    const QJsonObject read = ReadAsOutsider(project);
    EXPECT_EQ(read["signature"].toString(), QString::fromLatin1(kVersion110));
    EXPECT_EQ(read["icon"].toInt(), 57654);
    EXPECT_EQ(read["icon_head"].toArray(), QJsonArray({"BM", 57654, 0, 0, 54, 40, 160, 120, 1, 24, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(read["page"].toArray(), QJsonArray({320, 240}));
    EXPECT_EQ(read["left"].toInt(), 0);

    const QJsonArray frames = read["frames"].toArray();
    ASSERT_EQ(frames.size(), 4);
    EXPECT_EQ(frames[1].toObject()["shape"].toInt(), kShapeRoundRectangle);
    const QJsonArray photo = frames[1].toObject()["photo"].toArray();
    EXPECT_EQ(photo, QJsonArray({137, 91, ((137 * 3 + 3) / 4 * 4) * 91}));
    EXPECT_EQ(frames[1].toObject()["path"].toString(), page.photos[1]);
    EXPECT_EQ(frames[3].toObject()["photo"].toArray(), QJsonArray({0, 0, 0}));

    // Each class is named in full once, the first time it occurs; every later object of it has the short tag.
    QStringList forms;
    for (const auto& frame : frames) {
        for (const auto& object : frame.toObject()["objects"].toArray())
            forms << object.toObject()["class"].toString() + u' ' + object.toObject()["tag"].toString();
    }
    EXPECT_EQ(forms,
              (QStringList{"CObjLine full", "CObjRect full", "CObjCircle full", "CObjText full", "CObjLine short"}));
    const QJsonObject text = frames[2].toObject()["objects"].toArray()[1].toObject();
    EXPECT_EQ(text["text"].toString(), QString::fromUtf8("Grüße\r\n日本"));
    EXPECT_EQ(text["background"].toInt(), kShapeRoundRectCallout);

    CDib24 rendered;
    ASSERT_TRUE(page.document.RenderPage(&rendered));
    support::KeepScreenshot(ToImage(rendered), QStringLiteral("retouch-project-page"));
}

TEST(ProjectFile, ReadsBackWholeWhenThePhotosAreGone)
{
    FourFrames page;
    const QString project = support::TestPath(QStringLiteral("page.qrt"));
    ASSERT_EQ(page.document.WriteProject(project), S_OK);
    for (const QString& photo : page.photos)
        ASSERT_TRUE(QFile::remove(photo));

    CPhotoDoc copy;
    FakeView view;
    copy.SetView(&view);
    ASSERT_TRUE(copy.OnOpenDocument(project));
    EXPECT_FALSE(copy.IsModified());
    EXPECT_TRUE(copy.m_projectFormat);
    EXPECT_TRUE(copy.m_savable);
    ASSERT_EQ(copy.FrameCount(), 4);
    EXPECT_EQ(copy.Frame(1).shape.shape, kShapeRoundRectangle);
    EXPECT_EQ(copy.ObjectCount(), 5);
    EXPECT_EQ(copy.Frame(2).objects[0]->m_document, &copy);
    EXPECT_EQ(copy.StoreContents(), page.document.StoreContents());

    CDib24 original;
    CDib24 reread;
    ASSERT_TRUE(page.document.RenderPage(&original));
    ASSERT_TRUE(copy.RenderPage(&reread));
    EXPECT_TRUE(SamePixels(original, reread));

    // At a zoom that fits the page into a small window.
    FakeView originalView;
    page.document.SetView(&originalView);
    originalView.mapping = view.mapping = PageMapping({0, 0}, 41);
    EXPECT_TRUE(SamePixels(RenderClient(page.document, {131, 98}, 0), RenderClient(copy, {131, 98}, 0)));

    // An old project holds the same page, but is never saved over.
    QByteArray old = page.document.StoreContents();
    old.replace(0, 48, kVersion100);
    CPhotoDoc older;
    ASSERT_EQ(older.ReadProject(ProjectWith(old, QStringLiteral("old.qrt"))), S_OK);
    EXPECT_FALSE(older.m_savable);
    EXPECT_EQ(older.StoreContents(), page.document.StoreContents());
    ASSERT_EQ(older.ReadProject(project), S_OK);
    EXPECT_TRUE(older.m_savable);
}

TEST(ProjectFile, StoresFramesAsLaidDown)
{
    CPhotoDoc document;
    const std::vector<VECSHAPE> shapes(2, DefaultFrameStyle());
    document.Relayout({400, 300}, {{0, 0, 200, 300}, {200, 0, 400, 300}}, shapes, 2);
    const QString longPath = QStringLiteral("/") + QString(299, u'p');
    document.SetPhoto(1, longPath, PatternPhoto({1, 3}));
    const QByteArray contents = document.StoreContents();

    // A frame without photo: its rectangle, shape, an empty path and twelve zero bytes, then an empty list.
    qsizetype at = 84;
    EXPECT_EQ(contents.mid(at + 16, 2), QByteArray::fromHex("1e00"));
    EXPECT_EQ(contents.mid(at + 42, 1 + 12 + 2), QByteArray(15, '\0'));
    at += 42 + 15;
    // A path of 300 characters has the long length form; a photo 1 pixel wide has rows of 4 bytes.
    at += 42;
    EXPECT_EQ(contents.mid(at, 3), QByteArray::fromHex("ff2c01"));
    at += 3 + 300;
    EXPECT_EQ(contents.mid(at, 12), QByteArray::fromHex("01000000"
                                                        "03000000"
                                                        "0c000000"));
    EXPECT_EQ(contents.size(), at + 12 + 12 + 2);

    CPhotoDoc copy;
    ASSERT_EQ(copy.LoadContents(contents), S_OK);
    EXPECT_EQ(copy.Frame(1).photoPath, longPath);
    EXPECT_TRUE(SamePixels(*copy.Frame(1).photo, *document.Frame(1).photo));
}

TEST(ProjectFile, DamagedProjectsLeaveTheDocumentAsItWas)
{
    // One frame without photo holding one rectangle, and one frame with a 2 × 2 photo.
    CPhotoDoc source;
    const std::vector<VECSHAPE> shapes(2, DefaultFrameStyle());
    source.Relayout({400, 300}, {{0, 0, 200, 300}, {200, 0, 400, 300}}, shapes, 2);
    source.AddObject(0, std::make_unique<CObjRect>(Rect{10, 10, 50, 50}));
    source.SetPhoto(1, {}, PatternPhoto({2, 2}));
    const QByteArray good = source.StoreContents();
    constexpr qsizetype kObjectCount = 84 + 42 + 1 + 12;
    constexpr qsizetype kClassName = kObjectCount + 2 + 6;
    constexpr qsizetype kPhotoBytes = kObjectCount + 2 + 14 + 40 + 42 + 1 + 8;
    ASSERT_EQ(good.mid(kClassName, 8), QByteArray("CObjRect"));
    ASSERT_EQ(good.mid(kPhotoBytes, 4), QByteArray::fromHex("10000000"));

    struct Case
    {
        const char* name;
        QByteArray contents;
    };
    std::vector<Case> cases;
    for (const qsizetype cut :
         {qsizetype(0), qsizetype(47), qsizetype(83), kObjectCount + 1, kPhotoBytes + 6, good.size() - 1})
        cases.push_back({"truncated", good.left(cut)});
    const auto edited = [&](qsizetype at, int32_t value) {
        QByteArray bytes = good;
        PutInt32(bytes, at, value);
        return bytes;
    };
    cases.push_back({"foreign signature", QByteArray("x") + good.mid(1)});
    cases.push_back({"three frames", edited(80, 3)});
    cases.push_back({"billions of frames", edited(80, 0x7FFFFFFF)});
    cases.push_back({"no frames", edited(80, 0)});
    cases.push_back({"page of 100,000 × 100,000", [&] {
                         QByteArray bytes = edited(48, 100000);
                         PutInt32(bytes, 52, 100000);
                         return bytes;
                     }()});
    cases.push_back({"empty page", edited(52, 0)});
    cases.push_back({"empty frame", edited(84 + 8, 0)});
    QByteArray count = good;
    count[kObjectCount] = 2;
    cases.push_back({"two objects", count});
    QByteArray manyObjects = good;
    manyObjects[kObjectCount] = char(0xFF);
    manyObjects[kObjectCount + 1] = char(0x7F);
    cases.push_back({"thousands of objects", manyObjects});
    QByteArray unknown = good;
    unknown.replace(kClassName, 8, "CObjXxxx");
    cases.push_back({"unknown class", unknown});
    cases.push_back({"pixel bytes unlike the rows", edited(kPhotoBytes, 15)});
    cases.push_back({"pixels beyond the data", edited(kPhotoBytes, 0x7FFFFFF0)});
    cases.push_back({"photo of no width", edited(kPhotoBytes - 8, 0)});
    cases.push_back({"photo of billions of pixels", [&] {
                         QByteArray bytes = edited(kPhotoBytes - 8, 1 << 20);
                         PutInt32(bytes, kPhotoBytes - 4, 1 << 20);
                         return bytes;
                     }()});
    cases.push_back({"frame far off the page", edited(84, -2000000000)});

    FourFrames page;
    const QByteArray before = page.document.StoreContents();
    for (const Case& c : cases) {
        EXPECT_TRUE(FAILED(page.document.LoadContents(c.contents))) << c.name;
        EXPECT_EQ(page.document.StoreContents(), before) << c.name;
    }
    EXPECT_EQ(page.document.LoadContents(good), S_OK);

    // Through the file as well, and for a file that is no project at all.
    FourFrames again;
    EXPECT_TRUE(FAILED(again.document.ReadProject(ProjectWith(good.left(100), QStringLiteral("short.qrt")))));
    EXPECT_TRUE(FAILED(again.document.ReadProject(support::WriteFile(QStringLiteral("plain.qrt"), good))));
    EXPECT_FALSE(again.document.OnOpenDocument(support::TestPath(QStringLiteral("missing.qrt"))));
    EXPECT_EQ(again.document.StoreContents(), before);
}
