#include "section_button.h"

#include "source_plugins.h"
#include "source_tree.h"

#include <platform/art.h>
#include <platform/qt_color.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace ovidra {
namespace {

constexpr int kTitleLeft = 20;
const QColor kTitleColour(31, 96, 122);
const QColor kDisabledTitleColour(195, 242, 248);

} // namespace

SectionButton::SectionButton(const QString& title, QWidget* parent) : QPushButton(title, parent)
{
    setFlat(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    connect(this, &QPushButton::clicked, this, &SectionButton::OnClicked);
}

void SectionButton::Bind(SourcePlugInList* list, SourcePlugIn* record, int kind)
{
    m_list = list;
    m_record = record;
    m_kind = kind;
}

void SectionButton::SetLook(Look look)
{
    if (look == m_look)
        return;
    m_look = look;
    update();
}

void SectionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    platform::ArtState state = platform::ArtState::Normal;
    if (isDown())
        state = platform::ArtState::Pressed;
    else if (!isEnabled())
        state = platform::ArtState::Disabled;
    else if (m_hover)
        state = platform::ArtState::Hover;
    const QString art = m_look == Look::Current ? QStringLiteral(":/Ovidra2/section-current.svg")
                                                : QStringLiteral(":/Ovidra2/section.svg");
    painter.drawImage(rect(), platform::RenderArt(art, size(), devicePixelRatioF(), state));
    // The mark before the title: the accent for the current section.
    const QRect mark(6, height() / 2 - 3, 7, 7);
    painter.fillRect(mark, m_look == Look::Current ? platform::kAccent : platform::kSlate);
    if (text().isEmpty())
        return;
    const int shift = isDown() ? 1 : 0;
    QColor colour = kTitleColour;
    if (!isEnabled())
        colour = kDisabledTitleColour;
    else if (hasFocus() || isDown())
        colour = Qt::black;
    painter.setPen(colour);
    painter.setFont(font());
    const QRect area = rect().adjusted(kTitleLeft + shift, shift, -4 + shift, shift);
    painter.drawText(area, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic | Qt::TextSingleLine,
                     fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
}

void SectionButton::mousePressEvent(QMouseEvent* event)
{
    m_focusBefore = QApplication::focusWidget();
    QPushButton::mousePressEvent(event);
}

void SectionButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool outside = !rect().contains(event->position().toPoint());
    QPushButton::mouseReleaseEvent(event);
    if (outside && m_focusBefore)
        m_focusBefore->setFocus();
}

void SectionButton::mouseDoubleClickEvent(QMouseEvent*)
{
    if (!m_list || !m_record)
        return;
    int enabled = 0;
    int open = 0;
    m_list->CountTrees(&enabled, &open);
    if ((m_record->flags & SourcePlugIn::kOpen) && open <= 1) {
        emit lastSectionRefused();
        return;
    }
    m_record->flags &= ~SourcePlugIn::kOpen;
    emit sectionsChanged(this);
}

void SectionButton::OnClicked()
{
    if (!m_list || !m_record)
        return;
    if (!(m_record->flags & SourcePlugIn::kOpen)) {
        m_record->flags |= SourcePlugIn::kOpen;
        if (!m_record->created)
            m_list->CreateTree(m_record);
    }
    emit sectionsChanged(this);
}

void SectionButton::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    update();
}

void SectionButton::enterEvent(QEnterEvent* event)
{
    m_hover = true;
    update();
    QPushButton::enterEvent(event);
}

void SectionButton::leaveEvent(QEvent* event)
{
    m_hover = false;
    update();
    QPushButton::leaveEvent(event);
}

} // namespace ovidra
