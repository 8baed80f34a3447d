#include "zoom/zoom_navigator.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace trevant {

COvZoomNavigator::COvZoomNavigator(const GroupList& groups, Hooks hooks) : m_groups(groups), m_hooks(std::move(hooks))
{}

COvZoomNavigator::~COvZoomNavigator()
{
    // The window tells nobody of its end once the view is going.
    m_hooks = {};
    delete m_window.data();
}

bool COvZoomNavigator::IsZoomable(const CThumbnail& entry) const
{
    return !IsFolderEntry(entry) && entry.IsFocusPicture() && (entry.GetType() & m_mask) == m_mask;
}

COvZoomNavigator::Place COvZoomNavigator::FirstIn(int group, size_t from) const
{
    const CThumbnailPage* page = m_groups.Page(group);
    if (!page)
        return {};
    const std::vector<ThumbnailPtr>& entries = page->Entries();
    for (size_t i = from; i < entries.size(); ++i)
        if (IsZoomable(*entries[i]))
            return {group, entries[i]};
    return {};
}

size_t COvZoomNavigator::ShownIndex() const
{
    const CThumbnailPage* page = m_groups.Page(m_group);
    if (!page)
        return 0;
    const std::vector<ThumbnailPtr>& entries = page->Entries();
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == m_entry)
            return i;
    return entries.size();
}

COvZoomNavigator::Place COvZoomNavigator::Find(ZoomStep step) const
{
    if (!m_entry)
        return {};
    switch (step) {
    case ZoomStep::PreviousPage:
        for (int g = m_group - 1; g >= 0; --g)
            if (Place place = FirstIn(g, 0); place.entry)
                return place;
        return {};
    case ZoomStep::NextPage:
        for (int g = m_group + 1; g < m_groups.Count(); ++g)
            if (Place place = FirstIn(g, 0); place.entry)
                return place;
        return {};
    case ZoomStep::PreviousPicture: {
        const CThumbnailPage* page = m_groups.Page(m_group);
        if (!page)
            return {};
        const std::vector<ThumbnailPtr>& entries = page->Entries();
        for (size_t i = std::min(ShownIndex(), entries.size()); i-- > 0;)
            if (IsZoomable(*entries[i]))
                return {m_group, entries[i]};
        return {};
    }
    case ZoomStep::NextPicture:
        return FirstIn(m_group, ShownIndex() + 1);
    }
    return {};
}

bool COvZoomNavigator::Start(int group, const CThumbnail* entry, uint32_t mask, QWidget* owner)
{
    if (m_window || m_groups.IsEmpty() || !owner || !m_groups.IsValid(group))
        return false;
    m_mask = mask;
    // From the given entry on in its group, else the first picture of a later group.
    Place start;
    const std::vector<ThumbnailPtr>& entries = m_groups.Page(group)->Entries();
    size_t from = 0;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].get() == RealOf(const_cast<CThumbnail*>(entry)))
            from = i;
    start = FirstIn(group, from);
    for (int g = group + 1; !start.entry && g < m_groups.Count(); ++g)
        start = FirstIn(g, 0);
    if (!start.entry)
        return false;
    m_group = start.group;
    m_entry = start.entry;
    m_window = new COvZoomWnd(owner, *this);
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->Open(m_entry->GetFullPath(), m_entry->IsFocusPicture());
    return true;
}

void COvZoomNavigator::SendKey(int key)
{
    if (!m_window)
        return;
    QKeyEvent press(QEvent::KeyPress, key, QGuiApplication::queryKeyboardModifiers());
    QCoreApplication::sendEvent(m_window, &press);
}

bool COvZoomNavigator::Close()
{
    if (!m_window)
        return false;
    m_window->close();
    return true;
}

bool COvZoomNavigator::IsShownSelected()
{
    return m_entry && m_entry->IsSelect();
}

bool COvZoomNavigator::SetShownSelected(bool selected)
{
    return m_entry && m_hooks.select && m_hooks.select(m_group, m_entry, selected);
}

void COvZoomNavigator::GoTo(ZoomStep step)
{
    const Place place = Find(step);
    if (!place.entry || !m_window)
        return;
    m_group = place.group;
    m_entry = place.entry;
    m_window->SetPicture(m_entry->GetFullPath(), m_entry->IsFocusPicture());
}

QString COvZoomNavigator::PathAt(ZoomStep step)
{
    const Place place = Find(step);
    return place.entry ? place.entry->GetFullPath() : QString();
}

void COvZoomNavigator::ZoomClosed()
{
    const int group = m_group;
    const ThumbnailPtr entry = m_entry;
    if (m_window)
        m_window->deleteLater();
    m_window = nullptr;
    m_entry.reset();
    m_group = -1;
    if (m_hooks.closed)
        m_hooks.closed(group, entry);
}

} // namespace trevant
