#include "print_pages.h"

#include <platform/qt_color.h>

#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int kSizeCodes[] = {kIndexLarge, kIndexMedium, kIndexSmall, kIndexFit};
enum Method { kThumbnailInfo, kFileInfo, kCameraInfo };

} // namespace

CExpIndexPrintPage::CExpIndexPrintPage(CPrintLayout* layout, CExpPrinter* printer, QWidget* parent)
    : CPrintPageBase(layout, printer, kIndexSlot, parent)
{}

void CExpIndexPrintPage::OnInitDialog()
{
    CPrintPageBase::OnInitDialog(true);
    landscapeRadio()->move(544, 191);
    portraitRadio()->move(460, 191);

    const char* sizes[] = {QT_TR_NOOP("large"), QT_TR_NOOP("medium"), QT_TR_NOOP("small"), QT_TR_NOOP("Fits to paper")};
    const int tops[] = {65, 84, 104, 123};
    for (int which = 0; which < 4; ++which) {
        auto* radio = new CBitmapCheckBox(this);
        radio->Create({460, tops[which], 177, 12}, this, 1103 + which, CBitmapCheckBox::Style::Radio, true);
        radio->SetFont(pageFont());
        radio->SetCaption(tr(sizes[which]));
        radio->show();
        connect(radio, &CBitmapCheckBox::command, this, [this, which] { chooseSize(which); });
        m_sizes[which] = radio;
    }
    const char* methods[] = {QT_TR_NOOP("Print thumbnail info"), QT_TR_NOOP("Print file info"),
                             QT_TR_NOOP("Print camera info")};
    const int methodTops[] = {407, 428, 449};
    for (int which = 0; which < 3; ++which) {
        auto* radio = new CBitmapCheckBox(this);
        radio->Create({31, methodTops[which], 207, 12}, this, 1133 + which, CBitmapCheckBox::Style::Radio, true);
        radio->SetFont(pageFont());
        radio->SetCaption(tr(methods[which]));
        radio->show();
        connect(radio, &CBitmapCheckBox::command, this, [this, which] { chooseMethod(which); });
        m_methods[which] = radio;
    }
    m_captionPlace = new QComboBox(this);
    m_captionPlace->setFont(pageFont());
    m_captionPlace->addItems({tr("Up"), tr("Down")});
    m_captionPlace->setCurrentIndex(1);
    const int placeLeft = std::max(167, m_methods[kThumbnailInfo]->geometry().right() + 6);
    m_captionPlace->setGeometry(placeLeft, 401, std::max(40, 236 - placeLeft), 20);
    m_captionPlace->show();
    connect(m_captionPlace, &QComboBox::activated, this, [this] {
        layout().ClearDialogCache();
        RefreshPreview(false);
    });

    const auto makeLabel = [this](const QString& text, QPoint at) {
        auto* label = new QLabel(text, this);
        label->setFont(pageFont());
        label->move(at);
        label->resize(std::max(84, label->sizeHint().width()), 15);
        label->show();
        m_labels << label;
    };
    makeLabel(tr("text colour"), {29, 330});
    makeLabel(tr("text font"), {29, 355});
    int listLeft = 114;
    for (const QLabel* label : m_labels)
        listLeft = std::max(listLeft, label->x() + label->width() + 2);
    m_textColour = new CColourSwatch(this);
    m_textColour->setGeometry(listLeft, 327, 25, 20);
    m_textColour->show();
    layout().SetFontColor(kIndexSlot, RGB(0, 0, 0));
    PaintColourSwatch(m_textColour, RGB(0, 0, 0), true);
    m_fonts = new QComboBox(this);
    m_fonts->setFont(pageFont());
    m_fonts->setGeometry(listLeft, 352, std::max(80, 237 - listLeft), 20);
    m_fonts->show();
    layout().SetFaceName(kIndexSlot, FillFontList(m_fonts));
    connect(m_fonts, &QComboBox::activated, this, [this] {
        layout().SetFaceName(kIndexSlot, m_fonts->currentText());
        RefreshPreview(false);
    });
    connect(m_textColour, &QAbstractButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(platform::ToQColor(layout().GetFontColor(kIndexSlot)), this);
        if (!chosen.isValid())
            return;
        layout().SetFontColor(kIndexSlot, platform::ToColorRef(chosen));
        PaintColourSwatch(m_textColour, platform::ToColorRef(chosen), false);
        RefreshPreview(false);
    });

    m_counter = new QLabel(this);
    m_counter->setFont(pageFont());
    m_counter->setGeometry(324, 284, 75, 20);
    m_counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_counter->show();
    connect(m_previous, &QAbstractButton::clicked, this, [this] { ShowSheet(m_current - 1); });
    connect(m_next, &QAbstractButton::clicked, this, [this] { ShowSheet(m_current + 1); });

    m_sizes[0]->SetCheck(1);
    m_methods[kThumbnailInfo]->SetCheck(1);
    ApplyBackground();
    updateCounter();
}

int CExpIndexPrintPage::GetIndexLayout() const
{
    if (m_methods[kThumbnailInfo]->GetCheck() == 1) {
        int code = kIndexThumbnails;
        for (int which = 0; which < 4; ++which)
            if (m_sizes[which]->GetCheck() == 1) {
                code |= kSizeCodes[which];
                break;
            }
        code |= m_captionPlace->currentIndex() == 0 ? kIndexCaptionAbove : kIndexCaptionBelow;
        return code;
    }
    if (m_methods[kFileInfo]->GetCheck() == 1)
        return kIndexFileInfo;
    if (m_methods[kCameraInfo]->GetCheck() == 1)
        return kIndexCameraInfo;
    return 0;
}

void CExpIndexPrintPage::ShowSheet(int sheet)
{
    const int last = std::max(1, m_count);
    m_current = std::clamp(sheet, 1, last);
    layout().ClearDialogCache();
    updateCounter();
    RefreshPreview(false);
}

void CExpIndexPrintPage::chooseSize(int which)
{
    for (int other = 0; other < 4; ++other)
        if (other != which)
            m_sizes[other]->SetCheck(0);
    if (m_current != 1)
        layout().ClearDialogCache();
    m_current = 1;
    m_count = layout().GetIndexPageCount(printableRect(), printer().GetCaps(), GetIndexLayout(), DrawMode::Dialog);
    updateCounter();
    RefreshPreview(false);
}

void CExpIndexPrintPage::chooseMethod(int which)
{
    const bool wasThumbnails = m_methods[kThumbnailInfo]->GetCheck() == 1 && which != kThumbnailInfo;
    for (int other = 0; other < 3; ++other)
        if (other != which)
            m_methods[other]->SetCheck(0);
    if (which == kThumbnailInfo || wasThumbnails) {
        m_current = 1;
        layout().ClearDialogCache();
    }
    const bool thumbnails = which == kThumbnailInfo;
    for (CBitmapCheckBox* size : m_sizes)
        size->setEnabled(thumbnails);
    m_captionPlace->setEnabled(thumbnails);
    m_count = layout().GetIndexPageCount(printableRect(), printer().GetCaps(), GetIndexLayout(), DrawMode::Dialog);
    updateCounter();
    RefreshPreview(false);
}

void CExpIndexPrintPage::updateCounter()
{
    m_counter->setText(tr("%1 / %2").arg(m_current).arg(std::max(1, m_count)));
    m_next->setEnabled(m_count > m_current);
    m_previous->setEnabled(m_current >= 2);
}

void CExpIndexPrintPage::drawPreview(QPainter& painter, const Rect& printable)
{
    const Rect area{printable.left + 1, printable.top + 1, printable.right, printable.bottom};
    const int sheets =
        layout().DrawIndexPage(m_current, painter, area, printer().GetCaps(), GetIndexLayout(), DrawMode::Dialog);
    if (sheets != m_count) {
        m_count = sheets;
        QMetaObject::invokeMethod(
            this, [this] { updateCounter(); }, Qt::QueuedConnection);
    }
}

void CExpIndexPrintPage::drawFrames(QPainter& painter)
{
    exportlook::DrawGroupFrame(painter, {436, 50, 203, 98}, tr("Thumbnail size"), pageFont());
    exportlook::DrawGroupFrame(painter, {436, 176, 203, 36}, tr("Page Setup"), pageFont());
    if (expanded()) {
        exportlook::DrawGroupFrame(painter, {12, 316, 228, 63}, tr("Font Settings"), pageFont());
        exportlook::DrawGroupFrame(painter, {12, 393, 228, 75}, tr("Printing method"), pageFont());
    }
}

void CExpIndexPrintPage::paperChanged()
{
    // Another paper holds another number of sheets: count again and keep the page within them.
    layout().ClearDialogCache();
    m_count = layout().GetIndexPageCount(printableRect(), printer().GetCaps(), GetIndexLayout(), DrawMode::Dialog);
    m_current = std::clamp(m_current, 1, std::max(1, m_count));
    updateCounter();
    CPrintPageBase::paperChanged();
}

void CExpIndexPrintPage::showEvent(QShowEvent* event)
{
    CPrintPageBase::showEvent(event);
    layout().ClearDialogCache();
    RefreshPreview(false);
}
