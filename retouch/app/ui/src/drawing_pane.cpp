#include "retouchui/drawing_pane.h"

#include "retouchui/colour_palette.h"
#include "retouchui/flat_controls.h"
#include "retouchui/icon_list.h"

#include <retouchdoc/settings.h>

#include <customel/show_dib.h>
#include <sketchel/basic_renderers.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace retouch {

namespace {

constexpr QSize kIcon{60, 40};
constexpr int kIconGap = 4;
constexpr QSize kPreviewSize{120, 56};
constexpr uint8_t kPreviewGrey = 0xC0;
constexpr int kPreviewMargin = 8;
/// How often the pane follows the selection while it is shown.
constexpr int kRefreshMilliseconds = 100;

template <class Field>
constexpr int SizeOf(Field sketchel::SHPATR::*)
{
    return int(sizeof(Field));
}

} // namespace

CDlgPaneDrawing::CDlgPaneDrawing(DrawingPaneHost* host, QWidget* parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("DrawingPane"));

    m_icons = new CWndIconLst(false, this);
    m_icons->SetLayout(2, 2, kIcon.width(), kIcon.height(), kIconGap, kIconGap);
    m_icons->SetStrip(QStringLiteral(":/Retouchui/shapes/drawing-shapes.svg"), 3);
    m_icons->SetDragKind(CWndIconLst::kDragShape);
    m_icons->FitWindowToGrid();
    m_icons->setToolTip(tr("Shape"));
    m_icons->viewport()->installEventFilter(this);
    m_hint = new QLabel(tr("Drag & drop the icons at the view window to add drawing objects."), this);
    m_hint->setWordWrap(true);
    m_hint->setMaximumWidth(2 * m_icons->width());

    m_line = new CBtnClrPick(this);
    m_line->setObjectName(QStringLiteral("LineColour"));
    m_width = new CFlatComboBox(this);
    m_width->setObjectName(QStringLiteral("LineWidth"));
    for (int i = 1; i <= kWidths; ++i)
        m_width->addItem(tr("%1 pt").arg(i));
    m_fill = new CBtnClrPick(this);
    m_fill->setObjectName(QStringLiteral("FillColour"));
    m_opacity = new CFlatSlider(this);
    m_opacity->setObjectName(QStringLiteral("FillOpacity"));
    m_opacity->setRange(0, 100);
    m_opacity->setValue(100);
    m_opacity->setMinimumWidth(120);
    m_details = new CFlatButton(tr("&Details..."), this);
    m_setDefault = new CFlatButton(tr("&Set as Default..."), this);

    m_preview = new customel::CWndShowDib(this);
    m_preview->setFixedSize(kPreviewSize);
    m_preview->setToolTip(tr("Preview"));
    if (m_dib.Create(kPreviewSize, uint8_t(0)))
        m_preview->SetDib(&m_dib);

    for (CBtnClrPick* button : {m_line, m_fill})
        button->setFixedWidth(64);

    auto* lineLabel = new QLabel(tr("Line color"), this);
    auto* widthLabel = new QLabel(tr("Line &width"), this);
    widthLabel->setBuddy(m_width);
    auto* fillLabel = new QLabel(tr("Fill color"), this);
    auto* opacityLabel = new QLabel(tr("Fill &opacity"), this);
    opacityLabel->setBuddy(m_opacity);

    auto* shapes = new QVBoxLayout;
    shapes->setSpacing(2);
    shapes->addWidget(m_icons);
    shapes->addWidget(m_hint);
    shapes->addStretch();

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    fields->addWidget(lineLabel, 0, 0);
    fields->addWidget(m_line, 0, 1);
    fields->addWidget(widthLabel, 1, 0);
    fields->addWidget(m_width, 1, 1);
    fields->addWidget(fillLabel, 0, 2);
    fields->addWidget(m_fill, 0, 3);
    fields->addWidget(opacityLabel, 1, 2);
    fields->addWidget(m_opacity, 1, 3);
    fields->addWidget(m_details, 0, 4);
    fields->addWidget(m_setDefault, 1, 4);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(16);
    layout->addLayout(shapes);
    layout->addLayout(fields);
    layout->addWidget(m_preview, 0, Qt::AlignVCenter);
    layout->addStretch();

    connect(m_line, &CBtnClrPick::ColourChanged, this,
            [this] { Apply(int(offsetof(sketchel::SHPATR, lineColour)), SizeOf(&sketchel::SHPATR::lineColour)); });
    connect(m_fill, &CBtnClrPick::ColourChanged, this,
            [this] { Apply(int(offsetof(sketchel::SHPATR, fillColour)), SizeOf(&sketchel::SHPATR::fillColour)); });
    connect(m_width, &QComboBox::currentIndexChanged, this,
            [this] { Apply(int(offsetof(sketchel::SHPATR, lineWidth)), SizeOf(&sketchel::SHPATR::lineWidth)); });
    // Dragging the thumb applies once, on release; keys and presses in the channel apply at each step.
    const auto applyOpacity = [this] {
        Apply(int(offsetof(sketchel::SHPATR, fillOpacity)), SizeOf(&sketchel::SHPATR::fillOpacity));
    };
    connect(m_opacity, &QSlider::valueChanged, this, [this, applyOpacity] {
        if (m_opacity->isSliderDown())
            m_thumbMoved = true;
        else
            applyOpacity();
    });
    // The slider tells of a release more than once, and also after presses in the channel.
    connect(m_opacity, &QSlider::sliderReleased, this, [this, applyOpacity] {
        if (std::exchange(m_thumbMoved, false))
            applyOpacity();
    });
    connect(m_details, &QPushButton::clicked, this, [this] {
        if (m_host)
            m_host->ShowDrawingProperty();
    });
    connect(m_setDefault, &QPushButton::clicked, this, &CDlgPaneDrawing::OnSetDefault);
}

CDlgPaneDrawing::~CDlgPaneDrawing() = default;

sketchel::SHPATR CDlgPaneDrawing::GetAttr() const
{
    sketchel::SHPATR attributes = Attributes().currentDrawAttr;
    attributes.lineWidth = int16_t(m_width->currentIndex() + 1);
    attributes.lineColour = m_line->m_colour;
    attributes.fillColour = m_fill->m_colour;
    attributes.fillOpacity = int16_t(m_opacity->value());
    return attributes;
}

void CDlgPaneDrawing::Apply(int offset, int count)
{
    if (!m_host || !m_host->HasView())
        return;
    m_host->SetDrawAttr(GetAttr(), offset, count);
    Refresh();
}

void CDlgPaneDrawing::Refresh()
{
    if (!m_host || !m_host->HasView())
        return;
    setEnabled(m_host->HasCurrentFrame());
    sketchel::SHPATR attributes = Attributes().currentDrawAttr;
    int kind = kKindLine;
    m_host->GetDrawAttr(&attributes, &kind);
    m_line->m_colour = attributes.lineColour;
    m_line->update();
    m_fill->m_colour = attributes.fillColour;
    m_fill->update();
    const int width = std::clamp(int(attributes.lineWidth), 1, kWidths) - 1;
    if (!m_width->hasFocus() && m_width->currentIndex() != width) {
        const QSignalBlocker quiet(m_width);
        m_width->setCurrentIndex(width);
    }
    if (!m_opacity->hasFocus() && m_opacity->value() != attributes.fillOpacity) {
        const QSignalBlocker quiet(m_opacity);
        m_opacity->setValue(attributes.fillOpacity);
        m_opacity->repaint();
    }
    UpdatePreview(attributes, kind);
}

void CDlgPaneDrawing::UpdatePreview(const sketchel::SHPATR& attributes, int kind)
{
    if (m_dib.IsEmpty())
        return;
    if (m_previewed && m_previewed->first == attributes && m_previewed->second == kind)
        return;
    std::fill_n(m_dib.GetDibBits(), m_dib.GetBitsLen(), kPreviewGrey);
    const Rect area = m_dib.GetRect();
    const Rect inner = area.inflated(-kPreviewMargin, -kPreviewMargin);
    sketchel::SHPATR shown = attributes;
    if (kind == kKindLine) {
        sketchel::CRenDrwLine(shown).Render(&m_dib, inner, area);
    } else {
        // Rectangles and ellipses show their colours and fill with a one-pixel outline.
        shown.lineWidth = 1;
        if (kind == kKindRectangle)
            sketchel::CRenDrwRect(shown).Render(&m_dib, inner, area);
        else
            sketchel::CRenDrwCircle(shown).Render(&m_dib, inner, area);
    }
    m_preview->update();
    m_previewed = std::pair{attributes, kind};
}

void CDlgPaneDrawing::OnSetDefault()
{
    if (!m_host || !m_host->HasView())
        return;
    sketchel::SHPATR attributes = Attributes().currentDrawAttr;
    m_host->GetDrawAttr(&attributes, nullptr);
    Attributes().defaultDrawAttr = attributes;
    SaveDefaultDrawAttr();
}

QString CDlgPaneDrawing::TipAt(QPoint point) const
{
    const QStringList names = tr("Line\nRectangle\nEllipse\nFreehand Line").split(QLatin1Char('\n'));
    const int index = m_icons->HitTest(point);
    return index >= 0 && index < m_icons->Count() ? names.value(index) : QString();
}

bool CDlgPaneDrawing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_icons->viewport() && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = TipAt(help->pos());
        const int index = m_icons->HitTest(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, m_icons->viewport(), m_icons->IconRect(index));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CDlgPaneDrawing::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Refresh();
    if (m_refreshTimer == 0)
        m_refreshTimer = startTimer(kRefreshMilliseconds);
}

void CDlgPaneDrawing::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_refreshTimer != 0)
        killTimer(m_refreshTimer);
    m_refreshTimer = 0;
}

void CDlgPaneDrawing::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_refreshTimer)
        Refresh();
    else
        QWidget::timerEvent(event);
}

} // namespace retouch
