#include <printcore/print_page.h>

#include <cmlib/profile.h>
#include <platform/qt_color.h>

#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>

namespace {

/// How long the watermark slider must rest before its strength is applied.
constexpr int kWatermarkDelayMs = 400;
const QColor kPrintableOutline(255, 64, 0);

} // namespace

CPrintPageBase::CPrintPageBase(CPrintLayout* layout, CExpPrinter* printer, int slot, QWidget* parent)
    : QWidget(parent), m_layout(layout), m_printer(printer), m_slot(slot)
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, exportlook::kPageColour);
    setPalette(colours);
    setFixedSize(kClosedSize);
    m_pageFont = exportlook::PageFont(*this);
    m_watermarkTimer.setSingleShot(true);
    m_watermarkTimer.setInterval(kWatermarkDelayMs);
    connect(&m_watermarkTimer, &QTimer::timeout, this, [this] {
        m_appliedWatermark = m_watermark ? m_watermark->value() : 0;
        ApplyBackground();
    });
}

CPrintPageBase::~CPrintPageBase() = default;

void CPrintPageBase::OnInitDialog(bool customize)
{
    using namespace exportlook;
    m_previous = CreateArtButton(this, art::kPrevious, tr("<"), tr("Display the previous image."));
    m_next = CreateArtButton(this, art::kNext, tr(">"), tr("Display the next image."));
    m_settingsButton = CreatePushButton(this, tr("Print Settings"), tr("Carry out print settings."));
    m_previewButton = CreatePushButton(this, tr("Preview"), tr("Display the print preview."));
    connect(m_settingsButton, &QAbstractButton::clicked, this, [this] { chooseSettings(); });
    connect(m_previewButton, &QAbstractButton::clicked, this, [this] { emit previewRequested(); });
    if (customize) {
        m_moreButton = CreatePushButton(this, tr("More... >>"), tr("Switch More display."));
        connect(m_moreButton, &QAbstractButton::clicked, this, [this] { SetExpanded(!m_expanded); });
    }

    m_portrait = new CBitmapCheckBox(this);
    m_landscape = new CBitmapCheckBox(this);
    m_portrait->Create({440, 207, 36, 15}, this, 0, CBitmapCheckBox::Style::Radio, true);
    m_landscape->Create({537, 207, 101, 15}, this, 1, CBitmapCheckBox::Style::Radio, true);
    for (CBitmapCheckBox* radio : {m_portrait, m_landscape}) {
        radio->SetFont(m_pageFont);
        radio->show();
    }
    m_portrait->SetCaption(tr("Portrait"));
    m_landscape->SetCaption(tr("Landscape"));
    connect(m_portrait, &CBitmapCheckBox::command, this, [this] { orientationClicked(false); });
    connect(m_landscape, &CBitmapCheckBox::command, this, [this] { orientationClicked(true); });

    if (customize)
        createCustomize();
    placeControls();
}

void CPrintPageBase::placeControls()
{
    // The arrangement of the image page; the others move what they place elsewhere. Where the captions of one
    // language do not fit beside each other, Print Settings takes the whole row and Preview moves below it.
    constexpr int kLeft = 446, kRight = 641, kGap = 9;
    m_previous->move(4, 243);
    m_next->move(406, 243);
    const int settingsWidth = std::max(93, m_settingsButton->sizeHint().width());
    const int previewWidth = std::max(93, m_previewButton->sizeHint().width());
    const int moreWidth = m_moreButton ? std::max(93, m_moreButton->sizeHint().width()) : 0;
    if (settingsWidth + kGap + previewWidth <= kRight - kLeft) {
        m_previewButton->setGeometry(kRight - previewWidth, 240, previewWidth, 26);
        m_settingsButton->setGeometry(m_previewButton->x() - kGap - settingsWidth, 240, settingsWidth, 26);
        if (m_moreButton)
            m_moreButton->setGeometry(kRight - moreWidth, 275, moreWidth, 26);
        return;
    }
    m_settingsButton->setGeometry(kRight - std::max(settingsWidth, kRight - kLeft), 240,
                                  std::max(settingsWidth, kRight - kLeft), 26);
    if (m_moreButton) {
        m_moreButton->setGeometry(kRight - moreWidth, 275, moreWidth, 26);
        m_previewButton->setGeometry(m_moreButton->x() - kGap - previewWidth, 275, previewWidth, 26);
    } else {
        m_previewButton->setGeometry(kRight - previewWidth, 275, previewWidth, 26);
    }
}

void CPrintPageBase::createCustomize()
{
    m_hasCustomize = true;
    m_customize = new QWidget(this);
    m_customize->setGeometry(customizeFrame().adjusted(12, 14, -6, -6));
    auto* grid = new QGridLayout(m_customize);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    grid->setColumnMinimumWidth(0, 10);

    const auto makeBox = [this](const QString& caption, CBitmapCheckBox::Style style) {
        auto* box = new CBitmapCheckBox(m_customize);
        box->Create({0, 0, 80, 16}, m_customize, 0, style, false);
        box->SetFont(m_pageFont);
        box->SetCaption(caption);
        box->show();
        return box;
    };
    m_background = makeBox(tr("Background"), CBitmapCheckBox::Style::CheckBox);
    m_colour = makeBox(tr("Colour"), CBitmapCheckBox::Style::Radio);
    m_image = makeBox(tr("Image"), CBitmapCheckBox::Style::Radio);
    m_frame = makeBox(tr("Frame"), CBitmapCheckBox::Style::CheckBox);
    m_backgroundSwatch = new CColourSwatch(m_customize);
    m_frameSwatch = new CColourSwatch(m_customize);
    for (CColourSwatch* swatch : {m_backgroundSwatch, m_frameSwatch})
        swatch->setFixedSize(25, 20);
    PaintColourSwatch(m_backgroundSwatch, m_backgroundColour, true);
    PaintColourSwatch(m_frameSwatch, m_frameColour, true);
    m_path = new QLineEdit(m_customize);
    m_path->setFont(m_pageFont);
    m_path->setFixedHeight(21);
    m_browse = new CArtPushButton(exportlook::art::kBrowse, tr("Browse"), m_customize);
    m_browse->setFixedHeight(21);
    m_watermarkLabel = new QLabel(tr("Watermark"), m_customize);
    m_watermarkLabel->setFont(m_pageFont);
    m_watermark = new QSlider(Qt::Horizontal, m_customize);
    m_watermark->setRange(0, 100);
    m_watermark->setFixedHeight(20);

    grid->addWidget(m_background, 0, 0, 1, 4);
    grid->addWidget(m_colour, 1, 1);
    grid->addWidget(m_backgroundSwatch, 1, 2, Qt::AlignLeft);
    grid->addWidget(m_image, 2, 1);
    grid->addWidget(m_path, 2, 2);
    grid->addWidget(m_browse, 2, 3);
    grid->addWidget(m_watermarkLabel, 3, 1);
    grid->addWidget(m_watermark, 3, 2, 1, 2);
    grid->addWidget(m_frame, 4, 0, 1, 2);
    grid->addWidget(m_frameSwatch, 4, 2, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(5, 1);

    // Colour is the background's kind until the user chooses the picture.
    m_colour->SetCheck(1);
    connect(m_background, &CBitmapCheckBox::command, this, [this] {
        UpdateCustomizeControls();
        ApplyBackground();
    });
    connect(m_frame, &CBitmapCheckBox::command, this, [this] {
        UpdateCustomizeControls();
        ApplyBackground();
    });
    connect(m_colour, &CBitmapCheckBox::command, this, [this] {
        m_image->SetCheck(0);
        UpdateCustomizeControls();
        ApplyBackground();
    });
    connect(m_image, &CBitmapCheckBox::command, this, [this] {
        m_colour->SetCheck(0);
        UpdateCustomizeControls();
        ApplyBackground();
    });
    connect(m_backgroundSwatch, &QAbstractButton::clicked, this,
            [this] { chooseColour(m_backgroundSwatch, &m_backgroundColour); });
    connect(m_frameSwatch, &QAbstractButton::clicked, this, [this] { chooseColour(m_frameSwatch, &m_frameColour); });
    connect(m_browse, &QAbstractButton::clicked, this, [this] { browse(); });
    connect(m_watermark, &QSlider::valueChanged, this, [this](int value) {
        if (value != m_appliedWatermark)
            m_watermarkTimer.start();
    });
    UpdateCustomizeControls();
    m_customize->show();
}

void CPrintPageBase::UpdateCustomizeControls()
{
    if (!m_hasCustomize)
        return;
    const bool background = m_background->GetCheck() == 1;
    const bool colour = m_colour->GetCheck() == 1;
    const bool image = m_image->GetCheck() == 1;
    m_colour->setEnabled(background);
    m_image->setEnabled(background);
    m_backgroundSwatch->setEnabled(background && colour);
    m_path->setEnabled(background && !colour && image);
    m_browse->setEnabled(background && !colour && image);
    m_watermarkLabel->setEnabled(background);
    m_watermark->setEnabled(background);
    m_frameSwatch->setEnabled(m_frame->GetCheck() == 1);
}

void CPrintPageBase::ApplyBackground()
{
    if (!m_hasCustomize || m_slot < 0)
        return;
    int kind = kNoBackground;
    if (m_background->GetCheck() == 1)
        kind = m_image->GetCheck() == 1 ? kBackgroundPicture
                                        : (m_colour->GetCheck() == 1 ? kBackgroundColour : kNoBackground);
    const QString path = m_path->text();
    layout().SetBackground(m_slot, &path, m_backgroundColour, m_watermark->value(), m_frame->GetCheck() == 1,
                           m_frameColour, kind);
    RefreshPreview(false);
}

void CPrintPageBase::chooseColour(CColourSwatch* swatch, COLORREF* colour)
{
    const QColor chosen = QColorDialog::getColor(platform::ToQColor(*colour), this);
    if (!chosen.isValid())
        return;
    *colour = platform::ToColorRef(chosen);
    PaintColourSwatch(swatch, *colour, false);
    ApplyBackground();
}

void CPrintPageBase::browse()
{
    QString folder = m_path->text();
    if (folder.isEmpty())
        folder = CMGetProfileString(QStringLiteral("Retouchio\\DataDir"), QStringLiteral("TexDir"));
    const QString chosen = QFileDialog::getOpenFileName(this, {}, folder, tr("Pictures (*.bmp *.jpg *.jpeg *.jpe)"));
    if (chosen.isEmpty())
        return;
    m_path->setText(chosen);
    ApplyBackground();
}

void CPrintPageBase::SetExpanded(bool open)
{
    m_expanded = open;
    if (m_moreButton)
        m_moreButton->setText(open ? tr("<< More") : tr("More... >>"));
    setFixedSize(open ? kOpenSize : kClosedSize);
    emit expandChanged(open);
}

Rect CPrintPageBase::sheetRect() const
{
    Rect sheet;
    printer().GetPreviewRects(kPreviewBox, &sheet, nullptr);
    return sheet;
}

Rect CPrintPageBase::printableRect() const
{
    Rect sheet, printable;
    printer().GetPreviewRects(kPreviewBox, &sheet, &printable);
    return printable;
}

void CPrintPageBase::RefreshPreview(bool full)
{
    const PRINTERCAPS& caps = printer().GetCaps();
    layout().SetDeviceScale({0, 0, caps.printableWidth, caps.printableHeight}, printableRect());
    if (full)
        update();
    else
        update(kBox.toQRect());
}

void CPrintPageBase::handTextFont()
{
    layout().SetTextFont(m_slot, font(), m_slot >= 0 ? layout().GetFontColor(m_slot) : 0);
}

void CPrintPageBase::setFrozen(bool frozen)
{
    m_frozen = frozen;
    update();
}

void CPrintPageBase::paintEvent(QPaintEvent*)
{
    QPainter screen(this);
    if (m_frozen && !m_lastPaint.isNull()) {
        screen.drawImage(0, 0, m_lastPaint);
        return;
    }
    // Drawn off the screen, and kept for the time that a print job has the layout.
    QImage canvas(size() * devicePixelRatioF(), QImage::Format_RGB32);
    canvas.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(&canvas);
    painter.fillRect(rect(), exportlook::kPageColour);
    painter.fillRect(kBox.toQRect(), Qt::black);
    painter.fillRect(sheetRect().toQRect(), Qt::white);
    const Rect printable = printableRect();
    handTextFont();
    painter.save();
    drawPreview(painter, printable);
    painter.restore();
    painter.setPen(QPen(kPrintableOutline, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(printable.toQRect().adjusted(0, 0, -1, -1));
    drawFrames(painter);
    if (m_hasCustomize && m_expanded)
        exportlook::DrawGroupFrame(painter, customizeFrame(), tr("Customize"), m_pageFont);
    painter.end();
    screen.drawImage(0, 0, canvas);
    m_lastPaint = std::move(canvas);
}

void CPrintPageBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const bool landscape = printer().GetCaps().orientation == kLandscape;
    m_landscape->SetCheck(landscape ? 1 : 0);
    m_portrait->SetCheck(landscape ? 0 : 1);
    SetExpanded(false);
}

void CPrintPageBase::keyPressEvent(QKeyEvent* event)
{
    // Escape closes nothing here; Enter goes on to the dialog, which prints.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CPrintPageBase::orientationClicked(bool landscape)
{
    (landscape ? m_portrait : m_landscape)->SetCheck(0);
    printer().SetOrientation(landscape ? 1 : 0);
    layout().ResetAllTrimOffsets();
    paperChanged();
}

void CPrintPageBase::chooseSettings()
{
    if (printer().ChooseSettings(this) != CExpPrinter::kChosen)
        return;
    const bool landscape = printer().GetCaps().orientation == kLandscape;
    m_landscape->SetCheck(landscape ? 1 : 0);
    m_portrait->SetCheck(landscape ? 0 : 1);
    layout().ResetAllTrimOffsets();
    paperChanged();
}

void CPrintPageBase::paperChanged()
{
    layout().ClearDialogCache();
    RefreshPreview(true);
}

QString CPrintPageBase::FillFontList(QComboBox* list)
{
    QStringList faces;
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::isScalable(family) && !family.startsWith(u'@') && !QFontDatabase::isPrivateFamily(family))
            faces << family;
    faces.sort(Qt::CaseInsensitive);
    faces.removeDuplicates();
    list->clear();
    list->addItems(faces);
    // The family that stands in for Arial here.
    const QString arial = QFontInfo(QFont(QCoreApplication::translate("PrintCore", "Arial"))).family();
    const int found = list->findText(arial);
    list->setCurrentIndex(found >= 0 ? found : 0);
    return list->currentText();
}
