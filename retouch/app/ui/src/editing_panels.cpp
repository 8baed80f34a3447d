#include <retouchui/editing_panels.h>

#include <platform/art.h>
#include <uictrl/design_tab_ctrl.h>

#include <QVBoxLayout>

namespace retouch {

namespace {

const QColor kDialogColour(155, 218, 225);

const char* const kTabArt[] = {"layout", "photo", "text", "text-attributes", "drawing", "effect"};

} // namespace

CDlgBarEditing::CDlgBarEditing(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EditingPanels"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kDialogColour);
    setPalette(colours);

    m_tabs = new CDesignTabCtrl(this);
    CDesignTabCtrl::Colors tabColours;
    tabColours.text = QColor(0, 0, 0);
    tabColours.frame = QColor(45, 123, 155);
    tabColours.background = QColor(209, 233, 241);
    tabColours.erase = QColor(155, 218, 225);
    m_tabs->setColors(tabColours);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_tabs);

    const QString names[] = {tr("Layout"), tr("Photo"), tr("Text"), tr("Text Attributes"), tr("Drawing"), tr("Effect")};
    for (int i = 0; i < kPageCount; ++i) {
        // The bar owns the pages that no tab shows.
        auto* page = new QWidget(this);
        page->hide();
        page->setWindowTitle(names[i]);
        page->setMinimumHeight(90);
        m_pages[size_t(i)] = page;
    }
    SetMode(0);
}

void CDlgBarEditing::SetMode(int mode)
{
    const int normalised = mode != 0 ? 1 : 0;
    if (normalised == m_mode)
        return;
    const QSignalBlocker quiet(m_tabs);
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
    m_mode = normalised;
    m_current = m_mode == 0 ? std::vector<Page>{kLayout, kPhoto}
                            : std::vector<Page>{kPhoto, kText, kTextAttributes, kDrawing, kEffect};
    for (const Page page : m_current) {
        const QIcon icon =
            platform::ArtIcon(QStringLiteral(":/Retouchui/tabs/%1.svg").arg(QLatin1String(kTabArt[page])));
        m_tabs->addTab(m_pages[size_t(page)], icon, m_pages[size_t(page)]->windowTitle());
    }
    SelectPage(m_mode == 1 ? kEffectTab : 0);
}

void CDlgBarEditing::SelectPage(int index)
{
    if (index >= 0 && index < m_tabs->count())
        m_tabs->setCurrentIndex(index);
}

QWidget* CDlgBarEditing::CurrentPage(int index) const
{
    return index >= 0 && index < int(m_current.size()) ? m_pages[size_t(m_current[size_t(index)])] : nullptr;
}

} // namespace retouch
