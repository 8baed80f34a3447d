#include "print_pages.h"

#include <QLabel>
#include <QPainter>

CExpSimplePrintPage::CExpSimplePrintPage(CPrintLayout* layout, CExpPrinter* printer, QWidget* parent)
    : CPrintPageBase(layout, printer, -1, parent)
{}

void CExpSimplePrintPage::OnInitDialog()
{
    CPrintPageBase::OnInitDialog(false);
    const auto makeCheck = [this](const QString& caption, const QRect& at, int id) {
        auto* box = new CBitmapCheckBox(this);
        box->Create(at, this, id, CBitmapCheckBox::Style::CheckBox, true);
        box->SetFont(pageFont());
        box->SetCaption(caption);
        box->show();
        return box;
    };
    m_printDate = makeCheck(tr("Print date."), {436, 44, 209, 15}, 1088);
    m_printAll = makeCheck(tr("Print all pages."), {436, 83, 209, 15}, 1089);
    connect(m_printDate, &CBitmapCheckBox::command, this, [this] { RefreshPreview(false); });
    m_counter = new QLabel(this);
    m_counter->setFont(pageFont());
    m_counter->setGeometry(324, 284, 75, 20);
    m_counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_counter->show();
    connect(m_previous, &QAbstractButton::clicked, this, [this] { ShowSheet(m_current - 1); });
    connect(m_next, &QAbstractButton::clicked, this, [this] { ShowSheet(m_current + 1); });
    CPrintPageBase::RefreshPreview(false);
    m_count = layout().GetSimplePageCount(printer().GetCaps().widthMm, printer().GetCaps().heightMm);
    updateCounter();
}

void CExpSimplePrintPage::placeControls()
{
    m_previous->move(4, 243);
    m_next->move(406, 243);
    portraitRadio()->move(458, 144);
    landscapeRadio()->move(548, 144);
    const int width = std::max({93, m_settingsButton->sizeHint().width(), m_previewButton->sizeHint().width()});
    if (2 * width + 24 <= 210) {
        m_settingsButton->setGeometry(436, 198, width, 26);
        m_previewButton->setGeometry(646 - width, 198, width, 26);
    } else {
        // Captions too long for one row: one above the other.
        m_settingsButton->setGeometry(436, 184, 210, 26);
        m_previewButton->setGeometry(436, 216, 210, 26);
    }
}

void CExpSimplePrintPage::ShowSheet(int sheet)
{
    m_current = std::clamp(sheet, 1, std::max(1, m_count));
    layout().ClearDialogCache();
    updateCounter();
    RefreshPreview(false);
}

void CExpSimplePrintPage::updateCounter()
{
    m_counter->setText(tr("%1 / %2").arg(m_current).arg(std::max(1, m_count)));
    m_next->setEnabled(m_count > m_current);
    m_previous->setEnabled(m_current >= 2);
}

void CExpSimplePrintPage::drawPreview(QPainter& painter, const Rect& printable)
{
    layout().DrawSimplePage(m_current, painter, printable, printer().GetCaps(), printDate(), DrawMode::Dialog);
}

void CExpSimplePrintPage::drawFrames(QPainter& painter)
{
    exportlook::DrawGroupFrame(painter, {436, 131, 209, 38}, tr("Page Setup"), pageFont());
}

void CExpSimplePrintPage::paperChanged()
{
    // Another paper holds another number of sheets: count again and keep the page within them.
    m_count = layout().GetSimplePageCount(printer().GetCaps().widthMm, printer().GetCaps().heightMm);
    m_current = std::clamp(m_current, 1, std::max(1, m_count));
    updateCounter();
    CPrintPageBase::paperChanged();
}

void CExpSimplePrintPage::showEvent(QShowEvent* event)
{
    CPrintPageBase::showEvent(event);
    layout().ClearDialogCache();
    RefreshPreview(false);
}
