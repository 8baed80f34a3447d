#include "layout_list_pane.h"

#include <retouchui/icon_list.h>

#include <retouchdoc/photo_document.h>

namespace retouch {

namespace {

/// Where the list sits in its pane.
constexpr int kListOffset = 2;

} // namespace

CLayoutListPane::CLayoutListPane(CPhotoDoc& document, const QString& folder, QWidget* parent)
    : QWidget(parent), m_document(document), m_list(new CWndIconLst(true, this))
{
    m_layouts = ReadLayouts(folder);
    QStringList icons;
    for (const LAYOUTDEF& layout : m_layouts)
        icons << layout.icon;
    m_list->SetLayout(10, 1, 64, 64, 5, 5);
    m_list->SetFiles(icons);
    m_list->FitWindowToGrid();
    m_list->move(kListOffset, kListOffset);
    setMinimumHeight(m_list->height() + 2 * kListOffset);
    if (!m_layouts.empty())
        m_list->SetSel(0);
    connect(m_list, &CWndIconLst::IconPressed, this, &CLayoutListPane::OnLayoutChosen);
}

void CLayoutListPane::OnLayoutChosen()
{
    const int chosen = m_list->Selection();
    if (chosen < 0 || chosen >= int(m_layouts.size()))
        return;
    if (m_document.ChangeLayout(m_layouts[size_t(chosen)])) {
        if (m_document.View())
            m_document.View()->UpdateAllViews();
        emit LayoutApplied();
    }
}

} // namespace retouch
