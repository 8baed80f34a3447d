#include "retouchui/solid_colour_sheet.h"

#include "colour_models.h"
#include "validation.h"

#include "retouchui/hsv_panel.h"
#include "retouchui/swatch_button.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace retouch {

using retouch::Validation;

namespace {

constexpr int kTickInterval = 20;
constexpr int kLineStep = 10;
constexpr int kPageStep = 40;
constexpr int kSwatchSize = 64;
constexpr int kWheelSize = 176;

} // namespace

// ---- what both pages share

SolidColourPage::SolidColourPage(CDlgClrSolid* sheet, std::array<int, 3> maximum) : m_sheet(sheet), m_maximum(maximum)
{
    for (int i = 0; i < 3; ++i) {
        QLineEdit* edit = Validation::ShortNumberEdit(new QLineEdit(this));
        m_edits[i] = edit;
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setRange(0, maximum[i]);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(kTickInterval);
        slider->setSingleStep(kLineStep);
        slider->setPageStep(kPageStep);
        slider->setMinimumWidth(180);
        m_sliders[i] = slider;
        connect(slider, &QSlider::valueChanged, this, [this, i](int position) { OnSliderMoved(i, position); });
        connect(edit, &QLineEdit::textChanged, this, [this, i] { OnEditChanged(i); });
        Validation::WhenLeft(edit, [this](QWidget* to) { OnEditLeft(to); });
    }
    m_swatch = new CBtnClrSwatch(this);
    m_swatch->setFixedSize(kSwatchSize, kSwatchSize);
    m_swatch->setFocusPolicy(Qt::NoFocus);
}

void SolidColourPage::BuildLayout(const std::array<QString, 3>& labels, const QString& swatchName, QWidget* extra)
{
    auto* rows = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(labels[i], this);
        label->setBuddy(m_edits[i]);
        rows->addWidget(label, i, 0);
        rows->addWidget(m_edits[i], i, 1);
        rows->addWidget(m_sliders[i], i, 2);
    }
    rows->setColumnStretch(2, 1);

    auto* group = new QGroupBox(tr("Color"), this);
    auto* groupLayout = new QVBoxLayout(group);
    m_swatch->setAccessibleName(swatchName);
    m_swatch->setToolTip(swatchName);
    groupLayout->addWidget(m_swatch, 0, Qt::AlignCenter);

    auto* right = new QVBoxLayout;
    right->addLayout(rows);
    right->addWidget(group);
    right->addStretch();
    auto* whole = new QHBoxLayout(this);
    if (extra != nullptr)
        whole->addWidget(extra, 0, Qt::AlignTop);
    whole->addLayout(right, 1);
}

void SolidColourPage::ShowValues()
{
    m_showing = true;
    for (int i = 0; i < 3; ++i) {
        m_edits[i]->setText(QString::number(Values()[i]));
        m_sliders[i]->setValue(Values()[i]);
    }
    m_showing = false;
}

bool SolidColourPage::UpdateData()
{
    std::array<int, 3> checked{};
    for (int i = 0; i < 3; ++i)
        if (!Validation::Check(m_edits[i], 0, m_maximum[i], &checked[i]))
            return false;
    Values() = checked;
    return true;
}

bool SolidColourPage::OnKillActive()
{
    if (!UpdateData())
        return false;
    double r = 0;
    double g = 0;
    double b = 0;
    GetColor(r, g, b);
    m_sheet->SetColor(r, g, b);
    return true;
}

void SolidColourPage::TakeSheetColour(double& red, double& green, double& blue)
{
    m_sheet->GetColor(red, green, blue);
    SetColor(red, green, blue);
    ShowValues();
}

void SolidColourPage::OnSliderMoved(int channel, int position)
{
    if (m_showing)
        return;
    const bool sliderFocused =
        std::any_of(m_sliders.begin(), m_sliders.end(), [](const QSlider* s) { return s->hasFocus(); });
    if (!sliderFocused) {
        // Only a slider that the user holds moves the colour.
        m_showing = true;
        m_sliders[channel]->setValue(Values()[channel]);
        m_showing = false;
        return;
    }
    Values()[channel] = m_maximum[channel] == 255 ? (position & 0xFF) : position;
    m_showing = true;
    m_edits[channel]->setText(QString::number(Values()[channel]));
    m_showing = false;
    OnValuesChanged();
}

void SolidColourPage::OnEditChanged(int channel)
{
    if (m_showing)
        return;
    const int typed = std::clamp(Validation::Typed(m_edits[channel], Values()[channel]), 0, m_maximum[channel]);
    if (typed == Values()[channel])
        return;
    Values()[channel] = typed;
    m_showing = true;
    m_sliders[channel]->setValue(typed);
    m_showing = false;
    OnValuesChanged();
}

void SolidColourPage::OnEditLeft(QWidget* to)
{
    if (to == nullptr || (!isAncestorOf(to) && to != m_sheet->OkButton()))
        return;
    UpdateData();
}

// ---- the RGB page

struct CDlgClrSolidRGB::Model : retouch::RgbModel
{
};

CDlgClrSolidRGB::CDlgClrSolidRGB(CDlgClrSolid* sheet)
    : SolidColourPage(sheet, {255, 255, 255}), m_model(std::make_unique<Model>())
{
    BuildLayout({tr("&Red :"), tr("&Green :"), tr("&Blue :")}, tr("Solid Color"), nullptr);
}

CDlgClrSolidRGB::~CDlgClrSolidRGB() = default;

void CDlgClrSolidRGB::SetColor(double red, double green, double blue)
{
    m_model->SetColor(red, green, blue);
}

void CDlgClrSolidRGB::GetColor(double& red, double& green, double& blue)
{
    m_model->GetColor(red, green, blue);
}

std::array<int, 3>& CDlgClrSolidRGB::Values()
{
    return m_model->values;
}

void CDlgClrSolidRGB::OnSetActive()
{
    double r = 0;
    double g = 0;
    double b = 0;
    TakeSheetColour(r, g, b);
    OnValuesChanged();
}

void CDlgClrSolidRGB::OnValuesChanged()
{
    m_swatch->SetSolid(RGB(Values()[0], Values()[1], Values()[2]));
}

// ---- the HSV page

struct CDlgClrSolidHSV::Model : retouch::HsvModel
{
};

CDlgClrSolidHSV::CDlgClrSolidHSV(CDlgClrSolid* sheet)
    : SolidColourPage(sheet, retouch::HsvModel::kMaximum), m_model(std::make_unique<Model>())
{
    m_panel = new CWndClrPanelHSV(RGB(192, 192, 192), this);
    m_panel->setFixedSize(kWheelSize, kWheelSize);
    const QColor face = palette().color(QPalette::Button);
    m_panel->SetBackground(RGB(face.red(), face.green(), face.blue()));
    m_panel->installEventFilter(this);
    connect(m_panel, &CWndClrPanelHSV::Picked, this, &CDlgClrSolidHSV::OnPanelPicked);
    BuildLayout({tr("&Hue :"), tr("&Saturation :"), tr("&Value :")}, tr("Color Window"), m_panel);
}

CDlgClrSolidHSV::~CDlgClrSolidHSV() = default;

void CDlgClrSolidHSV::SetColor(double red, double green, double blue)
{
    m_model->SetColor(red, green, blue);
}

void CDlgClrSolidHSV::GetColor(double& red, double& green, double& blue)
{
    m_model->GetColor(red, green, blue);
}

std::array<int, 3>& CDlgClrSolidHSV::Values()
{
    return m_model->values;
}

void CDlgClrSolidHSV::OnSetActive()
{
    double r = 0;
    double g = 0;
    double b = 0;
    TakeSheetColour(r, g, b);
    m_swatch->SetSolid(RGB(retouch::RoundComponent(r), retouch::RoundComponent(g), retouch::RoundComponent(b)));
    m_panel->SetHSV(Values()[0], Values()[1], Values()[2]);
    m_panel->update();
}

void CDlgClrSolidHSV::ShowSwatch()
{
    int r = 0;
    int g = 0;
    int b = 0;
    m_model->TruncatedRgb(r, g, b);
    m_swatch->SetSolid(RGB(r, g, b));
}

void CDlgClrSolidHSV::OnValuesChanged()
{
    ShowSwatch();
    m_panel->SetHSV(Values()[0], Values()[1], Values()[2]);
    m_panel->update();
}

void CDlgClrSolidHSV::OnPanelPicked()
{
    const int hue = static_cast<int>(m_panel->m_hue);
    const int saturation = static_cast<int>(m_panel->m_saturation);
    if (hue == Values()[0] && saturation == Values()[1])
        return;
    Values()[0] = std::min(hue, retouch::HsvModel::kMaximum[0]);
    Values()[1] = saturation;
    ShowSwatch();
    ShowValues();
}

bool CDlgClrSolidHSV::eventFilter(QObject* watched, QEvent* event)
{
    // A press on the wheel first commits the typed values; a failed check swallows it.
    if (watched == m_panel && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        return !UpdateData();
    return SolidColourPage::eventFilter(watched, event);
}

// ---- the sheet

QString CDlgClrSolid::DefaultCaption()
{
    return tr("Solid Color");
}

CDlgClrSolid::CDlgClrSolid(double red, double green, double blue, const QString& caption, QWidget* parent, int page)
    : QDialog(parent), m_rgb(new CDlgClrSolidRGB(this)), m_hsv(new CDlgClrSolidHSV(this)), m_tabs(new QTabWidget(this))
{
    setWindowTitle(caption);
    m_tabs->addTab(m_rgb, tr("RGB"));
    m_tabs->addTab(m_hsv, tr("HSV"));
    m_tabs->tabBar()->installEventFilter(this);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == m_active || index < 0)
            return;
        // A page change that did not come through a click on a tab: it is checked the same way.
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(m_active);
        SwitchTo(index);
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgClrSolid::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgClrSolid::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);

    SetColor(red, green, blue);
    m_rgb->SetColor(m_color[0], m_color[1], m_color[2]);
    m_hsv->SetColor(m_color[0], m_color[1], m_color[2]);
    SetActivePage(page);
}

CDlgClrSolid::~CDlgClrSolid() = default;

void CDlgClrSolid::SetColor(double red, double green, double blue)
{
    m_color = {std::clamp(red, 0.0, 255.0), std::clamp(green, 0.0, 255.0), std::clamp(blue, 0.0, 255.0)};
}

void CDlgClrSolid::GetColor(double& red, double& green, double& blue) const
{
    red = m_color[0];
    green = m_color[1];
    blue = m_color[2];
}

SolidColourPage* CDlgClrSolid::CurrentPage() const
{
    return m_active == kPageHsv ? static_cast<SolidColourPage*>(m_hsv) : m_rgb;
}

void CDlgClrSolid::SetActivePage(int page)
{
    if (page != kPageRgb && page != kPageHsv)
        return;
    if (m_activated) {
        SwitchTo(page);
        return;
    }
    m_active = page;
    const QSignalBlocker blocker(m_tabs);
    m_tabs->setCurrentIndex(page);
}

bool CDlgClrSolid::SwitchTo(int page)
{
    if (page == m_active)
        return true;
    if (!CurrentPage()->OnKillActive())
        return false;
    m_active = page;
    {
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(page);
    }
    CurrentPage()->OnSetActive();
    return true;
}

void CDlgClrSolid::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        CurrentPage()->OnSetActive();
    }
}

bool CDlgClrSolid::eventFilter(QObject* watched, QEvent* event)
{
    // A quick second click on a tab arrives as a double click; it is a press all the same.
    if (watched == m_tabs->tabBar() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        const int index = m_tabs->tabBar()->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (index >= 0 && index != m_active)
            SwitchTo(index);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CDlgClrSolid::keyPressEvent(QKeyEvent* event)
{
    // Enter in an edit commits the typed value and keeps the sheet open.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Validation::EditHasFocus(this)) {
        CurrentPage()->UpdateData();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CDlgClrSolid::accept()
{
    if (!CurrentPage()->OnKillActive())
        return;
    QDialog::accept();
}

} // namespace retouch
