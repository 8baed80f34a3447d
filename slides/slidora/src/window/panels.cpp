#include "panels.h"

#include "controls/hover_bitmap_button.h"
#include "files/resource_files.h"

#include <resvora/resvora.h>

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace slidora {
namespace {

constexpr QColor kMenuGround(209, 232, 241);

/// The sub-menu at `position` of the program's menu, from the resource file.
bool BuildMenu(int position, QMenu* menu);

} // namespace

CaptionPanel::CaptionPanel(QWidget* frame) : QWidget(frame)
{
    setFixedHeight(ResourceFiles::LayoutRect(kCaptionLayout, 0).height() + 5);
    m_minimise = new HoverBitmapButton(16005, QString(), this);
    m_minimise->loadBitmaps(kMinimiseNormal, kMinimisePressed, kMinimiseHot, kMinimiseNormal);
    m_minimise->setToolTip(Text(kMinimiseTip));
    m_minimise->setGeometry(ResourceFiles::LayoutRect(kCaptionLayout, 1).toQRect());
    connect(m_minimise, &QAbstractButton::clicked, frame, &QWidget::showMinimized);
    m_close = new HoverBitmapButton(16006, QString(), this);
    m_close->loadBitmaps(kCloseNormal, kClosePressed, kCloseHot, kCloseNormal);
    m_close->setToolTip(Text(kCloseTip));
    m_close->setGeometry(ResourceFiles::LayoutRect(kCaptionLayout, 2).toQRect());
    connect(m_close, &QAbstractButton::clicked, frame, &QWidget::close);
}

void CaptionPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), ResourceFiles::Bitmap(kCaptionBackground, devicePixelRatioF()));
    const QImage logo = ResourceFiles::Bitmap(kLogo, devicePixelRatioF());
    painter.drawImage(QPoint(12, 7), logo);
}

void CaptionPanel::resizeEvent(QResizeEvent*)
{
    m_minimise->move(width() - 67, m_minimise->y());
    m_close->move(width() - 37, m_close->y());
}

void CaptionPanel::mousePressEvent(QMouseEvent* event)
{
    // The window manager moves the window while the button is held.
    if (event->button() == Qt::LeftButton)
        if (QWindow* handle = window()->windowHandle())
            handle->startSystemMove();
}

MenuPanel::MenuPanel(std::function<void(QMenu&)> prepare, std::function<void(int)> run, QWidget* frame)
    : QWidget(frame), m_prepare(std::move(prepare)), m_run(std::move(run))
{
    setFixedHeight(26);
    constexpr std::array<std::array<BitmapId, 4>, 4> kBitmaps{
        {{kFileMenuNormal, kFileMenuPressed, kFileMenuHot, kFileMenuDisabled},
         {kEditMenuNormal, kEditMenuPressed, kEditMenuHot, kEditMenuDisabled},
         {kShowMenuNormal, kShowMenuPressed, kShowMenuHot, kShowMenuDisabled},
         {kHelpMenuNormal, kHelpMenuPressed, kHelpMenuHot, kHelpMenuDisabled}}};
    for (int i = 0; i < 4; ++i) {
        QMenu titles;
        BuildMenu(i, &titles);
        auto* button = new HoverBitmapButton(15023 + i, titles.title(), this);
        button->loadBitmaps(kBitmaps[size_t(i)][0], kBitmaps[size_t(i)][1], kBitmaps[size_t(i)][2],
                            kBitmaps[size_t(i)][3]);
        button->setTextColours(QColor(0x2C, 0x57, 0x67), QColor(0x8A, 0xA4, 0xAD));
        button->setGeometry(
            ResourceFiles::LayoutRect(kMenuPanelLayout, i).toQRect().translated(3, 5).adjusted(0, 0, 0, -4));
        connect(button, &QAbstractButton::pressed, this, [this, i] { openMenu(i); });
        m_buttons[size_t(i)] = button;
    }
}

void MenuPanel::setPanelEnabled(bool enabled)
{
    for (HoverBitmapButton* button : m_buttons)
        button->setEnabled(enabled);
}

void MenuPanel::openMenu(int index)
{
    for (int next = index; next >= 0;) {
        QMenu menu(this);
        BuildMenu(next, &menu);
        m_prepare(menu);
        menu.installEventFilter(this);
        m_open = next;
        m_switchTo = -1;
        HoverBitmapButton* button = m_buttons[size_t(next)];
        button->setDown(true);
        QAction* chosen = menu.exec(button->mapToGlobal(QPoint(0, button->height())));
        button->setDown(false);
        m_open = -1;
        if (chosen && !chosen->objectName().isEmpty()) {
            m_run(chosen->objectName().toInt());
            return;
        }
        next = m_switchTo;
    }
}

bool MenuPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Moving from an open menu's button to another one opens that one, as a menu bar does.
    if (event->type() == QEvent::MouseMove && m_open >= 0) {
        const QPoint cursor = mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        for (int i = 0; i < 4; ++i)
            if (i != m_open && m_buttons[size_t(i)]->geometry().contains(cursor)) {
                m_switchTo = i;
                static_cast<QMenu*>(watched)->close();
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

void MenuPanel::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), kMenuGround);
}

namespace {

bool BuildMenu(int position, QMenu* menu)
{
    return ResourceFiles::BuildMenu(kProgramMenu, position, menu);
}

} // namespace

} // namespace slidora
