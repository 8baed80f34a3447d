#include <retouchui/layout_settings_dialog.h>

#include <retouchui/icon_list.h>
#include <retouchui/layout_settings.h>

#include <retouchdoc/layout_definition.h>
#include <retouchui/gradient_dialog.h>
#include <retouchui/solid_colour_sheet.h>
#include <retouchui/swatch_button.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace retouch {

namespace {

constexpr int kIconSize = 64;
constexpr int kIconGap = 8;
/// Room for this many icons, which the list then fits exactly.
constexpr QSize kListArea(6 * (kIconSize + kIconGap) + kIconGap + 30, 2 * (kIconSize + kIconGap) + kIconGap + 10);

} // namespace

const QString CDlgLayoutSettings::kFreeSizeEntry = QStringLiteral("  - - -  ");

CDlgLayoutSettings::CDlgLayoutSettings(const LAYOUTDEF& layout, const QString& folder, QWidget* parent)
    : QDialog(parent), m_layout(layout)
{
    setWindowTitle(tr("Layout Settings"));
    auto* layoutBox = new QGroupBox(tr("Layout"));
    m_list = new CWndIconLst(true, layoutBox);
    auto* listLayout = new QVBoxLayout(layoutBox);
    listLayout->addWidget(m_list, 0, Qt::AlignCenter);

    auto* background = new QGroupBox(tr("Background color"));
    m_solid = new QRadioButton(tr("&Solid"));
    m_gradient = new QRadioButton(tr("&Gradient"));
    m_solidSwatch = new CBtnClrSwatch;
    m_solidSwatch->setText(QStringLiteral("S"));
    m_gradientSwatch = new CBtnClrSwatch;
    m_gradientSwatch->setText(QStringLiteral("G"));
    for (CBtnClrSwatch* swatch : {m_solidSwatch, m_gradientSwatch})
        swatch->setFixedSize(48, 24);
    auto* backgroundLayout = new QGridLayout(background);
    backgroundLayout->addWidget(m_solid, 0, 0);
    backgroundLayout->addWidget(m_solidSwatch, 0, 1);
    backgroundLayout->addWidget(m_gradient, 1, 0);
    backgroundLayout->addWidget(m_gradientSwatch, 1, 1);

    auto* sizeLabel = new QLabel(tr("Si&ze:"));
    m_sizes = new QComboBox;
    sizeLabel->setBuddy(m_sizes);
    for (const QSize size : kPageSizes)
        m_sizes->addItem(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* side = new QVBoxLayout;
    side->addWidget(background);
    side->addWidget(sizeLabel);
    side->addWidget(m_sizes);
    side->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(layoutBox, 1);
    top->addLayout(side);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(top);
    whole->addWidget(buttons);

    // The layouts of the folder, in the list as many as its room holds.
    m_layouts = ReadLayouts(folder);
    if (!m_layouts.empty()) {
        QStringList icons;
        for (const LAYOUTDEF& offered : m_layouts)
            icons << offered.icon;
        m_list->SetLayout(1, 1, kIconSize, kIconSize, kIconGap, kIconGap);
        QSize area = kListArea;
        const QSize cells = m_list->SnapSize(&area);
        m_list->SetLayout(cells.width(), cells.height(), kIconSize, kIconSize, kIconGap, kIconGap);
        m_list->SetFiles(icons);
        m_list->SetShowSelection(true);
        m_list->FitWindowToGrid();
    }
    ShowLayout(m_layout);

    connect(m_list, &CWndIconLst::IconPressed, this, &CDlgLayoutSettings::OnLayoutChosen);
    connect(m_sizes, &QComboBox::activated, this, &CDlgLayoutSettings::Commit);
    connect(m_solid, &QRadioButton::clicked, this, &CDlgLayoutSettings::Commit);
    connect(m_gradient, &QRadioButton::clicked, this, &CDlgLayoutSettings::Commit);
    connect(m_solidSwatch, &QPushButton::clicked, this, &CDlgLayoutSettings::OnSolidSwatch);
    connect(m_gradientSwatch, &QPushButton::clicked, this, &CDlgLayoutSettings::OnGradientSwatch);
}

void CDlgLayoutSettings::ShowLayout(const LAYOUTDEF& layout)
{
    for (size_t i = 0; i < m_layouts.size(); ++i) {
        if (LayoutMatches(m_layouts[i], layout)) {
            m_list->SetSel(int(i), true);
            break;
        }
    }
    (layout.backgroundType == kBackgroundGradient ? m_gradient : m_solid)->setChecked(true);
    m_solidSwatch->SetSolid(layout.backgroundColour);
    m_gradientSwatch->SetGradient(layout.gradient);
    const int free = m_sizes->findText(kFreeSizeEntry);
    if (layout.frameCount == 1) {
        // A single frame takes its photo's size.
        if (free < 0)
            m_sizes->addItem(kFreeSizeEntry);
        m_sizes->setCurrentIndex(int(kPageSizes.size()));
        m_sizes->setEnabled(false);
    } else {
        if (free >= 0)
            m_sizes->removeItem(free);
        m_sizes->setEnabled(true);
        // A size that the list does not offer shows no entry, so that the next change cannot scale the page to
        // a size left over from before.
        m_sizes->setCurrentIndex(PageSizeIndex({layout.width, layout.height}));
    }
}

LAYOUTDEF CDlgLayoutSettings::ReadControls() const
{
    LAYOUTDEF layout = m_layout;
    layout.backgroundType = int16_t(m_gradient->isChecked() ? kBackgroundGradient : kBackgroundSolid);
    layout.backgroundColour = m_solidSwatch->m_solidColour;
    layout.gradient = m_gradientSwatch->m_gradient;
    const int index = m_sizes->currentIndex();
    if (index >= 0 && index < int(kPageSizes.size()) && m_sizes->isEnabled())
        layout = ScaledToPage(layout, kPageSizes[size_t(index)]);
    return layout;
}

void CDlgLayoutSettings::Commit()
{
    const LAYOUTDEF read = ReadControls();
    if (!LayoutDefEqual(read, m_layout))
        m_layout = read;
}

void CDlgLayoutSettings::OnLayoutChosen(int index)
{
    if (index < 0 || index >= int(m_layouts.size()))
        return;
    m_layout = m_layouts[size_t(index)];
    ShowLayout(m_layout);
}

void CDlgLayoutSettings::OnSolidSwatch()
{
    const COLORREF colour = m_solidSwatch->m_solidColour;
    CDlgClrSolid sheet(RedOf(colour), GreenOf(colour), BlueOf(colour), CDlgClrSolid::DefaultCaption(), this);
    if (sheet.exec() != QDialog::Accepted)
        return;
    double red = 0;
    double green = 0;
    double blue = 0;
    sheet.GetColor(red, green, blue);
    m_solidSwatch->SetSolid(RGB(int(red), int(green), int(blue)));
    Commit();
}

void CDlgLayoutSettings::OnGradientSwatch()
{
    CDlgClrGrad dialog(this);
    dialog.SetAttr(m_gradientSwatch->m_gradient);
    if (dialog.exec() != QDialog::Accepted)
        return;
    basisel::CLR_GRAD gradient;
    dialog.GetAttr(gradient);
    m_gradientSwatch->SetGradient(gradient);
    Commit();
}

} // namespace retouch
