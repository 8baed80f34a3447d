#include "retouchui/effect_panels.h"

#include "preview_runner.h"

#include "retouchui/dib_view.h"
#include "retouchui/effect_target.h"
#include "retouchui/flat_controls.h"

#include <basisel/dib24.h>
#include <effectel/auto_enhance.h>
#include <effectel/effects.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace retouch {

namespace {

const QSize kPreviewSize(128, 96);
/// How far the region's repaint reaches beyond it.
constexpr int kRegionMargin = 10;
constexpr int kRegionSize = 40;

CFlatSlider* MakeSlider(QWidget* parent, int minimum, int maximum, int neutral)
{
    auto* slider = new CFlatSlider(parent);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(minimum, maximum);
    slider->setValue(neutral);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(20);
    slider->setSingleStep(10);
    slider->setPageStep(40);
    slider->setMinimumWidth(150);
    return slider;
}

void SetQuietly(QSlider* slider, int value)
{
    const QSignalBlocker quiet(slider);
    slider->setValue(value);
}

} // namespace

CDlgEftBase::CDlgEftBase(const Context& context, QWidget* parent) : QWidget(parent), m_context(context)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, flat::kFace);
    setPalette(colours);
    hide();
}

QSize CDlgEftBase::GetPreviewSize() const
{
    return m_beforeView ? m_beforeView->size() : QSize();
}

bool CDlgEftBase::HasPictures() const
{
    return m_context.before && m_context.after && !m_context.before->IsEmpty() && !m_context.after->IsEmpty();
}

void CDlgEftBase::AddPictures(QHBoxLayout* row)
{
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    m_beforeView = new CWndDibImg(this);
    m_afterView = new CWndDibImg(this);
    int column = 0;
    for (auto [view, label, picture] : {std::tuple{m_beforeView, tr("Before"), m_context.before},
                                        std::tuple{m_afterView, tr("After"), m_context.after}}) {
        view->setFixedSize(kPreviewSize);
        view->m_image = picture;
        grid->addWidget(new QLabel(label, this), 0, column, Qt::AlignHCenter);
        grid->addWidget(view, 1, column++);
    }
    row->addLayout(grid);
}

void CDlgEftBase::AddApply(QBoxLayout* layout)
{
    m_applyButton = new CFlatButton(tr("Apply"), this);
    m_applyButton->setMinimumWidth(m_applyButton->fontMetrics().horizontalAdvance(m_applyButton->text()) + 32);
    layout->addWidget(m_applyButton, 0, Qt::AlignBottom);
}

void CDlgEftBase::RequestAfter(std::function<bool(basisel::CDib24*)> effect)
{
    if (HasPictures() && m_context.runner)
        m_context.runner->Request(*m_context.before, std::move(effect));
}

void CDlgEftBase::TakeAfterAsBefore()
{
    if (m_context.runner)
        m_context.runner->Finish();
    m_context.before->Clone(m_context.after);
    m_beforeView->update();
}

// Brightness, contrast and gamma.

int CDlgEftBrightContr::GammaOf(int position)
{
    return position <= 100 ? position : 100 + (position - 100) * 699 / 100;
}

CDlgEftBrightContr::CDlgEftBrightContr(const Context& context, QWidget* parent) : CDlgEftBase(context, parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    AddPictures(row);
    auto* values = new QGridLayout;
    values->setVerticalSpacing(2);
    const QString labels[] = {tr("Brightness"), tr("Contrast"), tr("Gamma")};
    m_sliders[0] = MakeSlider(this, -100, 100, 0);
    m_sliders[1] = MakeSlider(this, -100, 100, 0);
    m_sliders[2] = MakeSlider(this, 1, 200, 100);
    for (int i = 0; i < 3; ++i) {
        values->addWidget(new QLabel(labels[i], this), i, 0);
        values->addWidget(m_sliders[i], i, 1);
        connect(m_sliders[i], &QSlider::valueChanged, this, [this] { UpdatePreview(); });
    }
    m_channelCombo = new CFlatComboBox(this);
    m_channelCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_channelCombo->addItems({tr("All colors"), tr("Red"), tr("Green"), tr("Blue")});
    // The list draws its text in a font that fills its height, beside a square drop button.
    const int height = m_channelCombo->sizeHint().height();
    QFont drawn = m_channelCombo->font();
    drawn.setPixelSize(std::max(height - 8, 6));
    int widest = 0;
    for (int i = 0; i < m_channelCombo->count(); ++i)
        widest = std::max(widest, QFontMetrics(drawn).horizontalAdvance(m_channelCombo->itemText(i)));
    m_channelCombo->setMinimumWidth(widest + height + 12);
    connect(m_channelCombo, &QComboBox::currentIndexChanged, this, [this] { UpdatePreview(); });
    auto* side = new QVBoxLayout;
    side->addWidget(m_channelCombo);
    side->addStretch();
    AddApply(side);
    row->addSpacing(6);
    row->addLayout(values);
    row->addLayout(side);
    connect(m_applyButton, &QPushButton::clicked, this, &CDlgEftBrightContr::OnApply);
}

void CDlgEftBrightContr::SetNeutral()
{
    SetQuietly(m_sliders[0], 0);
    SetQuietly(m_sliders[1], 0);
    SetQuietly(m_sliders[2], 100);
    const QSignalBlocker quiet(m_channelCombo);
    m_channelCombo->setCurrentIndex(0);
}

void CDlgEftBrightContr::UpdatePreview()
{
    const int brightness = m_sliders[0]->value();
    const int contrast = m_sliders[1]->value();
    const int gamma = GammaOf(m_sliders[2]->value());
    const int channel = m_channelCombo->currentIndex();
    RequestAfter([=](basisel::CDib24* dib) {
        return effectel::CEftBrightContr().Apply(dib, brightness, contrast, gamma, channel);
    });
}

void CDlgEftBrightContr::UpdateEnable()
{
    const bool on = HasPictures();
    for (QWidget* control :
         {static_cast<QWidget*>(m_sliders[0]), static_cast<QWidget*>(m_sliders[1]), static_cast<QWidget*>(m_sliders[2]),
          static_cast<QWidget*>(m_channelCombo), static_cast<QWidget*>(m_applyButton)})
        control->setEnabled(on);
}

void CDlgEftBrightContr::OnApply()
{
    EffectTarget* target = Target();
    if (!target || !HasPictures())
        return;
    if (!target->ApplyBrightContr(m_sliders[0]->value(), m_sliders[1]->value(), GammaOf(m_sliders[2]->value()),
                                  m_channelCombo->currentIndex()))
        return;
    TakeAfterAsBefore();
    SetNeutral();
}

void CDlgEftBrightContr::showEvent(QShowEvent* event)
{
    CDlgEftBase::showEvent(event);
    SetNeutral();
}

void CDlgEftBrightContr::hideEvent(QHideEvent* event)
{
    CDlgEftBase::hideEvent(event);
    SetNeutral();
}

// Hue and saturation.

CDlgEftHueSat::CDlgEftHueSat(const Context& context, QWidget* parent) : CDlgEftBase(context, parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    AddPictures(row);
    auto* values = new QGridLayout;
    m_sliders[0] = MakeSlider(this, -180, 180, 0);
    m_sliders[1] = MakeSlider(this, -100, 100, 0);
    const QString labels[] = {tr("Hue"), tr("Saturation")};
    for (int i = 0; i < 2; ++i) {
        values->addWidget(new QLabel(labels[i], this), i, 0);
        values->addWidget(m_sliders[i], i, 1);
        connect(m_sliders[i], &QSlider::valueChanged, this, [this] { UpdatePreview(); });
    }
    auto* side = new QVBoxLayout;
    side->addStretch();
    AddApply(side);
    row->addSpacing(6);
    row->addLayout(values);
    row->addLayout(side);
    connect(m_applyButton, &QPushButton::clicked, this, &CDlgEftHueSat::OnApply);
}

void CDlgEftHueSat::SetNeutral()
{
    SetQuietly(m_sliders[0], 0);
    SetQuietly(m_sliders[1], 0);
}

void CDlgEftHueSat::UpdatePreview()
{
    const int hue = m_sliders[0]->value();
    const int saturation = m_sliders[1]->value();
    RequestAfter([=](basisel::CDib24* dib) { return effectel::CEftHueSat().Apply(dib, hue, saturation); });
}

void CDlgEftHueSat::UpdateEnable()
{
    const bool on = HasPictures();
    m_sliders[0]->setEnabled(on);
    m_sliders[1]->setEnabled(on);
    m_applyButton->setEnabled(on);
}

void CDlgEftHueSat::OnApply()
{
    EffectTarget* target = Target();
    if (!target || !HasPictures() || !target->ApplyHueSat(m_sliders[0]->value(), m_sliders[1]->value()))
        return;
    TakeAfterAsBefore();
    SetNeutral();
}

void CDlgEftHueSat::showEvent(QShowEvent* event)
{
    CDlgEftBase::showEvent(event);
    SetNeutral();
}

void CDlgEftHueSat::hideEvent(QHideEvent* event)
{
    CDlgEftBase::hideEvent(event);
    SetNeutral();
}

// Sharpness.

CDlgEftSharpness::CDlgEftSharpness(const Context& context, QWidget* parent) : CDlgEftBase(context, parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    AddPictures(row);
    m_slider = MakeSlider(this, -3, 5, 0);
    m_slider->setTickInterval(1);
    m_slider->setPageStep(1);
    m_slider->setSingleStep(1);
    connect(m_slider, &QSlider::valueChanged, this, [this] { UpdatePreview(); });
    auto* values = new QGridLayout;
    values->addWidget(new QLabel(tr("Sharpness"), this), 0, 0, 1, 3);
    values->addWidget(new QLabel(tr("Blur"), this), 1, 0);
    values->addWidget(m_slider, 1, 1);
    values->addWidget(new QLabel(tr("Sharpen"), this), 1, 2);
    auto* side = new QVBoxLayout;
    side->addStretch();
    AddApply(side);
    row->addSpacing(6);
    row->addLayout(values);
    row->addLayout(side);
    connect(m_applyButton, &QPushButton::clicked, this, &CDlgEftSharpness::OnApply);
}

void CDlgEftSharpness::UpdatePreview()
{
    const int level = m_slider->value();
    // "After" takes the size of "Before", which is a cut of the photo here.
    RequestAfter([=](basisel::CDib24* dib) { return effectel::CEftSharpness().Apply(dib, level); });
}

void CDlgEftSharpness::UpdateEnable()
{
    const bool on = HasPictures();
    m_slider->setEnabled(on);
    m_applyButton->setEnabled(on);
}

void CDlgEftSharpness::PrepareSource()
{
    EffectTarget* target = Target();
    const basisel::CDib24* photo = target ? target->CurrentPhoto() : nullptr;
    if (!photo || !m_context.before)
        return;
    const QSize preview = GetPreviewSize();
    const int w = photo->GetWidth();
    const int h = photo->GetHeight();
    Rect part{w / 2 - preview.width() / 2, h / 2 - preview.height() / 2, 0, 0};
    part.right = part.left + preview.width();
    part.bottom = part.top + preview.height();
    if (w < preview.width()) {
        part.left = 0;
        part.right = w;
    }
    if (h < preview.height()) {
        part.top = 0;
        part.bottom = h;
    }
    if (m_context.before->Clone(photo, &part)) {
        if (m_context.after)
            m_context.after->Clone(m_context.before);
        m_beforeView->update();
    }
}

void CDlgEftSharpness::OnApply()
{
    EffectTarget* target = Target();
    if (!target || !HasPictures() || !target->ApplySharpness(m_slider->value()))
        return;
    TakeAfterAsBefore();
    SetQuietly(m_slider, 0);
}

void CDlgEftSharpness::showEvent(QShowEvent* event)
{
    CDlgEftBase::showEvent(event);
    SetQuietly(m_slider, 0);
}

void CDlgEftSharpness::hideEvent(QHideEvent* event)
{
    CDlgEftBase::hideEvent(event);
    SetQuietly(m_slider, 0);
}

// Sepia, negative, grey scale and automatic enhancement.

CDlgEftSimple::CDlgEftSimple(const Context& context, QWidget* parent) : CDlgEftBase(context, parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    AddPictures(row);
    auto* side = new QVBoxLayout;
    side->addStretch();
    AddApply(side);
    row->addSpacing(6);
    row->addLayout(side);
    row->addStretch();
    connect(m_applyButton, &QPushButton::clicked, this, &CDlgEftSimple::OnApply);
}

void CDlgEftSimple::UpdatePreview()
{
    switch (m_mode) {
    case kModeSepia:
        RequestAfter([](basisel::CDib24* dib) { return effectel::CEftSepia().Apply(dib); });
        break;
    case kModeNegative:
        RequestAfter([](basisel::CDib24* dib) { return effectel::CEftNegative().Apply(dib); });
        break;
    case kModeGreyScale:
        RequestAfter([](basisel::CDib24* dib) { return effectel::CEftGreyScale().Apply(dib); });
        break;
    case kModeAutoEnhance:
        RequestAfter([](basisel::CDib24* dib) { return effectel::CEftAutoEnhance().Apply(dib); });
        break;
    default:
        break;
    }
}

void CDlgEftSimple::UpdateEnable()
{
    m_applyButton->setEnabled(HasPictures());
}

void CDlgEftSimple::OnApply()
{
    EffectTarget* target = Target();
    if (!target || !HasPictures())
        return;
    bool applied = true;
    switch (m_mode) {
    case kModeSepia:
        applied = target->ApplySepia();
        break;
    case kModeNegative:
        applied = target->ApplyNegative();
        break;
    case kModeGreyScale:
        applied = target->ApplyGreyScale();
        break;
    case kModeAutoEnhance:
        applied = target->ApplyAutoEnhance();
        break;
    default:
        break;
    }
    if (!applied)
        return;
    TakeAfterAsBefore();
    UpdatePreview();
}

// Red-eye removal.

CDlgEftRedeye::CDlgEftRedeye(const Context& context, QWidget* parent) : CDlgEftBase(context, parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    auto* text =
        new QLabel(tr("Locate eye area with the circle in main window, then  click [Apply] to remove red eye."), this);
    text->setWordWrap(true);
    text->setMinimumWidth(220);
    text->setMaximumWidth(320);
    row->addWidget(text, 1);
    auto* side = new QVBoxLayout;
    side->addStretch();
    AddApply(side);
    row->addLayout(side);
    connect(m_applyButton, &QPushButton::clicked, this, &CDlgEftRedeye::OnApply);
}

void CDlgEftRedeye::showEvent(QShowEvent* event)
{
    CDlgEftBase::showEvent(event);
    EffectTarget* target = Target();
    if (!target)
        return;
    target->SetCurrentTool(kToolRedEye);
    const QPoint centre = target->PageCentre();
    const Rect region = Rect{centre.x() - kRegionSize / 2, centre.y() - kRegionSize / 2, 0, 0};
    m_region = {region.left, region.top, region.left + kRegionSize, region.top + kRegionSize};
    if (target->AttachRedEyeTool(m_region, [this](const Rect& r) { m_region = r.normalized(); }))
        target->InvalidatePageRect(m_region, kRegionMargin);
    else
        m_region = {};
}

void CDlgEftRedeye::hideEvent(QHideEvent* event)
{
    CDlgEftBase::hideEvent(event);
    EffectTarget* target = Target();
    if (!target)
        return;
    target->InvalidatePageRect(m_region, kRegionMargin);
    m_region = {};
    target->DetachRedEyeTool();
    target->SetCurrentTool(kToolSelect);
}

void CDlgEftRedeye::UpdateEnable()
{
    EffectTarget* target = Target();
    m_applyButton->setEnabled(target && target->CurrentPhoto());
}

void CDlgEftRedeye::MapRectToPhoto(Rect* rect) const
{
    EffectTarget* target = Target();
    const basisel::CDib24* photo = target ? target->CurrentPhoto() : nullptr;
    if (!photo)
        return;
    const Rect f = target->CurrentPhotoRect();
    const Rect r = rect->translated(-f.left, -f.top);
    if (f.isEmpty() || r.isEmpty())
        return;
    const int64_t w = photo->GetWidth();
    const int64_t h = photo->GetHeight();
    const int64_t fw = f.width();
    const int64_t fh = f.height();
    const int x0 = int(w * r.left / fw);
    const int y0 = int(h * r.top / fh);
    *rect = {x0, y0, int(x0 + r.width() * w / fw), int(y0 + r.height() * h / fh)};
}

void CDlgEftRedeye::OnApply()
{
    EffectTarget* target = Target();
    if (!target)
        return;
    Rect rect = m_region;
    MapRectToPhoto(&rect);
    target->ApplyRedeyeRem(rect);
}

} // namespace retouch
