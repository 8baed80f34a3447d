#include "retouchui/drawing_property_dialog.h"

#include "validation.h"

#include "retouchui/solid_colour_sheet.h"
#include "retouchui/swatch_button.h"

#include <customel/show_dib.h>
#include <sketchel/basic_renderers.h>
#include <uictrl/edits.h>

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace retouch {

using retouch::Validation;

namespace {

constexpr int kMinWidth = 1;
constexpr int kMaxWidth = 100;
constexpr int kMaxSoftness = 10;
constexpr int kMaxOpacity = 100;
constexpr int kPreviewMargin = 8;
constexpr uint8_t kPreviewGrey = 192;
constexpr QSize kSwatchSize(40, 22);

} // namespace

CDlgDrawProp::CDlgDrawProp(const sketchel::SHPATR* attributes, bool brushShape, bool edgeSoftness, bool fill, int kind,
                           QWidget* parent)
    : QDialog(parent), m_brushShapeEnabled(brushShape), m_edgeSoftnessEnabled(edgeSoftness), m_fillEnabled(fill)
{
    m_attr = sketchel::SHPATR{};
    m_attr.lineWidth = 1;
    m_attr.brushShape = sketchel::kBrushSquare;
    m_attr.edgeSoftness = 0;
    m_attr.lineColour = RGB(0, 0, 0);
    m_attr.lineOpacity = 100;
    m_attr.fillColour = RGB(255, 255, 255);
    m_attr.fillOpacity = 100;
    if (attributes != nullptr)
        m_attr = *attributes;
    m_kind = kind >= kKindLine && kind <= kKindEllipse ? kind : kKindLine;
    setWindowTitle(tr("Drawing Property"));
    BuildControls();
}

CDlgDrawProp::~CDlgDrawProp() = default;

void CDlgDrawProp::BuildControls()
{
    auto* grid = new QGridLayout;
    int row = 0;

    auto* widthLabel = new QLabel(tr("Line &width:"), this);
    m_lineWidthSlider = new QSlider(Qt::Horizontal, this);
    m_lineWidthSlider->setRange(kMinWidth, kMaxWidth);
    m_lineWidthSlider->setTickPosition(QSlider::TicksBelow);
    m_lineWidthSlider->setTickInterval(10);
    m_lineWidthSlider->setMinimumWidth(160);
    m_lineWidthEdit = new CNumEdit(this);
    m_lineWidthEdit->SetMode(CNumEdit::kDigits);
    Validation::ShortNumberEdit(m_lineWidthEdit);
    widthLabel->setBuddy(m_lineWidthEdit);
    m_spin = new QWidget(this);
    auto* spinLayout = new QVBoxLayout(m_spin);
    spinLayout->setContentsMargins(0, 0, 0, 0);
    spinLayout->setSpacing(0);
    m_spinUp = new QToolButton(m_spin);
    m_spinDown = new QToolButton(m_spin);
    for (QToolButton* arrow : {m_spinUp, m_spinDown}) {
        // The arrows leave the focus where it is, so that a step can tell which edit was being typed in.
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(true);
        arrow->setFixedSize(18, 12);
        spinLayout->addWidget(arrow);
    }
    m_spinUp->setArrowType(Qt::UpArrow);
    m_spinDown->setArrowType(Qt::DownArrow);
    auto* widthRow = new QHBoxLayout;
    widthRow->addWidget(m_lineWidthSlider, 1);
    widthRow->addWidget(m_lineWidthEdit);
    widthRow->addWidget(m_spin);
    grid->addWidget(widthLabel, row, 0);
    grid->addLayout(widthRow, row++, 1, 1, 4);

    auto* brushLabel = new QLabel(tr("Brush shape:"), this);
    m_roundRadio = new QRadioButton(tr("&Round"), this);
    m_squareRadio = new QRadioButton(tr("S&quare"), this);
    auto* brushes = new QButtonGroup(this);
    brushes->addButton(m_roundRadio, sketchel::kBrushRound);
    brushes->addButton(m_squareRadio, sketchel::kBrushSquare);
    auto* brushRow = new QHBoxLayout;
    brushRow->addWidget(m_roundRadio);
    brushRow->addWidget(m_squareRadio);
    brushRow->addStretch();
    grid->addWidget(brushLabel, row, 0);
    grid->addLayout(brushRow, row++, 1, 1, 4);

    auto* edgeLabel = new QLabel(tr("&Edge style:"), this);
    m_edgeSoftnessSlider = new QSlider(Qt::Horizontal, this);
    m_edgeSoftnessSlider->setRange(0, kMaxSoftness);
    m_edgeSoftnessSlider->setTickPosition(QSlider::TicksBelow);
    m_edgeSoftnessSlider->setTickInterval(1);
    m_edgeSoftnessSlider->setPageStep(1);
    edgeLabel->setBuddy(m_edgeSoftnessSlider);
    auto* edgeRow = new QHBoxLayout;
    edgeRow->addWidget(new QLabel(tr("hard"), this));
    edgeRow->addWidget(m_edgeSoftnessSlider, 1);
    edgeRow->addWidget(new QLabel(tr("soft"), this));
    grid->addWidget(edgeLabel, row, 0);
    grid->addLayout(edgeRow, row++, 1, 1, 4);

    m_lineButton = new CBtnClrSwatch(this);
    m_fillButton = new CBtnClrSwatch(this);
    m_lineButton->m_text = QStringLiteral("L");
    m_fillButton->m_text = QStringLiteral("F");
    m_lineOpacityEdit = Validation::ShortNumberEdit(new QLineEdit(this));
    m_fillOpacityEdit = Validation::ShortNumberEdit(new QLineEdit(this));
    const struct
    {
        QString colour;
        QString opacity;
        CBtnClrSwatch* button;
        QLineEdit* edit;
        bool hidden;
    } colourRows[] = {{tr("Line color:"), tr("&Opacity:"), m_lineButton, m_lineOpacityEdit, true},
                      {tr("Fill color:"), tr("O&pacity:"), m_fillButton, m_fillOpacityEdit, false}};
    for (const auto& c : colourRows) {
        c.button->setFixedSize(kSwatchSize);
        c.button->setAccessibleName(c.colour);
        auto* opacityLabel = new QLabel(c.opacity, this);
        opacityLabel->setBuddy(c.edit);
        auto* percent = new QLabel(QStringLiteral("%"), this);
        grid->addWidget(new QLabel(c.colour, this), row, 0);
        grid->addWidget(c.button, row, 1);
        grid->addWidget(opacityLabel, row, 2, Qt::AlignRight);
        grid->addWidget(c.edit, row, 3);
        grid->addWidget(percent, row++, 4);
        // The line's opacity is kept as it came; its controls stay hidden.
        for (QWidget* hidden :
             {static_cast<QWidget*>(opacityLabel), static_cast<QWidget*>(c.edit), static_cast<QWidget*>(percent)})
            hidden->setVisible(!c.hidden);
    }
    grid->setColumnStretch(2, 1);

    auto* previewBox = new QGroupBox(tr("Preview"), this);
    auto* previewLayout = new QVBoxLayout(previewBox);
    m_preview = new customel::CWndShowDib(previewBox);
    m_preview->setFixedSize(kPreviewSize);
    previewLayout->addWidget(m_preview, 0, Qt::AlignCenter);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgDrawProp::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgDrawProp::reject);

    auto* top = new QHBoxLayout;
    top->addLayout(grid, 1);
    top->addWidget(previewBox, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);

    connect(m_lineWidthEdit, &QLineEdit::textChanged, this, &CDlgDrawProp::OnWidthTyped);
    connect(m_fillOpacityEdit, &QLineEdit::textChanged, this,
            [this] { OnOpacityTyped(m_fillOpacityEdit, m_attr.fillOpacity); });
    connect(m_lineOpacityEdit, &QLineEdit::textChanged, this,
            [this] { OnOpacityTyped(m_lineOpacityEdit, m_attr.lineOpacity); });
    for (QSlider* slider : {m_lineWidthSlider, m_edgeSoftnessSlider})
        connect(slider, &QSlider::valueChanged, this,
                [this, slider](int position) { OnSliderMoved(slider, position); });
    connect(m_spinUp, &QToolButton::clicked, this, [this] { OnSpin(1); });
    connect(m_spinDown, &QToolButton::clicked, this, [this] { OnSpin(-1); });
    connect(brushes, &QButtonGroup::idClicked, this, [this] { RenderPreview(); });
    connect(m_lineButton, &QPushButton::clicked, this, [this] { OnColour(false); });
    connect(m_fillButton, &QPushButton::clicked, this, [this] { OnColour(true); });
    for (QLineEdit* edit : {static_cast<QLineEdit*>(m_lineWidthEdit), m_fillOpacityEdit})
        Validation::WhenLeft(edit, [this](QWidget* to) { OnEditLeft(to); });
}

void CDlgDrawProp::showEvent(QShowEvent* event)
{
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CDlgDrawProp::OnInitDialog()
{
    m_showing = true;
    m_lineWidthEdit->setText(QString::number(m_attr.lineWidth));
    m_lineOpacityEdit->setText(QString::number(m_attr.lineOpacity));
    m_fillOpacityEdit->setText(QString::number(m_attr.fillOpacity));
    (m_attr.brushShape == sketchel::kBrushSquare ? m_squareRadio : m_roundRadio)->setChecked(true);
    m_lineWidthSlider->setValue(m_attr.lineWidth);
    m_edgeSoftnessSlider->setValue(m_attr.edgeSoftness);
    m_spinPosition = std::clamp<int>(m_attr.lineWidth, kMinWidth, kMaxWidth);
    m_showing = false;
    m_lineButton->SetSolid(m_attr.lineColour);
    m_fillButton->SetSolid(m_attr.fillColour);

    m_roundRadio->setEnabled(m_brushShapeEnabled);
    m_squareRadio->setEnabled(m_brushShapeEnabled);
    m_edgeSoftnessSlider->setEnabled(m_edgeSoftnessEnabled);
    m_fillButton->setEnabled(m_fillEnabled);
    m_fillOpacityEdit->setEnabled(m_fillEnabled);

    // Without memory for the picture the dialog works without a preview.
    if (m_dib.Create(m_preview->size(), kPreviewGrey))
        m_preview->SetDib(&m_dib);
    RenderPreview();
}

void CDlgDrawProp::GetAttr(sketchel::SHPATR& attributes) const
{
    attributes = m_attr;
}

void CDlgDrawProp::RenderPreview()
{
    if (m_dib.IsEmpty())
        return;
    std::fill_n(m_dib.GetDibBits(), m_dib.GetBitsLen(), kPreviewGrey);
    const Rect area = m_dib.GetRect();
    const Rect inner = area.inflated(-kPreviewMargin, -kPreviewMargin);
    m_attr.brushShape = m_squareRadio->isChecked() ? sketchel::kBrushSquare : sketchel::kBrushRound;
    sketchel::SHPATR shown = m_attr;
    switch (m_kind) {
    case kKindLine:
        sketchel::CRenDrwLine(shown).Render(&m_dib, inner, area);
        break;
    case kKindRectangle:
        // Rectangles and ellipses show colours, softness and fill with a one-pixel outline.
        shown.lineWidth = 1;
        sketchel::CRenDrwRect(shown).Render(&m_dib, inner, area);
        break;
    default:
        shown.lineWidth = 1;
        sketchel::CRenDrwCircle(shown).Render(&m_dib, inner, area);
        break;
    }
    m_preview->update();
}

void CDlgDrawProp::ShowWidth(bool edit, bool spin)
{
    m_showing = true;
    m_lineWidthSlider->setValue(m_attr.lineWidth);
    if (edit)
        m_lineWidthEdit->setText(QString::number(m_attr.lineWidth));
    if (spin)
        m_spinPosition = m_attr.lineWidth;
    m_showing = false;
}

void CDlgDrawProp::OnWidthTyped()
{
    if (m_showing)
        return;
    const int width = std::clamp(Validation::Typed(m_lineWidthEdit, m_attr.lineWidth), kMinWidth, kMaxWidth);
    if (width == m_attr.lineWidth)
        return;
    m_attr.lineWidth = static_cast<int16_t>(width);
    ShowWidth(false, true);
    RenderPreview();
}

void CDlgDrawProp::OnOpacityTyped(QLineEdit* edit, int16_t& field)
{
    if (m_showing)
        return;
    const int opacity = std::clamp(Validation::Typed(edit, field), 0, kMaxOpacity);
    if (opacity == field)
        return;
    field = static_cast<int16_t>(opacity);
    RenderPreview();
}

void CDlgDrawProp::OnSliderMoved(QSlider* slider, int position)
{
    if (m_showing)
        return;
    if (!m_lineWidthSlider->hasFocus() && !m_edgeSoftnessSlider->hasFocus()) {
        // Only a slider that the user holds changes the attributes.
        m_showing = true;
        slider->setValue(slider == m_lineWidthSlider ? m_attr.lineWidth : m_attr.edgeSoftness);
        m_showing = false;
        RenderPreview();
        return;
    }
    if (slider == m_lineWidthSlider) {
        m_attr.lineWidth = static_cast<int16_t>(position);
        ShowWidth(true, true);
    } else {
        m_attr.edgeSoftness = static_cast<int16_t>(position);
    }
    RenderPreview();
}

void CDlgDrawProp::OnSpin(int delta)
{
    const QWidget* focus = QApplication::focusWidget();
    if (focus == m_lineWidthEdit && !UpdateData())
        return;
    if (focus == m_fillOpacityEdit)
        return;
    const int width = m_spinPosition + delta;
    if (width < kMinWidth || width > kMaxWidth) {
        QApplication::beep();
        return;
    }
    m_attr.lineWidth = static_cast<int16_t>(width);
    ShowWidth(true, true);
    RenderPreview();
}

void CDlgDrawProp::OnEditLeft(QWidget* to)
{
    if (to == nullptr || to == m_cancel || !isAncestorOf(to))
        return;
    UpdateData();
}

void CDlgDrawProp::OnColour(bool fill)
{
    COLORREF& colour = fill ? m_attr.fillColour : m_attr.lineColour;
    CDlgClrSolid sheet(RedOf(colour), GreenOf(colour), BlueOf(colour), CDlgClrSolid::DefaultCaption(), nullptr,
                       CDlgClrSolid::kPageRgb);
    if (sheet.exec() != QDialog::Accepted)
        return;
    double r = 0;
    double g = 0;
    double b = 0;
    sheet.GetColor(r, g, b);
    colour = RGB(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
    (fill ? m_fillButton : m_lineButton)->SetSolid(colour);
    RenderPreview();
}

bool CDlgDrawProp::UpdateData()
{
    int width = 0;
    int lineOpacity = 0;
    int fillOpacity = 0;
    if (!Validation::Check(m_lineWidthEdit, kMinWidth, kMaxWidth, &width) ||
        !Validation::Check(m_lineOpacityEdit, 0, kMaxOpacity, &lineOpacity) ||
        !Validation::Check(m_fillOpacityEdit, 0, kMaxOpacity, &fillOpacity))
        return false;
    m_attr.lineWidth = static_cast<int16_t>(width);
    m_attr.lineOpacity = static_cast<int16_t>(lineOpacity);
    m_attr.fillOpacity = static_cast<int16_t>(fillOpacity);
    m_attr.brushShape = m_squareRadio->isChecked() ? sketchel::kBrushSquare : sketchel::kBrushRound;
    m_attr.edgeSoftness = static_cast<int16_t>(m_edgeSoftnessSlider->value());
    return true;
}

void CDlgDrawProp::accept()
{
    if (!UpdateData())
        return;
    // Enter in an edit only commits the value.
    if (Validation::EditHasFocus(this))
        return;
    QDialog::accept();
}

} // namespace retouch
