#include "panel/property_pages.h"

namespace cubelume {

HRESULT PropertyPages::Add(const PROPERTY_INFO& block)
{
    if (std::holds_alternative<CommentProperties>(block))
        m_blocks[kComment] = block;
    else if (std::holds_alternative<PictureProperties>(block))
        m_blocks[kPicture] = block;
    else if (std::holds_alternative<GeneralProperties>(block))
        m_blocks[kGeneral] = block;
    else if (std::holds_alternative<MovieProperties>(block))
        m_blocks[kMovie] = block;
    else
        return E_INVALIDARG;
    ++m_count;
    return S_OK;
}

void PropertyPages::Clear()
{
    m_blocks = {};
    m_count = 0;
    m_current = 0;
}

std::vector<const PROPERTY_INFO*> PropertyPages::Present() const
{
    std::vector<const PROPERTY_INFO*> pages;
    for (const PROPERTY_INFO& block : m_blocks)
        if (!std::holds_alternative<std::monostate>(block))
            pages.push_back(&block);
    return pages;
}

const PROPERTY_INFO* PropertyPages::Block(int page) const
{
    const auto pages = Present();
    return page >= 0 && page < static_cast<int>(pages.size()) ? pages[static_cast<size_t>(page)] : nullptr;
}

QString PropertyPages::FileName() const
{
    const auto* general = std::get_if<GeneralProperties>(&m_blocks[kGeneral]);
    return general ? general->fileName : QString();
}

bool PropertyPages::IsHistogramPage(int page) const
{
    const PROPERTY_INFO* block = Block(page);
    return block && std::holds_alternative<CommentProperties>(*block);
}

} // namespace cubelume
