#include "widgets/folder_navi.h"

#include "host/registered_messages.h"
#include "support/resources.h"
#include "widgets/folder_slider.h"
#include "widgets/hover_bitmap_button.h"
#include "widgets/widget_message.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

namespace trevant {
namespace {

constexpr uint32_t kChannelLeft = 254;
constexpr uint32_t kChannelRight = 253;
constexpr uint32_t kChannelMiddle = 252;
constexpr uint32_t kChannelRightBesideArrow = 387;
constexpr uint32_t kChannelMiddleBesideArrow = 386;
constexpr std::array<uint32_t, 4> kThumb = {148, 277, 278, 276};
constexpr std::array<uint32_t, 4> kPreviousPictures = {381, 382, 380, 379};
constexpr std::array<uint32_t, 4> kNextPictures = {385, 378, 384, 383};
constexpr uint32_t kPreviousCaption = 4105;
constexpr uint32_t kNextCaption = 4106;
constexpr uint32_t kFontHeight = 3024;
constexpr uint32_t kFontFace = 3026;
constexpr int kSliderTop = 2;
constexpr int kSliderBottom = 18;
constexpr int kMargin = 8;
constexpr int kArrowInset = 4;
const QColor kBarBackground(209, 233, 241);

QString WithoutTrailingSeparator(QString name)
{
    while (name.size() > 1 && (name.endsWith(u'/') || name.endsWith(u'\\')))
        name.chop(1);
    return name;
}

QFont SliderFont()
{
    QFont font = QApplication::font();
    if (font.family().isEmpty())
        font.setFamily(LoadResString(kFontFace));
    font.setPixelSize(std::max(6, std::abs(LoadResString(kFontHeight).toInt())));
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

std::optional<PageInfo> PlaceOfPosition(const std::vector<uint16_t>& pages, int position)
{
    int before = 0;
    for (size_t group = 0; group < pages.size(); ++group) {
        if (position < before + pages[group])
            return position < before ? std::nullopt
                                     : std::optional(PageInfo{static_cast<int>(group), position - before});
        before += pages[group];
    }
    return std::nullopt;
}

int PositionOfPlace(const std::vector<uint16_t>& pages, int group, int page)
{
    int position = 0;
    for (int i = 0; i < group && i < static_cast<int>(pages.size()); ++i)
        position += pages[i];
    return position + page;
}

CDlgFolderNavi::CDlgFolderNavi(QWidget* pane) : QWidget(pane), m_pane(pane)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_slider = new CFolderSlider(this);
    m_slider->setObjectName(QStringLiteral("FolderSlider"));
    m_slider->SetChannelBitmaps(kChannelLeft, kChannelRight, kChannelMiddle);
    m_slider->SetThumbSets({kThumb});
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->SetRange(0, 0);
    m_slider->SetTicFreq(1);
    m_slider->setValue(0);
    m_slider->setFont(SliderFont());
    m_slider->show();

    const auto makeArrow = [this](int id, const std::array<uint32_t, 4>& pictures, uint32_t caption) {
        auto* button = new CHoverBitmapButton(this);
        button->setText(LoadResString(caption));
        button->SetToolTipText({});
        button->LoadBitmaps(pictures[0], pictures[1], pictures[2], pictures[3]);
        button->SizeToContent();
        button->SetNotify(this, wm::kCommand, id);
        button->SetRepeat(true);
        button->setEnabled(false);
        return button;
    };
    m_previous = makeArrow(kPreviousId, kPreviousPictures, kPreviousCaption);
    m_next = makeArrow(kNextId, kNextPictures, kNextCaption);
    for (QWidget* part : std::initializer_list<QWidget*>{this, m_slider, m_previous, m_next})
        part->installEventFilter(this);
    ShowArrows(true);
    resize(pane ? pane->width() : 400, BarHeight());
    PostWidgetMessage(m_pane, {Ov3dMessages::Get().folderNavi, kCreated, 0}, this);
}

CDlgFolderNavi::~CDlgFolderNavi()
{
    PostWidgetMessage(m_pane, {Ov3dMessages::Get().folderNavi, kDestroyed, 0});
}

int CDlgFolderNavi::BarHeight() const
{
    const QImage left = trevantres::Bitmap(kChannelLeft, 1);
    return left.isNull() ? kSliderBottom + kSliderTop : left.height();
}

void CDlgFolderNavi::Layout()
{
    std::lock_guard lock(m_mutex);
    const int width = this->width();
    if (m_arrowsShown) {
        m_previous->move(kArrowInset, kArrowInset);
        m_next->move(width - m_next->width() - kArrowInset, kArrowInset);
        const int left = m_previous->width() + kMargin;
        m_slider->setGeometry(left, kSliderTop, std::max(0, width - m_next->width() - kMargin - left),
                              kSliderBottom - kSliderTop);
    } else {
        m_slider->setGeometry(kMargin, kSliderTop, std::max(0, width - 2 * kMargin), kSliderBottom - kSliderTop);
    }
}

void CDlgFolderNavi::ShowArrows(bool show)
{
    std::lock_guard lock(m_mutex);
    if (show == m_arrowsShown)
        return;
    m_arrowsShown = show;
    if (show)
        m_slider->SetChannelBitmaps(kChannelLeft, kChannelRightBesideArrow, kChannelMiddleBesideArrow);
    else
        m_slider->SetChannelBitmaps(kChannelLeft, kChannelRight, kChannelMiddle);
    m_previous->setVisible(show);
    m_next->setVisible(show);
    Layout();
    m_slider->update();
}

void CDlgFolderNavi::ShowSlider(bool show)
{
    std::lock_guard lock(m_mutex);
    m_slider->setVisible(show);
}

void CDlgFolderNavi::UpdateArrows()
{
    m_previous->setEnabled(m_lastPosition > m_slider->minimum());
    m_next->setEnabled(m_lastPosition < m_slider->maximum() && m_slider->maximum() > 0);
    if (m_arrowsShown) {
        m_previous->update();
        m_next->update();
    }
}

void CDlgFolderNavi::SetFolderList(const std::vector<CDlgFolderNaviInfo>& list)
{
    std::lock_guard lock(m_mutex);
    m_pages.clear();
    m_slider->ClearSegments();
    if (list.empty()) {
        m_slider->SetRange(0, 0);
        m_previous->setEnabled(false);
        m_next->setEnabled(false);
        return;
    }
    int total = 0;
    for (const CDlgFolderNaviInfo& info : list) {
        m_pages.push_back(info.pages);
        total += info.pages;
        m_slider->AddSegment(info.pages, info.color, WithoutTrailingSeparator(info.name));
    }
    m_slider->setEnabled(true);
    m_slider->SetRange(0, total - 1);
    m_previous->setEnabled(m_lastPosition > 0);
    m_next->setEnabled(m_lastPosition < total - 1 && total - 1 > 0);
    m_slider->update();
    if (m_arrowsShown) {
        m_previous->update();
        m_next->update();
    }
}

void CDlgFolderNavi::SetPosition(int group, int page)
{
    std::lock_guard lock(m_mutex);
    if (m_pages.empty()) {
        m_lastPosition = m_slider->minimum();
        m_slider->setValue(m_lastPosition);
        return;
    }
    const int position = PositionOfPlace(m_pages, group, page);
    if (position == m_lastPosition)
        return;
    if (position >= m_slider->minimum() && position <= m_slider->maximum()) {
        m_lastPosition = position;
        m_slider->setValue(position);
    }
    UpdateArrows();
}

void CDlgFolderNavi::Ask(int position)
{
    const std::optional<PageInfo> place = PlaceOfPosition(m_pages, position);
    if (!place)
        return;
    SendWidgetMessage(m_pane,
                      {Ov3dMessages::Get().folderNavi, kGoToPage,
                       (static_cast<int64_t>(place->group & 0xFFFF) << 16) | (place->page & 0xFFFF)},
                      this);
}

void CDlgFolderNavi::ReportPosition()
{
    std::lock_guard lock(m_mutex);
    if (m_pages.empty())
        return;
    const int position = m_slider->value();
    if (position == m_lastPosition)
        return;
    m_lastPosition = position;
    UpdateArrows();
    Ask(position);
}

void CDlgFolderNavi::Step(int command)
{
    std::lock_guard lock(m_mutex);
    if (m_pages.empty())
        return;
    int position = m_slider->value();
    if (command == kPreviousId && position > m_slider->minimum())
        --position;
    else if (command == kNextId && position < m_slider->maximum())
        ++position;
    if (position == m_lastPosition)
        return;
    m_slider->setValue(position);
    m_lastPosition = position;
    UpdateArrows();
    Ask(position);
}

bool CDlgFolderNavi::event(QEvent* event)
{
    if (event->type() != WidgetMessage::Kind())
        return QWidget::event(event);
    WidgetMessage* message = WidgetMessage::From(event);
    if (!message)
        return true;
    const platform::Message& m = message->message;
    switch (m.id) {
    case wm::kFolderList:
        SetFolderList(message->folders ? *message->folders : std::vector<CDlgFolderNaviInfo>{});
        break;
    case wm::kFolderPosition:
        SetPosition(static_cast<int>(m.wParam & 0xFFFF), static_cast<int>((m.wParam >> 16) & 0xFFFF));
        break;
    case wm::kHScroll:
        if (message->sender == m_slider)
            ReportPosition();
        break;
    case wm::kMouseWheel:
        // A burst of turns is answered once.
        TakeWaitingMessages(this, wm::kMouseWheel);
        ReportPosition();
        message->result = 1;
        break;
    case wm::kCommand:
        if (m.wParam == kPreviousId || m.wParam == kNextId) {
            Step(static_cast<int>(m.wParam));
            message->result = 1;
        }
        break;
    case wm::kKillFocus:
        PostWidgetMessage(m_pane, {wm::kKillFocus, 0, 0}, this);
        break;
    default:
        break;
    }
    return true;
}

bool CDlgFolderNavi::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // The pane pages with the keys; the bar keeps none for itself.
        if (m_pane) {
            const auto* key = static_cast<QKeyEvent*>(event);
            QApplication::postEvent(m_pane, new QKeyEvent(key->type(), key->key(), key->modifiers(), key->text(),
                                                          key->isAutoRepeat(), key->count()));
        }
        return true;
    case QEvent::MouseButtonPress:
        // With a single group there is nothing to choose: the keys stay with the pane.
        if (m_pages.size() < 2 && m_pane)
            QTimer::singleShot(0, m_pane, [pane = m_pane] { pane->setFocus(Qt::MouseFocusReason); });
        return false;
    default:
        return false;
    }
}

void CDlgFolderNavi::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), kBarBackground);
}

void CDlgFolderNavi::resizeEvent(QResizeEvent*)
{
    Layout();
}

} // namespace trevant
