#include "effect_commands.h"

#include <retouchui/adjustment_dialogs.h>
#include <retouchui/crop_dialog.h>
#include <retouchui/editing_panels.h>
#include <retouchui/effect_pane.h>

#include <retouchview/photo_view.h>

#include <uictrl/design_tab_ctrl.h>

#include <QAction>
#include <QMenu>
#include <QVBoxLayout>

namespace retouch {

namespace {

constexpr int kIdleMilliseconds = 200;

} // namespace

CEffectCommands::CEffectCommands(CPhotoView& view, CDlgBarEditing& bar, QWidget* window)
    : QObject(window), m_view(view), m_bar(bar), m_window(window)
{
    QWidget* page = bar.PageWidget(CDlgBarEditing::kEffect);
    m_pane = new CDlgPaneEffect(page);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pane);
    m_pane->SetTarget(this);
    m_viewAlive = &view;
    m_paneAlive = m_pane;
    view.SetRedEyeQuery([this] { return IsRedEyeShown(); });
    connect(&view, &CPhotoView::PhotoPlaced, m_pane, [this] { m_pane->NotifyPhotoChanged(true); });
    // A frame opened for editing brings its own photo.
    connect(&view, &CPhotoView::ModeChanged, m_pane, [this](bool editMode) {
        if (editMode)
            m_pane->NotifyPhotoChanged(true);
    });
    connect(&m_idle, &QTimer::timeout, this, [this] {
        if (m_pane->isVisible() && m_pane->CurrentPanel())
            m_pane->CurrentPanel()->UpdateEnable();
    });
    m_idle.start(kIdleMilliseconds);
}

CEffectCommands::~CEffectCommands()
{
    // The region tool lives on: it must not report to this object any more.
    DetachRedEyeTool();
    if (m_viewAlive)
        m_view.SetRedEyeQuery(nullptr);
    if (m_paneAlive)
        m_pane->SetTarget(nullptr);
}

bool CEffectCommands::IsRedEyeShown() const
{
    return m_bar.Mode() == 1 && m_bar.Tabs()->currentIndex() == CDlgBarEditing::kEffectTab &&
           m_pane->CurrentEffect() == CDlgPaneEffect::kEffectRedEye;
}

void CEffectCommands::SetCurrentTool(int tool)
{
    retouch::ActiveTool = tool;
}

void CEffectCommands::BuildMenu(QMenu* menu)
{
    const std::pair<Command, QString> commands[] = {
        {kBrightContr, tr("&Brightness && Contrast...")},
        {kHueSat, tr("&Hue && Saturation...")},
        {kSharpness, tr("S&harpness...")},
        {kSepia, tr("&Sepia")},
        {kNegative, tr("&Negative")},
        {kGreyScale, tr("&Grey Scale")},
        {kAutoEnhance, tr("&Auto Enhancement")},
        {kRedEye, tr("&Red Eye Remove...")},
        {kCropImage, tr("&Crop Image...")},
    };
    for (const auto& [command, text] : commands) {
        if (command == kRedEye || command == kCropImage)
            menu->addSeparator();
        QAction* action = menu->addAction(text, this, [this, command = command] { Run(command); });
        action->setData(int(command));
        m_actions << action;
    }
    connect(menu, &QMenu::aboutToShow, this, [this] {
        for (QAction* action : m_actions)
            action->setEnabled(CanRun());
    });
}

bool CEffectCommands::CanRun() const
{
    return m_view.CurrentPhoto() != nullptr;
}

bool CEffectCommands::Done(bool applied)
{
    if (applied) {
        emit m_view.PhotoPlaced(m_view.CurrentFrame());
        emit this->Applied();
    }
    return applied;
}

bool CEffectCommands::Run(Command command)
{
    if (!m_view.CurrentPhoto())
        return false;
    emit Changing();
    basisel::CDib24* photo = m_view.CurrentPhoto();
    if (!photo)
        return false;
    switch (command) {
    case kBrightContr: {
        CDlgBrightContr dialog(m_window);
        dialog.SetTarget(photo, m_view.viewport());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        int channel = 0, brightness = 0, contrast = 0, gamma = 100;
        dialog.GetParams(&channel, &brightness, &contrast, &gamma);
        return Done(m_view.ApplyBrightContr(brightness, contrast, gamma, channel));
    }
    case kHueSat: {
        CDlgHueSat dialog(m_window);
        dialog.SetTarget(photo, m_view.viewport());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        return Done(m_view.ApplyHueSat(dialog.GetHue(), dialog.GetSat()));
    }
    case kSharpness: {
        CDlgSharpness dialog(photo, m_view.viewport());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        return Done(m_view.ApplySharpness(dialog.GetLevel()));
    }
    case kSepia:
        return Done(m_view.ApplySepia());
    case kNegative:
        return Done(m_view.ApplyNegative());
    case kGreyScale:
        return Done(m_view.ApplyGreyScale());
    case kAutoEnhance:
        return Done(m_view.ApplyAutoEnhance());
    case kRedEye:
        if (m_bar.Mode() == 1) {
            if (m_bar.Tabs()->currentIndex() != CDlgBarEditing::kEffectTab)
                m_bar.SelectPage(CDlgBarEditing::kEffectTab);
            m_pane->SelectRedEye();
        }
        return false;
    case kCropImage: {
        CDlgCropImage dialog(m_window);
        dialog.SetSource(photo);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        Rect rect;
        dialog.GetCropRect(&rect);
        return Done(m_view.CropPhoto(rect));
    }
    }
    return false;
}

basisel::CDib24* CEffectCommands::CurrentPhoto() const
{
    return m_view.CurrentPhoto();
}

Rect CEffectCommands::CurrentPhotoRect() const
{
    const int frame = m_view.CurrentFrame();
    return frame >= 0 ? m_view.Document()->GetPhotoRect(frame) : Rect{};
}

bool CEffectCommands::ApplyBrightContr(int brightness, int contrast, int gamma, int channel)
{
    emit Changing();
    return m_view.ApplyBrightContr(brightness, contrast, gamma, channel);
}

bool CEffectCommands::ApplyHueSat(int hue, int saturation)
{
    emit Changing();
    return m_view.ApplyHueSat(hue, saturation);
}

bool CEffectCommands::ApplySharpness(int level)
{
    emit Changing();
    return m_view.ApplySharpness(level);
}

bool CEffectCommands::ApplySepia()
{
    emit Changing();
    return m_view.ApplySepia();
}

bool CEffectCommands::ApplyNegative()
{
    emit Changing();
    return m_view.ApplyNegative();
}

bool CEffectCommands::ApplyGreyScale()
{
    emit Changing();
    return m_view.ApplyGreyScale();
}

bool CEffectCommands::ApplyAutoEnhance()
{
    emit Changing();
    return m_view.ApplyAutoEnhance();
}

bool CEffectCommands::ApplyRedeyeRem(const Rect& rect)
{
    emit Changing();
    return m_view.ApplyRedeyeRem(rect);
}

QPoint CEffectCommands::PageCentre() const
{
    return m_view.Mapping().ClientToPage(m_view.viewport()->rect().center() + QPoint(1, 1));
}

bool CEffectCommands::AttachRedEyeTool(const Rect& region, std::function<void(const Rect&)> report)
{
    CTool* tool = CTool::FindTool(CTool::kToolRedEye);
    if (!tool)
        return false;
    m_regionReport = std::move(report);
    tool->SetTarget(this, &region);
    return true;
}

void CEffectCommands::DetachRedEyeTool()
{
    m_regionReport = nullptr;
    if (CTool* tool = CTool::FindTool(CTool::kToolRedEye)) {
        const Rect none;
        tool->SetTarget(nullptr, &none);
    }
}

void CEffectCommands::OnToolNotify(const TOOLNOTIFY& notify)
{
    if (notify.kind == TOOLNOTIFY::kRegion && notify.rect && m_regionReport)
        m_regionReport(*notify.rect);
}

void CEffectCommands::InvalidatePageRect(const Rect& page, int grow)
{
    m_view.viewport()->update(m_view.Mapping().PageToClientRect(page.normalized()).inflated(grow, grow).toQRect());
}

} // namespace retouch
