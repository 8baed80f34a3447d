#include "retouchui/effect_pane.h"

#include "preview_runner.h"

#include "retouchui/dib_view.h"
#include "retouchui/effect_target.h"
#include "retouchui/icon_list.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QStackedLayout>
#include <QToolTip>

#include <algorithm>

namespace retouch {

namespace {

constexpr int kIconSize = 43;
constexpr int kIconGap = 4;
constexpr int kColumns = 4;
constexpr int kRows = 2;
constexpr int kTipLength = 80;

} // namespace

QString CDlgPaneEffect::EffectName(int index)
{
    switch (index) {
    case kEffectBrightContr:
        return tr("Brightness & Contrast");
    case kEffectHueSat:
        return tr("Hue & Saturation");
    case kEffectSharpness:
        return tr("Sharpness");
    case kEffectSepia:
        return tr("Sepia");
    case kEffectNegative:
        return tr("Negative");
    case kEffectGreyScale:
        return tr("Grey Scale");
    case kEffectRedEye:
        return tr("Red Eye Remove");
    case kEffectAutoEnhance:
        return tr("Auto Enhancement");
    default:
        return {};
    }
}

CDlgPaneEffect::CDlgPaneEffect(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EffectPane"));
    m_runner = std::make_unique<CPreviewRunner>([this](basisel::CDib24& result) {
        if (m_before.IsEmpty())
            return;
        m_after = std::move(result);
        if (CDlgEftBase* panel = CurrentPanel(); panel && panel->AfterView())
            panel->AfterView()->update();
    });
    const CDlgEftBase::Context context{&m_before, &m_after, m_runner.get(), &m_target};
    m_brightContr = new CDlgEftBrightContr(context, this);
    m_hueSat = new CDlgEftHueSat(context, this);
    m_sharpness = new CDlgEftSharpness(context, this);
    m_redeye = new CDlgEftRedeye(context, this);
    m_simple = new CDlgEftSimple(context, this);
    m_panels = {m_brightContr, m_hueSat, m_sharpness, m_simple, m_simple, m_simple, m_redeye, m_simple};

    m_icons = new CWndIconLst(false, this);
    m_icons->setObjectName(QStringLiteral("EffectIcons"));
    m_icons->SetLayout(kColumns, kRows, kIconSize, kIconSize, kIconGap, kIconGap);
    m_icons->SetStrip(QStringLiteral(":/Retouchui/effects/effects.svg"), kEffectCount);
    m_icons->SetShowSelection(true);
    m_icons->FitWindowToGrid();
    m_icons->viewport()->installEventFilter(this);
    connect(m_icons, &CWndIconLst::IconPressed, this, [this] {
        const int index = std::max(m_icons->Selection(), 0);
        if (index != m_current)
            SelectEffect(index);
    });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(10);
    row->addWidget(m_icons, 0, Qt::AlignVCenter);
    auto* stack = new QVBoxLayout;
    for (CDlgEftBase* panel : {static_cast<CDlgEftBase*>(m_brightContr), static_cast<CDlgEftBase*>(m_hueSat),
                               static_cast<CDlgEftBase*>(m_sharpness), static_cast<CDlgEftBase*>(m_redeye),
                               static_cast<CDlgEftBase*>(m_simple)})
        stack->addWidget(panel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    row->addLayout(stack);
    row->addStretch();
    row->setSizeConstraint(QLayout::SetMinimumSize);
    int height = m_icons->height() + 4;
    for (CDlgEftBase* panel : m_panels)
        height = std::max(height, panel->sizeHint().height() + 4);
    setMinimumHeight(height);
    m_icons->SetSel(0, true);
}

CDlgPaneEffect::~CDlgPaneEffect()
{
    m_runner.reset();
}

void CDlgPaneEffect::FinishPreview()
{
    m_runner->Finish();
}

void CDlgPaneEffect::ShowPanel(int index)
{
    m_current = index;
    m_panels[size_t(index)]->show();
}

void CDlgPaneEffect::SelectEffect(int index)
{
    if (index < 0 || index >= kEffectCount)
        return;
    const int before = m_current;
    m_runner->Cancel();
    if (before != -1)
        m_panels[size_t(before)]->hide();
    if (index == kEffectSepia || index == kEffectNegative || index == kEffectGreyScale || index == kEffectAutoEnhance)
        m_simple->SetMode(index == kEffectSepia       ? CDlgEftSimple::kModeSepia
                          : index == kEffectNegative  ? CDlgEftSimple::kModeNegative
                          : index == kEffectGreyScale ? CDlgEftSimple::kModeGreyScale
                                                      : CDlgEftSimple::kModeAutoEnhance);
    ShowPanel(index);
    m_prepareAgain = false;
    if (index == kEffectSharpness)
        m_sharpness->PrepareSource();
    if (before == kEffectSharpness) {
        m_prepareAgain = true;
        PrepareImages();
    } else if (before == kEffectRedEye) {
        PrepareImages();
    }
    m_panels[size_t(index)]->UpdatePreview();
}

void CDlgPaneEffect::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const int index = std::max(m_icons->Selection(), 0);
    ShowPanel(index);
    if (m_outOfDate)
        PrepareImages();
    if (index == kEffectSharpness)
        m_sharpness->PrepareSource();
    m_panels[size_t(index)]->UpdatePreview();
    m_panels[size_t(index)]->update();
}

void CDlgPaneEffect::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_runner->Cancel();
    if (CDlgEftBase* panel = CurrentPanel())
        panel->hide();
    m_current = -1;
}

void CDlgPaneEffect::NotifyPhotoChanged(bool)
{
    m_outOfDate = true;
    if (m_current == -1)
        return;
    PrepareImages();
    if (m_current == kEffectSharpness)
        m_sharpness->PrepareSource();
    m_runner->Cancel();
    CurrentPanel()->UpdatePreview();
    CurrentPanel()->update();
    // The pictures are drawn anew as well: an update of the panel alone may leave them showing the former photo.
    for (CWndDibImg* picture : {CurrentPanel()->BeforeView(), CurrentPanel()->AfterView()}) {
        if (picture)
            picture->update();
    }
}

void CDlgPaneEffect::PrepareImages()
{
    if ((!m_outOfDate && !m_prepareAgain) || m_current == -1 || m_current == kEffectRedEye)
        return;
    m_runner->Cancel();
    m_before.DeleteDib();
    m_after.DeleteDib();
    m_outOfDate = false;
    basisel::CDib24* photo = m_target ? m_target->CurrentPhoto() : nullptr;
    if (!photo)
        return;
    const QSize size = CurrentPanel()->GetPreviewSize();
    if (size.isEmpty())
        return;
    basisel::CDib24 reduced;
    if (!photo->ResizeProp(size, 0, &reduced) || !m_before.Clone(&reduced))
        return;
    m_after.Clone(&reduced);
}

void CDlgPaneEffect::SelectRedEye()
{
    if (m_current == kEffectRedEye)
        return;
    m_icons->SetSel(kEffectRedEye, true);
    SelectEffect(kEffectRedEye);
}

bool CDlgPaneEffect::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_icons->viewport() && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int index = m_icons->HitTest(help->pos());
        const QString tip = EffectName(index).left(kTipLength);
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, m_icons->viewport());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace retouch
