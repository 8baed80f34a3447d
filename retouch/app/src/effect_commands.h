#pragma once

// The Effect menu of the retouch program and the Effect page's door to the view: each command opens its dialog or
// applies its effect to the photo of the frame being edited, and the panels of the page apply theirs through the
// same operations of the view. For the user-interface thread.

#include <retouchui/effect_target.h>

#include <retouchview/tools.h>

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QMenu;

namespace retouch {

class CPhotoView;
class CRedEyeRegion;

class CDlgBarEditing;
class CDlgPaneEffect;

class CEffectCommands : public QObject, public EffectTarget, public ToolTarget
{
    Q_OBJECT

public:
    /// The menu commands, as the help and the tests name them.
    enum Command {
        kBrightContr = 33000,
        kHueSat = 33001,
        kSharpness = 33002,
        kSepia = 33003,
        kNegative = 33005,
        kGreyScale = 33006,
        kRedEye = 33007,
        kAutoEnhance = 33009,
        kCropImage = 33014
    };

    CEffectCommands(CPhotoView& view, CDlgBarEditing& bar, QWidget* window);
    ~CEffectCommands() override;

    /// Fills the Effect menu.
    void BuildMenu(QMenu* menu);
    /// Runs a menu command; false when it applied nothing.
    bool Run(Command command);
    /// Whether the commands can run: edit mode with a photo.
    bool CanRun() const;
    CDlgPaneEffect& Pane() const { return *m_pane; }
    /// Whether the Effect page shows the red-eye panel, so that the view's region tool takes the mouse first.
    bool IsRedEyeShown() const;

    // What the panels ask of the view.
    basisel::CDib24* CurrentPhoto() const override;
    Rect CurrentPhotoRect() const override;
    bool ApplyBrightContr(int brightness, int contrast, int gamma, int channel) override;
    bool ApplyHueSat(int hue, int saturation) override;
    bool ApplySharpness(int level) override;
    bool ApplySepia() override;
    bool ApplyNegative() override;
    bool ApplyGreyScale() override;
    bool ApplyAutoEnhance() override;
    bool ApplyRedeyeRem(const Rect& rect) override;
    void SetCurrentTool(int tool) override;
    QPoint PageCentre() const override;
    bool AttachRedEyeTool(const Rect& region, std::function<void(const Rect&)> report) override;
    void DetachRedEyeTool() override;
    void InvalidatePageRect(const Rect& page, int grow) override;
    /// What the region tool reports.
    void OnToolNotify(const TOOLNOTIFY& notify) override;

signals:
    /// A command is about to change the photo; the window ends the typing of a text first.
    void Changing();
    /// A command changed the photo; the window updates its commands.
    void Applied();

private:
    /// After a command changed the photo, the effect page shows it again.
    bool Done(bool applied);

    CPhotoView& m_view;
    CDlgBarEditing& m_bar;
    QWidget* m_window;
    CDlgPaneEffect* m_pane = nullptr;
    /// The window's other parts may go before this object does.
    QPointer<CPhotoView> m_viewAlive;
    QPointer<CDlgPaneEffect> m_paneAlive;
    QList<QAction*> m_actions;
    std::function<void(const Rect&)> m_regionReport;
    /// Refreshes the shown panel's controls while the program is idle.
    QTimer m_idle;
};

} // namespace retouch
