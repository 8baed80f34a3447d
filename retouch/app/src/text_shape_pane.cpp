#include "text_shape_pane.h"

#include <retouchview/photo_view.h>
#include <retouchview/text_editor.h>

#include <retouchui/colour_palette.h>
#include <retouchui/icon_list.h>

#include <retouchdoc/settings.h>
#include <retouchdoc/text_object.h>
#include <retouchdoc/text_shapes.h>
#include <retouchdoc/text_styles.h>

#include <customel/show_dib.h>
#include <letterel/text_2d.h>
#include <platform/art.h>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QToolButton>
#include <QToolTip>

#include <cstring>

namespace retouch {

namespace {

constexpr QSize kPreviewSize{180, 76};
constexpr uint8_t kPreviewGrey = 192;
/// Between a label and its control, and between the buttons of a row.
constexpr int kRowSpacing = 6;
/// Between the groups of a row.
constexpr int kGroupSpacing = 12;

QToolButton* OrientationButton(const QString& art, const QString& tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setIcon(platform::ArtIcon(art));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(tip);
    return button;
}

} // namespace

QString HintText(const QString& text)
{
    // The text is written as a label with mnemonics is; a plain label shows it with one ampersand.
    QString shown = text;
    return shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

CDlgPaneText::CDlgPaneText(CPhotoView* view, QWidget* parent) : QWidget(parent), m_view(view)
{
    setObjectName(QStringLiteral("TextPane"));
    m_list = new CWndIconLst(false, this);
    m_list->setObjectName(QStringLiteral("TextShapeList"));
    m_list->SetLayout(8, 2, 48, 40, 4, 4);
    m_list->SetStrip(QStringLiteral(":/Retouchui/text/text-shapes.svg"), kTextShapeCount);
    m_list->SetDragKind(CWndIconLst::kDragTextShape);
    m_list->FitWindowToGrid();
    m_list->SetShowSelection(true);
    m_list->SetSel(0);
    m_list->viewport()->installEventFilter(this);

    m_font = new FontNameCombo<CFlatComboBox>(this);
    m_font->setObjectName(QStringLiteral("TextFont"));
    m_font->FillFontNames();
    m_font->setCurrentIndex(std::max(m_font->findText(QStringLiteral("Arial")), 0));
    m_font->setMinimumContentsLength(14);
    m_size = new FontSizeCombo<CFlatComboBox>(this);
    m_size->setObjectName(QStringLiteral("TextSize"));
    m_size->FillSizes();
    m_textColour = new CBtnClrPick(this);
    m_textColour->setToolTip(tr("Text Color"));
    m_textColour->setFixedSize(36, 22);
    m_horizontal =
        OrientationButton(QStringLiteral(":/Retouchui/text/text-horizontal.svg"), tr("Horizontal Text"), this);
    m_vertical = OrientationButton(QStringLiteral(":/Retouchui/text/text-vertical.svg"), tr("Vertical Text"), this);
    m_horizontal->setChecked(true);
    m_fillColour = new CBtnClrPick(this);
    m_fillColour->setToolTip(tr("Shape Color"));
    m_fillColour->setFixedSize(36, 22);
    m_opacity = new CFlatSlider(this);
    m_opacity->setRange(0, 100);
    m_opacity->setValue(100);
    m_opacity->setToolTip(tr("Shape Opacity"));
    m_preview = new customel::CWndShowDib(this);
    m_preview->setFixedSize(kPreviewSize);
    m_preview->setToolTip(tr("Preview"));
    m_setDefault = new CFlatButton(tr("Set as D&efault"), this);
    m_details = new CFlatButton(tr("&Details..."), this);
    m_hint = new QLabel(HintText(tr("Drag && drop the icons at the view window to add text at the drop location.\n"
                                    "Double click the icons to add text at the center of the view window.")),
                        this);
    m_hint->setTextFormat(Qt::PlainText);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(2);
    layout->addWidget(m_list, 0, 0, 3, 1, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_hint, 3, 0, 1, 4, Qt::AlignLeft | Qt::AlignTop);
    // The grid's spacing differs across and down, so the rows set their own.
    auto* fontRow = new QHBoxLayout;
    fontRow->setSpacing(kRowSpacing);
    fontRow->addWidget(new QLabel(tr("Font:"), this));
    fontRow->addWidget(m_font, 1);
    fontRow->addWidget(m_size);
    fontRow->addWidget(m_textColour);
    layout->addLayout(fontRow, 0, 1);
    auto* writingRow = new QHBoxLayout;
    writingRow->setSpacing(kRowSpacing);
    writingRow->addWidget(m_horizontal);
    writingRow->addWidget(m_vertical);
    writingRow->addSpacing(kGroupSpacing);
    writingRow->addWidget(new QLabel(tr("Shape:"), this));
    writingRow->addWidget(m_fillColour);
    writingRow->addSpacing(kGroupSpacing);
    writingRow->addWidget(new QLabel(tr("Opacity:"), this));
    writingRow->addWidget(m_opacity, 1);
    layout->addLayout(writingRow, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(kRowSpacing);
    buttons->addWidget(m_setDefault);
    buttons->addWidget(m_details);
    buttons->addStretch(1);
    layout->addLayout(buttons, 2, 1);
    layout->addWidget(m_preview, 0, 2, 3, 1, Qt::AlignLeft | Qt::AlignTop);
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(4, 1);
    // The list and the hint below it always show whole.
    setMinimumHeight(std::max(m_list->height(), kPreviewSize.height()) + m_hint->sizeHint().height() + 8);

    if (m_previewImage.Create(kPreviewSize, kPreviewGrey))
        m_preview->SetDib(&m_previewImage);

    m_clickTimer.setSingleShot(true);
    connect(&m_clickTimer, &QTimer::timeout, this, &CDlgPaneText::OnClickTimer);
    connect(m_list, &CWndIconLst::IconPressed, this, &CDlgPaneText::OnShapePressed);
    connect(m_list, &CWndIconLst::DoubleClicked, this, [this] {
        if (m_clickTimer.isActive())
            m_clickTimer.stop();
        if (m_pendingIndex != -1)
            m_list->SetSel(m_pendingIndex);
        m_pendingIndex = -1;
        AddAtCenter();
    });
    connect(m_font, &QComboBox::activated, this, [this] { OnAttrChanged(kFontList); });
    connect(m_size, &QComboBox::activated, this, [this] { OnAttrChanged(kSizeList); });
    connect(m_textColour, &CBtnClrPick::ColourChanged, this, [this] { OnAttrChanged(kTextColour); });
    connect(m_fillColour, &CBtnClrPick::ColourChanged, this, [this] { OnAttrChanged(kFillColour); });
    connect(m_horizontal, &QToolButton::clicked, this, [this] { OnAttrChanged(kOrientation); });
    connect(m_vertical, &QToolButton::clicked, this, [this] { OnAttrChanged(kOrientation); });
    // Dragging the thumb applies once, when it is released; keys and page steps apply at once.
    connect(m_opacity, &QSlider::sliderReleased, this, [this] { OnAttrChanged(kOpacity); });
    connect(m_opacity, &QSlider::actionTriggered, this, [this](int action) {
        if (action != QAbstractSlider::SliderMove)
            QTimer::singleShot(0, this, [this] { OnAttrChanged(kOpacity); });
    });
    connect(m_setDefault, &QPushButton::clicked, this, &CDlgPaneText::OnSetDefault);
    connect(m_details, &QPushButton::clicked, this, &CDlgPaneText::DetailsRequested);
}

CDlgPaneText::~CDlgPaneText() = default;

QString CDlgPaneText::ShapeName(int index)
{
    const QString names[] = {tr("None"),
                             tr("Rectangle"),
                             tr("Round Rectangle"),
                             tr("Ellipse"),
                             tr("Explosion"),
                             tr("Rectangular Callout"),
                             tr("Round Rectangular Callout"),
                             tr("Elliptical Callout"),
                             tr("Cloud Callout"),
                             tr("3D Box"),
                             tr("Rectangle (Under the Text)"),
                             tr("Round Rectangle (Under the Text)"),
                             tr("Rectangle (Lower Part of  the Text)"),
                             tr("Round Rectangle (Lower Part of the Text)"),
                             tr("Rectangle (Upper Part of the Text)"),
                             tr("Round Rectangle (Upper Part of  the Text)")};
    return index >= 0 && index < int(std::size(names)) ? names[index] : QString();
}

bool CDlgPaneText::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = m_list->HitTest(help->pos());
        if (index < 0)
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), ShapeName(index), m_list->viewport(), m_list->IconRect(index));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CDlgPaneText::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Refresh();
}

int CDlgPaneText::ClickDelay()
{
    return QApplication::doubleClickInterval() + 10;
}

void CDlgPaneText::Refresh()
{
    if (!m_view)
        return;
    setEnabled(m_view->CurrentFrame() != -1);
    letterel::ATR_TXT_2D attributes;
    sketchel::VECSHAPE shape = DefaultTextShapeRecord();
    m_view->GetTextAttr(&attributes, &shape);
    SetAttr(attributes, shape);
    UpdatePreview(attributes, shape);
}

void CDlgPaneText::SetAttr(letterel::ATR_TXT_2D attributes, const sketchel::VECSHAPE& shape)
{
    if (!m_font->hasFocus()) {
        const int found = m_font->findText(attributes.FontName(), Qt::MatchFixedString);
        if (found >= 0) {
            if (found != m_font->currentIndex())
                m_font->setCurrentIndex(found);
        } else {
            // A face that is not installed is shown as the default face; the text keeps its own name.
            const int arial = m_font->findText(QStringLiteral("Arial"));
            m_font->setCurrentIndex(arial >= 0 ? arial : 0);
        }
    }
    if (!m_size->hasFocus()) {
        int index = m_size->FindSize(attributes.sizeY);
        if (index < 0)
            index = m_size->InsertSize(attributes.sizeY);
        if (index != m_size->currentIndex())
            m_size->setCurrentIndex(index);
    }
    m_textColour->m_colour = attributes.fillColour;
    m_textColour->update();
    (attributes.IsVertText() ? m_vertical : m_horizontal)->setChecked(true);
    m_list->SetSel(ShapeToIndex(shape));
    m_fillColour->m_colour = shape.attributes.fillColour;
    m_fillColour->update();
    if (!m_opacity->hasFocus()) {
        const int opacity = std::max(shape.attributes.lineOpacity, shape.attributes.fillOpacity);
        if (opacity != m_opacity->value()) {
            const QSignalBlocker quiet(m_opacity);
            m_opacity->setValue(opacity);
        }
    }
}

void CDlgPaneText::GetAttr(letterel::ATR_TXT_2D* attributes, sketchel::VECSHAPE* shape) const
{
    if (!m_view)
        return;
    const bool editing = m_view->IsTextEditing();
    *attributes = editing ? m_view->TextEditor().Attributes() : Attributes().currentTextAttr;
    if (m_font->currentIndex() >= 0) {
        attributes->SetFontName(m_font->currentText());
        const uint32_t data = m_font->currentData().toUInt();
        attributes->charSet = static_cast<uint8_t>(data & 0xFF);
        attributes->pitchAndFamily = static_cast<uint8_t>(data >> 8);
    }
    if (m_size->currentIndex() >= 0) {
        attributes->sizeX = static_cast<int16_t>(m_size->currentData().toInt());
        attributes->sizeY = attributes->sizeX;
    }
    attributes->fillColour = m_textColour->m_colour;
    attributes->orient = m_vertical->isChecked() ? letterel::kTextVertical : letterel::kTextHorizontal;

    *shape = editing ? m_view->TextEditor().Shape() : Attributes().currentTextShape;
    IndexToShape(m_list->Selection(), shape);
    shape->attributes.fillColour = m_fillColour->m_colour;
    shape->attributes.lineOpacity = static_cast<int16_t>(m_opacity->value());
    shape->attributes.fillOpacity = shape->attributes.lineOpacity;
}

void CDlgPaneText::OnAttrChanged(Control control)
{
    if (!m_view)
        return;
    letterel::ATR_TXT_2D attributes;
    sketchel::VECSHAPE shape = DefaultTextShapeRecord();
    GetAttr(&attributes, &shape);
    if (control != kFontList) {
        // Only the font list changes the face: one that is not installed stays, though the list cannot show it.
        letterel::ATR_TXT_2D target;
        sketchel::VECSHAPE targetShape = DefaultTextShapeRecord();
        m_view->GetTextAttr(&target, &targetShape);
        attributes.SetFontName(target.FontName());
        attributes.charSet = target.charSet;
        attributes.pitchAndFamily = target.pitchAndFamily;
    }
    if (m_view->IsTextEditing()) {
        CEditText2D& editor = m_view->TextEditor();
        // Only the size list changes the size of the text being typed.
        if (control != kSizeList) {
            attributes.sizeX = editor.Attributes().sizeX;
            attributes.sizeY = editor.Attributes().sizeY;
        }
        editor.ApplyAttr(attributes, shape);
        editor.setFocus(Qt::OtherFocusReason);
    } else if (m_view->HasSelectedText()) {
        static constexpr int kParts[] = {
            CObjText::kPartShape,       CObjText::kPartFont,      CObjText::kPartSize,        CObjText::kPartColour,
            CObjText::kPartOrientation, CObjText::kPartShapeFill, CObjText::kPartShapeOpacity};
        const int part = kParts[control];
        const bool fromShape =
            part == CObjText::kPartShape || part == CObjText::kPartShapeFill || part == CObjText::kPartShapeOpacity;
        m_view->SetSelTextAttrField(fromShape ? nullptr : &attributes, fromShape ? &shape : nullptr, part);
    } else {
        Attributes().currentTextAttr = attributes;
        Attributes().currentTextShape = shape;
    }
    UpdatePreview(attributes, shape);
}

void CDlgPaneText::OnSetDefault()
{
    AttributeSets& sets = Attributes();
    if (m_view && m_view->IsTextEditing()) {
        sets.defaultTextAttr = sets.currentTextAttr = m_view->TextEditor().Attributes();
        sets.defaultTextShape = sets.currentTextShape = m_view->TextEditor().Shape();
    } else if (m_view && !m_view->Selection().empty()) {
        letterel::ATR_TXT_2D attributes;
        sketchel::VECSHAPE shape = DefaultTextShapeRecord();
        m_view->GetTextAttr(&attributes, &shape);
        sets.defaultTextAttr = sets.currentTextAttr = attributes;
        sets.defaultTextShape = sets.currentTextShape = shape;
    } else {
        sets.defaultTextAttr = sets.currentTextAttr;
        sets.defaultTextShape = sets.currentTextShape;
    }
    SaveDefaultTextAttr();
}

void CDlgPaneText::AddAtCenter()
{
    if (!m_view)
        return;
    const QRect client = m_view->viewport()->rect();
    m_view->DropTextShape(QPoint((client.left() + client.right() + 1) / 2, (client.top() + client.bottom() + 1) / 2),
                          m_list->Selection());
}

void CDlgPaneText::OnShapePressed(int index)
{
    m_clickTimer.stop();
    m_pendingIndex = index;
    m_clickTimer.start(ClickDelay());
}

void CDlgPaneText::OnClickTimer()
{
    // While the icon is being dragged to the page, the click waits for the drop.
    if (QGuiApplication::mouseButtons() & Qt::LeftButton) {
        m_clickTimer.start(ClickDelay());
        return;
    }
    if (m_pendingIndex != -1)
        m_list->SetSel(m_pendingIndex);
    m_pendingIndex = -1;
    OnAttrChanged(kShapeList);
}

void CDlgPaneText::UpdatePreview(const letterel::ATR_TXT_2D& attributes, const sketchel::VECSHAPE& shape)
{
    // A text render with edges, shadows and textures is slow: the same attributes are not rendered again.
    PreviewCache& cache = m_previewCache;
    if (cache.valid && cache.attributes == attributes && cache.shape == shape)
        return;
    if (m_previewImage.IsEmpty())
        return;
    std::memset(m_previewImage.GetDibBits(), kPreviewGrey, size_t(m_previewImage.GetBitsLen()));
    CObjText sample(Rect{0, 0, 10, 10});
    sample.SetText(QStringLiteral("abc"));
    sample.SetAttr(attributes, shape);
    Rect text = letterel::CText2D::CalcBndRect(sample.m_rect, attributes);
    text.right += 10;
    text.bottom += 10;
    const Rect shapeRect = CalcShapeRect(text, &shape, attributes.IsVertText());
    sample.Move(4 - shapeRect.left, 4 - shapeRect.top, true);
    if (m_view) {
        m_view->SetExportMode(true);
        sample.Render(&m_previewImage, m_previewImage.GetRect(), m_view->Mapping());
        m_view->SetExportMode(false);
    } else {
        sample.Render(&m_previewImage, m_previewImage.GetRect(), PageMapping());
    }
    m_preview->update();
    cache.valid = true;
    cache.attributes = attributes;
    cache.shape = shape;
}

} // namespace retouch
