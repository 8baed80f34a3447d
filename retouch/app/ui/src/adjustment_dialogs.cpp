#include "retouchui/adjustment_dialogs.h"

#include "preview_runner.h"

#include "retouchui/dib_view.h"

#include <effectel/effects.h>
#include <platform/art.h>

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace retouch {

namespace {

const QSize kPreviewSize(200, 150);
constexpr int kEditLength = 4;

void Tell(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.exec();
}

QString InvalidNumber()
{
    return CDlgAdjustBase::tr("Invalid Number!");
}

/// Only a sign at the front and digits.
bool IsWholeNumberText(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && (c == u'+' || c == u'-')))
            return false;
    }
    return true;
}

QToolButton* Arrow(QWidget* parent, Qt::ArrowType type)
{
    auto* arrow = new QToolButton(parent);
    arrow->setArrowType(type);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setAutoRepeat(true);
    arrow->setFixedSize(18, 12);
    return arrow;
}

QSlider* MakeSlider(QWidget* parent, int minimum, int maximum)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(minimum, maximum);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(20);
    slider->setSingleStep(10);
    slider->setPageStep(40);
    slider->setMinimumWidth(220);
    return slider;
}

} // namespace

/// A slider with its edit and spin arrows; the position is kept by the dialog, whose member `position` points to.
struct AdjustRow
{
    QSlider* slider = nullptr;
    QLineEdit* edit = nullptr;
    QToolButton* up = nullptr;
    QToolButton* down = nullptr;
    int* position = nullptr;
    int offset = 0;
    int minimum = 0;
    int maximum = 0;
    QString rangeMessage;
    bool beepWhenEmpty = false;
    /// The dialog's updating flag, its ready test and its render.
    bool* updating = nullptr;
    std::function<bool()> ready;
    std::function<void()> render;
    /// The edit's check, with or without reporting.
    std::function<bool(bool)> check;
};

namespace {

/// Lays a row out in `grid`: an icon when one is named, the label, the slider, the edit and the arrows.
void PlaceRow(QGridLayout* grid, int row, QWidget* parent, const QString& icon, const QString& label, AdjustRow& r)
{
    if (!icon.isEmpty()) {
        auto* picture = new QLabel(parent);
        picture->setPixmap(platform::ArtIcon(icon).pixmap(24, 24));
        grid->addWidget(picture, row, 0);
    }
    auto* text = new QLabel(label, parent);
    r.edit = new QLineEdit(parent);
    r.edit->setMaxLength(kEditLength);
    r.edit->setAlignment(Qt::AlignRight);
    r.edit->setFixedWidth(r.edit->fontMetrics().horizontalAdvance(QStringLiteral("-0000")) + 12);
    text->setBuddy(r.edit);
    r.up = Arrow(parent, Qt::UpArrow);
    r.down = Arrow(parent, Qt::DownArrow);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->addWidget(r.up);
    arrows->addWidget(r.down);
    grid->addWidget(text, row, 1);
    grid->addWidget(r.slider, row, 2);
    grid->addWidget(r.edit, row, 3);
    grid->addLayout(arrows, row, 4);
}

/// Rewrites the edit without the edit's own handler reading it back.
void WriteEdit(bool& updating, QLineEdit* edit, const QString& text)
{
    updating = true;
    edit->setText(text);
    updating = false;
}

void MoveSlider(QSlider* slider, int position)
{
    const QSignalBlocker quiet(slider);
    slider->setValue(position);
}

void ConnectRow(CDlgAdjustBase* dialog, AdjustRow& r);

} // namespace

CDlgAdjustBase::CDlgAdjustBase(QWidget* parent) : QDialog(parent)
{
    m_runner = std::make_unique<CPreviewRunner>([this](basisel::CDib24& result) {
        if (m_after.IsEmpty())
            return;
        m_after = std::move(result);
        m_afterView->update();
        if (m_rendered)
            m_rendered();
    });
}

CDlgAdjustBase::~CDlgAdjustBase()
{
    qApp->removeEventFilter(this);
}

void CDlgAdjustBase::BuildFrame(QLayout* values, QSize previewSize)
{
    auto* pictures = new QGridLayout;
    m_beforeView = new CWndDibImg(this);
    m_afterView = new CWndDibImg(this);
    int column = 0;
    for (auto [view, label] : {std::pair{m_beforeView, tr("Before")}, std::pair{m_afterView, tr("After")}}) {
        view->setFixedSize(previewSize);
        pictures->addWidget(new QLabel(label, this), 0, column);
        pictures->addWidget(view, 1, column++);
    }
    m_previewButton = new QPushButton(tr("Preview"), this);
    auto* ok = new QPushButton(tr("OK"), this);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    // Enter in an edit never closes the dialog.
    for (QPushButton* button : {m_previewButton, ok, m_cancelButton})
        button->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_previewButton, &QPushButton::clicked, this, [this] { PreviewOnPhoto(); });
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_previewButton);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(pictures);
    top->addLayout(buttons);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(top);
    whole->addLayout(values);
    whole->setSizeConstraint(QLayout::SetFixedSize);
}

bool CDlgAdjustBase::MakeScaledPictures()
{
    if (!m_target || m_target->IsEmpty())
        return false;
    basisel::CDib24 fitted;
    if (!m_target->ResizeProp(m_beforeView->size(), 0, &fitted) || !m_before.Clone(&fitted) ||
        !m_after.Clone(&fitted)) {
        m_before.DeleteDib();
        m_after.DeleteDib();
        return false;
    }
    m_beforeView->m_image = &m_before;
    m_afterView->m_image = &m_after;
    return true;
}

bool CDlgAdjustBase::MakeCutPictures()
{
    if (!m_target || m_target->IsEmpty())
        return false;
    const int cw = m_beforeView->width();
    const int ch = m_beforeView->height();
    const int w = m_target->GetWidth();
    const int h = m_target->GetHeight();
    const int left = std::max((w >> 1) - (cw >> 1), 0);
    const int top = std::max((h >> 1) - (ch >> 1), 0);
    const Rect part{left, top, std::min(w, left + cw), std::min(h, top + ch)};
    if (!m_before.Clone(m_target, &part) || !m_after.Clone(m_target, &part)) {
        m_before.DeleteDib();
        m_after.DeleteDib();
        return false;
    }
    m_beforeView->m_image = &m_before;
    m_afterView->m_image = &m_after;
    return true;
}

void CDlgAdjustBase::Render()
{
    if (m_before.IsEmpty() || m_after.IsEmpty())
        return;
    if (m_runner->Request(m_before, Effect()))
        m_pending = true;
}

void CDlgAdjustBase::FinishPreview()
{
    m_runner->Finish();
}

void CDlgAdjustBase::PreviewOnPhoto()
{
    m_runner->Finish();
    if (!m_pending || !m_target)
        return;
    m_pending = false;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool ready = true;
    if (!m_backupReady) {
        ready = m_backup.Clone(m_target);
        m_backupReady = ready;
    } else {
        ready = m_target->Clone(&m_backup);
    }
    if (ready && Effect()(m_target) && m_view)
        m_view->update();
    QGuiApplication::restoreOverrideCursor();
}

void CDlgAdjustBase::RestorePhoto()
{
    if (m_backupReady && m_target) {
        m_target->Clone(&m_backup);
        if (m_view)
            m_view->update();
    }
}

void CDlgAdjustBase::done(int result)
{
    m_runner->Cancel();
    // The photo is always as it was when the dialog ends.
    RestorePhoto();
    qApp->removeEventFilter(this);
    QDialog::done(result);
}

void CDlgAdjustBase::WatchEdit(QLineEdit* edit, std::function<bool(bool)> check)
{
    m_checks.emplace_back(edit, std::move(check));
}

void CDlgAdjustBase::Connect(AdjustRow& r)
{
    r.updating = &m_updating;
    r.ready = [this] { return m_ready; };
    r.render = [this] { Render(); };
    ConnectRow(this, r);
    WatchEdit(r.edit, [&r](bool report) { return r.check(report); });
}

void CDlgAdjustBase::showEvent(QShowEvent* event)
{
    if (!m_initialised) {
        m_initialised = true;
        Initialise();
    }
    QDialog::showEvent(event);
    qApp->installEventFilter(this);
}

void CDlgAdjustBase::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QDialog::hideEvent(event);
}

bool CDlgAdjustBase::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::KeyPress;
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (!key && !press)
        return false;
    QWidget* focus = QApplication::focusWidget();
    const auto found = std::find_if(m_checks.begin(), m_checks.end(), [&](const auto& c) { return c.first == focus; });
    if (found == m_checks.end())
        return false;
    if (key) {
        if (watched != focus)
            return false;
        const int code = static_cast<QKeyEvent*>(event)->key();
        const bool enter = code == Qt::Key_Return || code == Qt::Key_Enter;
        if (!enter && code != Qt::Key_Tab && code != Qt::Key_Backtab)
            return false;
        const bool valid = found->second(true);
        // Enter is never passed on, so that it does not close the dialog.
        return enter || !valid;
    }
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || !watched->isWidgetType())
        return false;
    auto* target = static_cast<QWidget*>(watched);
    if (target == focus || target == this || target == m_cancelButton)
        return false;
    return !found->second(true);
}

// Brightness, contrast and gamma.

int CDlgBrightContr::GammaFromPosition(int position)
{
    if (position < 50)
        return position + 1;
    if (position <= 100)
        return position;
    return 100 + (position - 100) * 699 / 100;
}

int CDlgBrightContr::PositionFromGamma(int gamma)
{
    if (gamma < 50)
        return gamma - 1;
    if (gamma <= 100)
        return gamma;
    return 100 + 100 * (gamma - 100) / 699;
}

QString CDlgBrightContr::GammaText(int gamma)
{
    return QStringLiteral("%1.%2").arg(gamma / 100).arg(gamma % 100, 2, 10, QLatin1Char('0'));
}

namespace {

/// Connects a whole-number row: its slider, its arrows and its edit, which `check` tests.
void ConnectRow(CDlgAdjustBase* dialog, AdjustRow& r)
{
    bool& updating = *r.updating;
    const std::function<bool()> ready = r.ready;
    const std::function<void()> render = r.render;
    std::function<bool(bool)>& check = r.check;
    QObject::connect(r.slider, &QSlider::valueChanged, dialog, [&r, &updating, render](int position) {
        if (position != *r.position) {
            *r.position = position;
            WriteEdit(updating, r.edit, QString::number(position - r.offset));
        }
        render();
    });
    const auto step = [&r, &updating, render](int delta) {
        // The up arrow raises the value by one step.
        const int next = std::clamp(*r.position - delta, r.slider->minimum(), r.slider->maximum());
        if (next == *r.position) {
            QApplication::beep();
            return;
        }
        *r.position = next;
        MoveSlider(r.slider, next);
        WriteEdit(updating, r.edit, QString::number(next - r.offset));
        render();
    };
    QObject::connect(r.up, &QToolButton::clicked, dialog, [step] { step(-1); });
    QObject::connect(r.down, &QToolButton::clicked, dialog, [step] { step(1); });
    check = [dialog, &r, &updating, ready, render](bool report) {
        if (updating || !ready())
            return true;
        const QString text = r.edit->text();
        if (text.isEmpty()) {
            if (r.beepWhenEmpty)
                QApplication::beep();
            if (report)
                Tell(dialog, r.rangeMessage);
            return false;
        }
        if (text == QLatin1String("+") || text == QLatin1String("-")) {
            if (report)
                Tell(dialog, InvalidNumber());
            return false;
        }
        if (!IsWholeNumberText(text)) {
            Tell(dialog, InvalidNumber());
            return false;
        }
        const int value = text.toInt();
        const int clamped = std::clamp(value, r.minimum, r.maximum);
        const int position = clamped + r.offset;
        if (position != *r.position) {
            *r.position = position;
            MoveSlider(r.slider, position);
            render();
        }
        if (clamped != value) {
            if (report)
                Tell(dialog, r.rangeMessage);
            return false;
        }
        return true;
    };
    QObject::connect(r.edit, &QLineEdit::textEdited, dialog, [&check] { check(false); });
}

void CentreOnDesktop(QDialog* dialog)
{
    dialog->adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
}

} // namespace

CDlgBrightContr::CDlgBrightContr(QWidget* parent) : CDlgAdjustBase(parent)
{
    setWindowTitle(tr("Brightness & Contrast"));
    for (auto& row : m_rows)
        row = std::make_unique<AdjustRow>();
    auto* grid = new QGridLayout;
    const QString icons[] = {QStringLiteral(":/Retouchui/adjust/brightness.svg"),
                             QStringLiteral(":/Retouchui/adjust/contrast.svg"),
                             QStringLiteral(":/Retouchui/adjust/gamma.svg")};
    const QString labels[] = {tr("&Brightness:"), tr("&Contrast:"), tr("&Gamma:")};
    int* positions[] = {&m_brightness, &m_contrast, &m_gamma};
    for (int i = 0; i < 3; ++i) {
        AdjustRow& r = *m_rows[i];
        r.slider = MakeSlider(this, 0, 200);
        r.position = positions[i];
        PlaceRow(grid, i, this, icons[i], labels[i], r);
    }
    m_rows[0]->offset = m_rows[1]->offset = 100;
    m_rows[0]->minimum = m_rows[1]->minimum = -100;
    m_rows[0]->maximum = m_rows[1]->maximum = 100;
    m_rows[0]->rangeMessage = tr("The brightness value must be within the range of (-100..100).");
    m_rows[1]->rangeMessage = tr("The contrast value must be within the range of (-100..100).");
    m_channelCombo = new QComboBox(this);
    m_channelCombo->addItems({tr("All colours"), tr("Red"), tr("Green"), tr("Blue")});
    grid->addWidget(m_channelCombo, 3, 2, Qt::AlignLeft);
    BuildFrame(grid, kPreviewSize);

    for (int i = 0; i < 2; ++i)
        Connect(*m_rows[i]);
    // Gamma has its own arithmetic between slider, edit and value.
    AdjustRow& g = *m_rows[2];
    connect(g.slider, &QSlider::valueChanged, this, [this, &g](int position) {
        WriteEdit(m_updating, g.edit, GammaText(GammaFromPosition(m_gamma)));
        if (position != m_gamma) {
            m_gamma = position;
            WriteEdit(m_updating, g.edit, GammaText(GammaFromPosition(position)));
        }
        Render();
    });
    const auto gammaStep = [this, &g](int delta) {
        const int next = std::clamp(m_gamma - delta, 0, 200);
        if (next == m_gamma) {
            QApplication::beep();
            return;
        }
        m_gamma = next;
        MoveSlider(g.slider, next);
        WriteEdit(m_updating, g.edit, GammaText(GammaFromPosition(next)));
        Render();
    };
    connect(g.up, &QToolButton::clicked, this, [gammaStep] { gammaStep(-1); });
    connect(g.down, &QToolButton::clicked, this, [gammaStep] { gammaStep(1); });
    const auto gammaCheck = [this, &g](bool report) {
        if (m_updating || !m_ready)
            return true;
        const QString text = g.edit->text();
        const QString range = tr("The gamma value must be within the range of (0.01..7.99).");
        if (text.isEmpty()) {
            if (report)
                Tell(this, range);
            return false;
        }
        const bool digitsAndPoint = std::all_of(
            text.begin(), text.end(), [](QChar c) { return (c.isDigit() && c.unicode() < 128) || c == u'.'; });
        if (!digitsAndPoint || text.count(u'.') > 1) {
            Tell(this, InvalidNumber());
            return false;
        }
        const int value = static_cast<int>(text.toDouble() * 100);
        const int clamped = std::clamp(value, 1, 799);
        const int position = PositionFromGamma(clamped);
        if (position != m_gamma) {
            m_gamma = position;
            MoveSlider(g.slider, position);
            Render();
        }
        if (clamped != value) {
            if (report)
                Tell(this, range);
            return false;
        }
        return true;
    };
    connect(g.edit, &QLineEdit::textEdited, this, [gammaCheck] { gammaCheck(false); });
    WatchEdit(g.edit, gammaCheck);
    connect(m_channelCombo, &QComboBox::currentIndexChanged, this, [this](int channel) {
        if (channel != m_channel) {
            m_channel = channel;
            Render();
        }
    });
}

void CDlgBrightContr::Initialise()
{
    CentreOnDesktop(this);
    m_channel = 0;
    m_brightness = m_contrast = m_gamma = 100;
    {
        const QSignalBlocker quiet(m_channelCombo);
        m_channelCombo->setCurrentIndex(0);
    }
    for (int i = 0; i < 3; ++i) {
        MoveSlider(m_rows[i]->slider, *m_rows[i]->position);
        m_rows[i]->edit->setMaxLength(kEditLength);
    }
    WriteEdit(m_updating, m_rows[0]->edit, QString::number(m_brightness - 100));
    WriteEdit(m_updating, m_rows[1]->edit, QString::number(m_contrast - 100));
    WriteEdit(m_updating, m_rows[2]->edit, GammaText(GammaFromPosition(m_gamma)));
    m_ready = MakeScaledPictures();
}

std::function<bool(basisel::CDib24*)> CDlgBrightContr::Effect() const
{
    const int brightness = m_brightness - 100;
    const int contrast = m_contrast - 100;
    const int gamma = GammaFromPosition(m_gamma);
    const int channel = m_channel;
    return [=](basisel::CDib24* dib) {
        return effectel::CEftBrightContr().Apply(dib, brightness, contrast, gamma, channel);
    };
}

void CDlgBrightContr::GetParams(int* channel, int* brightness, int* contrast, int* gamma) const
{
    *channel = m_channel;
    *brightness = m_brightness - 100;
    *contrast = m_contrast - 100;
    *gamma = GammaFromPosition(m_gamma);
}

CDlgBrightContr::~CDlgBrightContr() = default;

QSlider* CDlgBrightContr::Slider(int row) const
{
    return m_rows[row]->slider;
}

QLineEdit* CDlgBrightContr::Edit(int row) const
{
    return m_rows[row]->edit;
}

QToolButton* CDlgBrightContr::SpinUp(int row) const
{
    return m_rows[row]->up;
}

// Hue and saturation.

CDlgHueSat::CDlgHueSat(QWidget* parent) : CDlgAdjustBase(parent)
{
    setWindowTitle(tr("Hue & Saturation"));
    auto* grid = new QGridLayout;
    const QString labels[] = {tr("&Hue:"), tr("&Saturation:")};
    int* positions[] = {&m_hue, &m_saturation};
    for (int i = 0; i < 2; ++i) {
        m_rows[i] = std::make_unique<AdjustRow>();
        AdjustRow& r = *m_rows[i];
        r.slider = MakeSlider(this, 0, i == 0 ? 360 : 200);
        r.position = positions[i];
        PlaceRow(grid, i, this, QString(), labels[i], r);
    }
    m_rows[0]->offset = 180;
    m_rows[0]->minimum = -180;
    m_rows[0]->maximum = 180;
    m_rows[0]->beepWhenEmpty = true;
    m_rows[0]->rangeMessage = tr("The hue value must be within the range of (-180..180).");
    m_rows[1]->offset = 100;
    m_rows[1]->minimum = -100;
    m_rows[1]->maximum = 100;
    m_rows[1]->rangeMessage = tr("The saturation value must be within the range of (-100..100).");
    BuildFrame(grid, kPreviewSize);
    for (auto& row : m_rows)
        Connect(*row);
}

CDlgHueSat::~CDlgHueSat() = default;

void CDlgHueSat::Initialise()
{
    CentreOnDesktop(this);
    m_hue = 180;
    m_saturation = 100;
    for (auto& row : m_rows) {
        MoveSlider(row->slider, *row->position);
        WriteEdit(m_updating, row->edit, QString::number(*row->position - row->offset));
    }
    m_ready = MakeScaledPictures();
}

std::function<bool(basisel::CDib24*)> CDlgHueSat::Effect() const
{
    const int hue = GetHue();
    const int saturation = GetSat();
    return [=](basisel::CDib24* dib) { return effectel::CEftHueSat().Apply(dib, hue, saturation); };
}

QSlider* CDlgHueSat::Slider(int row) const
{
    return m_rows[row]->slider;
}

QLineEdit* CDlgHueSat::Edit(int row) const
{
    return m_rows[row]->edit;
}

// Sharpness.

CDlgSharpness::CDlgSharpness(basisel::CDib24* target, QWidget* view) : CDlgAdjustBase(view ? view->window() : nullptr)
{
    SetTarget(target, view);
    setWindowTitle(tr("Sharpness"));
    m_levelSlider = new QSlider(Qt::Horizontal, this);
    m_levelSlider->setRange(-3, 5);
    m_levelSlider->setTickPosition(QSlider::TicksBelow);
    m_levelSlider->setTickInterval(1);
    m_levelSlider->setPageStep(1);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Blur"), this));
    row->addWidget(m_levelSlider, 1);
    row->addWidget(new QLabel(tr("Sharpen"), this));
    BuildFrame(row, kPreviewSize);
    connect(m_levelSlider, &QSlider::valueChanged, this, [this](int level) {
        if (m_before.IsEmpty() || m_after.IsEmpty())
            return;
        m_requested = level;
        m_runner->Request(m_before, Effect());
    });
    m_rendered = [this] { m_level = m_requested; };
}

void CDlgSharpness::Initialise()
{
    {
        const QSignalBlocker quiet(m_levelSlider);
        m_levelSlider->setValue(0);
    }
    m_ready = MakeCutPictures();
}

std::function<bool(basisel::CDib24*)> CDlgSharpness::Effect() const
{
    const int level = m_requested;
    return [=](basisel::CDib24* dib) { return effectel::CEftSharpness().Apply(dib, level); };
}

void CDlgSharpness::PreviewOnPhoto()
{
    m_runner->Finish();
    if (!m_target || !effectel::CEftSharpness::IsValidParam(m_level))
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool ready = true;
    if (!m_backupReady) {
        ready = m_backup.Clone(m_target);
        m_backupReady = ready;
    } else {
        ready = m_target->Clone(&m_backup);
    }
    const int level = m_level;
    if (ready && effectel::CEftSharpness().Apply(m_target, level) && m_view)
        m_view->update();
    QGuiApplication::restoreOverrideCursor();
}

} // namespace retouch
