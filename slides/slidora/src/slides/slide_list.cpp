#include "slide_list.h"

namespace slidora {

void SlideList::clear()
{
    m_slides.clear();
    m_buffer.reset();
    m_last = LastOperation::None;
    m_source = m_target = -1;
    m_selected = -1;
    m_firstVisible = 0;
}

void SlideList::insert(int index, SlidePointer slide)
{
    m_slides.insert(m_slides.begin() + std::clamp(index, 0, count()), std::move(slide));
}

SlidePointer SlideList::take(int index)
{
    SlidePointer slide = std::move(m_slides[size_t(index)]);
    m_slides.erase(m_slides.begin() + index);
    return slide;
}

void SlideList::forgetLastOperation()
{
    // Only a full buffer owns a slide: after a paste or a move the slide lives in the list again.
    if (m_last != LastOperation::None)
        m_buffer.reset();
    m_last = LastOperation::None;
    m_source = m_target = -1;
}

void SlideList::emptyBuffer()
{
    m_buffer.reset();
    m_last = LastOperation::None;
    m_source = m_target = -1;
}

bool SlideList::cut()
{
    if (!isSlideSelected())
        return false;
    forgetLastOperation();
    m_buffer.reset();
    m_last = LastOperation::Cut;
    m_source = m_selected;
    m_buffer = take(m_selected);
    if (m_slides.empty() || count() < m_selected)
        m_selected = count();
    return true;
}

bool SlideList::paste()
{
    if (m_selected < 0 || !m_buffer)
        return false;
    m_last = LastOperation::Paste;
    m_source = std::min(m_selected, count());
    insert(m_source, std::move(m_buffer));
    return true;
}

bool SlideList::remove()
{
    if (!isSlideSelected())
        return false;
    forgetLastOperation();
    take(m_selected);
    if (m_slides.empty())
        m_selected = -1;
    else if (m_selected > count())
        m_selected = count();
    return true;
}

bool SlideList::undo()
{
    switch (m_last) {
    case LastOperation::Cut:
        m_selected = m_source;
        insert(m_source, std::move(m_buffer));
        m_last = LastOperation::None;
        m_source = m_target = -1;
        return true;
    case LastOperation::Paste:
        m_selected = m_source;
        m_buffer = take(m_source);
        m_last = LastOperation::None;
        m_source = m_target = -1;
        return true;
    case LastOperation::Move: {
        const int source = m_source;
        m_selected = m_target;
        cut();
        m_selected = source;
        paste();
        m_last = LastOperation::None;
        m_source = m_target = -1;
        return true;
    }
    case LastOperation::None:
        break;
    }
    return false;
}

bool SlideList::beginMove(int source)
{
    m_selected = source;
    return cut();
}

void SlideList::endMove(std::optional<int> target)
{
    const int source = m_source;
    m_selected = target ? std::min(*target, count()) : source;
    paste();
    m_last = LastOperation::Move;
    m_source = source;
    m_target = m_selected;
}

void SlideList::moveLastTo(int index)
{
    m_selected = count() - 1;
    if (!cut())
        return;
    m_selected = std::min(index, count());
    paste();
}

} // namespace slidora
