#include "text_style_pane.h"

#include "text_shape_pane.h"

#include <retouchview/photo_view.h>

#include <retouchui/icon_list.h>

#include <retouchdoc/settings.h>
#include <retouchdoc/text_styles.h>

#include <basisel/common_functions.h>

#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace retouch {

CDlgPaneTextStyle::CDlgPaneTextStyle(CPhotoView* view, const QString& folder, QWidget* parent)
    : QWidget(parent), m_view(view)
{
    setObjectName(QStringLiteral("TextStylePane"));
    QStringList files;
    basisel::CCF::FindFile(folder, QStringLiteral("*.txa"), &files);
    QStringList icons;
    for (const QString& file : files) {
        letterel::ATR_TXT_2D attributes;
        sketchel::VECSHAPE shape = DefaultTextShapeRecord();
        QString icon;
        if (!ReadTextStyle(file, &icon, &attributes, &shape))
            continue;
        m_styles.push_back(attributes);
        m_shapes.push_back(shape);
        icons << icon;
    }
    m_list = new CWndIconLst(true, this);
    m_list->setObjectName(QStringLiteral("TextStyleList"));
    m_list->SetLayout(10, 2, 48, 48, 5, 5);
    m_list->SetFiles(icons);
    m_list->SetDragKind(CWndIconLst::kDragTextStyle);
    m_list->FitWindowToGrid();
    m_hint = new QLabel(HintText(tr("Drag && drop the icons at the view window to add text at the drop location.\n"
                                    "Double click the icons to add text at the center of the view window.")),
                        this);
    m_hint->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(4);
    layout->addWidget(m_list, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_hint, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch(1);
    setMinimumHeight(m_list->height() + m_hint->sizeHint().height() + 10);

    m_clickTimer.setSingleShot(true);
    connect(&m_clickTimer, &QTimer::timeout, this, &CDlgPaneTextStyle::OnClickTimer);
    connect(m_list, &CWndIconLst::IconPressed, this, &CDlgPaneTextStyle::OnStylePressed);
    connect(m_list, &CWndIconLst::DoubleClicked, this, [this] {
        if (m_clickTimer.isActive())
            m_clickTimer.stop();
        if (m_pendingIndex != -1)
            m_list->SetSel(m_pendingIndex);
        m_pendingIndex = -1;
        AddAtCenter();
    });
}

CDlgPaneTextStyle::~CDlgPaneTextStyle() = default;

void CDlgPaneTextStyle::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_list->SetWidth(width() - 2 * m_list->x());
}

bool CDlgPaneTextStyle::GetStyle(letterel::ATR_TXT_2D* attributes, sketchel::VECSHAPE* shape) const
{
    const int index = m_list->Selection();
    if (index < 0 || index >= StyleCount())
        return false;
    *attributes = m_styles[size_t(index)];
    *shape = m_shapes[size_t(index)];
    return true;
}

void CDlgPaneTextStyle::ApplyStyle()
{
    if (!m_view || (!m_view->IsTextEditing() && !m_view->HasSelectedText()))
        return;
    letterel::ATR_TXT_2D attributes;
    sketchel::VECSHAPE shape = DefaultTextShapeRecord();
    if (GetStyle(&attributes, &shape))
        m_view->SetTextAttr(attributes, shape);
}

void CDlgPaneTextStyle::AddAtCenter()
{
    if (!m_view)
        return;
    const QRect client = m_view->viewport()->rect();
    letterel::ATR_TXT_2D attributes;
    sketchel::VECSHAPE shape = DefaultTextShapeRecord();
    const bool chosen = GetStyle(&attributes, &shape);
    m_view->DropTextStyle(QPoint((client.left() + client.right() + 1) / 2, (client.top() + client.bottom() + 1) / 2),
                          chosen ? &attributes : nullptr, chosen ? &shape : nullptr);
}

void CDlgPaneTextStyle::OnStylePressed(int index)
{
    m_clickTimer.stop();
    m_pendingIndex = index;
    m_clickTimer.start(CDlgPaneText::ClickDelay());
}

void CDlgPaneTextStyle::OnClickTimer()
{
    if (QGuiApplication::mouseButtons() & Qt::LeftButton) {
        m_clickTimer.start(CDlgPaneText::ClickDelay());
        return;
    }
    if (m_pendingIndex != -1)
        m_list->SetSel(m_pendingIndex);
    m_pendingIndex = -1;
    ApplyStyle();
}

} // namespace retouch
