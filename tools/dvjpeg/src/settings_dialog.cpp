#include "settings_dialog.h"

#include "margin_panel.h"
#include "picture_converter.h"
#include "preview3d.h"

#include <cmlib/profile.h>
#include <platform/color.h>
#include <platform/folders.h>

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace dvstillo {
namespace {

const QString kSection = QStringLiteral("OvFolder\\CopyMemoryCard");
/// The panel is this much higher than the button that it comes out of.
constexpr int kPanelExtraHeight = 40;

/// The first picture of the panel, from the program folder; white when it is not there.
QImage FirstTexture()
{
    return QImage(platform::ProgramFolder() + QStringLiteral("/firsttex.bmp"));
}

} // namespace

CConvertSettingsDlg::CConvertSettingsDlg(QWidget* parent, PackedDib input)
    : QDialog(parent), m_input(std::move(input)), m_refresh(new QTimer(this))
{
    const QSize size = SizeOf(m_input);
    m_large = size.width() > kCameraFrame.width() && size.height() > kCameraFrame.height();

    setWindowTitle(tr("Settings for copying to memory card"));
    auto* intro = new QLabel(
        tr("Copies images after converting them to JPEG format so that they can be played on digital video cameras."));
    intro->setWordWrap(true);
    m_exif = new QRadioButton(tr("Convert to Exif JPEG and copy"));
    m_oldCamera = new QRadioButton(tr("Convert to JPEG format so that it can be played on old digital video"));
    auto* oldCameraMore = new QLabel(tr("cameras and copy\n(Some old digital video cameras can play 640x480 images "
                                        "only.\n Set the size as follows.)"));
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(m_exif, 2009);
    kinds->addButton(m_oldCamera, 2010);

    auto* sizes = new QGroupBox(tr("Size Settings"));
    m_resize = new QRadioButton(tr("640x480"));
    m_noResizing = new QRadioButton(tr("No resizing"));
    auto* resizing = new QButtonGroup(this);
    resizing->addButton(m_resize, 2001);
    resizing->addButton(m_noResizing, 2003);
    m_align = new QRadioButton(tr("Align to 640x480"));
    m_keepRatio = new QRadioButton(tr("Length-to-width ratio fixed"));
    m_cut = new QRadioButton(tr("Cut in 640x480"));
    auto* ways = new QButtonGroup(this);
    ways->addButton(m_align, 2005);
    ways->addButton(m_keepRatio, 2006);
    ways->addButton(m_cut, 2007);
    auto* playable = new QLabel(tr("The size of playable image depends on the video camera. \nFor details, please "
                                   "refer to the video camera manual."));
    playable->setWordWrap(true);

    auto* wayColumn = new QVBoxLayout;
    wayColumn->setContentsMargins(24, 0, 0, 0);
    wayColumn->addWidget(m_align);
    wayColumn->addWidget(m_keepRatio);
    wayColumn->addWidget(m_cut);
    auto* sizeColumn = new QVBoxLayout(sizes);
    sizeColumn->addWidget(m_resize);
    sizeColumn->addLayout(wayColumn);
    sizeColumn->addWidget(m_noResizing);
    sizeColumn->addWidget(playable);

    m_colorButton = new QPushButton(tr("Colour setting for outside margin"));
    m_colorButton->setAutoDefault(false);
    m_panelRoom = new QWidget;
    m_previewFrame = new QWidget;
    m_previewFrame->setFixedSize(CPreview3D::kSize, CPreview3D::kSize);
    auto* colorColumn = new QVBoxLayout;
    colorColumn->addWidget(m_colorButton);
    colorColumn->addWidget(m_panelRoom);
    colorColumn->addStretch();
    auto* lower = new QHBoxLayout;
    lower->addLayout(colorColumn, 1);
    lower->addWidget(m_previewFrame, 0, Qt::AlignTop);

    m_runOne = new QPushButton(tr("Run 1 image"));
    m_runOne->setDefault(true);
    m_ok = new QPushButton(tr("OK"));
    m_cancel = new QPushButton(tr("Cancel"));
    for (QPushButton* push : {m_ok, m_cancel})
        push->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_runOne);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto* oldCameraText = new QVBoxLayout;
    oldCameraText->setContentsMargins(22, 0, 0, 0);
    oldCameraText->addWidget(oldCameraMore);
    auto* column = new QVBoxLayout(this);
    column->addWidget(intro);
    column->addWidget(m_exif);
    column->addWidget(m_oldCamera);
    column->addLayout(oldCameraText);
    column->addWidget(sizes);
    column->addLayout(lower);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);

    m_panelRoom->setFixedHeight(m_colorButton->sizeHint().height() + kPanelExtraHeight);

    m_refresh->setSingleShot(true);
    m_refresh->setInterval(kRefreshMs);
    connect(m_refresh, &QTimer::timeout, this, &CConvertSettingsDlg::refreshPreview);
    connect(m_exif, &QRadioButton::clicked, this, &CConvertSettingsDlg::onExif);
    connect(m_oldCamera, &QRadioButton::clicked, this, &CConvertSettingsDlg::onOldCamera);
    connect(m_resize, &QRadioButton::clicked, this, &CConvertSettingsDlg::onResize);
    connect(m_noResizing, &QRadioButton::clicked, this, &CConvertSettingsDlg::onNoResizing);
    connect(m_align, &QRadioButton::clicked, this, [this] { onSizeChoice(kModeAlign); });
    connect(m_keepRatio, &QRadioButton::clicked, this, [this] { onSizeChoice(kModeKeepRatio); });
    connect(m_cut, &QRadioButton::clicked, this, [this] { onSizeChoice(kModeCut); });
    connect(m_runOne, &QPushButton::clicked, this, &CConvertSettingsDlg::runOne);
    connect(m_ok, &QPushButton::clicked, this, &CConvertSettingsDlg::runAll);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

CConvertSettingsDlg::~CConvertSettingsDlg() = default;

QAbstractButton* CConvertSettingsDlg::button(int id) const
{
    switch (id) {
    case 2009:
        return m_exif;
    case 2010:
        return m_oldCamera;
    case 2001:
        return m_resize;
    case 2003:
        return m_noResizing;
    case 2005:
        return m_align;
    case 2006:
        return m_keepRatio;
    case 2007:
        return m_cut;
    case 1001:
        return m_colorButton;
    case 1:
        return m_runOne;
    case 2013:
        return m_ok;
    case 2:
        return m_cancel;
    default:
        return nullptr;
    }
}

void CConvertSettingsDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Open();
}

void CConvertSettingsDlg::Open()
{
    if (m_opened)
        return;
    m_opened = true;
    adjustSize();
    m_panel = new CMarginColorPanel(this, marginColor);
    connect(m_panel, &CMarginColorPanel::colorChosen, this, &CConvertSettingsDlg::onColor);
    m_preview = new CPreview3D(this, FirstTexture());
    m_preview->move(m_previewFrame->pos());
    m_preview->show();
    setFocus();

    const QRect button = m_colorButton->geometry();
    m_panel->Slide(button.bottomLeft() + QPoint(0, 1), button.width(), button.height() + kPanelExtraHeight);

    switch (mode) {
    case kModeNoResizing:
        m_oldCamera->setChecked(true);
        m_noResizing->setChecked(true);
        m_align->setChecked(true);
        setOldCameraEnables();
        onNoResizing();
        break;
    case kModeAlign:
    case kModeKeepRatio:
        m_oldCamera->setChecked(true);
        m_resize->setChecked(true);
        (mode == kModeAlign ? m_align : m_keepRatio)->setChecked(true);
        setOldCameraEnables();
        onSizeChoice(mode);
        break;
    case kModeCut:
        m_oldCamera->setChecked(true);
        m_resize->setChecked(true);
        setOldCameraEnables();
        if (m_large) {
            m_cut->setChecked(true);
            onSizeChoice(kModeCut);
        } else {
            m_align->setChecked(true);
            onSizeChoice(kModeAlign);
        }
        break;
    case kModeExif:
        m_exif->setChecked(true);
        m_resize->setChecked(true);
        m_align->setChecked(true);
        onExif();
        break;
    default:
        break;
    }
    if (mode <= kModeCut)
        m_convert = true;
    m_refresh->start();
}

void CConvertSettingsDlg::setExifEnables()
{
    for (QRadioButton* radio : {m_resize, m_noResizing, m_align, m_keepRatio, m_cut})
        radio->setEnabled(false);
}

void CConvertSettingsDlg::setOldCameraEnables()
{
    m_resize->setEnabled(true);
    m_noResizing->setEnabled(true);
    const bool resizing = m_resize->isChecked();
    m_align->setEnabled(resizing);
    m_keepRatio->setEnabled(resizing);
    m_cut->setEnabled(resizing && m_large);
}

void CConvertSettingsDlg::onExif()
{
    m_convert = false;
    setExifEnables();
    copyInput();
    mode = kModeExif;
}

void CConvertSettingsDlg::onOldCamera()
{
    m_convert = true;
    setOldCameraEnables();
    if (m_resize->isChecked())
        onResize();
    else
        onNoResizing();
}

void CConvertSettingsDlg::onResize()
{
    setOldCameraEnables();
    if (m_cut->isChecked() && m_large)
        mode = kModeCut;
    else if (m_keepRatio->isChecked())
        mode = kModeKeepRatio;
    else
        mode = kModeAlign;
    recompute();
}

void CConvertSettingsDlg::onNoResizing()
{
    for (QRadioButton* radio : {m_align, m_keepRatio, m_cut})
        radio->setEnabled(false);
    copyInput();
    mode = kModeNoResizing;
}

void CConvertSettingsDlg::onSizeChoice(uint16_t newMode)
{
    mode = newMode;
    recompute();
}

void CConvertSettingsDlg::onColor(QColor color)
{
    marginColor = color;
    recompute();
}

void CConvertSettingsDlg::recompute()
{
    if (mode < kModeAlign || mode > kModeCut)
        return;
    m_output.clear();
    if (mode == kModeCut)
        m_output = CPictureConverter::CutPicture(m_input, kCameraFrame, marginColor);
    else
        m_output = CPictureConverter::FitPicture(m_input, kCameraFrame, marginColor, mode == kModeKeepRatio);
    if (m_output.empty())
        m_error = kDialogNoPicture;
    else
        m_refresh->start();
}

void CConvertSettingsDlg::copyInput()
{
    m_output = m_input;
    if (m_output.empty())
        m_error = kDialogNoPicture;
    else
        m_refresh->start();
}

void CConvertSettingsDlg::refreshPreview()
{
    if (!m_preview)
        return;
    setCursor(Qt::WaitCursor);
    const QImage texture = CPreview3D::MakeTexture(m_output);
    if (texture.isNull())
        m_error = kDialogNoTexture;
    else
        m_preview->TurnPanel(texture);
    unsetCursor();
}

void CConvertSettingsDlg::writeChoice()
{
    CMWriteProfileInt(kSection, QStringLiteral("Mode"), mode);
    CMWriteProfileInt(kSection, QStringLiteral("Color"),
                      int32_t(RGB(marginColor.red(), marginColor.green(), marginColor.blue())));
}

void CConvertSettingsDlg::runOne()
{
    writeChoice();
    accept();
}

void CConvertSettingsDlg::runAll()
{
    CMWriteProfileInt(kSection, QStringLiteral("All Aplly"), 1);
    runOne();
}

int CConvertSettingsDlg::RunSilently()
{
    m_output.clear();
    switch (mode) {
    case kModeNoResizing:
        m_convert = true;
        m_output = m_input;
        if (m_output.empty()) {
            m_error = kDialogNoPicture;
            return 3;
        }
        break;
    case kModeAlign:
    case kModeKeepRatio:
        m_convert = true;
        m_output = CPictureConverter::FitPicture(m_input, kCameraFrame, marginColor, mode == kModeKeepRatio);
        break;
    case kModeCut:
        m_convert = true;
        m_output = CPictureConverter::CutPicture(m_input, kCameraFrame, marginColor);
        break;
    case kModeExif:
        m_convert = false;
        break;
    default:
        break;
    }
    return 1;
}

} // namespace dvstillo
