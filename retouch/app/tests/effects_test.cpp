#include "effect_commands.h"
#include "main_frame.h"

#include <retouchui/adjustment_dialogs.h>
#include <retouchui/crop_dialog.h>
#include <retouchui/dib_view.h>
#include <retouchui/editing_panels.h>
#include <retouchui/effect_pane.h>
#include <retouchui/flat_controls.h>
#include <retouchui/hover_bitmap_button.h>
#include <retouchui/icon_list.h>
#include <retouchui/save_flags.h>

#include <retouchview/tools.h>

#include <retouchdoc/drawn_objects.h>
#include <retouchdoc/settings.h>

#include <effectel/effects.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <cstring>

using namespace basisel;
using namespace effectel;
using namespace sketchel;
using namespace retouch;
namespace desktop = support::desktop;

namespace {

using Command = CEffectCommands::Command;

void MoveTo(QPoint screen)
{
    desktop::Xdotool({"mousemove", QString::number(screen.x()), QString::number(screen.y())});
    QApplication::processEvents();
}

void Click(QPoint screen)
{
    MoveTo(screen + QPoint(3, 3));
    desktop::Click(screen);
    QApplication::processEvents();
}

void Click(const QWidget& widget)
{
    Click(widget.mapToGlobal(widget.rect().center()));
}

void Keys(const QString& keys)
{
    desktop::PressKeys(keys);
    QApplication::processEvents();
}

void TypeInto(QLineEdit* edit, const QString& text)
{
    Click(*edit);
    Keys("ctrl+a");
    desktop::TypeText(text);
    QApplication::processEvents();
}

/// Picks a command of the Effect menu with the mouse.
void ChooseEffect(CMainFrame& frame, Command command)
{
    QMenuBar* bar = frame.menuBar();
    QMenu* menu = nullptr;
    for (QAction* action : bar->actions())
        if (action->menu() && action->text() == QLatin1String("Effe&ct")) {
            menu = action->menu();
            Click(bar->mapToGlobal(bar->actionGeometry(action).center()));
        }
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(support::WaitFor([&] { return menu->isVisible(); }));
    for (QAction* action : menu->actions())
        if (action->data().toInt() == int(command)) {
            ASSERT_TRUE(action->isEnabled());
            Click(menu->mapToGlobal(menu->actionGeometry(action).center()));
            return;
        }
    FAIL() << "no command " << int(command);
}

/// Runs a menu command whose dialog `step` drives and closes.
void ChooseWithDialog(CMainFrame& frame, Command command, std::function<void(QWidget&)> step)
{
    support::DialogScript script;
    // The dialog centres itself: the mouse finds its controls once the window manager has put it there.
    script.then(
        [step = std::move(step)](QWidget& dialog) {
            ASSERT_TRUE(support::WaitFor([&] {
                return dialog.isActiveWindow() &&
                       desktop::WindowRect(dialog.winId()).topLeft() == dialog.geometry().topLeft();
            }));
            step(dialog);
        },
        QStringLiteral("the dialog of command %1").arg(int(command)));
    ChooseEffect(frame, command);
    ASSERT_TRUE(support::WaitFor([&] { return script.isDone() && !QApplication::activeModalWidget(); }));
}

bool SameBytes(const CDib24& a, const CDib24& b)
{
    return a.GetSize() == b.GetSize() && std::memcmp(a.GetDibBits(), b.GetDibBits(), size_t(a.GetBitsLen())) == 0;
}

/// The same colours, whatever the formats say of alpha.
bool SamePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & RGB_MASK) != (b.pixel(x, y) & RGB_MASK))
                return false;
    return true;
}

CDib24 Copy(const CDib24& dib)
{
    CDib24 copy;
    copy.Clone(&dib);
    return copy;
}

CDib24 FromImage(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    CDib24 dib;
    dib.Create(rgb.size());
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            dib.SetPixel(x, y, uint8_t(qRed(c)), uint8_t(qGreen(c)), uint8_t(qBlue(c)));
        }
    return dib;
}

/// The page as a PNG export writes it, read back.
CDib24 Export(CMainFrame& frame, const QString& name)
{
    const QString path = support::TestPath(name + QStringLiteral(".png"));
    EXPECT_TRUE(frame.DoSave(path, {.exportConfirmed = true}));
    return FromImage(QImage(path));
}

/// A program with a lossless photo on a one-frame page, in edit mode through its tool button.
void StartEditing(CMainFrame& frame, QSize size, int seed = 0)
{
    LoadSettings();
    const QString photo =
        support::SavePicture(QStringLiteral("photo-%1.png").arg(seed), support::PhotoLikePicture(size, seed));
    ASSERT_TRUE(frame.ProcessCommandLine({photo}, true));
    ASSERT_TRUE(support::WaitFor([&] { return frame.isActiveWindow(); }));
    Click(*frame.GeneralBar().Button(ToolCommand::EditMode));
    ASSERT_EQ(frame.View().CurrentFrame(), 0);
}

const CDib24& PhotoOf(CMainFrame& frame)
{
    return *frame.Document().Frame(frame.View().CurrentFrame()).photo;
}

} // namespace

TEST(Effects, SepiaUndoneRedoneAndCroppedExportsTheTypedSize)
{
    CMainFrame frame;
    StartEditing(frame, {640, 480});
    const CDib24 original = Copy(PhotoOf(frame));
    ChooseEffect(frame, Command::kSepia);
    CDib24 sepia = Copy(original);
    CEftSepia().Apply(&sepia);
    EXPECT_TRUE(SameBytes(PhotoOf(frame), sepia));
    Keys("ctrl+z");
    EXPECT_TRUE(SameBytes(PhotoOf(frame), original));
    Keys("ctrl+y");
    EXPECT_TRUE(SameBytes(PhotoOf(frame), sepia));

    Rect kept;
    ChooseWithDialog(frame, Command::kCropImage, [&](QWidget& dialog) {
        auto* crop = qobject_cast<CDlgCropImage*>(&dialog);
        ASSERT_NE(crop, nullptr);
        TypeInto(crop->WidthEdit(), QStringLiteral("300"));
        TypeInto(crop->HeightEdit(), QStringLiteral("200"));
        support::KeepScreenshot(desktop::GrabScreen(), QStringLiteral("retouch-crop-typed"));
        Click(*support::FindButton(*crop, QStringLiteral("OK")));
        crop->GetCropRect(&kept);
    });
    EXPECT_EQ(kept.size(), QSize(300, 200));
    EXPECT_EQ(frame.Document().m_pageSize, QSize(300, 200));
    const CDib24 exported = Export(frame, QStringLiteral("sepia-cropped"));
    CDib24 expected;
    expected.Clone(&sepia, &kept);
    EXPECT_TRUE(SameBytes(exported, expected));
}

TEST(Effects, EachEffectFromItsMenuAndItsPanelIsOneUndoStep)
{
    CMainFrame frame;
    StartEditing(frame, {400, 300}, 3);
    const CDib24 original = Copy(PhotoOf(frame));
    const auto undone = [&](const char* what) {
        EXPECT_FALSE(SameBytes(PhotoOf(frame), original)) << what;
        const CDib24 changed = Copy(PhotoOf(frame));
        Keys("ctrl+z");
        EXPECT_TRUE(SameBytes(PhotoOf(frame), original)) << what;
        Keys("ctrl+y");
        EXPECT_TRUE(SameBytes(PhotoOf(frame), changed)) << what;
        Keys("ctrl+z");
        EXPECT_TRUE(SameBytes(PhotoOf(frame), original)) << what;
    };

    // The dialogs, each with a value moved; and Cancel after Preview leaves the photo and the undo step alone.
    ChooseWithDialog(frame, Command::kBrightContr, [&](QWidget& dialog) {
        auto& bright = static_cast<CDlgBrightContr&>(dialog);
        TypeInto(bright.Edit(0), QStringLiteral("35"));
        bright.FinishPreview();
        Click(*bright.PreviewButton());
        EXPECT_FALSE(SameBytes(PhotoOf(frame), original));
        support::KeepScreenshot(desktop::GrabScreen(), QStringLiteral("retouch-brightness-preview"));
        Click(*support::FindButton(bright, QStringLiteral("Cancel")));
    });
    EXPECT_TRUE(SameBytes(PhotoOf(frame), original));
    EXPECT_EQ(frame.UndoCommand(), nullptr);
    ChooseWithDialog(frame, Command::kBrightContr, [&](QWidget& dialog) {
        auto& bright = static_cast<CDlgBrightContr&>(dialog);
        TypeInto(bright.Edit(0), QStringLiteral("35"));
        Click(*bright.PreviewButton());
        Click(*support::FindButton(bright, QStringLiteral("OK")));
    });
    CDib24 expected = Copy(original);
    CEftBrightContr().Apply(&expected, 35, 0, 100, 0);
    EXPECT_TRUE(SameBytes(PhotoOf(frame), expected));
    undone("brightness dialog");
    ChooseWithDialog(frame, Command::kHueSat, [&](QWidget& dialog) {
        auto& hue = static_cast<CDlgHueSat&>(dialog);
        TypeInto(hue.Edit(0), QStringLiteral("60"));
        Click(*support::FindButton(hue, QStringLiteral("OK")));
    });
    undone("hue dialog");
    ChooseWithDialog(frame, Command::kSharpness, [&](QWidget& dialog) {
        auto& sharpness = static_cast<CDlgSharpness&>(dialog);
        sharpness.Slider()->setFocus();
        Keys("End");
        sharpness.FinishPreview();
        Click(*support::FindButton(sharpness, QStringLiteral("OK")));
    });
    expected = Copy(original);
    CEftSharpness().Apply(&expected, 5);
    EXPECT_TRUE(SameBytes(PhotoOf(frame), expected));
    undone("sharpness dialog");
    for (const auto& [command, what] :
         {std::pair{Command::kSepia, "sepia"}, std::pair{Command::kNegative, "negative"},
          std::pair{Command::kGreyScale, "grey scale"}, std::pair{Command::kAutoEnhance, "automatic enhancement"}}) {
        ChooseEffect(frame, command);
        undone(what);
    }

    // The panels of the Effect page: edit mode opens on it.
    CDlgPaneEffect& pane = frame.Effects().Pane();
    ASSERT_TRUE(support::WaitFor([&] { return pane.isVisible(); }));
    for (int effect : {0, 1, 2, 3, 4, 5, 7}) {
        const int column = effect % 4;
        const int row = effect / 4;
        Click(pane.Icons()->viewport()->mapToGlobal(QPoint(4 + 47 * column + 21, 4 + 47 * row + 21)));
        ASSERT_EQ(pane.CurrentEffect(), effect);
        if (CFlatSlider* slider = effect == 0   ? static_cast<CDlgEftBrightContr*>(pane.CurrentPanel())->Slider(1)
                                  : effect == 1 ? static_cast<CDlgEftHueSat*>(pane.CurrentPanel())->Slider(0)
                                  : effect == 2 ? static_cast<CDlgEftSharpness*>(pane.CurrentPanel())->Slider()
                                                : nullptr) {
            slider->setFocus();
            Keys("End");
        }
        pane.FinishPreview();
        support::KeepScreenshot(frame, QStringLiteral("retouch-effect-page-%1").arg(effect));
        Click(*pane.CurrentPanel()->ApplyButton());
        undone(qPrintable(CDlgPaneEffect::EffectName(effect)));
    }
}

TEST(Effects, TheBeforePictureIsThePhotoBeingEditedAfterACropItsStepsAndAnotherFrame)
{
    LoadSettings();
    CMainFrame frame;
    frame.NewStartupDocument();
    const std::vector<VECSHAPE> shapes(2, DefaultFrameStyle());
    ASSERT_TRUE(frame.Document().Relayout({800, 400}, {{10, 10, 390, 390}, {410, 10, 790, 390}}, shapes, 2));
    for (int i = 0; i < 2; ++i) {
        const QString photo =
            support::SavePicture(QStringLiteral("frame-%1.png").arg(i),
                                 support::PhotoLikePicture(i == 0 ? QSize(400, 300) : QSize(200, 300), i));
        ASSERT_TRUE(frame.View().PlacePhotoInFrame(i, photo));
    }
    ASSERT_TRUE(support::WaitFor([&] { return frame.isActiveWindow(); }));
    Click(*frame.GeneralBar().Button(ToolCommand::EditMode));
    ASSERT_EQ(frame.View().CurrentFrame(), 0);
    CDlgPaneEffect& pane = frame.Effects().Pane();
    // What the panel holds and what the screen shows of it.
    const auto expectBefore = [&](const char* what) {
        ASSERT_TRUE(support::WaitFor([&] { return pane.isVisible() && pane.CurrentPanel(); })) << what;
        CDib24 photo = Copy(PhotoOf(frame));
        CDib24 expected;
        ASSERT_TRUE(photo.ResizeProp(pane.CurrentPanel()->GetPreviewSize(), 0, &expected)) << what;
        EXPECT_TRUE(SameBytes(pane.BeforePicture(), expected)) << what;
        CWndDibImg& shown = *pane.CurrentPanel()->BeforeView();
        const QImage drawn = shown.grab().toImage();
        const QRect place(shown.mapToGlobal(QPoint()), shown.size());
        EXPECT_TRUE(support::WaitFor([&] { return SamePixels(desktop::GrabScreen().copy(place), drawn); },
                                     std::chrono::seconds(5)))
            << what;
    };
    expectBefore("edit mode");
    ChooseWithDialog(frame, Command::kCropImage, [&](QWidget& dialog) {
        auto& crop = static_cast<CDlgCropImage&>(dialog);
        TypeInto(crop.WidthEdit(), QStringLiteral("100"));
        TypeInto(crop.HeightEdit(), QStringLiteral("250"));
        Click(*support::FindButton(crop, QStringLiteral("OK")));
    });
    ASSERT_EQ(PhotoOf(frame).GetSize(), QSize(100, 250));
    expectBefore("cropped");
    Keys("ctrl+z");
    ASSERT_EQ(PhotoOf(frame).GetSize(), QSize(400, 300));
    expectBefore("undone");
    Keys("ctrl+y");
    ASSERT_EQ(PhotoOf(frame).GetSize(), QSize(100, 250));
    expectBefore("redone");
    // The other frame opened for editing.
    Click(*frame.GeneralBar().Button(ToolCommand::LayoutMode));
    frame.View().SetHighlightedFrame(1);
    Click(*frame.GeneralBar().Button(ToolCommand::EditMode));
    ASSERT_EQ(frame.View().CurrentFrame(), 1);
    expectBefore("the second frame");
}

TEST(Effects, RedEyeRemovalInTheSecondFrameChangesOnlyTheCircledPixels)
{
    LoadSettings();
    CMainFrame frame;
    frame.NewStartupDocument();
    CPhotoDoc& document = frame.Document();
    const std::vector<VECSHAPE> shapes(2, DefaultFrameStyle());
    ASSERT_TRUE(document.Relayout({800, 400}, {{10, 10, 390, 390}, {410, 10, 790, 390}}, shapes, 2));
    // A reddish photo, larger than its frame so that it is shown reduced.
    QImage red(1200, 900, QImage::Format_RGB32);
    red.fill(QColor(200, 40, 50));
    const QString path = support::SavePicture(QStringLiteral("red.png"), red);
    ASSERT_TRUE(frame.View().PlacePhotoInFrame(1, path));
    frame.View().SetHighlightedFrame(1);
    Click(*frame.GeneralBar().Button(ToolCommand::EditMode));
    ASSERT_EQ(frame.View().CurrentFrame(), 1);
    const CDib24 original = Copy(PhotoOf(frame));

    ChooseEffect(frame, Command::kRedEye);
    CDlgPaneEffect& pane = frame.Effects().Pane();
    ASSERT_EQ(pane.CurrentEffect(), CDlgPaneEffect::kEffectRedEye);
    EXPECT_EQ(retouch::ActiveTool, kToolRedEye);
    EXPECT_TRUE(frame.Effects().IsRedEyeShown());
    auto* panel = static_cast<CDlgEftRedeye*>(pane.CurrentPanel());
    const Rect region = panel->Region();
    EXPECT_EQ(region.size(), QSize(40, 40));
    // The circle is dragged by its body with the real mouse, then applied.
    const PageMapping view = frame.View().Mapping();
    const QPoint body = view.PageToClientRect(region).toQRect().center();
    QWidget* viewport = frame.View().viewport();
    MoveTo(viewport->mapToGlobal(body));
    desktop::Xdotool({"mousedown", "1"});
    MoveTo(viewport->mapToGlobal(body + QPoint(20, 10)));
    MoveTo(viewport->mapToGlobal(body + QPoint(30, 15)));
    desktop::Xdotool({"mouseup", "1"});
    ASSERT_TRUE(support::WaitFor([&] { return panel->Region() != region; }));
    const QPoint moved = view.ClientToPage(body + QPoint(30, 15)) - view.ClientToPage(body);
    EXPECT_EQ(panel->Region(), region.translated(moved.x(), moved.y()));
    support::KeepScreenshot(frame, QStringLiteral("retouch-red-eye-circle"));
    Click(*panel->ApplyButton());

    Rect circled = panel->Region();
    panel->MapRectToPhoto(&circled);
    EXPECT_GT(circled.width(), 40);
    CDib24 expected = Copy(original);
    CEftRedeyeRem().Apply(&expected, circled);
    EXPECT_TRUE(SameBytes(PhotoOf(frame), expected));
    int changed = 0;
    for (int y = 0; y < original.GetHeight(); ++y)
        for (int x = 0; x < original.GetWidth(); ++x)
            if (original.GetPixel(x, y) != PhotoOf(frame).GetPixel(x, y)) {
                ++changed;
                ASSERT_TRUE(circled.contains({x, y})) << x << ", " << y;
            }
    EXPECT_GT(changed, circled.width() * circled.height() / 2);
    // Switching away gives the view its select tool back.
    pane.SelectEffect(CDlgPaneEffect::kEffectSepia);
    EXPECT_EQ(retouch::ActiveTool, kToolSelect);
    EXPECT_FALSE(frame.Effects().IsRedEyeShown());
    EXPECT_EQ(static_cast<CToolRedEye*>(CTool::FindTool(CTool::kToolRedEye))->Region(), Rect{});
}

TEST(Effects, ACropOfNothingIsRefusedAndADraggedThenTypedSizeIsKept)
{
    CMainFrame frame;
    StartEditing(frame, {800, 600}, 5);
    const CDib24 original = Copy(PhotoOf(frame));
    ChooseWithDialog(frame, Command::kCropImage, [&](QWidget& dialog) {
        auto& crop = static_cast<CDlgCropImage&>(dialog);
        support::DialogScript inner;
        inner.ignore([&](QWidget& open) { return &open == &dialog; });
        inner.answer();
        TypeInto(crop.WidthEdit(), QStringLiteral("0"));
        Keys("Tab");
        ASSERT_TRUE(support::WaitFor([&] { return inner.isDone(); }));
        EXPECT_EQ(inner.messages(), QStringList{"Invalid value. This value should be between 1 ~ 800."});
        TypeInto(crop.WidthEdit(), QStringLiteral("400"));
        // A handle dragged, then both sizes typed.
        CWndDibImg& preview = *crop.Preview();
        const QPoint handle = preview.mapToGlobal(QPoint(preview.m_selectionRect.left, preview.m_selectionRect.top));
        MoveTo(handle);
        desktop::Xdotool({"mousedown", "1"});
        MoveTo(handle - QPoint(20, 30));
        MoveTo(handle - QPoint(25, 35));
        desktop::Xdotool({"mouseup", "1"});
        ASSERT_TRUE(support::WaitFor([&] { return crop.WidthEdit()->text() != QLatin1String("400"); }));
        TypeInto(crop.WidthEdit(), QStringLiteral("799"));
        TypeInto(crop.HeightEdit(), QStringLiteral("123"));
        Click(*support::FindButton(crop, QStringLiteral("OK")));
    });
    EXPECT_EQ(frame.Document().m_pageSize, QSize(799, 123));
    EXPECT_EQ(PhotoOf(frame).GetSize(), QSize(799, 123));
    // The part kept is one of the photo's own.
    bool found = false;
    for (int y = 0; y <= 600 - 123 && !found; ++y)
        for (int x = 0; x <= 1 && !found; ++x) {
            CDib24 part;
            const Rect r{x, y, x + 799, y + 123};
            part.Clone(&original, &r);
            found = SameBytes(part, PhotoOf(frame));
        }
    EXPECT_TRUE(found);
    // The view refuses what would leave nothing or pass the photo's edge, and records no step for it.
    frame.DropUndoStep();
    EXPECT_FALSE(frame.View().CropPhoto({0, 0, 0, 0}));
    EXPECT_FALSE(frame.View().CropPhoto({10, 10, 900, 50}));
    EXPECT_EQ(frame.UndoCommand(), nullptr);
}

TEST(Effects, ACropOfAOneFramePageWithObjectsIsUndoneToTheSameExport)
{
    CMainFrame frame;
    StartEditing(frame, {600, 400}, 7);
    auto box = std::make_unique<CObjRect>(Rect{50, 60, 250, 200});
    SHPATR attributes;
    box->GetShpAtr(&attributes);
    attributes.fillColour = RGB(20, 200, 40);
    attributes.fillOpacity = 60;
    box->SetShpAtr(&attributes);
    frame.Document().AddObject(0, std::move(box));
    frame.Document().AddObject(0, std::make_unique<CObjCircle>(Rect{300, 100, 560, 380}));
    frame.View().UpdateAllViews();
    const CDib24 before = Export(frame, QStringLiteral("objects-before"));
    ChooseWithDialog(frame, Command::kCropImage, [&](QWidget& dialog) {
        auto& crop = static_cast<CDlgCropImage&>(dialog);
        TypeInto(crop.WidthEdit(), QStringLiteral("250"));
        TypeInto(crop.HeightEdit(), QStringLiteral("150"));
        Click(*support::FindButton(crop, QStringLiteral("OK")));
    });
    EXPECT_EQ(frame.Document().m_pageSize, QSize(250, 150));
    Keys("ctrl+z");
    EXPECT_EQ(frame.Document().m_pageSize, QSize(600, 400));
    EXPECT_EQ(frame.Document().Frame(0).objects.size(), 2u);
    EXPECT_EQ(frame.Document().Frame(0).objects[0]->m_rect, (Rect{50, 60, 250, 200}));
    EXPECT_TRUE(SameBytes(Export(frame, QStringLiteral("objects-after")), before));
}

TEST(Effects, RefusedValuesAndLayoutModeLeaveThePhotoAndTheKeptStep)
{
    CMainFrame frame;
    StartEditing(frame, {120, 90}, 9);
    CPhotoView& view = frame.View();
    ASSERT_TRUE(view.ApplyNegative());
    const CUndoCmd* kept = frame.UndoCommand();
    ASSERT_NE(kept, nullptr);
    const CDib24 before = Copy(PhotoOf(frame));
    struct Case
    {
        const char* what;
        std::function<bool()> apply;
    };
    for (const Case& c :
         {Case{"brightness 101", [&] { return view.ApplyBrightContr(101, 0, 100, 0); }},
          Case{"gamma 800", [&] { return view.ApplyBrightContr(0, 0, 800, 0); }},
          Case{"channel 4", [&] { return view.ApplyBrightContr(0, 0, 100, 4); }},
          Case{"hue 181", [&] { return view.ApplyHueSat(181, 0); }},
          Case{"sharpness 6", [&] { return view.ApplySharpness(6); }},
          Case{"sharpness -5", [&] { return view.ApplySharpness(-5); }}, Case{"crop of nothing", [&] {
                                                                                  return view.CropPhoto({5, 5, 5, 40});
                                                                              }}}) {
        EXPECT_FALSE(c.apply()) << c.what;
        EXPECT_EQ(frame.UndoCommand(), kept) << c.what;
        EXPECT_TRUE(SameBytes(PhotoOf(frame), before)) << c.what;
    }
    ASSERT_TRUE(view.ApplySharpness(-10));
    EXPECT_NE(frame.UndoCommand(), kept);

    // In layout mode nothing applies and the menu is disabled.
    Click(*frame.GeneralBar().Button(ToolCommand::LayoutMode));
    ASSERT_EQ(view.CurrentFrame(), -1);
    EXPECT_FALSE(view.ApplySepia());
    EXPECT_FALSE(view.ApplyRedeyeRem({10, 10, 20, 20}));
    EXPECT_FALSE(frame.Effects().CanRun());
    EXPECT_EQ(frame.UndoCommand(), nullptr);
}

TEST(Effects, ACropInAPageOfSeveralFramesKeepsTheFrame)
{
    LoadSettings();
    CMainFrame frame;
    frame.NewStartupDocument();
    CPhotoDoc& document = frame.Document();
    const std::vector<VECSHAPE> shapes(2, DefaultFrameStyle());
    ASSERT_TRUE(document.Relayout({800, 400}, {{10, 10, 390, 390}, {410, 10, 790, 390}}, shapes, 2));
    ASSERT_TRUE(frame.View().PlacePhotoInFrame(
        0, support::SavePicture(QStringLiteral("left.png"), support::PhotoLikePicture({500, 300}, 11))));
    Click(*frame.GeneralBar().Button(ToolCommand::EditMode));
    ASSERT_TRUE(frame.View().CropPhoto({100, 50, 400, 250}));
    EXPECT_EQ(PhotoOf(frame).GetSize(), QSize(300, 200));
    EXPECT_EQ(document.m_pageSize, QSize(800, 400));
    EXPECT_EQ(document.GetFrameRect(0), (Rect{10, 10, 390, 390}));
    Keys("ctrl+z");
    EXPECT_EQ(PhotoOf(frame).GetSize(), QSize(500, 300));
}
