// The view's slide strip: its drawing, its buttons and scroll bar, and what the mouse does on it.

#include "slidora_view.h"

#include "effect/effect_show.h"

#include "controls/bitmap_scroll_bar.h"
#include "controls/hover_bitmap_button.h"
#include "dialogs/list_choice_dialog.h"
#include "files/resource_files.h"
#include "slides/strip_geometry.h"

#include <platform/language.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace slidora {
namespace {

constexpr QColor kGround(209, 232, 241);
constexpr QColor kSelection(197, 86, 90);
constexpr QColor kText(0, 210, 0);
constexpr QColor kHoverTime(255, 128, 0);
constexpr int kEdgeScrollMs = 500;
/// The menu command that opens the region of the selected slide.
constexpr int kRegionCommand = 13013;

class StripTexts
{
    Q_DECLARE_TR_FUNCTIONS(Slidora)

public:
    static QString Label(int id)
    {
        switch (id) {
        case kPlayButton:
            return tr("Play");
        case kWriteButton:
            return tr("Write");
        case kSettingsButton:
            return tr("Settings");
        case kEffectSettingsButton:
            return tr("Effects");
        case kEffectPreviewButton:
            return tr("Preview");
        case kEffectWriteButton:
            return tr("Export");
        case kPlainKindButton:
            return tr("Plain");
        case kEffectKindButton:
            return tr("Effect");
        default:
            return {};
        }
    }
};

QRect ToQ(const Rect& rect)
{
    return rect.toQRect();
}

struct ButtonLook
{
    int id;
    std::array<BitmapId, 4> bitmaps; ///< normal, pressed, focus, disabled
};

/// The view's buttons in the order of their rectangles in the view's layout table.
constexpr std::array<ButtonLook, CSlidoraView::kButtonCount> kButtonLooks{{
    {kPlayButton, {kPlayNormal, kPlayPressed, kPlayHot, kPlayDisabled}},
    {kWriteButton, {kWriteNormal, kWritePressed, kWriteHot, kWriteDisabled}},
    {kSettingsButton, {kSettingsNormal, kSettingsPressed, kSettingsHot, kSettingsDisabled}},
    {kEffectSettingsButton,
     {kEffectSettingsNormal, kEffectSettingsPressed, kEffectSettingsHot, kEffectSettingsDisabled}},
    {kEffectPreviewButton, {kEffectPreviewNormal, kEffectPreviewPressed, kEffectPreviewHot, kEffectPreviewDisabled}},
    {kEffectWriteButton, {kEffectWriteNormal, kEffectWritePressed, kEffectWriteHot, kEffectWriteDisabled}},
    {kPlainKindButton, {kPlainKindNormal, kPlainKindNormal, kPlainKindHot, kPlainKindCurrent}},
    {kEffectKindButton, {kEffectKindNormal, kEffectKindNormal, kEffectKindHot, kEffectKindCurrent}},
}};

constexpr QColor kKindLabel(0x2C, 0x57, 0x67);

} // namespace

void CSlidoraView::makeStrip()
{
    for (size_t i = 0; i < kButtonLooks.size(); ++i) {
        const ButtonLook& look = kButtonLooks[i];
        auto* button = new HoverBitmapButton(look.id, StripTexts::Label(look.id), this);
        button->loadBitmaps(look.bitmaps[0], look.bitmaps[1], look.bitmaps[2], look.bitmaps[3]);
        // The kind shown has a dark button of its own, which cannot be pressed.
        if (look.id == kPlainKindButton || look.id == kEffectKindButton)
            button->setTextColours(kKindLabel, Qt::white);
        button->setGeometry(ToQ(ResourceFiles::LayoutRect(kViewLayout, int(i))));
        connect(button, &QAbstractButton::clicked, this, [this, id = look.id] { buttonCommand(id); });
        m_buttons[i] = button;
    }

    m_scrollBar = new BitmapScrollBar(15056, this);
    m_scrollBar->loadBitmaps(kScrollTrack, {kScrollLeftNormal, kScrollLeftPressed, kScrollLeftHot},
                             {kScrollRightNormal, kScrollRightPressed, kScrollRightHot},
                             {kScrollThumbNormal, kScrollThumbPressed, kScrollThumbHot});
    m_scrollBar->setGeometry(ToQ(ResourceFiles::LayoutRect(kViewLayout, 8)));
    connect(m_scrollBar, &BitmapScrollBar::scrolled, this, &CSlidoraView::onScroll);

    m_edgeScroll.setSingleShot(true);
    connect(&m_edgeScroll, &QTimer::timeout, this, &CSlidoraView::onEdgeScroll);
    setMouseTracking(true);
    updateButtons();
}

HoverBitmapButton* CSlidoraView::button(int id) const
{
    for (HoverBitmapButton* button : m_buttons)
        if (button->id() == id)
            return button;
    return nullptr;
}

void CSlidoraView::buttonCommand(int id)
{
    switch (id) {
    case kPlayButton:
        play();
        break;
    case kWriteButton:
    case kEffectWriteButton:
        emit commandRequested(13000);
        break;
    case kSettingsButton:
        editSettings();
        break;
    case kPlainKindButton:
        setKind(kKindPlain);
        break;
    case kEffectKindButton:
        setKind(kKindEffect);
        break;
    default:
        emit commandRequested(id);
        break;
    }
}

void CSlidoraView::setKind(int kind)
{
    if (m_show)
        return;
    m_kind = kind;
    if (kind == kKindEffect)
        m_effect.scenarioMade = false;
    updateButtons();
    layOut();
    update();
}

void CSlidoraView::layOut()
{
    const int width = this->width();
    // Started without "/ptv" the show cannot be written: play takes the place of the write button.
    const bool writes = m_session.commandLine.has(u"/ptv");
    const std::pair<int, int> places[] = {{kPlayButton, writes ? width - 200 : width - 137},
                                          {kWriteButton, width - 137},
                                          {kSettingsButton, width - 74},
                                          {kEffectSettingsButton, width - 524},
                                          {kEffectPreviewButton, width - 353},
                                          {kEffectWriteButton, width - 182}};
    for (size_t i = 0; i < kButtonLooks.size(); ++i)
        for (const auto& [id, x] : places)
            if (kButtonLooks[i].id == id) {
                const Rect place = ResourceFiles::LayoutRect(kViewLayout, int(i));
                m_buttons[i]->setGeometry(x, place.top, place.width(), place.height());
            }
    m_cells = strip::CellCount(width);
    const Rect bar = ResourceFiles::LayoutRect(kViewLayout, 8);
    m_scrollBar->setGeometry(bar.left, bar.top, strip::kCellPitch * m_cells - 10, bar.height());
    updateScrollRange();
}

void CSlidoraView::updateButtons()
{
    const bool plain = m_kind == kKindPlain;
    const bool slides = m_slides.count() > 0;
    const bool idle = !m_show;
    const bool writes = m_session.commandLine.has(u"/ptv");
    struct Rule
    {
        int id;
        bool shown;
        bool enabled;
    };
    const Rule rules[] = {
        {kPlayButton, plain, plain && slides},
        {kWriteButton, plain && writes, plain && slides},
        {kSettingsButton, plain, plain},
        {kEffectSettingsButton, !plain, !plain && slides},
        {kEffectPreviewButton, !plain, slides && m_effect.settingsMade && m_effect.scenarioMade},
        {kEffectWriteButton, !plain, m_effect.scenarioMade && m_effect.settingsMade && !m_effect.scenarioOutOfDate},
        {kPlainKindButton, true, !plain},
        {kEffectKindButton, true, plain},
    };
    for (const Rule& rule : rules)
        if (HoverBitmapButton* control = button(rule.id)) {
            control->setVisible(rule.shown);
            control->setEnabled(rule.enabled && idle);
        }
}

void CSlidoraView::updateScrollRange()
{
    const int last = strip::LastFirstVisible(m_slides.count(), m_cells);
    if (last == 0)
        m_slides.setFirstVisible(0);
    m_slides.setFirstVisible(std::min(m_slides.firstVisible(), last));
    m_scrollBar->setRange(0, last);
    m_scrollBar->setPosition(m_slides.firstVisible());
}

void CSlidoraView::scrollTo(int first)
{
    m_slides.setFirstVisible(std::clamp(first, 0, strip::LastFirstVisible(m_slides.count(), m_cells)));
    m_scrollBar->setPosition(m_slides.firstVisible());
    update();
}

void CSlidoraView::onScroll(int action, int position)
{
    const int first = m_slides.firstVisible();
    switch (action) {
    case BitmapScrollBar::kLineLeft:
        scrollTo(first - 1);
        break;
    case BitmapScrollBar::kLineRight:
        scrollTo(first + 1);
        break;
    case BitmapScrollBar::kPageLeft:
        scrollTo(first - 3);
        break;
    case BitmapScrollBar::kPageRight:
        scrollTo(first + 3);
        break;
    default:
        scrollTo(position);
        break;
    }
}

void CSlidoraView::resizeEvent(QResizeEvent*)
{
    layOut();
}

void CSlidoraView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kGround);
    QFont font = this->font();
    font.setPixelSize(platform::CurrentLanguage() == platform::Language::Japanese ? 10 : 9);
    painter.setFont(font);

    const QImage cell = ResourceFiles::Bitmap(kStripCell, devicePixelRatioF());
    for (int i = 0; i < m_cells; ++i)
        painter.drawImage(QRect(10 + strip::kCellPitch * i, 1, strip::kCellPitch, height() - 1), cell);

    const QImage shadowPattern = ResourceFiles::Bitmap(kThumbnailShadow);
    const int first = m_slides.firstVisible();
    for (int i = 0; i < m_cells; ++i) {
        const int index = first + i;
        const QRect place = ToQ(strip::Cell(i));
        if (index == m_slides.selected()) {
            painter.setPen(QPen(kSelection, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(place.adjusted(-3, -3, 2, 2));
        }
        if (index >= m_slides.count())
            break;
        const CSlideItem& slide = m_slides.at(index);
        const QRect picture = ToQ(slide.pictureRect).translated(place.topLeft());
        if (!shadowPattern.isNull())
            painter.fillRect(picture.translated(1, 2), QBrush(shadowPattern));
        painter.drawImage(place, slide.thumbnail.ToImage());

        painter.setPen(kText);
        painter.drawText(ToQ(strip::NumberStrip(i)), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         QString::number(index + 1));
        if (m_kind == 0) {
            painter.setPen(i == m_hover ? kHoverTime : kText);
            painter.drawText(ToQ(strip::TimeBadge(i)), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                             QString::number(slide.time) + u' ' + Text(kSecondsUnit));
        }
        painter.setPen(kText);
        const QRect name = ToQ(strip::NameStrip(i));
        painter.drawText(
            name, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            painter.fontMetrics().elidedText(QFileInfo(slide.path).fileName(), Qt::ElideMiddle, name.width()));
    }
}

bool CSlidoraView::inEdgeZone(QPoint point, bool left) const
{
    const Rect cell = strip::Cell(left ? 0 : m_cells - 1).inflated(6, 3);
    const Rect zone = left ? Rect{cell.left, cell.top, cell.left + 4, cell.bottom}
                           : Rect{cell.right - 4, cell.top, cell.right, cell.bottom};
    return zone.contains(point);
}

void CSlidoraView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_show)
        return;
    const auto cell = strip::CellAt(event->position().toPoint(), m_cells, m_slides.count(), m_slides.firstVisible());
    if (!cell)
        return;
    const int index = m_slides.firstVisible() + *cell;
    if (index < m_slides.count()) {
        m_drag = kPressed;
        m_dragSource = index;
    }
    if (index != m_slides.selected()) {
        m_slides.select(index);
        update();
    }
}

void CSlidoraView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // In the effect slide show a double click opens the region of the slide.
    if (event->button() != Qt::LeftButton || m_show || m_kind != kKindEffect)
        return QWidget::mouseDoubleClickEvent(event);
    const auto cell = strip::CellAt(event->position().toPoint(), m_cells, m_slides.count(), m_slides.firstVisible());
    if (cell && m_slides.firstVisible() + *cell < m_slides.count()) {
        m_drag = kNoDrag;
        m_slides.select(m_slides.firstVisible() + *cell);
        m_effectShow->editRegion();
    }
}

void CSlidoraView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_drag != kNoDrag) {
        const int sourceCell = m_dragSource - m_slides.firstVisible();
        if (m_drag == kPressed && !strip::Cell(sourceCell).contains(point)) {
            // The slide leaves its cell: it travels in the edit buffer until the button goes up.
            m_slides.beginMove(m_dragSource);
            m_drag = kDragging;
            changed();
        }
        if (m_drag >= kDragging) {
            if (inEdgeZone(point, true) && m_slides.firstVisible() > 0 && m_drag != kScrollingLeft) {
                m_drag = kScrollingLeft;
                scrollTo(m_slides.firstVisible() - 1);
                m_edgeScroll.start(kEdgeScrollMs);
            } else if (inEdgeZone(point, false) &&
                       m_slides.firstVisible() < strip::LastFirstVisible(m_slides.count(), m_cells) &&
                       m_drag != kScrollingRight) {
                m_drag = kScrollingRight;
                scrollTo(m_slides.firstVisible() + 1);
                m_edgeScroll.start(kEdgeScrollMs);
            }
            const bool overCell = strip::CellAt(point, m_cells, m_slides.count(), m_slides.firstVisible()).has_value();
            setCursor(overCell ? ResourceFiles::Cursor(kDragSlideCursor, Qt::DragMoveCursor)
                               : QCursor(Qt::ForbiddenCursor));
        }
        return;
    }
    const auto badge = strip::BadgeAt(point, m_cells, m_slides.count(), m_slides.firstVisible());
    const int hover = badge.value_or(-1);
    if (hover != m_hover) {
        m_hover = hover;
        update();
    }
}

void CSlidoraView::onEdgeScroll()
{
    const QPoint point = mapFromGlobal(QCursor::pos());
    if (inEdgeZone(point, true) && m_slides.firstVisible() > 0) {
        scrollTo(m_slides.firstVisible() - 1);
        m_edgeScroll.start(kEdgeScrollMs);
    } else if (inEdgeZone(point, false) &&
               m_slides.firstVisible() < strip::LastFirstVisible(m_slides.count(), m_cells)) {
        scrollTo(m_slides.firstVisible() + 1);
        m_edgeScroll.start(kEdgeScrollMs);
    } else if (m_drag >= kDragging) {
        m_drag = kDragging;
    }
}

void CSlidoraView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && m_drag == kNoDrag && !m_show && m_kind == kKindEffect) {
        // In the effect slide show a slide's menu opens its region.
        const auto cell =
            strip::CellAt(event->position().toPoint(), m_cells, m_slides.count(), m_slides.firstVisible());
        if (!cell || m_slides.firstVisible() + *cell >= m_slides.count())
            return;
        QMenu menu(this);
        QAction* region = menu.addAction(ResourceFiles::MenuItemText(kProgramMenu, kRegionCommand));
        if (menu.exec(event->globalPosition().toPoint()) == region) {
            m_slides.select(m_slides.firstVisible() + *cell);
            update();
            m_effectShow->editRegion();
        }
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    if (m_drag != kNoDrag) {
        unsetCursor();
        m_edgeScroll.stop();
        const bool dragged = m_drag >= kDragging;
        m_drag = kNoDrag;
        if (dragged) {
            const auto cell = strip::CellAt(point, m_cells, m_slides.count() + 1, m_slides.firstVisible());
            m_slides.endMove(cell ? std::optional<int>(m_slides.firstVisible() + *cell) : std::nullopt);
            changed();
        }
        if (dragged || m_kind != 0)
            return;
    }
    if (m_kind == 0 && !m_show)
        if (const auto badge = strip::BadgeAt(point, m_cells, m_slides.count(), m_slides.firstVisible()))
            editTime(m_slides.firstVisible() + *badge);
}

void CSlidoraView::leaveEvent(QEvent*)
{
    if (m_hover != -1) {
        m_hover = -1;
        update();
    }
}

} // namespace slidora
