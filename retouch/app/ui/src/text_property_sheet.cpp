#include "retouchui/text_property_sheet.h"

#include "validation.h"

#include <retouchui/gradient_dialog.h>
#include <retouchui/icon_list.h>
#include <retouchui/solid_colour_sheet.h>
#include <retouchui/swatch_button.h>
#include <retouchui/text_preview.h>

#include <retouchdoc/settings.h>
#include <retouchdoc/text_styles.h>

#include <basisel/dib24.h>
#include <codecel/codec_still_image.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace retouch {

using retouch::Validation;

namespace {

constexpr QSize kTextureIcon{22, 22};
constexpr int kSoftnessStep = 5;

QLineEdit* NumberEdit(QWidget* parent, int characters)
{
    auto* edit = Validation::ShortNumberEdit(new QLineEdit(parent));
    edit->setMaxLength(characters);
    return edit;
}

int Typed(const QLineEdit* edit, int current)
{
    return Validation::Typed(edit, current);
}

/// The 22 × 22 thumbnail of a texture picture, framed in black; a null pixmap when it cannot be read.
QPixmap TextureThumbnail(const QString& path)
{
    const std::unique_ptr<basisel::CDib24> picture = codecel::CCodecStImg().LoadImageA(path, true);
    basisel::CDib24 small;
    if (!picture || !picture->ResizeProp(kTextureIcon, 0, &small))
        return {};
    QImage image(small.GetWidth(), small.GetHeight(), QImage::Format_RGB32);
    for (int y = 0; y < small.GetHeight(); ++y)
        for (int x = 0; x < small.GetWidth(); ++x) {
            const COLORREF c = small.GetPixel(x, y);
            image.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
        }
    return QPixmap::fromImage(image);
}

/// Opens the solid colour dialog on the swatch's colour; true when the user chose one.
bool ChooseSolid(CBtnClrSwatch* swatch, QWidget* parent)
{
    const COLORREF c = swatch->m_solidColour;
    CDlgClrSolid dialog(RedOf(c), GreenOf(c), BlueOf(c), CDlgClrSolid::DefaultCaption(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    double r = 0;
    double g = 0;
    double b = 0;
    dialog.GetColor(r, g, b);
    swatch->SetSolid(RGB(int(std::lround(r)) & 0xFF, int(std::lround(g)) & 0xFF, int(std::lround(b)) & 0xFF));
    return true;
}

template <class Record, class Field>
void TakeMoved(Record* result, const Record& now, const Record& shown, Field Record::*field)
{
    if (!(now.*field == shown.*field))
        result->*field = now.*field;
}

} // namespace

// The text page.

CDlgText2DText::CDlgText2DText(const letterel::ATR_TXT_2D& attributes, const QString& textureFolder, QWidget* parent)
    : QWidget(parent), m_attr(attributes), m_textureFolder(textureFolder)
{
    setObjectName(QStringLiteral("TextPage"));
    m_font = new CCbxFontName(this);
    m_font->FillFontNames();
    m_width = new CCbxFontSize(this);
    m_height = new CCbxFontSize(this);
    m_width->FillSizes();
    m_height->FillSizes();
    for (auto [list, size] : {std::pair{m_height, m_attr.sizeY}, std::pair{m_width, m_attr.sizeX}}) {
        if (list->FindSize(size) < 0)
            list->InsertSize(size);
        list->setCurrentIndex(0);
    }
    m_bold = new QCheckBox(tr("&Bold"), this);
    m_italic = new QCheckBox(tr("&Italic"), this);
    m_fill[letterel::kTextFillSolid] = new QRadioButton(tr("So&lid"), this);
    m_fill[letterel::kTextFillGradient] = new QRadioButton(tr("&Gradient"), this);
    m_fill[letterel::kTextFillTexture] = new QRadioButton(tr("&Texture"), this);
    m_solid = new CBtnClrSwatch(this);
    m_gradient = new CBtnClrSwatch(this);
    m_gradient->m_fillType = CBtnClrSwatch::kFillGradient;
    m_texture = new QComboBox(this);
    m_texture->setIconSize(kTextureIcon);
    m_texture->setMinimumContentsLength(10);
    m_fillOpacity = NumberEdit(this, 3);
    m_shadow = new QCheckBox(tr("&Shadow"), this);
    m_shadowColour = new CBtnClrSwatch(this);
    m_shadowOpacity = NumberEdit(this, 3);
    m_shadowX = NumberEdit(this, 3);
    m_shadowY = NumberEdit(this, 3);
    m_shadowSoftness = new QSlider(Qt::Horizontal, this);
    m_edge = new QCheckBox(tr("E&dge"), this);
    m_edgeColour = new CBtnClrSwatch(this);
    m_edgeOpacity = NumberEdit(this, 3);
    m_edgeWidth = new QComboBox(this);
    for (int i = 1; i <= 11; ++i)
        m_edgeWidth->addItem(QString::number(i));
    m_edgeWidth->setCurrentIndex(0);
    m_edgeSoftness = new QSlider(Qt::Horizontal, this);
    for (QSlider* slider : {m_shadowSoftness, m_edgeSoftness}) {
        slider->setRange(0, 2);
        slider->setPageStep(1);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setMinimumWidth(60);
    }
    m_horizontal = new QRadioButton(tr("&Horizontal"), this);
    m_vertical = new QRadioButton(tr("&Vertical"), this);
    m_align = new QComboBox(this);
    m_align->addItems({tr("Left"), tr("Center"), tr("Right")});
    m_preview = new CWndTxt2DPrvw(this);
    m_preview->setMinimumSize(240, 110);

    auto* grid = new QGridLayout(this);
    auto* fontBox = new QGroupBox(tr("Font"), this);
    auto* fontGrid = new QGridLayout(fontBox);
    fontGrid->addWidget(m_font, 0, 0, 1, 4);
    fontGrid->addWidget(new QLabel(tr("Width:"), fontBox), 1, 0);
    fontGrid->addWidget(m_width, 1, 1);
    fontGrid->addWidget(new QLabel(tr("Height:"), fontBox), 1, 2);
    fontGrid->addWidget(m_height, 1, 3);
    fontGrid->addWidget(m_bold, 2, 0, 1, 2);
    fontGrid->addWidget(m_italic, 2, 2, 1, 2);
    grid->addWidget(fontBox, 0, 0);

    auto* fillBox = new QGroupBox(tr("Fill"), this);
    auto* fillGrid = new QGridLayout(fillBox);
    fillGrid->addWidget(m_fill[letterel::kTextFillSolid], 0, 0);
    fillGrid->addWidget(m_solid, 0, 1);
    fillGrid->addWidget(m_fill[letterel::kTextFillGradient], 1, 0);
    fillGrid->addWidget(m_gradient, 1, 1);
    fillGrid->addWidget(m_fill[letterel::kTextFillTexture], 2, 0);
    fillGrid->addWidget(m_texture, 2, 1);
    fillGrid->addWidget(new QLabel(tr("Opacity (%):"), fillBox), 3, 0);
    fillGrid->addWidget(m_fillOpacity, 3, 1, Qt::AlignLeft);
    grid->addWidget(fillBox, 1, 0);

    auto* shadowBox = new QGroupBox(this);
    auto* shadowGrid = new QGridLayout(shadowBox);
    shadowGrid->addWidget(m_shadow, 0, 0);
    shadowGrid->addWidget(m_shadowColour, 0, 1);
    shadowGrid->addWidget(new QLabel(tr("Opacity (%):"), shadowBox), 1, 0);
    shadowGrid->addWidget(m_shadowOpacity, 1, 1, Qt::AlignLeft);
    shadowGrid->addWidget(new QLabel(tr("Offset X:"), shadowBox), 2, 0);
    shadowGrid->addWidget(m_shadowX, 2, 1, Qt::AlignLeft);
    shadowGrid->addWidget(new QLabel(tr("Offset Y:"), shadowBox), 3, 0);
    shadowGrid->addWidget(m_shadowY, 3, 1, Qt::AlignLeft);
    auto* shadowSoft = new QHBoxLayout;
    shadowSoft->addWidget(new QLabel(tr("hard"), shadowBox));
    shadowSoft->addWidget(m_shadowSoftness);
    shadowSoft->addWidget(new QLabel(tr("soft"), shadowBox));
    shadowGrid->addLayout(shadowSoft, 4, 0, 1, 2);
    grid->addWidget(shadowBox, 0, 1);

    auto* edgeBox = new QGroupBox(this);
    auto* edgeGrid = new QGridLayout(edgeBox);
    edgeGrid->addWidget(m_edge, 0, 0);
    edgeGrid->addWidget(m_edgeColour, 0, 1);
    edgeGrid->addWidget(new QLabel(tr("Opacity (%):"), edgeBox), 1, 0);
    edgeGrid->addWidget(m_edgeOpacity, 1, 1, Qt::AlignLeft);
    edgeGrid->addWidget(new QLabel(tr("Width:"), edgeBox), 2, 0);
    edgeGrid->addWidget(m_edgeWidth, 2, 1, Qt::AlignLeft);
    auto* edgeSoft = new QHBoxLayout;
    edgeSoft->addWidget(new QLabel(tr("hard"), edgeBox));
    edgeSoft->addWidget(m_edgeSoftness);
    edgeSoft->addWidget(new QLabel(tr("soft"), edgeBox));
    edgeGrid->addLayout(edgeSoft, 3, 0, 1, 2);
    grid->addWidget(edgeBox, 1, 1);

    auto* writing = new QHBoxLayout;
    writing->addWidget(m_horizontal);
    writing->addWidget(m_vertical);
    writing->addSpacing(16);
    writing->addWidget(new QLabel(tr("Alignment:"), this));
    writing->addWidget(m_align);
    writing->addStretch(1);
    grid->addLayout(writing, 2, 0, 1, 2);
    grid->addWidget(m_preview, 3, 0, 1, 2);

    FillTextures();
    SetAttr(m_attr);

    const auto changed = [this] { OnAttrChanged(); };
    for (QComboBox* list : {static_cast<QComboBox*>(m_font), static_cast<QComboBox*>(m_width),
                            static_cast<QComboBox*>(m_height), m_texture, m_edgeWidth, m_align})
        connect(list, &QComboBox::activated, this, changed);
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             m_bold, m_italic, m_fill[0], m_fill[1], m_fill[2], m_shadow, m_edge, m_horizontal, m_vertical})
        connect(button, &QAbstractButton::clicked, this, changed);
    for (CBtnClrSwatch* swatch : {m_solid, m_shadowColour, m_edgeColour})
        connect(swatch, &QPushButton::clicked, this, [this, swatch] { OnColour(swatch); });
    connect(m_gradient, &QPushButton::clicked, this, &CDlgText2DText::OnGradient);
    for (QSlider* slider : {m_shadowSoftness, m_edgeSoftness})
        connect(slider, &QSlider::valueChanged, this, changed);
    for (QLineEdit* edit : {m_fillOpacity, m_shadowOpacity, m_shadowX, m_shadowY, m_edgeOpacity}) {
        Validation::WhenLeft(edit, [this](QWidget* to) {
            // Focus that leaves for another program does not validate; OK validates by itself.
            if (!to || (to->window() != window()))
                return;
            if (UpdateData())
                OnAttrChanged();
        });
    }
}

bool CDlgText2DText::FillTextures()
{
    if (m_textureFolder.isEmpty())
        return false;
    QStringList names;
    for (const QFileInfo& file : QDir(m_textureFolder).entryInfoList(QDir::Files)) {
        if (retouch::IsTextureFile(file.fileName()))
            names << file.fileName();
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString& name : names) {
        const QString path = retouch::JoinFolder(m_textureFolder, name);
        const QPixmap thumbnail = TextureThumbnail(path);
        if (thumbnail.isNull())
            continue;
        m_texture->addItem(QIcon(thumbnail), QFileInfo(name).completeBaseName(), path);
    }
    return true;
}

void CDlgText2DText::SetAttr(const letterel::ATR_TXT_2D& a)
{
    m_filling = true;
    // A face that is not listed selects the first listed face that it begins, else nothing.
    int face = m_font->findText(a.FontName(), Qt::MatchFixedString);
    if (face < 0)
        face = m_font->findText(a.FontName(), Qt::MatchStartsWith);
    if (face >= 0)
        m_font->setCurrentIndex(face);
    if (const int i = m_height->FindSize(a.sizeY); i >= 0)
        m_height->setCurrentIndex(i);
    if (const int i = m_width->FindSize(a.sizeX); i >= 0)
        m_width->setCurrentIndex(i);
    m_bold->setChecked(a.bold != 0);
    m_italic->setChecked(a.italic != 0);
    m_bold->setEnabled(retouch::HasTrueBold(a.FontName()));
    m_fill[a.fillType == letterel::kTextFillGradient  ? letterel::kTextFillGradient
           : a.fillType == letterel::kTextFillTexture ? letterel::kTextFillTexture
                                                      : letterel::kTextFillSolid]
        ->setChecked(true);
    m_solid->SetSolid(a.fillColour);
    m_gradient->SetGradient(a.fillGradient);
    if (m_texture->count() > 0) {
        // The stored picture by its name; one that is no longer in the folder shows the first.
        const int i = m_texture->findText(QFileInfo(a.fillTexture).completeBaseName(), Qt::MatchFixedString);
        m_texture->setCurrentIndex(i >= 0 ? i : 0);
    }
    m_fillOpacity->setText(QString::number(a.fillOpacity));
    m_shadowOpacity->setText(QString::number(a.shadowOpacity));
    m_shadowX->setText(QString::number(a.shadowX));
    m_shadowY->setText(QString::number(a.shadowY));
    m_edgeOpacity->setText(QString::number(a.edgeOpacity));
    m_shadow->setChecked(a.shadow != 0);
    m_edge->setChecked(a.edge != 0);
    m_shadowColour->SetSolid(a.shadowColour);
    m_edgeColour->SetSolid(a.edgeColour);
    m_shadowSoftness->setValue(a.shadowSoftness / kSoftnessStep);
    m_edgeSoftness->setValue(a.edgeSoftness / kSoftnessStep);
    m_edgeWidth->setCurrentIndex(a.edgeWidth >= 1 && a.edgeWidth <= 11 ? a.edgeWidth - 1 : -1);
    m_align->setCurrentIndex(a.align == letterel::kTextAlignRight ? 2 : a.align == letterel::kTextAlignCenter ? 1 : 0);
    (a.IsVertText() ? m_vertical : m_horizontal)->setChecked(true);
    m_shown = ReadControls(a);
    m_filling = false;
    m_preview->SetTextAttr(&m_attr, false);
    if (m_shape)
        m_preview->SetShape(m_shape, true);
}

letterel::ATR_TXT_2D CDlgText2DText::ReadControls(const letterel::ATR_TXT_2D& base) const
{
    letterel::ATR_TXT_2D a = base;
    if (m_font->currentIndex() >= 0) {
        a.SetFontName(m_font->currentText());
        const uint32_t data = m_font->currentData().toUInt();
        a.charSet = static_cast<uint8_t>(data & 0xFF);
        a.pitchAndFamily = static_cast<uint8_t>(data >> 8);
    }
    if (m_height->currentIndex() >= 0)
        a.sizeY = static_cast<int16_t>(m_height->currentData().toInt());
    if (m_width->currentIndex() >= 0)
        a.sizeX = static_cast<int16_t>(m_width->currentData().toInt());
    a.bold = m_bold->isChecked() ? 1 : 0;
    a.italic = m_italic->isChecked() ? 1 : 0;
    a.fillType = m_fill[letterel::kTextFillTexture]->isChecked()    ? letterel::kTextFillTexture
                 : m_fill[letterel::kTextFillGradient]->isChecked() ? letterel::kTextFillGradient
                                                                    : letterel::kTextFillSolid;
    a.fillColour = m_solid->m_solidColour;
    a.fillGradient = m_gradient->m_gradient;
    // The picture's own path, whatever the case of its extension.
    a.fillTexture = m_texture->currentIndex() >= 0 ? m_texture->currentData().toString() : QString();
    a.fillOpacity = static_cast<int16_t>(Typed(m_fillOpacity, a.fillOpacity));
    a.shadowOpacity = static_cast<int16_t>(Typed(m_shadowOpacity, a.shadowOpacity));
    a.shadowX = static_cast<int16_t>(Typed(m_shadowX, a.shadowX));
    a.shadowY = static_cast<int16_t>(Typed(m_shadowY, a.shadowY));
    a.edgeOpacity = static_cast<int16_t>(Typed(m_edgeOpacity, a.edgeOpacity));
    a.shadow = m_shadow->isChecked() ? 1 : 0;
    a.edge = m_edge->isChecked() ? 1 : 0;
    a.shadowColour = m_shadowColour->m_solidColour;
    a.edgeColour = m_edgeColour->m_solidColour;
    a.shadowSoftness = static_cast<int16_t>(m_shadowSoftness->value() * kSoftnessStep);
    a.edgeSoftness = static_cast<int16_t>(m_edgeSoftness->value() * kSoftnessStep);
    a.edgeWidth = static_cast<int16_t>(m_edgeWidth->currentIndex() + 1);
    const int align = m_align->currentIndex();
    a.align = align == 2   ? letterel::kTextAlignRight
              : align == 1 ? letterel::kTextAlignCenter
                           : letterel::kTextAlignLeft;
    a.orient = m_vertical->isChecked() ? letterel::kTextVertical : letterel::kTextHorizontal;
    return a;
}

void CDlgText2DText::GetAttr(letterel::ATR_TXT_2D* attributes) const
{
    const letterel::ATR_TXT_2D now = ReadControls(m_attr);
    letterel::ATR_TXT_2D result = m_attr;
    // Only what the user changed: a face, texture or softness that the lists cannot show stays as it was.
    if (now.FontName() != m_shown.FontName()) {
        result.SetFontName(now.FontName());
        result.charSet = now.charSet;
        result.pitchAndFamily = now.pitchAndFamily;
    }
    TakeMoved(&result, now, m_shown, &letterel::ATR_TXT_2D::sizeX);
    TakeMoved(&result, now, m_shown, &letterel::ATR_TXT_2D::sizeY);
    TakeMoved(&result, now, m_shown, &letterel::ATR_TXT_2D::bold);
    TakeMoved(&result, now, m_shown, &letterel::ATR_TXT_2D::italic);
    TakeMoved(&result, now, m_shown, &letterel::ATR_TXT_2D::fillType);
    TakeMoved(&result, now, m_shown, &letterel::ATR_TXT_2D::fillColour);
    if (std::memcmp(&now.fillGradient, &m_shown.fillGradient, sizeof(basisel::CLR_GRAD)) != 0)
        result.fillGradient = now.fillGradient;
    TakeMoved(&result, now, m_shown, &letterel::ATR_TXT_2D::fillTexture);
    // A texture fill chosen for a text without a picture takes the one the list shows.
    if (result.fillType == letterel::kTextFillTexture && result.fillTexture.isEmpty())
        result.fillTexture = now.fillTexture;
    TakeMoved(&result, now, m_shown, &letterel::ATR_TXT_2D::fillOpacity);
    TakeMoved(&result, now, m_shown, &letterel::ATR_TXT_2D::shadow);
    TakeMoved(&result, now, m_shown, &letterel::ATR_TXT_2D::shadowColour);
    TakeMoved(&result, now, m_shown, &letterel::ATR_TXT_2D::shadowOpacity);
    TakeMoved(&result, now, m_shown, &letterel::ATR_TXT_2D::shadowX);
    TakeMoved(&result, now, m_shown, &letterel::ATR_TXT_2D::shadowY);
    TakeMoved(&result, now, m_shown, &letterel::ATR_TXT_2D::shadowSoftness);
    TakeMoved(&result, now, m_shown, &letterel::ATR_TXT_2D::edge);
    TakeMoved(&result, now, m_shown, &letterel::ATR_TXT_2D::edgeColour);
    TakeMoved(&result, now, m_shown, &letterel::ATR_TXT_2D::edgeOpacity);
    TakeMoved(&result, now, m_shown, &letterel::ATR_TXT_2D::edgeWidth);
    TakeMoved(&result, now, m_shown, &letterel::ATR_TXT_2D::edgeSoftness);
    TakeMoved(&result, now, m_shown, &letterel::ATR_TXT_2D::align);
    TakeMoved(&result, now, m_shown, &letterel::ATR_TXT_2D::orient);
    *attributes = result;
}

void CDlgText2DText::OnAttrChanged()
{
    if (m_filling)
        return;
    letterel::ATR_TXT_2D changed;
    GetAttr(&changed);
    m_bold->setEnabled(retouch::HasTrueBold(changed.FontName()));
    m_shown = ReadControls(changed);
    if (changed == m_attr && changed.fillTexture == m_attr.fillTexture)
        return;
    m_attr = changed;
    m_preview->SetTextAttr(&m_attr, true);
}

bool CDlgText2DText::UpdateData()
{
    int value = 0;
    for (QLineEdit* edit : {m_fillOpacity, m_shadowOpacity, m_shadowX, m_shadowY, m_edgeOpacity}) {
        if (!Validation::Check(edit, 0, 100, &value))
            return false;
    }
    return true;
}

void CDlgText2DText::Activate()
{
    if (m_shape)
        m_preview->SetShape(m_shape, true);
}

void CDlgText2DText::OnColour(CBtnClrSwatch* swatch)
{
    if (ChooseSolid(swatch, this))
        OnAttrChanged();
}

void CDlgText2DText::OnGradient()
{
    CDlgClrGrad dialog(this);
    dialog.SetAttr(m_attr.fillGradient);
    if (dialog.exec() != QDialog::Accepted)
        return;
    basisel::CLR_GRAD gradient;
    InitClrGrad(&gradient);
    dialog.GetAttr(gradient);
    m_gradient->SetGradient(gradient);
    OnAttrChanged();
}

// The shape page.

CDlgText2DShape::CDlgText2DShape(const sketchel::VECSHAPE& shape, QWidget* parent) : QWidget(parent), m_shape(shape)
{
    setObjectName(QStringLiteral("ShapePage"));
    m_list = new retouch::CWndIconLst(false, this);
    m_list->SetLayout(3, 6, 48, 40, 8, 8);
    m_list->SetStrip(QStringLiteral(":/Retouchui/text/text-shapes.svg"), kTextShapeCount);
    m_list->SetShowSelection(true);
    m_list->FitWindowToGrid();
    m_lineColour = new CBtnClrSwatch(this);
    m_lineWidth = NumberEdit(this, 2);
    m_lineOpacity = NumberEdit(this, 3);
    m_fillColour = new CBtnClrSwatch(this);
    m_fillOpacity = NumberEdit(this, 3);
    m_preview = new CWndTxt2DPrvw(this);
    m_preview->setMinimumSize(240, 110);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_list, 0, 0, 3, 1, Qt::AlignTop);
    auto* lineBox = new QGroupBox(tr("Line"), this);
    auto* lineGrid = new QGridLayout(lineBox);
    lineGrid->addWidget(new QLabel(tr("Color:"), lineBox), 0, 0);
    lineGrid->addWidget(m_lineColour, 0, 1);
    lineGrid->addWidget(new QLabel(tr("Width:"), lineBox), 1, 0);
    lineGrid->addWidget(m_lineWidth, 1, 1, Qt::AlignLeft);
    lineGrid->addWidget(new QLabel(tr("Opacity (%):"), lineBox), 2, 0);
    lineGrid->addWidget(m_lineOpacity, 2, 1, Qt::AlignLeft);
    grid->addWidget(lineBox, 0, 1);
    auto* fillBox = new QGroupBox(tr("Fill"), this);
    auto* fillGrid = new QGridLayout(fillBox);
    fillGrid->addWidget(new QLabel(tr("Color:"), fillBox), 0, 0);
    fillGrid->addWidget(m_fillColour, 0, 1);
    fillGrid->addWidget(new QLabel(tr("Opacity (%):"), fillBox), 1, 0);
    fillGrid->addWidget(m_fillOpacity, 1, 1, Qt::AlignLeft);
    grid->addWidget(fillBox, 1, 1);
    grid->addWidget(m_preview, 2, 1);

    SetShape(m_shape);
    connect(m_list, &retouch::CWndIconLst::IconPressed, this, [this] { OnShapeChanged(); });
    for (CBtnClrSwatch* swatch : {m_lineColour, m_fillColour})
        connect(swatch, &QPushButton::clicked, this, [this, swatch] { OnColour(swatch); });
    for (QLineEdit* edit : {m_lineWidth, m_lineOpacity, m_fillOpacity}) {
        Validation::WhenLeft(edit, [this](QWidget* to) {
            if (!to || to->window() != window())
                return;
            if (UpdateData())
                OnShapeChanged();
        });
    }
}

void CDlgText2DShape::SetShape(const sketchel::VECSHAPE& shape)
{
    m_list->SetSel(ShapeToIndex(shape));
    m_lineColour->SetSolid(shape.attributes.lineColour);
    m_lineWidth->setText(QString::number(shape.attributes.lineWidth));
    m_lineOpacity->setText(QString::number(shape.attributes.lineOpacity));
    m_fillColour->SetSolid(shape.attributes.fillColour);
    m_fillOpacity->setText(QString::number(shape.attributes.fillOpacity));
    m_shown = ReadControls(shape);
    m_preview->SetShape(&m_shape, false);
    if (m_attributes)
        m_preview->SetTextAttr(m_attributes, true);
}

sketchel::VECSHAPE CDlgText2DShape::ReadControls(const sketchel::VECSHAPE& base) const
{
    sketchel::VECSHAPE s = base;
    IndexToShape(m_list->Selection(), &s);
    s.attributes.lineColour = m_lineColour->m_solidColour;
    s.attributes.lineWidth = static_cast<int16_t>(Typed(m_lineWidth, s.attributes.lineWidth));
    s.attributes.lineOpacity = static_cast<int16_t>(Typed(m_lineOpacity, s.attributes.lineOpacity));
    s.attributes.fillColour = m_fillColour->m_solidColour;
    s.attributes.fillOpacity = static_cast<int16_t>(Typed(m_fillOpacity, s.attributes.fillOpacity));
    return s;
}

void CDlgText2DShape::GetShape(sketchel::VECSHAPE* shape) const
{
    const sketchel::VECSHAPE now = ReadControls(m_shape);
    sketchel::VECSHAPE result = m_shape;
    // A band keeps its thickness, and the shape its brush and softness, unless another shape is picked.
    if (now.shape != m_shown.shape || now.options != m_shown.options) {
        result.shape = now.shape;
        result.options = now.options;
    }
    TakeMoved(&result.attributes, now.attributes, m_shown.attributes, &sketchel::SHPATR::lineColour);
    TakeMoved(&result.attributes, now.attributes, m_shown.attributes, &sketchel::SHPATR::lineWidth);
    TakeMoved(&result.attributes, now.attributes, m_shown.attributes, &sketchel::SHPATR::lineOpacity);
    TakeMoved(&result.attributes, now.attributes, m_shown.attributes, &sketchel::SHPATR::fillColour);
    TakeMoved(&result.attributes, now.attributes, m_shown.attributes, &sketchel::SHPATR::fillOpacity);
    *shape = result;
}

void CDlgText2DShape::OnShapeChanged()
{
    sketchel::VECSHAPE changed;
    GetShape(&changed);
    m_shown = ReadControls(changed);
    if (changed == m_shape)
        return;
    m_shape = changed;
    m_preview->SetShape(&m_shape, true);
}

bool CDlgText2DShape::UpdateData()
{
    int value = 0;
    return Validation::Check(m_lineWidth, 0, 20, &value) && Validation::Check(m_lineOpacity, 0, 100, &value) &&
           Validation::Check(m_fillOpacity, 0, 100, &value);
}

void CDlgText2DShape::Activate()
{
    if (m_attributes)
        m_preview->SetTextAttr(m_attributes, true);
}

void CDlgText2DShape::OnColour(CBtnClrSwatch* swatch)
{
    if (ChooseSolid(swatch, this))
        OnShapeChanged();
}

// The sheet.

CDlgText2DProperty::CDlgText2DProperty(const letterel::ATR_TXT_2D& attributes, const sketchel::VECSHAPE& shape,
                                       const QString& textureFolder, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Text Property"));
    m_tabs = new QTabWidget(this);
    m_text = new CDlgText2DText(attributes, textureFolder, m_tabs);
    m_shape = new CDlgText2DShape(shape, m_tabs);
    m_text->SetShape(&m_shape->m_shape);
    m_shape->SetAttr(&m_text->m_attr);
    m_text->Activate();
    m_tabs->addTab(m_text, tr("Text"));
    m_tabs->addTab(m_shape, tr("Shape"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgText2DProperty::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CDlgText2DProperty::OnPageChanged);
}

void CDlgText2DProperty::SetView(DocumentView* view)
{
    m_text->Preview()->SetView(view);
    m_shape->Preview()->SetView(view);
    m_text->Activate();
    m_shape->Activate();
}

void CDlgText2DProperty::OnPageChanged(int index)
{
    // Leaving a page takes its values; a page with a value out of range is not left.
    if (m_page == 0) {
        if (!m_text->UpdateData()) {
            const QSignalBlocker quiet(m_tabs);
            m_tabs->setCurrentIndex(0);
            return;
        }
        m_text->OnAttrChanged();
    } else {
        if (!m_shape->UpdateData()) {
            const QSignalBlocker quiet(m_tabs);
            m_tabs->setCurrentIndex(1);
            return;
        }
        m_shape->OnShapeChanged();
    }
    m_page = index;
    if (index == 0)
        m_text->Activate();
    else
        m_shape->Activate();
}

void CDlgText2DProperty::accept()
{
    if (!m_text->UpdateData() || !m_shape->UpdateData())
        return;
    m_text->OnAttrChanged();
    m_shape->OnShapeChanged();
    QDialog::accept();
}

} // namespace retouch
