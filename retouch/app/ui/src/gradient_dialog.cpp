#include "retouchui/gradient_dialog.h"

#include "retouchui/solid_colour_sheet.h"
#include "retouchui/swatch_button.h"

#include <basisel/dib24.h>

#include <platform/qt_color.h>

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

namespace retouch {

namespace {

constexpr int kColourButtonWidth = 72;
constexpr int kColourButtonHeight = 24;
constexpr QSize kPreviewSize(150, 100);

COLORREF TruncatedColour(const std::array<double, 3>& c)
{
    return RGB(static_cast<int>(c[0]) & 0xFF, static_cast<int>(c[1]) & 0xFF, static_cast<int>(c[2]) & 0xFF);
}

COLORREF RoundedColour(const std::array<double, 3>& c)
{
    return RGB(static_cast<int>(c[0] + 0.5), static_cast<int>(c[1] + 0.5), static_cast<int>(c[2] + 0.5));
}

} // namespace

CDlgClrGrad::CDlgClrGrad(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Gradient Color"));
    m_attr.colourSpace = basisel::kGradientRgb;
    m_attr.interpolation = basisel::kGradientLinear;
    m_attr.shadeDirection = basisel::kGradientLeftToRight;
    m_attr.colour1 = RGB(0, 0, 0);
    m_attr.colour2 = RGB(255, 255, 255);

    auto* spaceBox = new QGroupBox(tr("Color Space"), this);
    auto* spaceLayout = new QVBoxLayout(spaceBox);
    m_space = {new QRadioButton(tr("&RGB"), spaceBox), new QRadioButton(tr("&HSV"), spaceBox)};
    auto* interpBox = new QGroupBox(tr("Interpolation"), this);
    auto* interpLayout = new QVBoxLayout(interpBox);
    m_interp = {new QRadioButton(tr("&Linear"), interpBox), new QRadioButton(tr("&Sine"), interpBox)};
    for (int i = 0; i < 2; ++i) {
        spaceLayout->addWidget(m_space[i]);
        interpLayout->addWidget(m_interp[i]);
        // Each pair lies in a group box of its own, which keeps it exclusive.
        connect(m_space[i], &QRadioButton::clicked, this, &CDlgClrGrad::OnRadioClicked);
        connect(m_interp[i], &QRadioButton::clicked, this, &CDlgClrGrad::OnRadioClicked);
    }

    auto* colours = new QGridLayout;
    const QString labels[] = {tr("Color 1:"), tr("Color 2:")};
    for (int i = 0; i < 2; ++i) {
        auto* button = new CBtnClrSwatch(this);
        button->setFixedSize(kColourButtonWidth, kColourButtonHeight);
        button->setAccessibleName(labels[i]);
        m_colour[i] = button;
        auto* label = new QLabel(labels[i], this);
        colours->addWidget(label, i, 0);
        colours->addWidget(button, i, 1);
        connect(button, &QPushButton::clicked, this, [this, i] { OnColourButton(i); });
    }
    colours->setColumnStretch(2, 1);

    auto* directionBox = new QGroupBox(tr("&Direction"), this);
    auto* directionLayout = new QGridLayout(directionBox);
    auto* directions = new QButtonGroup(this);
    for (int i = 0; i < kDirections; ++i) {
        auto* button = new QToolButton(directionBox);
        button->setCheckable(true);
        button->setIcon(QIcon(QPixmap::fromImage(DirectionIcon(i))));
        button->setIconSize({kIconSize, kIconSize});
        button->setAutoRaise(false);
        m_direction[i] = button;
        directions->addButton(button, i);
        directionLayout->addWidget(button, i / 5, i % 5);
    }
    directionBox->setFocusProxy(m_direction[0]);

    auto* previewBox = new QGroupBox(tr("Preview"), this);
    auto* previewLayout = new QVBoxLayout(previewBox);
    m_preview = new CBtnClrSwatch(previewBox);
    m_preview->m_fillType = CBtnClrSwatch::kFillGradient;
    m_preview->setFixedSize(kPreviewSize);
    m_preview->setEnabled(false);
    previewLayout->addWidget(m_preview, 0, Qt::AlignCenter);

    connect(directions, &QButtonGroup::buttonClicked, this, [this] { OnRadioClicked(); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgClrGrad::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgClrGrad::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(spaceBox);
    top->addWidget(interpBox);
    auto* left = new QVBoxLayout;
    left->addLayout(top);
    left->addLayout(colours);
    left->addWidget(directionBox);
    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addWidget(previewBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(middle);
    layout->addWidget(buttons);
}

CDlgClrGrad::~CDlgClrGrad() = default;

QImage CDlgClrGrad::DirectionIcon(int direction)
{
    basisel::CClrGrad gradient;
    gradient.shadeDirection = static_cast<int16_t>(direction);
    gradient.colour1 = platform::ToColorRef(platform::kSlate);
    gradient.colour2 = RGB(0xF6, 0xF3, 0xEC);
    basisel::CDib24 picture;
    if (!picture.Create({kIconSize, kIconSize}, uint8_t{0}))
        return {};
    const Rect area{0, 0, kIconSize, kIconSize};
    gradient.Render(&picture, area);
    QImage icon(kIconSize, kIconSize, QImage::Format_RGB32);
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            const COLORREF c = picture.GetPixel(x, y);
            icon.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
        }
    QPainter painter(&icon);
    painter.setPen(QPen(platform::kSlate, 1));
    painter.drawRect(0, 0, kIconSize - 1, kIconSize - 1);
    return icon;
}

void CDlgClrGrad::SetAttr(const basisel::CLR_GRAD& attributes)
{
    m_attr = attributes;
    if (m_initialised)
        OnInitDialog();
}

void CDlgClrGrad::GetAttr(basisel::CLR_GRAD& attributes) const
{
    attributes.colourSpace = m_attr.colourSpace;
    attributes.interpolation = m_attr.interpolation;
    attributes.shadeDirection = m_attr.shadeDirection;
    attributes.colour1 = m_attr.colour1;
    attributes.colour2 = m_attr.colour2;
}

void CDlgClrGrad::showEvent(QShowEvent* event)
{
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
        if (const QScreen* desktop = screen())
            move(desktop->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

void CDlgClrGrad::OnInitDialog()
{
    m_space[0]->setChecked(m_attr.colourSpace == 0);
    m_space[1]->setChecked(m_attr.colourSpace == 1);
    m_interp[0]->setChecked(m_attr.interpolation == 0);
    m_interp[1]->setChecked(m_attr.interpolation == 1);
    for (int i = 0; i < kDirections; ++i)
        m_direction[i]->setChecked(m_attr.shadeDirection == i);
    const COLORREF colours[] = {m_attr.colour1, m_attr.colour2};
    for (int i = 0; i < 2; ++i)
        m_colours[i] = {double(RedOf(colours[i])), double(GreenOf(colours[i])), double(BlueOf(colours[i]))};
    m_lastRadio = ReadRadios();
    ShowColours();
}

CDlgClrGrad::RadioState CDlgClrGrad::ReadRadios() const
{
    RadioState state{m_attr.colourSpace, m_attr.interpolation, m_attr.shadeDirection};
    if (m_space[0]->isChecked())
        state.space = 0;
    else if (m_space[1]->isChecked())
        state.space = 1;
    if (m_interp[0]->isChecked())
        state.interpolation = 0;
    else if (m_interp[1]->isChecked())
        state.interpolation = 1;
    for (int i = 0; i < kDirections; ++i)
        if (m_direction[i]->isChecked())
            state.direction = i;
    return state;
}

void CDlgClrGrad::UpdateRecord()
{
    const RadioState state = ReadRadios();
    m_attr.colourSpace = static_cast<int16_t>(state.space);
    m_attr.interpolation = static_cast<int16_t>(state.interpolation);
    m_attr.shadeDirection = static_cast<int16_t>(state.direction);
    m_attr.colour1 = TruncatedColour(m_colours[0]);
    m_attr.colour2 = TruncatedColour(m_colours[1]);
}

void CDlgClrGrad::ShowColours()
{
    for (int i = 0; i < 2; ++i)
        m_colour[i]->SetSolid(RoundedColour(m_colours[i]));
    const RadioState state = ReadRadios();
    basisel::CLR_GRAD shown;
    shown.colourSpace = static_cast<int16_t>(state.space);
    shown.interpolation = static_cast<int16_t>(state.interpolation);
    shown.shadeDirection = static_cast<int16_t>(state.direction);
    shown.colour1 = TruncatedColour(m_colours[0]);
    shown.colour2 = TruncatedColour(m_colours[1]);
    m_preview->SetGradient(shown);
}

void CDlgClrGrad::OnColourButton(int which)
{
    std::array<double, 3>& c = m_colours[which];
    CDlgClrSolid sheet(c[0], c[1], c[2], CDlgClrSolid::DefaultCaption(), nullptr,
                       m_space[1]->isChecked() ? CDlgClrSolid::kPageHsv : CDlgClrSolid::kPageRgb);
    if (sheet.exec() != QDialog::Accepted)
        return;
    sheet.GetColor(c[0], c[1], c[2]);
    ShowColours();
    m_colour[which]->repaint();
    m_preview->repaint();
    UpdateRecord();
}

void CDlgClrGrad::OnRadioClicked()
{
    const RadioState state = ReadRadios();
    if (state == m_lastRadio)
        return;
    m_lastRadio = state;
    UpdateRecord();
    ShowColours();
    m_preview->repaint();
}

void CDlgClrGrad::accept()
{
    UpdateRecord();
    QDialog::accept();
}

} // namespace retouch
