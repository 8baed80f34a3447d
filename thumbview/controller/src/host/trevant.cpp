#include <controller/trevant.h>

#include "host/view.h"

#include <QMenu>

#include <atomic>

namespace {

std::atomic<CTrevant*> g_browser = nullptr;

} // namespace

ICGBrowser* GetCGBrowser()
{
    return g_browser.load();
}

CTrevant::CTrevant() : m_view(std::make_unique<trevant::View>(m_binding))
{
    g_browser = this;
}

CTrevant::~CTrevant()
{
    m_view.reset();
    CTrevant* self = this;
    g_browser.compare_exchange_strong(self, nullptr);
}

void CTrevant::SetWindow(QWidget* pane, platform::PortHandle port)
{
    if (!pane)
        return;
    m_binding.pane = pane;
    m_binding.port = port;
}

bool CTrevant::Initialize()
{
    return m_view->Initialize();
}

void CTrevant::OnDestroy()
{
    m_view->OnDestroy();
}

bool CTrevant::OnTransfer(const platform::Message& message, int64_t* result)
{
    return m_view->OnTransfer(message, result);
}

bool CTrevant::OnCommand(uint32_t id)
{
    return m_view->OnCommand(id);
}

void CTrevant::OnInitMenuPopup(QMenu& menu)
{
    m_view->OnInitMenuPopup(menu);
}

bool CTrevant::IsCommandEnabled(uint32_t id) const
{
    return m_view->IsCommandEnabled(id);
}

void CTrevant::SetFocus()
{
    m_view->SetFocus();
}

bool CTrevant::IsCG() const
{
    return m_view->IsCG();
}

bool CTrevant::IsModal() const
{
    return m_view->IsModal();
}

bool CTrevant::IsCGLock() const
{
    return m_view->IsCGLock();
}

bool CTrevant::IsDragging() const
{
    return m_view && m_view->IsDragging();
}

HRESULT CTrevant::GetFileData(QList<CGFILEINFO>* list, uint32_t scope)
{
    return m_view->GetFileData(list, scope);
}

HRESULT CTrevant::QuerySelectCount(QUERYSELECT_TYPE type, uint32_t* count)
{
    return m_view->QuerySelectCount(type, count);
}

HRESULT CTrevant::GetFocusCount(uint32_t* count)
{
    return m_view->GetFocusCount(count);
}
