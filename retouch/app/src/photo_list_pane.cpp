#include "photo_list_pane.h"

#include "photo_list.h"
#include <retouchui/icon_list.h>

#include <QHelpEvent>
#include <QToolTip>

namespace retouch {

namespace {

constexpr int kListOffset = 2;
/// The longest tip, in characters.
constexpr int kTipLength = 79;

} // namespace

CPhotoListPane::CPhotoListPane(PhotoList& photos, QWidget* parent)
    : QWidget(parent), m_photos(photos), m_list(new CWndIconLst(true, this))
{
    m_list->SetLayout(10, 2, 48, 36, 5, 5);
    m_list->SetDragKind(CWndIconLst::kDragPhoto);
    m_list->FitWindowToGrid();
    m_list->move(kListOffset, kListOffset);
    setMinimumHeight(m_list->height() + 2 * kListOffset);
    m_list->viewport()->installEventFilter(this);
    m_list->viewport()->setMouseTracking(true);
    connect(&m_photos, &PhotoList::Changed, this, &CPhotoListPane::Refill);
    Refill();
}

void CPhotoListPane::Refill()
{
    m_list->SetFiles(m_photos.Files());
    m_list->SetSel(m_photos.Files().isEmpty() ? -1 : 0, false);
}

QString CPhotoListPane::ToolTipAt(QPoint point) const
{
    const int index = m_list->HitTest(point);
    return index < 0 ? QString() : m_photos.GetPhotoFile(index).left(kTipLength);
}

bool CPhotoListPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = ToolTipAt(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, m_list->viewport(),
                               m_list->IconRect(m_list->HitTest(help->pos())));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace retouch
