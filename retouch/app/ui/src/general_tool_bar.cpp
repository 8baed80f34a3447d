#include <retouchui/general_tool_bar.h>

#include <retouchui/hover_bitmap_button.h>

#include <QLabel>
#include <QPainter>

namespace retouch {

namespace {

const QColor kBarColour(155, 218, 225);
const QColor kPanelColour(209, 233, 241);
const QColor kPanelFrame(45, 123, 155);

/// Where the top button sits in the bar.
constexpr QPoint kFirstButton{8, 8};

struct ButtonArt
{
    ToolCommand command;
    const char* drawing;
    QSize size;
};

constexpr ButtonArt kArt[] = {
    {ToolCommand::LayoutMode, "layout-mode", {71, 54}},
    {ToolCommand::EditMode, "edit-mode", {71, 54}},
    {ToolCommand::ActualSize, "actual-size", {53, 20}},
    {ToolCommand::Zoom, "zoom", {30, 30}},
    {ToolCommand::Undo, "undo", {30, 30}},
    {ToolCommand::Redo, "redo", {30, 30}},
    {ToolCommand::RotateLeft, "rotate-left", {30, 30}},
    {ToolCommand::RotateRight, "rotate-right", {30, 30}},
};

} // namespace

CDlgBarGeneral::CDlgBarGeneral(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GeneralToolBar"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBarColour);
    setPalette(colours);

    const QString captions[] = {tr("Layout Mode"), tr("Edit Mode"), tr("1:1"),         tr("Zoom"),
                                tr("Undo"),        tr("Redo"),      tr("Rotate Left"), tr("Rotate Right")};
    for (const ButtonArt& art : kArt) {
        auto* button = new CHoverBitmapButton(this);
        const size_t index = size_t(art.command);
        button->setText(captions[index]);
        button->LoadArt(QStringLiteral(":/Retouchui/toolbar/%1.svg").arg(QLatin1String(art.drawing)), art.size);
        button->SizeToContent();
        button->setFixedSize(art.size);
        // The tip of 1:1 says what it does.
        button->SetToolTipText(art.command == ToolCommand::ActualSize ? tr("Actual Size") : captions[index]);
        connect(button, &QAbstractButton::clicked, this,
                [this, command = art.command] { emit this->Command(command); });
        m_buttons[index] = button;
    }
    // Each mode button starts a group of its own: the other one's mark is cleared by the next update.
    for (const ToolCommand mode : {ToolCommand::LayoutMode, ToolCommand::EditMode}) {
        CHoverBitmapButton* button = Button(mode);
        button->SetTextStyle(true, QRect(QPoint(5, 38), QPoint(68, 49)), {0, 1}, {0, 0});
        button->SetRadioMode(true, int(mode) + 1);
    }
    Button(ToolCommand::LayoutMode)->SetCheck(1);
    Button(ToolCommand::Zoom)->SetToggleMode(true);

    m_zoom = new QLabel(this);
    m_zoom->setAlignment(Qt::AlignCenter);
    m_zoom->setAutoFillBackground(true);
    QPalette panel = m_zoom->palette();
    panel.setColor(QPalette::Window, kPanelColour);
    m_zoom->setPalette(panel);
    m_zoom->setText(tr("%1%").arg(100));
    Layout();
}

void CDlgBarGeneral::Layout()
{
    CHoverBitmapButton* layout = Button(ToolCommand::LayoutMode);
    layout->move(kFirstButton);
    const QRect first = layout->geometry();
    const int c = (first.left() + first.left() + first.width()) / 2;
    const auto centre = [c](QWidget* widget, int y) { widget->move(c - widget->width() / 2, y); };
    const auto bottom = [](const QWidget* widget) { return widget->y() + widget->height(); };

    CHoverBitmapButton* edit = Button(ToolCommand::EditMode);
    centre(edit, bottom(layout));
    m_zoom->setFixedSize(first.width() - 8, m_zoom->fontMetrics().height() + 6);
    centre(m_zoom, bottom(edit) + 20);
    CHoverBitmapButton* actual = Button(ToolCommand::ActualSize);
    centre(actual, bottom(m_zoom) + 10);
    CHoverBitmapButton* zoom = Button(ToolCommand::Zoom);
    centre(zoom, bottom(actual) + 10);
    const auto pair = [&](ToolCommand left, ToolCommand right, int y) {
        Button(left)->move(c - 5 - Button(left)->width(), y);
        Button(right)->move(c + 5, y);
    };
    pair(ToolCommand::Undo, ToolCommand::Redo, bottom(zoom) + 20);
    pair(ToolCommand::RotateLeft, ToolCommand::RotateRight, bottom(Button(ToolCommand::Undo)) + 10);
    m_panel = QRect(QPoint(first.left() - 2, first.top() - 2),
                    QPoint(first.left() + first.width() + 2, bottom(Button(ToolCommand::RotateLeft)) + 2));
}

QSize CDlgBarGeneral::sizeHint() const
{
    // The same margin on both sides of the panel.
    return {m_panel.left() + m_panel.right(), m_panel.bottom() + m_panel.top()};
}

void CDlgBarGeneral::Update(const State& state)
{
    Button(ToolCommand::LayoutMode)->SetCheck(state.editMode ? 0 : 1);
    Button(ToolCommand::EditMode)->SetCheck(state.editMode ? 1 : 0);
    Button(ToolCommand::Zoom)->SetCheck(state.zoomTool ? 1 : 0);
    Button(ToolCommand::Undo)->setEnabled(state.canUndo);
    Button(ToolCommand::Redo)->setEnabled(state.canRedo);
    Button(ToolCommand::RotateLeft)->setEnabled(state.canRotate);
    Button(ToolCommand::RotateRight)->setEnabled(state.canRotate);
    m_zoom->setText(tr("%1%").arg(state.zoom));
}

void CDlgBarGeneral::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The panel grown by one pixel in the frame colour, the panel itself inside.
    painter.fillRect(m_panel.adjusted(-1, -1, 1, 1), kPanelFrame);
    painter.fillRect(m_panel, kPanelColour);
}

} // namespace retouch
