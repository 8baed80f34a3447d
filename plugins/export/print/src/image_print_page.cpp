#include "print_pages.h"

#include <platform/qt_color.h>

#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

/// The codes of the position lists, in the order of their entries.
constexpr int kPositionCodes[] = {kNowhere, kBottomRight, kBottomLeft, kTopRight, kTopLeft};

int EntryOf(int code)
{
    for (int entry = 0; entry < int(std::size(kPositionCodes)); ++entry)
        if (kPositionCodes[entry] == code)
            return entry;
    return -1;
}

} // namespace

CExpImagePrintPage::CExpImagePrintPage(CPrintLayout* layout, CExpPrinter* printer, QWidget* parent)
    : CPrintPageBase(layout, printer, kImageSlot, parent)
{}

void CExpImagePrintPage::OnInitDialog()
{
    CPrintPageBase::OnInitDialog(true);
    using namespace exportlook;
    m_trimming = new CBitmapCheckBox(this);
    m_trimming->Create({424, 19, 215, 15}, this, 1500, CBitmapCheckBox::Style::CheckBox, true);
    m_trimming->SetFont(pageFont());
    m_trimming->SetCaption(tr("Trimming"));
    m_trimming->show();
    connect(m_trimming, &CBitmapCheckBox::command, this, [this] {
        layout().SetTrimAll(m_trimming->GetCheck() == 1);
        layout().ResetTrimOffset(m_current);
        layout().ClearDialogCache();
        RefreshPreview(true);
    });

    struct Arrow
    {
        const QString& drawing;
        const char* tip;
        QPoint at;
        QPoint step;
    };
    const Arrow arrows[] = {{art::kTrimUp, QT_TR_NOOP("Trim upward."), {513, 68}, {0, -1}},
                            {art::kTrimLeft, QT_TR_NOOP("Trim leftward."), {436, 99}, {-1, 0}},
                            {art::kTrimDown, QT_TR_NOOP("Trim downward."), {513, 131}, {0, 1}},
                            {art::kTrimRight, QT_TR_NOOP("Trim rightward."), {590, 99}, {1, 0}}};
    for (int which = 0; which < kCentring; ++which) {
        const Arrow& arrow = arrows[which];
        auto* button = CreateArtButton(this, arrow.drawing, tr(arrow.tip), tr(arrow.tip));
        button->setFixedSize(32, 27);
        button->move(arrow.at);
        const QPoint step = arrow.step;
        connect(button, &QAbstractButton::clicked, this, [this, step] { moveTrim(step.x(), step.y()); });
        m_trimButtons[which] = button;
    }
    auto* centring = new CArtPushButton(art::kCentring, tr("Centring"), this);
    centring->SetToolTipText(tr("Centre."));
    const int centringWidth = std::max(112, centring->sizeHint().width());
    centring->setGeometry(529 - centringWidth / 2, 99, centringWidth, 27);
    centring->show();
    connect(centring, &QAbstractButton::clicked, this, [this] {
        layout().ResetTrimOffset(m_current);
        RefreshPreview(false);
    });
    m_trimButtons[kCentring] = centring;

    const auto makeLabel = [this](const QString& text, QPoint at) {
        auto* label = new QLabel(text, this);
        label->setFont(pageFont());
        label->move(at);
        label->resize(std::max(84, label->sizeHint().width()), 15);
        label->show();
        m_labels << label;
        return label;
    };
    const QStringList positions = {tr("None"), tr("Bottom right"), tr("Bottom left"), tr("Top right"), tr("Top left")};
    makeLabel(tr("Date pos"), {29, 332});
    makeLabel(tr("Comment pos"), {29, 357});
    makeLabel(tr("text colour"), {29, 413});
    makeLabel(tr("text font"), {29, 440});
    int listLeft = 114;
    for (const QLabel* label : m_labels)
        listLeft = std::max(listLeft, label->x() + label->width() + 2);
    const int listWidth = std::max(80, 232 - listLeft);
    const auto makeList = [&](int top) {
        auto* list = new QComboBox(this);
        list->setFont(pageFont());
        list->setGeometry(listLeft, top, listWidth, 20);
        list->show();
        return list;
    };
    m_datePositions = makeList(329);
    m_commentPositions = makeList(354);
    m_datePositions->addItems(positions);
    m_commentPositions->addItems(positions);
    m_fonts = makeList(437);
    layout().SetFaceName(kImageSlot, FillFontList(m_fonts));
    m_textColour = new CColourSwatch(this);
    m_textColour->setGeometry(listLeft, 410, 25, 20);
    m_textColour->show();
    layout().SetFontColor(kImageSlot, RGB(255, 63, 0));
    PaintColourSwatch(m_textColour, RGB(255, 63, 0), true);

    connect(m_datePositions, &QComboBox::activated, this, [this](int entry) {
        layout().SetDatePositionAll(kPositionCodes[entry]);
        RefreshPreview(true);
    });
    connect(m_commentPositions, &QComboBox::activated, this, [this](int entry) {
        layout().SetCommentPositionAll(kPositionCodes[entry]);
        RefreshPreview(true);
    });
    connect(m_fonts, &QComboBox::activated, this, [this] {
        layout().SetFaceName(kImageSlot, m_fonts->currentText());
        RefreshPreview(false);
    });
    connect(m_textColour, &QAbstractButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(platform::ToQColor(layout().GetFontColor(kImageSlot)), this);
        if (!chosen.isValid())
            return;
        layout().SetFontColor(kImageSlot, platform::ToColorRef(chosen));
        PaintColourSwatch(m_textColour, platform::ToColorRef(chosen), false);
        RefreshPreview(false);
    });

    m_counter = new QLabel(this);
    m_counter->setFont(pageFont());
    m_counter->setGeometry(324, 284, 75, 20);
    m_counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_counter->show();

    connect(m_previous, &QAbstractButton::clicked, this, [this] { step(-1); });
    connect(m_next, &QAbstractButton::clicked, this, [this] { step(1); });
    m_previous->setEnabled(false);
    m_next->setEnabled(layout().GetImageCount() >= 2);
    if (layout().IsResizable(0)) {
        m_trimming->SetCheck(1);
    } else {
        m_trimming->Disable();
    }
    updatePictureControls();
}

void CExpImagePrintPage::ShowPicture(int index)
{
    if (index < 0 || index >= layout().GetImageCount())
        return;
    m_current = index;
    m_previous->setEnabled(m_current >= 1);
    m_next->setEnabled(m_current < layout().GetImageCount() - 1);
    m_trimming->setEnabled(layout().IsResizable(m_current));
    m_trimming->SetCheck(layout().GetTrim(m_current) ? 1 : 0);
    const int date = EntryOf(layout().GetDatePosition(m_current));
    if (date < 0)
        layout().SetDatePositionAll(kNowhere);
    m_datePositions->setCurrentIndex(std::max(0, date));
    const int comment = EntryOf(layout().GetCommentPosition(m_current));
    if (comment < 0)
        layout().SetCommentPositionAll(kNowhere);
    m_commentPositions->setCurrentIndex(std::max(0, comment));
    layout().ClearDialogCache();
    RefreshPreview(false);
    updatePictureControls();
}

void CExpImagePrintPage::step(int delta)
{
    ShowPicture(std::clamp(m_current + delta, 0, layout().GetImageCount() - 1));
}

void CExpImagePrintPage::updatePictureControls()
{
    const bool date = layout().HasDate(m_current);
    const bool comment = layout().HasComment(m_current);
    m_datePositions->setEnabled(date);
    m_commentPositions->setEnabled(comment);
    m_textColour->setEnabled(date || comment);
    m_fonts->setEnabled(date || comment);
    m_counter->setText(tr("%1 / %2").arg(m_current + 1).arg(layout().GetImageCount()));
}

Rect CExpImagePrintPage::pictureRect() const
{
    const Rect printable = printableRect();
    return layout().GetImageRect(m_current, &printable);
}

void CExpImagePrintPage::updateTrimButtons()
{
    const QSize limits = layout().GetTrimLimit(m_current);
    const int direction = limits.width() != 0 && limits.height() == 0   ? 1
                          : limits.width() == 0 && limits.height() != 0 ? 2
                                                                        : 0;
    m_trimButtons[kTrimLeft]->setEnabled(direction == 1);
    m_trimButtons[kTrimRight]->setEnabled(direction == 1);
    m_trimButtons[kTrimUp]->setEnabled(direction == 2);
    m_trimButtons[kTrimDown]->setEnabled(direction == 2);
    m_trimButtons[kCentring]->setEnabled(direction != 0);
}

void CExpImagePrintPage::moveTrim(int dx, int dy)
{
    layout().MoveTrimOffset(m_current, dx, dy);
    RefreshPreview(false);
}

void CExpImagePrintPage::RefreshPreview(bool full)
{
    CPrintPageBase::RefreshPreview(full);
    pictureRect();
    updateTrimButtons();
}

void CExpImagePrintPage::drawPreview(QPainter& painter, const Rect& printable)
{
    const QSize limits = layout().GetTrimLimit(m_current);
    layout().DrawImagePage(m_current, painter, printable, DrawMode::Dialog);
    // The picture just decoded sets the trim limits; the arrows follow them once the paint is over.
    layout().GetImageRect(m_current, &printable);
    if (layout().GetTrimLimit(m_current) != limits)
        QMetaObject::invokeMethod(
            this, [this] { updateTrimButtons(); }, Qt::QueuedConnection);
}

void CExpImagePrintPage::drawFrames(QPainter& painter)
{
    exportlook::DrawGroupFrame(painter, {418, 50, 221, 127}, tr("Printing position alignment"), pageFont());
    exportlook::DrawGroupFrame(painter, {418, 196, 221, 32}, tr("Page Setup"), pageFont());
    if (expanded()) {
        exportlook::DrawGroupFrame(painter, {12, 316, 228, 70}, tr("Display Position"), pageFont());
        exportlook::DrawGroupFrame(painter, {12, 399, 228, 67}, tr("Font Settings"), pageFont());
    }
}

void CExpImagePrintPage::paperChanged()
{
    CPrintPageBase::paperChanged();
    updateTrimButtons();
}

void CExpImagePrintPage::showEvent(QShowEvent* event)
{
    CPrintPageBase::showEvent(event);
    layout().ClearDialogCache();
    RefreshPreview(false);
}

void CExpImagePrintPage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const Rect shown = pictureRect().intersected(kBox);
    if (shown.contains(event->position().toPoint())) {
        m_dragging = true;
        m_lastPoint = event->position().toPoint();
    }
}

void CExpImagePrintPage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const Rect shown = layout().GetImageRect(m_current, nullptr).intersected(kBox);
    setCursor(m_trimming->GetCheck() == 1 && shown.contains(point) ? Qt::SizeAllCursor : Qt::ArrowCursor);
    if (!m_dragging)
        return;
    if (!layout().GetTrim(m_current) || event->buttons() != Qt::LeftButton) {
        m_dragging = false;
        return;
    }
    if (!kBox.contains(point))
        return;
    const QSize limits = layout().GetTrimLimit(m_current);
    if (limits.width() == 0 && limits.height() != 0)
        layout().MoveTrimOffset(m_current, 0, point.y() - m_lastPoint.y());
    else if (limits.width() != 0 && limits.height() == 0)
        layout().MoveTrimOffset(m_current, point.x() - m_lastPoint.x(), 0);
    m_lastPoint = point;
    RefreshPreview(false);
}

void CExpImagePrintPage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}
