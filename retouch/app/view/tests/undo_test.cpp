#include <retouchview/photo_view.h>
#include <retouchview/undo_commands.h>

#include <support/home.h>
#include <support/pictures.h>

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace basisel;
using namespace sketchel;
using namespace retouch;

namespace {

class QuietHost : public DocumentHost
{
public:
    bool AskOkCancel(const QString&) override { return true; }
    Choice AskYesNoCancel(const QString&) override { return Choice::No; }
    void ShowMessage(const QString&) override {}
    bool ChooseLayout(LAYOUTDEF&, const QString&) override { return false; }
    bool SaveAs() override { return false; }
    std::function<void(int, const CObjComm*, const std::vector<const CObjComm*>&)> record;

    void RecordStackingOrder(int frame, const CObjComm* object, const std::vector<const CObjComm*>& order) override
    {
        if (record)
            record(frame, object, order);
    }
    void SwitchToEditMode() override {}
    void SwitchToLayoutMode() override {}
    std::optional<QString> TemplateDocumentName() const override { return QString(); }
    bool HasActiveDocument() const override { return true; }
    void ResetTool() override {}
    void ShowBusy(bool) override {}
};

/// Keeps the one step as the main window does.
class Keeper : public UndoKeeper
{
public:
    std::unique_ptr<CUndoCmd> step;
    int dropped = 0;

    void KeepUndoStep(std::unique_ptr<CUndoCmd> next) override { step = std::move(next); }
    void DropUndoStep() override
    {
        step.reset();
        ++dropped;
    }
    /// Undo or Redo: the kept step gives way to its inverse.
    bool Execute()
    {
        step = step ? step->Execute() : nullptr;
        return step != nullptr;
    }
    QString File() const { return step ? static_cast<CUndoPhotoCmd*>(step.get())->SnapshotFile() : QString(); }
};

struct Window
{
    CPhotoDoc document;
    QuietHost host;
    Keeper keeper;
    CPhotoView view{&document};

    Window()
    {
        document.SetHost(&host);
        document.OnNewDocument(NewPage::Fresh);
        view.SetUndoKeeper(&keeper);
        view.resize(640, 480);
        view.show();
    }

    /// The whole page as it would be exported, with its size.
    QByteArray Page() const
    {
        CDib24 image;
        EXPECT_TRUE(document.RenderPage(&image));
        return QByteArray::number(image.GetWidth()) + 'x' + QByteArray::number(image.GetHeight()) +
               QByteArray(reinterpret_cast<const char*>(image.GetDibBits()), image.GetBitsLen());
    }
};

QString Photo(const QString& name, QSize size)
{
    return support::SavePicture(name, support::QuarterPicture(size));
}

} // namespace

TEST(Undo, ATurnIsUndoneAndRedoneToTheSamePage)
{
    Window window;
    ASSERT_TRUE(window.view.PlacePhotos({Photo(QStringLiteral("wide.png"), {60, 40})}, true, {}));
    window.document.SetTitle(QStringLiteral("wide.png"));
    // An object on the page scales with it; undone, it is where it was, not scaled there and back.
    const Rect odd{7, 5, 33, 27};
    window.document.AddObject(0, std::make_unique<CObjRect>(odd));
    const QByteArray before = window.Page();
    ASSERT_TRUE(window.view.RotatePhoto(90));
    ASSERT_TRUE(window.keeper.step);
    EXPECT_TRUE(window.keeper.step->IsUndo());
    const QString first = window.keeper.File();
    ASSERT_FALSE(first.isEmpty());
    struct stat facts
    {
    };
    ASSERT_EQ(stat(QFile::encodeName(first).constData(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 0777, 0600u);
    const QByteArray turned = window.Page();
    EXPECT_NE(turned, before);
    EXPECT_TRUE(turned.startsWith("40x60"));

    window.document.SetModifiedFlag(false);
    window.document.SetTitle(QStringLiteral("changed"));
    ASSERT_TRUE(window.keeper.Execute());
    EXPECT_EQ(window.Page(), before);
    EXPECT_EQ(window.document.Frame(0).objects.at(0)->m_rect, odd);
    EXPECT_FALSE(window.keeper.step->IsUndo());
    EXPECT_TRUE(window.document.IsModified());
    EXPECT_EQ(window.document.GetTitle(), QStringLiteral("wide.png"));
    // The executed step took its snapshot with it.
    EXPECT_FALSE(QFile::exists(first));

    ASSERT_TRUE(window.keeper.Execute());
    EXPECT_EQ(window.Page(), turned);
    EXPECT_TRUE(window.keeper.step->IsUndo());
    ASSERT_TRUE(window.keeper.Execute());
    EXPECT_EQ(window.Page(), before);

    // Placing photos cannot be undone, and takes the kept step with it.
    const QString last = window.keeper.File();
    ASSERT_TRUE(window.view.PlacePhotos({Photo(QStringLiteral("other.png"), {30, 30})}, false, {}));
    EXPECT_FALSE(window.keeper.step);
    EXPECT_FALSE(QFile::exists(last));
}

TEST(Undo, APhotoDroppedOnAFrameIsTakenBackInLayoutMode)
{
    Window window;
    LAYOUTDEF two;
    two.width = 400;
    two.height = 200;
    two.frameCount = 2;
    two.frameRects = {{10, 10, 190, 190}, {210, 10, 390, 190}};
    two.frameShapes.assign(2, DefaultFrameStyle());
    ASSERT_TRUE(window.document.Relayout({400, 200}, two.frameRects, two.frameShapes, 2));
    window.view.FitWindow();
    const QString first = Photo(QStringLiteral("first.png"), {50, 50});
    ASSERT_TRUE(window.view.DropPhoto(window.view.Mapping().PageToClient({300, 100}), first));
    const QByteArray withFirst = window.Page();
    ASSERT_TRUE(window.view.DropPhoto(window.view.Mapping().PageToClient({300, 100}),
                                      Photo(QStringLiteral("second.png"), {80, 20})));
    ASSERT_TRUE(window.keeper.Execute());
    EXPECT_EQ(window.document.Frame(1).photoPath, first);
    EXPECT_EQ(window.Page(), withFirst);
    // A drop beside every frame records nothing.
    window.view.DropPhoto(window.view.Mapping().PageToClient({200, 100}), first);
    EXPECT_FALSE(window.keeper.step->IsUndo());
}

TEST(Undo, WithoutRoomForItsSnapshotATurnCanStillBeUndone)
{
    Window window;
    ASSERT_TRUE(window.view.PlacePhotos({Photo(QStringLiteral("big.png"), {300, 200})}, true, {}));
    const QByteArray before = window.Page();
    {
        support::FullDisk full(4096);
        ASSERT_TRUE(window.view.RotatePhoto(-90));
        ASSERT_TRUE(window.keeper.step);
        EXPECT_TRUE(window.keeper.File().isEmpty());
        ASSERT_TRUE(window.keeper.Execute());
    }
    EXPECT_EQ(window.Page(), before);
}

TEST(Undo, ADamagedSnapshotChangesNothing)
{
    const auto damages = {
        +[](QByteArray& bytes) { bytes.chop(1); },     // short
        +[](QByteArray& bytes) { bytes.append('x'); }, // too long
        +[](QByteArray& bytes) { bytes.truncate(5); }, // no size
        +[](QByteArray& bytes) { bytes.replace(bytes.indexOf(QByteArray("\x3c\0\0\0\x28\0\0\0", 8)), 1, "\xff"); },
        +[](QByteArray& bytes) { bytes[bytes.indexOf(QByteArray("\x3c\0\0\0\x28\0\0\0", 8)) + 4] = 0x29; },
        +[](QByteArray& bytes) { bytes.clear(); },
    };
    for (const auto damage : damages) {
        Window window;
        ASSERT_TRUE(window.view.PlacePhotos({Photo(QStringLiteral("wide.png"), {60, 40})}, true, {}));
        ASSERT_TRUE(window.view.RotatePhoto(90));
        const QByteArray turned = window.Page();
        QFile file(window.keeper.File());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        damage(bytes);
        file.resize(0);
        file.seek(0);
        file.write(bytes);
        file.close();
        window.document.SetModifiedFlag(false);
        EXPECT_FALSE(window.keeper.Execute());
        EXPECT_EQ(window.Page(), turned);
        EXPECT_FALSE(window.document.IsModified());
    }
}

TEST(Undo, TheStackingOrderComesBackAsItWas)
{
    Window window;
    window.host.record = [&](int frame, const CObjComm* object, const std::vector<const CObjComm*>& order) {
        window.keeper.KeepUndoStep(
            std::make_unique<CUndoOrderCmd>(&window.document, &window.view, frame, object, order));
    };
    ASSERT_TRUE(window.view.PlacePhotos({Photo(QStringLiteral("wide.png"), {60, 40})}, true, {}));
    window.view.SwitchToEditMode();
    std::vector<const CObjComm*> made;
    for (int i = 0; i < 3; ++i) {
        auto object = std::make_unique<CObjRect>(Rect{5 * i, 5 * i, 5 * i + 20, 5 * i + 20});
        made.push_back(object.get());
        window.document.AddObject(0, std::move(object));
    }
    const auto order = [&] {
        std::vector<const CObjComm*> now;
        for (const auto& object : window.document.Frame(0).objects)
            now.push_back(object.get());
        return now;
    };
    const auto raised = std::vector{made[1], made[2], made[0]};
    ASSERT_TRUE(window.document.MoveToEnd(0, made[0], -1));
    ASSERT_EQ(order(), raised);
    ASSERT_TRUE(window.keeper.Execute());
    EXPECT_EQ(order(), made);
    EXPECT_EQ(window.view.Selection(), (std::vector<CObjComm*>{const_cast<CObjComm*>(made[0])}));
    EXPECT_FALSE(window.keeper.step->IsUndo());
    ASSERT_TRUE(window.keeper.Execute());
    EXPECT_EQ(order(), raised);

    // A step whose frame is no longer being edited, or whose objects changed, is dropped and changes nothing.
    ASSERT_TRUE(window.document.MoveOneStep(0, made[1], 1));
    window.view.SwitchToLayoutMode();
    EXPECT_FALSE(window.keeper.Execute());
    window.view.SwitchToEditMode();
    ASSERT_TRUE(window.document.MoveOneStep(0, made[1], -1));
    window.document.RemoveObject(0, made[2]);
    EXPECT_FALSE(window.keeper.Execute());
    EXPECT_EQ(order(), (std::vector{made[1], made[0]}));
}

TEST(Undo, ChangedObjectsComeBackExactlyAndADamagedSnapshotChangesNothing)
{
    Window window;
    ASSERT_TRUE(window.view.PlacePhotos({Photo(QStringLiteral("wide.png"), {200, 150})}, true, {}));
    window.view.SwitchToEditMode();
    auto line = std::make_unique<CObjLine>(Rect{150, 20, 30, 20}); // leftward and flat
    auto box = std::make_unique<CObjCircle>(Rect{40, 40, 90, 80});
    SHPATR red;
    red.lineColour = RGB(255, 0, 0);
    red.fillOpacity = 50;
    box->SetShpAtr(&red);
    std::vector<CObjComm*> objects{line.get(), box.get()};
    window.document.AddObject(0, std::move(line));
    window.document.AddObject(0, std::move(box));
    const QByteArray before = window.Page();
    const auto change = [&] {
        objects[0]->Move(7, -3, false);
        SHPATR blue = red;
        blue.fillColour = RGB(0, 0, 255);
        blue.lineWidth = 9;
        static_cast<CObjShape*>(objects[1])->SetShpAtr(&blue);
        objects[1]->SetRect({10, 10, 120, 140});
    };
    window.keeper.KeepUndoStep(std::make_unique<CUndoModifyCmd>(&window.document, &window.view, 0, objects));
    const QString first = static_cast<CUndoModifyCmd*>(window.keeper.step.get())->SnapshotFile();
    ASSERT_FALSE(first.isEmpty());
    struct stat facts
    {
    };
    ASSERT_EQ(stat(QFile::encodeName(first).constData(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 0777, 0600u);
    change();
    const QByteArray changed = window.Page();
    ASSERT_NE(changed, before);

    ASSERT_TRUE(window.keeper.Execute());
    EXPECT_EQ(window.Page(), before);
    EXPECT_EQ(window.view.Selection(), objects);
    EXPECT_FALSE(window.keeper.step->IsUndo());
    EXPECT_FALSE(QFile::exists(first));
    ASSERT_TRUE(window.keeper.Execute());
    EXPECT_EQ(window.Page(), changed);
    EXPECT_TRUE(window.keeper.step->IsUndo());

    // Damaged: nothing changes, and the step is dropped.
    const QString file = static_cast<CUndoModifyCmd*>(window.keeper.step.get())->SnapshotFile();
    QFile snapshot(file);
    ASSERT_TRUE(snapshot.open(QIODevice::ReadWrite));
    QByteArray bytes = snapshot.readAll();
    bytes.chop(1);
    snapshot.resize(0);
    snapshot.write(bytes);
    snapshot.close();
    window.document.SetModifiedFlag(false);
    EXPECT_FALSE(window.keeper.Execute());
    EXPECT_EQ(window.Page(), changed);
    EXPECT_FALSE(window.document.IsModified());

    // Without room for a file the snapshot stays in memory; a step for objects of no frame records nothing.
    {
        support::FullDisk full(8);
        window.keeper.KeepUndoStep(std::make_unique<CUndoModifyCmd>(&window.document, &window.view, 0, objects));
        EXPECT_TRUE(static_cast<CUndoModifyCmd*>(window.keeper.step.get())->SnapshotFile().isEmpty());
        objects[0]->Move(-50, 0, false);
        ASSERT_TRUE(window.keeper.Execute());
    }
    EXPECT_EQ(window.Page(), changed);
    CObjRect stray(Rect{0, 0, 20, 20});
    EXPECT_FALSE(CUndoModifyCmd(&window.document, &window.view, 0, &stray).IsRecorded());
    window.view.SwitchToLayoutMode();
    EXPECT_FALSE(CUndoModifyCmd(&window.document, &window.view, 0, objects).IsRecorded());
}
