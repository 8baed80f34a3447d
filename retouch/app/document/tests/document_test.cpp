#include "document_support.h"

#include <retouchdoc/text_object.h>

#include <support/home.h>
#include <support/pictures.h>

#include <gtest/gtest.h>

using namespace sketchel;
using namespace retouch;

namespace {

/// A page of `rects` frames with the default frame style on black.
void Lay(CPhotoDoc& document, QSize page, const std::vector<Rect>& rects)
{
    const std::vector<VECSHAPE> shapes(rects.size(), DefaultFrameStyle());
    const COLORREF black = 0;
    ASSERT_TRUE(document.Relayout(page, rects, shapes, int(rects.size()), kBackgroundSolid, &black));
}

} // namespace

TEST(PhotoDocument, HoldsAtMostAHundredObjectsOnThePage)
{
    CPhotoDoc document;
    FakeHost host;
    document.SetHost(&host);
    Lay(document, {800, 600}, {{0, 0, 400, 600}, {400, 0, 800, 600}});
    for (int i = 0; i < 100; ++i)
        document.AddObject(i % 2, std::make_unique<CObjRect>(Rect{10, 10, 40, 40}));
    EXPECT_EQ(document.ObjectCount(), 100);

    QString message;
    EXPECT_FALSE(document.CanAddObjects(1, &message));
    EXPECT_EQ(message, QStringLiteral("Too many objects. Maximum number of objects is 100."));
    EXPECT_TRUE(host.shown.empty());
    // Without a place for the text, the user is told.
    EXPECT_FALSE(document.CanAddObjects(1, nullptr));
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0], message);
    EXPECT_TRUE(document.CanAddObjects(0, nullptr));

    std::unique_ptr<CObjComm> removed = document.RemoveObject(1, document.Frame(1).objects.front().get());
    ASSERT_TRUE(removed);
    EXPECT_TRUE(document.CanAddObjects(1, nullptr));
}

TEST(PhotoDocument, ObjectsMoveAndScaleWithTheirFrames)
{
    CPhotoDoc document;
    Lay(document, {800, 600}, {{100, 100, 300, 300}, {400, 100, 500, 200}});
    document.AddObject(0, std::make_unique<CObjRect>(Rect{110, 110, 150, 130}));
    document.AddObject(0, std::make_unique<CObjRect>(Rect{100, 100, 140, 140})); // on the frame's corner
    document.AddObject(1, std::make_unique<CObjLine>(Rect{420, 120, 480, 180}));
    document.SetModifiedFlag(false);

    Lay(document, {800, 600}, {{200, 100, 600, 300}, {400, 100, 500, 200}});
    EXPECT_EQ(document.Frame(0).objects[0]->m_rect, (Rect{220, 110, 300, 130}));
    // Pushed against the left and top edges, an object stays 5 and 4 inside.
    EXPECT_EQ(document.Frame(0).objects[1]->m_rect, (Rect{205, 104, 285, 144}));
    // An unchanged frame leaves its objects exactly in place.
    EXPECT_EQ(document.Frame(1).objects[0]->m_rect, (Rect{420, 120, 480, 180}));
    EXPECT_FALSE(document.IsModified());
}

TEST(PhotoDocument, TextsThatALayoutWouldBlowUpStopAtTheLargestSize)
{
    CPhotoDoc document;
    Lay(document, {4000, 4000}, {{0, 0, 100, 100}, {200, 200, 300, 300}});
    auto text = std::make_unique<CObjText>(Rect{10, 10, 20, 20});
    text->SetText(QStringLiteral("Big"));
    auto* kept = text.get();
    document.AddObject(0, std::move(text));
    Lay(document, {4000, 4000}, {{0, 0, 3000, 3000}, {3200, 3200, 3300, 3300}});
    EXPECT_EQ(kept->m_textAttributes.sizeX, 400);
    EXPECT_EQ(kept->m_textAttributes.sizeY, 400);
}

TEST(PhotoDocument, ASingleFrameLayoutTakesThePhotosSize)
{
    CPhotoDoc document;
    FakeView view;
    document.SetView(&view);
    Lay(document, {1000, 1000}, {{10, 10, 500, 500}});
    EXPECT_EQ(document.m_pageSize, QSize(800, 600));
    EXPECT_EQ(document.GetFrameRect(0), (Rect{0, 0, 800, 600}));

    document.SetPhoto(0, QStringLiteral("/photos/Photo1.jpg"), PatternPhoto({1024, 768}));
    Lay(document, {640, 480}, {{10, 10, 20, 20}});
    EXPECT_EQ(document.m_pageSize, QSize(1024, 768));
    EXPECT_EQ(document.GetFrameRect(0), (Rect{0, 0, 1024, 768}));
    EXPECT_EQ(document.GetFrameRect(-1), (Rect{0, 0, 1024, 768}));
    EXPECT_EQ(view.fittedTo, QSize(1024, 768));
}

TEST(PhotoDocument, FewerFramesAskBeforeDiscardingWhatTheyHold)
{
    CPhotoDoc document;
    FakeHost host;
    FakeView view;
    document.SetHost(&host);
    document.SetView(&view);
    const std::vector<Rect> three{{0, 0, 100, 100}, {100, 0, 200, 100}, {200, 0, 300, 100}};
    const std::vector<Rect> two{{0, 0, 150, 100}, {150, 0, 300, 100}};
    Lay(document, {300, 100}, three);
    document.AddObject(0, std::make_unique<CObjRect>(Rect{10, 10, 40, 40}));
    view.highlighted = 2;

    // Only frame 0 holds anything: no question.
    Lay(document, {300, 100}, two);
    EXPECT_TRUE(host.asked.empty());
    EXPECT_EQ(view.highlighted, 0);

    Lay(document, {300, 100}, three);
    document.SetPhoto(2, QStringLiteral("/photos/p.jpg"), PatternPhoto({20, 20}));
    host.answerOk = false;
    const std::vector<VECSHAPE> shapes(2, DefaultFrameStyle());
    EXPECT_FALSE(document.Relayout({300, 100}, two, shapes, 2));
    ASSERT_EQ(host.asked.size(), 1u);
    EXPECT_TRUE(host.asked[0].startsWith(QStringLiteral("You have selected a new layout with less frames")));
    EXPECT_EQ(document.FrameCount(), 3);
    EXPECT_TRUE(document.Frame(2).photo);

    host.answerOk = true;
    EXPECT_TRUE(document.Relayout({300, 100}, two, shapes, 2));
    EXPECT_EQ(document.FrameCount(), 2);
    EXPECT_EQ(document.ObjectCount(), 1);
    EXPECT_FALSE(document.Relayout({300, 100}, {}, {}, 0));
    EXPECT_EQ(document.FrameCount(), 2);
}

TEST(PhotoDocument, KnowsWhenALayoutDiffers)
{
    CPhotoDoc document;
    Lay(document, {800, 600}, {{0, 0, 400, 600}, {400, 0, 800, 600}});
    LAYOUTDEF layout = document.CurrentLayout();
    EXPECT_FALSE(document.IsLayoutChanged(layout));
    LAYOUTDEF moved = layout;
    moved.frameRects[1].left = 401;
    EXPECT_TRUE(document.IsLayoutChanged(moved));
    LAYOUTDEF styled = layout;
    styled.frameShapes[0].attributes.lineWidth = 3;
    EXPECT_TRUE(document.IsLayoutChanged(styled));
    LAYOUTDEF gradient = layout;
    gradient.backgroundType = kBackgroundGradient;
    EXPECT_TRUE(document.IsLayoutChanged(gradient));
    LAYOUTDEF other = layout;
    other.backgroundType = 2;
    document.m_backgroundType = 2;
    other.backgroundColour = 0x123456;
    EXPECT_FALSE(document.IsLayoutChanged(other));
}

TEST(PhotoDocument, StackingOrderChangesRecordAnUndoStep)
{
    CPhotoDoc document;
    FakeHost host;
    document.SetHost(&host);
    Lay(document, {800, 600}, {{0, 0, 800, 600}});
    std::vector<CObjComm*> objects;
    for (int i = 0; i < 3; ++i) {
        auto object = std::make_unique<CObjRect>(Rect{10 * i, 0, 10 * i + 50, 50});
        objects.push_back(object.get());
        document.AddObject(0, std::move(object));
    }
    const auto order = [&] {
        std::vector<CObjComm*> now;
        for (const auto& o : document.Frame(0).objects)
            now.push_back(o.get());
        return now;
    };

    // Already at the front, or already at the back: nothing happens and nothing is recorded.
    EXPECT_TRUE(document.MoveToEnd(0, objects[2], -1));
    EXPECT_FALSE(document.MoveOneStep(0, objects[0], -1));
    EXPECT_EQ(host.stackingSteps, 0);

    EXPECT_TRUE(document.MoveToEnd(0, objects[2], +1));
    EXPECT_EQ(order(), (std::vector<CObjComm*>{objects[2], objects[0], objects[1]}));
    EXPECT_TRUE(document.MoveOneStep(0, objects[2], +1));
    EXPECT_EQ(order(), (std::vector<CObjComm*>{objects[0], objects[2], objects[1]}));
    EXPECT_EQ(host.stackingSteps, 2);

    // The topmost object under the point answers.
    EXPECT_EQ(document.HitTestObject(0, {25, 25}), objects[1]);
    EXPECT_EQ(document.HitTestObject(0, {5, 5}), objects[0]);
    EXPECT_EQ(document.HitTestObject(0, {500, 500}), nullptr);
}

TEST(PhotoDocument, TitlesFollowTheFrames)
{
    CPhotoDoc document;
    FakeHost host;
    document.SetHost(&host);
    Lay(document, {800, 600}, {{0, 0, 400, 600}, {400, 0, 800, 600}});
    EXPECT_EQ(document.DefaultTitle(), QStringLiteral("Multiple"));
    Lay(document, {800, 600}, {{0, 0, 800, 600}});
    EXPECT_EQ(document.DefaultTitle(), QStringLiteral("Untitled"));
    document.SetPhotoPath(0, QStringLiteral("/a/b/Photo1.jpg"));
    EXPECT_EQ(document.DefaultTitle(), QStringLiteral("Photo1"));
    document.SetPathName(QStringLiteral("/a/page.qrt"));
    EXPECT_EQ(document.DefaultTitle(), QString());
    document.SetPathName({});
    host.templateName.reset();
    EXPECT_EQ(document.DefaultTitle(), QString());
}

TEST(PhotoDocument, SetPhotoKeepsTheOldPhotoWhenTheNewOneCannotBeRead)
{
    CPhotoDoc document;
    Lay(document, {800, 600}, {{0, 0, 800, 600}});
    const QString photo = support::SavePicture(QStringLiteral("photo.png"), support::PhotoLikePicture({64, 48}));
    ASSERT_TRUE(document.SetPhoto(0, photo));
    EXPECT_EQ(document.Frame(0).photo->GetSize(), QSize(64, 48));
    EXPECT_TRUE(document.IsModified());

    const QString broken = support::WriteFile(QStringLiteral("broken.png"), "not a picture");
    EXPECT_FALSE(document.SetPhoto(0, broken));
    EXPECT_EQ(document.Frame(0).photoPath, photo);
    EXPECT_EQ(document.Frame(0).photo->GetSize(), QSize(64, 48));
    EXPECT_TRUE(document.SetPhoto(0, QString()));
    EXPECT_EQ(document.Frame(0).photoPath, photo);
}

TEST(PhotoDocument, StartsAsOneFrameOnBlackAndLeavesAPageAloneUnlessAsked)
{
    CPhotoDoc document;
    ASSERT_TRUE(document.OnNewDocument(NewPage::Fresh));
    EXPECT_EQ(document.m_pageSize, QSize(800, 600));
    ASSERT_EQ(document.FrameCount(), 1);
    EXPECT_EQ(document.GetFrameRect(0), (Rect{0, 0, 800, 600}));
    EXPECT_EQ(document.GetFrameShape(0), DefaultFrameStyle());
    EXPECT_EQ(document.m_backgroundColour, 0u);

    document.AddObject(0, std::make_unique<CObjRect>(Rect{10, 10, 40, 40}));
    EXPECT_TRUE(document.OnNewDocument());
    EXPECT_EQ(document.ObjectCount(), 1);
}
