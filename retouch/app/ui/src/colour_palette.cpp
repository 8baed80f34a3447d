#include "retouchui/colour_palette.h"

#include <platform/qt_color.h>

#include <QApplication>
#include <QColorDialog>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace retouch {

namespace {

constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kMarked = RGB(232, 232, 232);
constexpr COLORREF kLight = RGB(255, 255, 255);
constexpr COLORREF kShadow = RGB(64, 64, 64);
/// How far the swatch of a cell lies inside it.
constexpr int kSwatchInset = 3;

CWndClrPalette::ColourDialog g_colourDialog = nullptr;

bool RunColourDialog(COLORREF initial, COLORREF* chosen)
{
    QColorDialog dialog(platform::ToQColor(initial));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *chosen = platform::ToColorRef(dialog.selectedColor());
    return true;
}

void FillRect(QPainter& painter, const Rect& r, COLORREF colour)
{
    painter.fillRect(r.toQRect(), platform::ToQColor(colour));
}

/// A raised edge: light on the top and left, dark on the bottom and right, one pixel wide.
void Draw3dRect(QPainter& painter, const Rect& r, COLORREF topLeft, COLORREF bottomRight)
{
    if (r.isEmpty())
        return;
    FillRect(painter, {r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    FillRect(painter, {r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
    FillRect(painter, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
    FillRect(painter, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
}

void FrameRect(QPainter& painter, const Rect& r, COLORREF colour)
{
    if (r.isEmpty())
        return;
    Draw3dRect(painter, r, colour, colour);
}

} // namespace

const std::array<std::array<COLORREF, CWndClrPalette::kColumns>, CWndClrPalette::kRows> CWndClrPalette::kBasicColours =
    {{
        {RGB(0, 0, 0), RGB(128, 0, 0), RGB(128, 64, 0), RGB(128, 128, 0), RGB(0, 128, 0), RGB(0, 128, 128),
         RGB(0, 0, 128), RGB(128, 0, 128)},
        {RGB(32, 32, 32), RGB(192, 0, 0), RGB(192, 96, 0), RGB(192, 192, 0), RGB(0, 192, 0), RGB(0, 192, 192),
         RGB(0, 0, 192), RGB(192, 0, 192)},
        {RGB(64, 64, 64), RGB(255, 0, 0), RGB(255, 128, 0), RGB(255, 255, 0), RGB(0, 255, 0), RGB(0, 255, 255),
         RGB(0, 0, 255), RGB(255, 0, 255)},
        {RGB(128, 128, 128), RGB(255, 64, 64), RGB(255, 160, 66), RGB(255, 255, 64), RGB(64, 255, 64),
         RGB(64, 255, 255), RGB(64, 64, 255), RGB(255, 64, 255)},
        {RGB(192, 192, 192), RGB(255, 128, 128), RGB(255, 192, 130), RGB(255, 255, 128), RGB(128, 255, 128),
         RGB(128, 255, 255), RGB(128, 128, 255), RGB(255, 128, 255)},
        {RGB(255, 255, 255), RGB(255, 192, 192), RGB(255, 224, 193), RGB(255, 255, 192), RGB(192, 255, 192),
         RGB(192, 255, 255), RGB(192, 192, 255), RGB(255, 192, 255)},
    }};

CWndClrPalette* CWndClrPalette::Shared()
{
    static QPointer<CWndClrPalette> palette;
    if (palette.isNull()) {
        palette = new CWndClrPalette;
        // The palette has no parent; it goes with the application.
        qAddPostRoutine([] { delete palette.data(); });
    }
    return palette.data();
}

CWndClrPalette::CWndClrPalette() : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_labelHeight = QFontMetrics(font()).height() + 4;
}

CWndClrPalette::~CWndClrPalette() = default;

void CWndClrPalette::SetColourDialog(ColourDialog dialog)
{
    g_colourDialog = dialog;
}

QSize CWndClrPalette::PaletteSize() const
{
    const int customRows = (m_customCount + kColumns - 1) / kColumns;
    return {kColumns * m_cellWidth + 8, (kRows + customRows) * m_cellHeight + m_labelHeight + m_separatorHeight + 8};
}

Rect CWndClrPalette::BasicCellRect(int row, int column) const
{
    const int left = 4 + column * m_cellWidth;
    const int top = 4 + row * m_cellHeight;
    return {left, top, left + m_cellWidth, top + m_cellHeight};
}

Rect CWndClrPalette::SeparatorRect() const
{
    const int top = 4 + kRows * m_cellHeight;
    return {4, top, 4 + m_gridWidth, top + m_separatorHeight};
}

Rect CWndClrPalette::LabelRect() const
{
    const Rect band = SeparatorRect();
    return {band.left + 3, band.bottom, band.left + m_labelWidth - 3, band.bottom + m_labelHeight};
}

Rect CWndClrPalette::CustomCellRect(int index) const
{
    const int row = index / kColumns;
    const int left = 4 + (index % kColumns) * m_cellWidth;
    const int top = LabelRect().bottom + row * m_cellHeight;
    return {left, top, left + m_cellWidth, top + m_cellHeight};
}

Rect CWndClrPalette::PlaceUnder(const Rect& anchor, QSize size, const Rect& screen)
{
    Rect r = Rect::FromSize({anchor.left, anchor.bottom}, size);
    if (r.bottom > screen.bottom)
        r = r.translated(0, anchor.top - r.bottom);
    if (r.right > screen.right)
        r = r.translated(anchor.right - r.right, 0);
    return r;
}

void CWndClrPalette::ShowAt(const Rect& anchor, QWidget* owner)
{
    m_owner = owner;
    const QScreen* screen = QGuiApplication::screenAt(anchor.toQRect().center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    const Rect area = screen != nullptr ? Rect::FromQRect(screen->availableGeometry()) : Rect{0, 0, 1 << 20, 1 << 20};
    const Rect placed = PlaceUnder(anchor, PaletteSize(), area);
    setGeometry(placed.toQRect());
    show();
    activateWindow();
    update();
}

void CWndClrPalette::AddCustom(COLORREF colour)
{
    if (m_customCount == kMaxCustom) {
        std::move(m_customColours.begin() + 1, m_customColours.end(), m_customColours.begin());
        m_customColours[kMaxCustom - 1] = colour;
        return;
    }
    m_customColours[m_customCount++] = colour;
}

CWndClrPalette::Cell CWndClrPalette::MarkedCell() const
{
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row)
            if (kBasicColours[row][column] == m_currentColour)
                return {kHotBasic, row, column};
    for (int i = 0; i < m_customCount; ++i)
        if (m_customColours[i] == m_currentColour)
            return {kHotCustom, i / kColumns, i % kColumns};
    return {};
}

CWndClrPalette::Cell CWndClrPalette::HitTest(QPoint client) const
{
    if (LabelRect().contains(client))
        return {kHotLabel, -1, -1};
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row)
            if (BasicCellRect(row, column).contains(client))
                return {kHotBasic, row, column};
    for (int i = 0; i < m_customCount; ++i)
        if (CustomCellRect(i).contains(client))
            return {kHotCustom, i / kColumns, i % kColumns};
    return {};
}

Rect CWndClrPalette::PartRect(const Cell& cell) const
{
    switch (cell.part) {
    case kHotBasic:
        return BasicCellRect(cell.row, cell.column);
    case kHotLabel:
        return LabelRect();
    case kHotCustom:
        return CustomCellRect(cell.row * kColumns + cell.column);
    default:
        return {};
    }
}

void CWndClrPalette::DrawCell(QPainter& painter, const Rect& cell, COLORREF colour, bool raised, bool marked) const
{
    if (marked)
        FillRect(painter, cell, kMarked);
    if (raised)
        Draw3dRect(painter, cell, kLight, kShadow);
    const Rect swatch = cell.inflated(-kSwatchInset, -kSwatchInset);
    FillRect(painter, swatch, colour);
    FrameRect(painter, swatch, RGB(0, 0, 0));
}

void CWndClrPalette::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    FillRect(painter, Rect::FromQRect(rect()), kFace);
    // The frame of the pop-up window.
    FrameRect(painter, Rect::FromQRect(rect()), kShadow);

    const Rect band = SeparatorRect();
    const int middle = (band.top + band.bottom) / 2;
    FillRect(painter, {band.left, middle, band.right, middle + 1}, RGB(0, 0, 0));

    const Rect label = LabelRect();
    if (m_hot.part == kHotLabel)
        Draw3dRect(painter, label, kLight, kShadow);
    painter.setPen(Qt::black);
    painter.drawText(label.toQRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, tr("Custom Colors..."));

    const Cell marked = MarkedCell();
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row) {
            const bool raised = m_hot.part == kHotBasic && m_hot.row == row && m_hot.column == column;
            const bool isMarked = marked.part == kHotBasic && marked.row == row && marked.column == column;
            DrawCell(painter, BasicCellRect(row, column), kBasicColours[row][column], raised, isMarked);
        }
    for (int i = 0; i < m_customCount; ++i) {
        const int row = i / kColumns;
        const int column = i % kColumns;
        const bool raised = m_hot.part == kHotCustom && m_hot.row == row && m_hot.column == column;
        const bool isMarked = marked.part == kHotCustom && marked.row == row && marked.column == column;
        DrawCell(painter, CustomCellRect(i), m_customColours[i], raised, isMarked);
    }
}

void CWndClrPalette::mouseMoveEvent(QMouseEvent* event)
{
    const Cell hot = HitTest(event->position().toPoint());
    if (hot.part != m_hot.part || hot.row != m_hot.row || hot.column != m_hot.column) {
        update(PartRect(m_hot).toQRect());
        m_hot = hot;
        update(PartRect(m_hot).toQRect());
    }
    QWidget::mouseMoveEvent(event);
}

void CWndClrPalette::mousePressEvent(QMouseEvent* event)
{
    if (!rect().contains(event->position().toPoint())) {
        // A press outside closes the pop-up without a choice.
        QWidget::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    Choose(HitTest(event->position().toPoint()));
}

void CWndClrPalette::Choose(const Cell& cell)
{
    // The target is taken now: the palette forgets its owner when it hides.
    const QPointer<QWidget> target = m_owner;
    switch (cell.part) {
    case kHotBasic:
        m_currentColour = kBasicColours[cell.row][cell.column];
        hide();
        break;
    case kHotCustom:
        m_currentColour = m_customColours[cell.row * kColumns + cell.column];
        hide();
        break;
    case kHotLabel: {
        hide();
        COLORREF chosen = m_currentColour;
        if (!(g_colourDialog != nullptr ? g_colourDialog : RunColourDialog)(m_currentColour, &chosen))
            return;
        m_currentColour = chosen;
        AddCustom(chosen);
        break;
    }
    default:
        return;
    }
    if (!target.isNull()) {
        ColourPickedEvent picked(m_currentColour);
        QCoreApplication::sendEvent(target.data(), &picked);
    }
    m_owner = nullptr;
}

void CWndClrPalette::hideEvent(QHideEvent* event)
{
    m_hot = {};
    m_owner = nullptr;
    QWidget::hideEvent(event);
}

CBtnClrPick::CBtnClrPick(QWidget* parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &CBtnClrPick::OpenPalette);
}

void CBtnClrPick::OpenPalette()
{
    CWndClrPalette* palette = CWndClrPalette::Shared();
    if (palette == nullptr)
        return;
    palette->m_currentColour = m_colour;
    palette->ShowAt(Rect::FromSize(mapToGlobal(QPoint(0, 0)), size()), this);
}

bool CBtnClrPick::event(QEvent* event)
{
    if (event->type() != ColourPickedEvent::kType)
        return QPushButton::event(event);
    m_colour = static_cast<ColourPickedEvent*>(event)->Colour();
    update();
    emit ColourChanged(m_colour);
    return true;
}

void CBtnClrPick::paintEvent(QPaintEvent*)
{
    // The same in every state: a black frame with the colour inside.
    QPainter painter(this);
    const Rect r = Rect::FromQRect(rect());
    FillRect(painter, r, m_colour);
    FrameRect(painter, r, RGB(0, 0, 0));
}

} // namespace retouch
