#include "preview_runner.h"
#include "ui_support.h"

#include <retouchui/adjustment_dialogs.h>
#include <retouchui/crop_dialog.h>
#include <retouchui/dib_view.h>
#include <retouchui/effect_pane.h>
#include <retouchui/effect_target.h>
#include <retouchui/flat_controls.h>
#include <retouchui/icon_list.h>

#include <effectel/effects.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QToolTip>

#include <cstring>

using namespace basisel;
using namespace effectel;
using namespace retouch;
using uitest::CentreOf;

namespace {

CDib24 Photo(QSize size, int seed = 0)
{
    const QImage picture = support::PhotoLikePicture(size, seed);
    CDib24 dib;
    dib.Create(size);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            dib.SetPixel(x, y, uint8_t(qRed(c)), uint8_t(qGreen(c)), uint8_t(qBlue(c)));
        }
    return dib;
}

bool SameBytes(const CDib24& a, const CDib24& b)
{
    return a.GetSize() == b.GetSize() && a.GetBitsLen() == b.GetBitsLen() &&
           std::memcmp(a.GetDibBits(), b.GetDibBits(), size_t(a.GetBitsLen())) == 0;
}

/// `photo` reduced as the previews reduce it, with `effect` applied.
CDib24 Reduced(const CDib24& photo, QSize size, const std::function<bool(CDib24*)>& effect = {})
{
    CDib24 copy;
    copy.Clone(&photo);
    CDib24 reduced;
    copy.ResizeProp(size, 0, &reduced);
    if (effect)
        effect(&reduced);
    return reduced;
}

/// Shows a dialog and waits until the window manager has put it where the dialog placed itself.
void ShowDialog(QDialog& dialog)
{
    uitest::Show(dialog, dialog.windowTitle());
    ASSERT_TRUE(support::WaitFor(
        [&] { return support::desktop::WindowRect(dialog.winId()).topLeft() == dialog.geometry().topLeft(); }));
}

void TypeInto(QLineEdit* edit, const QString& text)
{
    uitest::Click(CentreOf(*edit));
    uitest::Keys("ctrl+a");
    support::desktop::TypeText(text);
    QApplication::processEvents();
}

/// A view that records what the panels ask of it and applies the effects to its own photo.
class FakeTarget : public EffectTarget
{
public:
    CDib24* CurrentPhoto() const override { return photo.IsEmpty() ? nullptr : const_cast<CDib24*>(&photo); }
    Rect CurrentPhotoRect() const override { return photoRect; }
    bool ApplyBrightContr(int b, int c, int g, int ch) override
    {
        calls << QStringLiteral("bright %1 %2 %3 %4").arg(b).arg(c).arg(g).arg(ch);
        return CEftBrightContr().Apply(&photo, b, c, g, ch);
    }
    bool ApplyHueSat(int h, int s) override
    {
        calls << QStringLiteral("huesat %1 %2").arg(h).arg(s);
        return CEftHueSat().Apply(&photo, h, s);
    }
    bool ApplySharpness(int level) override
    {
        calls << QStringLiteral("sharpness %1").arg(level);
        return CEftSharpness().Apply(&photo, level);
    }
    bool ApplySepia() override
    {
        calls << QStringLiteral("sepia");
        return CEftSepia().Apply(&photo);
    }
    bool ApplyNegative() override
    {
        calls << QStringLiteral("negative");
        return CEftNegative().Apply(&photo);
    }
    bool ApplyGreyScale() override
    {
        calls << QStringLiteral("grey");
        return CEftGreyScale().Apply(&photo);
    }
    bool ApplyAutoEnhance() override
    {
        calls << QStringLiteral("auto");
        return false;
    }
    bool ApplyRedeyeRem(const Rect& r) override
    {
        calls << QStringLiteral("redeye %1 %2 %3 %4").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
        return true;
    }
    void SetCurrentTool(int t) override { tool = t; }
    QPoint PageCentre() const override { return {500, 300}; }
    bool AttachRedEyeTool(const Rect& region, std::function<void(const Rect&)> r) override
    {
        attached = region;
        report = std::move(r);
        return true;
    }
    void DetachRedEyeTool() override
    {
        attached = {};
        report = nullptr;
    }
    void InvalidatePageRect(const Rect&, int) override {}

    CDib24 photo;
    Rect photoRect;
    QStringList calls;
    int tool = kToolSelect;
    Rect attached;
    std::function<void(const Rect&)> report;
};

} // namespace

TEST(PreviewRunner, OnlyTheNewestRequestIsDelivered)
{
    std::vector<int> delivered;
    CPreviewRunner runner([&](CDib24& result) { delivered.push_back(RedOf(result.GetPixel(0, 0))); });
    CDib24 source;
    ASSERT_TRUE(source.Create({4, 4}, uint8_t(0)));
    std::atomic<bool> release = false;
    // The first request holds the worker while two more come: the middle one is dropped unrun.
    runner.Request(source, [&](CDib24* dib) {
        while (!release)
            std::this_thread::yield();
        dib->SetPixel(0, 0, 1, 0, 0);
        return true;
    });
    std::atomic<int> runs = 0;
    for (uint8_t value : {2, 3})
        runner.Request(source, [&runs, value](CDib24* dib) {
            ++runs;
            dib->SetPixel(0, 0, value, 0, 0);
            return true;
        });
    release = true;
    runner.Finish();
    EXPECT_EQ(delivered, std::vector<int>{3});
    EXPECT_EQ(runs, 1);
    // Nothing comes twice, and nothing after a cancel.
    QApplication::processEvents();
    EXPECT_EQ(delivered.size(), 1u);
    runner.Request(source, [](CDib24*) { return true; });
    runner.Cancel();
    runner.Finish();
    QApplication::processEvents();
    EXPECT_EQ(delivered.size(), 1u);
    EXPECT_FALSE(runner.IsBusy());
}

TEST(AdjustmentDialogs, GammaPositionsAndTexts)
{
    struct Case
    {
        int position, gamma;
        const char* text;
    };
    for (const Case& c : {Case{0, 1, "0.01"}, Case{49, 50, "0.50"}, Case{50, 50, "0.50"}, Case{100, 100, "1.00"},
                          Case{101, 106, "1.06"}, Case{200, 799, "7.99"}}) {
        EXPECT_EQ(CDlgBrightContr::GammaFromPosition(c.position), c.gamma) << c.position;
        EXPECT_EQ(CDlgBrightContr::GammaText(c.gamma), QLatin1String(c.text));
    }
    EXPECT_EQ(CDlgBrightContr::PositionFromGamma(150), 107);
    EXPECT_EQ(CDlgBrightContr::PositionFromGamma(28), 27);
    for (const auto& [position, gamma] :
         {std::pair{1, 1}, std::pair{100, 100}, std::pair{150, 449}, std::pair{200, 799}})
        EXPECT_EQ(CDlgEftBrightContr::GammaOf(position), gamma);
}

TEST(AdjustmentDialogs, BrightnessEditsSlidersAndPreviewLeaveThePhotoAsItWas)
{
    CDib24 photo = Photo({640, 480});
    CDib24 original;
    original.Clone(&photo);
    QWidget view;
    CDlgBrightContr dialog;
    dialog.SetTarget(&photo, &view);
    ShowDialog(dialog);
    ASSERT_TRUE(dialog.IsReady());
    EXPECT_EQ(dialog.Edit(0)->text(), "0");
    EXPECT_EQ(dialog.Edit(2)->text(), "1.00");
    EXPECT_TRUE(SameBytes(dialog.AfterPicture(), Reduced(photo, dialog.AfterView()->size())));

    // A letter is refused at once; a value beyond the range moves the slider to its end and is reported only when
    // the edit is left.
    {
        support::DialogScript script;
        script.answer();
        TypeInto(dialog.Edit(0), "a");
        ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
        EXPECT_EQ(script.messages(), QStringList{"Invalid Number!"});
    }
    {
        support::DialogScript script;
        TypeInto(dialog.Edit(0), "150");
        EXPECT_EQ(dialog.Slider(0)->value(), 200);
        EXPECT_EQ(dialog.Edit(0)->text(), "150");
        script.answer();
        // The key goes where the keyboard is, which a busy window manager may still be giving back to the dialog.
        ASSERT_TRUE(support::WaitFor([&] { return dialog.isActiveWindow() && dialog.Edit(0)->hasFocus(); }))
            << "the edit to have the keyboard";
        uitest::Keys("Tab");
        ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
        EXPECT_EQ(script.messages(), QStringList{"The brightness value must be within the range of (-100..100)."});
        // Back in the edit; whether the window manager has made the dialog active again by now is its own affair.
        EXPECT_TRUE(support::WaitFor([&] { return dialog.focusWidget() == dialog.Edit(0); }));
    }
    // At the end of the range the arrow only beeps.
    TypeInto(dialog.Edit(0), "100");
    uitest::Click(CentreOf(*dialog.SpinUp(0)));
    EXPECT_EQ(dialog.Slider(0)->value(), 200);
    TypeInto(dialog.Edit(0), "40");
    uitest::Keys("Return");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Slider(0)->value(), 140);
    // Gamma: typed 1.5 goes to position 107; 0.29 is a little less than 29 hundredths.
    TypeInto(dialog.Edit(2), "1.5");
    EXPECT_EQ(dialog.Slider(2)->value(), 107);
    TypeInto(dialog.Edit(2), "0.29");
    EXPECT_EQ(dialog.Slider(2)->value(), 27);
    dialog.Slider(2)->setValue(200);
    EXPECT_EQ(dialog.Edit(2)->text(), "7.99");
    dialog.Slider(2)->setValue(100);
    dialog.Channel()->setCurrentIndex(kEffectRed);

    int channel = -1, brightness = 0, contrast = 0, gamma = 0;
    dialog.GetParams(&channel, &brightness, &contrast, &gamma);
    EXPECT_EQ(std::tuple(channel, brightness, contrast, gamma), std::tuple(1, 40, 0, 100));
    dialog.FinishPreview();
    const auto effect = [](CDib24* dib) { return CEftBrightContr().Apply(dib, 40, 0, 100, kEffectRed); };
    EXPECT_TRUE(SameBytes(dialog.AfterPicture(), Reduced(original, dialog.AfterView()->size(), effect)));
    uitest::Screen("adjust-brightness-contrast");

    // Preview changes the photo once; Cancel puts it back to the byte.
    CDib24 expected;
    expected.Clone(&original);
    effect(&expected);
    uitest::Click(CentreOf(*dialog.PreviewButton()));
    EXPECT_TRUE(SameBytes(photo, expected));
    uitest::Click(CentreOf(*dialog.PreviewButton()));
    EXPECT_TRUE(SameBytes(photo, expected));
    dialog.reject();
    EXPECT_TRUE(SameBytes(photo, original));
}

TEST(AdjustmentDialogs, HueBeepsWhenEmptiedAndSharpnessShowsTheMiddleAtFullScale)
{
    CDib24 photo = Photo({500, 400});
    CDib24 original;
    original.Clone(&photo);
    QWidget view;
    {
        CDlgHueSat dialog;
        dialog.SetTarget(&photo, &view);
        ShowDialog(dialog);
        TypeInto(dialog.Edit(0), "");
        uitest::Keys("minus 9 0");
        EXPECT_EQ(dialog.Slider(0)->value(), 90);
        // Emptied, the edit is reported when it is left; the slider keeps the last number it read.
        uitest::Keys("ctrl+a BackSpace");
        EXPECT_EQ(dialog.Slider(0)->value(), 90);
        support::DialogScript script;
        script.answer();
        uitest::Keys("Tab");
        ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
        EXPECT_EQ(script.messages(), QStringList{"The hue value must be within the range of (-180..180)."});
        TypeInto(dialog.Edit(0), "");
        uitest::Keys("minus 9 0 Tab");
        TypeInto(dialog.Edit(1), "50");
        EXPECT_EQ(std::pair(dialog.GetHue(), dialog.GetSat()), std::pair(-90, 50));
        uitest::Screen("adjust-hue-saturation");
        dialog.accept();
        EXPECT_TRUE(SameBytes(photo, original));
    }
    CDlgSharpness dialog(&photo, &view);
    ShowDialog(dialog);
    const QSize cut = dialog.BeforeView()->size();
    CDib24 middle;
    const Rect part{250 - cut.width() / 2, 200 - cut.height() / 2, 250 - cut.width() / 2 + cut.width(),
                    200 - cut.height() / 2 + cut.height()};
    middle.Clone(&photo, &part);
    EXPECT_TRUE(SameBytes(dialog.AfterPicture(), middle));
    dialog.Slider()->setValue(-3);
    dialog.FinishPreview();
    EXPECT_EQ(dialog.GetLevel(), -3);
    CEftSharpness().Apply(&middle, -3);
    EXPECT_TRUE(SameBytes(dialog.AfterPicture(), middle));
    uitest::Click(CentreOf(*dialog.PreviewButton()));
    EXPECT_FALSE(SameBytes(photo, original));
    uitest::Screen("adjust-sharpness");
    dialog.accept();
    EXPECT_TRUE(SameBytes(photo, original));
}

TEST(CropDialog, FitsThePhotoAndKeepsTheTypedSizeInsideIt)
{
    {
        const CDib24 tall = Photo({1000, 2000});
        CDlgCropImage dialog;
        dialog.SetSource(&tall);
        ShowDialog(dialog);
        const QSize preview = dialog.Preview()->size();
        EXPECT_DOUBLE_EQ(dialog.Scale(), 2000.0 / preview.height());
        const int width = static_cast<int>(1000 / dialog.Scale() + 0.5);
        EXPECT_EQ(dialog.PictureRect(),
                  (Rect{(preview.width() - width) / 2, 0, (preview.width() - width) / 2 + width, preview.height()}));
        EXPECT_EQ(dialog.CropSize(), QSize(500, 1000));
        EXPECT_EQ(dialog.WidthEdit()->text(), "500");
    }
    const CDib24 photo = Photo({1600, 1200});
    CDlgCropImage dialog;
    dialog.SetSource(&photo);
    ShowDialog(dialog);
    CWndDibImg& preview = *dialog.Preview();
    // 0 leaves nothing of the photo: refused, with 1 as the least value.
    {
        support::DialogScript script;
        TypeInto(dialog.WidthEdit(), "0");
        script.answer();
        uitest::Keys("Tab");
        ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
        EXPECT_EQ(script.messages(), QStringList{"Invalid value. This value should be between 1 ~ 1600."});
        EXPECT_TRUE(support::WaitFor([&] { return dialog.focusWidget() == dialog.WidthEdit(); }));
        // OK does not close the dialog; leaving the edit for it tells the range again.
        script.answer();
        uitest::Click(CentreOf(*support::FindButton(dialog, "OK")));
        ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
        EXPECT_EQ(script.messages().size(), 2);
        EXPECT_TRUE(dialog.isVisible());
    }
    TypeInto(dialog.WidthEdit(), "800");
    // Dragging the bottom-right handle sizes the selection, and the edits follow.
    const Rect before = preview.m_selectionRect;
    const QPoint handle = preview.mapToGlobal(QPoint(before.right, before.bottom));
    uitest::MoveTo(handle + QPoint(5, 5));
    uitest::MoveTo(handle);
    support::desktop::Xdotool({"mousedown", "1"});
    ASSERT_TRUE(support::WaitFor([&] { return preview.m_dragMode == CWndDibImg::kDragResize; }));
    uitest::MoveTo(handle + QPoint(30, 20));
    uitest::MoveTo(handle + QPoint(40, 25));
    support::desktop::Xdotool({"mouseup", "1"});
    ASSERT_TRUE(support::WaitFor([&] { return preview.m_dragMode == CWndDibImg::kDragNone; }));
    EXPECT_GT(dialog.WidthEdit()->text().toInt(), 800);
    // Typed afterwards, a size is taken exactly, also where the selection would pass the photo's edge.
    TypeInto(dialog.WidthEdit(), "1600");
    TypeInto(dialog.HeightEdit(), "333");
    uitest::Screen("crop-dialog");
    uitest::Click(CentreOf(*support::FindButton(dialog, "OK")));
    ASSERT_TRUE(support::WaitFor([&] { return !dialog.isVisible(); }));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    Rect kept;
    dialog.GetCropRect(&kept);
    EXPECT_EQ(kept.size(), QSize(1600, 333));
    EXPECT_EQ(kept.intersected(photo.GetRect()), kept);

    // Without a preview, the whole photo.
    const CDib24 none;
    CDlgCropImage empty;
    empty.SetSource(&none);
    empty.show();
    empty.accept();
    empty.GetCropRect(&kept);
    EXPECT_TRUE(kept.isEmpty());
}

TEST(EffectPane, KeepsItsPicturesInStepAndAppliesThroughTheView)
{
    FakeTarget target;
    target.photo = Photo({800, 600});
    CDlgPaneEffect pane;
    pane.SetTarget(&target);
    uitest::Show(pane, QStringLiteral("Effect"));
    ASSERT_EQ(pane.CurrentEffect(), CDlgPaneEffect::kEffectBrightContr);
    const QSize size = pane.CurrentPanel()->GetPreviewSize();
    EXPECT_TRUE(SameBytes(pane.BeforePicture(), Reduced(target.photo, size)));
    EXPECT_TRUE(SameBytes(pane.AfterPicture(), pane.BeforePicture()));

    // Dragging a slider recomputes "After"; Apply goes to the view and "Before" then shows the changed photo.
    auto* panel = static_cast<CDlgEftBrightContr*>(pane.CurrentPanel());
    panel->Slider(0)->setValue(30);
    pane.FinishPreview();
    const auto brighter = [](CDib24* dib) { return CEftBrightContr().Apply(dib, 30, 0, 100, 0); };
    EXPECT_TRUE(SameBytes(pane.AfterPicture(), Reduced(target.photo, size, brighter)));
    uitest::Screen("effect-pane-brightness");
    uitest::Click(CentreOf(*panel->ApplyButton()));
    EXPECT_EQ(target.calls, QStringList{"bright 30 0 100 0"});
    EXPECT_TRUE(SameBytes(pane.BeforePicture(), pane.AfterPicture()));
    EXPECT_EQ(panel->Slider(0)->value(), 0);

    // From sharpness back to another panel the reduced pictures are made again, from the photo.
    uitest::Click(pane.Icons()->viewport()->mapToGlobal(QPoint(4 + 47 * 2 + 20, 24)));
    ASSERT_EQ(pane.CurrentEffect(), CDlgPaneEffect::kEffectSharpness);
    EXPECT_EQ(pane.BeforePicture().GetSize(), pane.CurrentPanel()->GetPreviewSize());
    uitest::Screen("effect-pane-sharpness");
    pane.SelectEffect(CDlgPaneEffect::kEffectHueSat);
    EXPECT_TRUE(SameBytes(pane.BeforePicture(), Reduced(target.photo, size)));
    pane.SelectEffect(CDlgPaneEffect::kEffectSepia);
    pane.FinishPreview();
    const auto sepia = [](CDib24* dib) { return CEftSepia().Apply(dib); };
    EXPECT_TRUE(SameBytes(pane.AfterPicture(), Reduced(target.photo, size, sepia)));
    uitest::Screen("effect-pane-sepia");
    uitest::Click(CentreOf(*pane.CurrentPanel()->ApplyButton()));
    EXPECT_EQ(target.calls.last(), "sepia");

    // The sixth icon's tip, and the red-eye panel with its region mapped into the photo.
    uitest::MoveTo(pane.Icons()->viewport()->mapToGlobal(QPoint(4 + 47 + 20, 4 + 47 + 20)));
    ASSERT_TRUE(support::WaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), "Grey Scale");
    pane.SelectRedEye();
    ASSERT_EQ(pane.CurrentEffect(), CDlgPaneEffect::kEffectRedEye);
    EXPECT_EQ(target.tool, kToolRedEye);
    EXPECT_EQ(target.attached, (Rect{480, 280, 520, 320}));
    uitest::Screen("effect-pane-red-eye");
    target.photo = Photo({2000, 1000});
    target.photoRect = {100, 50, 300, 150};
    target.report(Rect{130, 80, 110, 60});
    pane.NotifyPhotoChanged();
    uitest::Click(CentreOf(*pane.CurrentPanel()->ApplyButton()));
    EXPECT_EQ(target.calls.last(), "redeye 100 100 300 300");
    pane.SelectEffect(CDlgPaneEffect::kEffectNegative);
    EXPECT_EQ(target.tool, kToolSelect);
    EXPECT_EQ(target.attached, Rect{});
    EXPECT_TRUE(SameBytes(pane.BeforePicture(), Reduced(target.photo, size)));

    // Without a photo the panels cannot apply.
    target.photo.DeleteDib();
    pane.NotifyPhotoChanged();
    pane.CurrentPanel()->UpdateEnable();
    EXPECT_FALSE(pane.CurrentPanel()->ApplyButton()->isEnabled());
}

TEST(EffectPane, EveryPanelAndDialogFitsItsTextsInEveryLanguage)
{
    for (const auto& [language, code] : uitest::kLanguages) {
        const uitest::InLanguage in(language);
        FakeTarget target;
        target.photo = Photo({800, 600});
        CDlgPaneEffect pane;
        pane.SetTarget(&target);
        uitest::Show(pane, QStringLiteral("Effect"));
        for (int effect : {0, 1, 2, 3, 6}) {
            pane.SelectEffect(effect);
            pane.FinishPreview();
            QApplication::processEvents();
            // The window takes the panel's size once the window manager has seen it.
            (void)support::WaitFor([&] { return support::ClippedTexts(pane).isEmpty(); }, std::chrono::seconds(5));
            EXPECT_EQ(support::ClippedTexts(pane), QStringList()) << code << " " << effect;
            uitest::Screen(QStringLiteral("effect-panel-%1-%2").arg(effect).arg(code));
        }
        pane.hide();
        QWidget view;
        std::vector<std::unique_ptr<QDialog>> dialogs;
        auto bright = std::make_unique<CDlgBrightContr>();
        bright->SetTarget(&target.photo, &view);
        dialogs.push_back(std::move(bright));
        auto hue = std::make_unique<CDlgHueSat>();
        hue->SetTarget(&target.photo, &view);
        dialogs.push_back(std::move(hue));
        dialogs.push_back(std::make_unique<CDlgSharpness>(&target.photo, &view));
        auto crop = std::make_unique<CDlgCropImage>();
        crop->SetSource(&target.photo);
        dialogs.push_back(std::move(crop));
        const char* names[] = {"brightness", "hue", "sharpness", "crop"};
        for (size_t i = 0; i < dialogs.size(); ++i) {
            ShowDialog(*dialogs[i]);
            EXPECT_EQ(support::ClippedTexts(*dialogs[i]), QStringList()) << code << " " << names[i];
            uitest::Screen(QStringLiteral("effect-dialog-%1-%2").arg(names[i]).arg(code));
            dialogs[i]->reject();
        }
    }
}
