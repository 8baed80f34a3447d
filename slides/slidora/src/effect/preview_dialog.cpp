#include "preview_dialog.h"

#include "effect_settings.h"

#include "controls/hover_bitmap_button.h"
#include "controls/image_slider.h"
#include "files/resource_files.h"

#include <slidecorex/slide_core.h>

#include <cmlib/profile.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace slidora {

namespace {

slidecorex::SlideCore& Core()
{
    return slidecorex::SlideCore::Get();
}

constexpr int kPlay = 1057, kPause = 1058, kStop = 1059, kClose = 1054, kSlider = 1055, kArea = 1056;
constexpr int kBand = 22;
constexpr int kTick = 100;

} // namespace

EffectPreviewDialog::EffectPreviewDialog(QWidget* parent) : ResourceDialog(kPlayerDialog, parent)
{
    setWindowFlag(Qt::FramelessWindowHint);
    if (CMGetProfileInt(QLatin1String(kSlidoraSection), QStringLiteral("TvSystem"), 0) != 0)
        m_width = 300;
    auto make = [this](int id, const QString& label, QRect rect, std::array<BitmapId, 4> bitmaps) {
        auto* button = new HoverBitmapButton(id, label, this);
        button->loadBitmaps(bitmaps[0], bitmaps[1], bitmaps[2], bitmaps[3]);
        button->setGeometry(rect);
        button->show();
        return button;
    };
    m_play = make(kPlay, QString(), QRect(0, 250, 63, 31),
                  {kPlayerPlayNormal, kPlayerPlayPressed, kPlayerPlayHot, kPlayerPlayDisabled});
    m_pause = make(kPause, QString(), QRect(50, 250, 63, 31),
                   {kPlayerPauseNormal, kPlayerPausePressed, kPlayerPauseHot, kPlayerPauseDisabled});
    m_stop = make(kStop, QString(), QRect(100, 250, 63, 31),
                  {kPlayerStopNormal, kPlayerStopPressed, kPlayerStopHot, kPlayerStopDisabled});
    m_close = make(kClose, QString(), QRect(0, 0, 20, 22),
                   {kPlayerCloseNormal, kPlayerClosePressed, kPlayerCloseHot, kPlayerCloseDisabled});
    m_play->setToolTip(tr("Play"));
    m_pause->setToolTip(tr("Pause"));
    m_stop->setToolTip(tr("Stop"));
    m_close->setToolTip(Text(kCloseTip));
    m_slider = new ImageSlider(kSlider, this);
    m_slider->setChannelBitmaps(kSliderChannel, kSliderChannelLeft, kSliderChannelRight);
    m_slider->setThumbBitmaps(kSliderThumbNormal, kSliderThumbPressed, kSliderThumbHot, kSliderThumbDisabled);
    m_slider->setGeometry(10, 320, 20, 23);
    m_slider->setChannelRect(QRect(10, 320, 20, 23));
    m_slider->show();
    m_play->setEnabled(true);
    m_pause->setEnabled(false);
    m_stop->setEnabled(false);

    connect(m_play, &QAbstractButton::clicked, this, &EffectPreviewDialog::play);
    connect(m_pause, &QAbstractButton::clicked, this, &EffectPreviewDialog::pause);
    connect(m_stop, &QAbstractButton::clicked, this, &EffectPreviewDialog::stop);
    connect(m_close, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_slider, &ImageSlider::scrolled, this, &EffectPreviewDialog::sliderMoved);
    m_timer.setInterval(kTick);
    connect(&m_timer, &QTimer::timeout, this, &EffectPreviewDialog::tick);
    layOut();
}

EffectPreviewDialog::~EffectPreviewDialog()
{
    Core().removePreview();
}

HoverBitmapButton* EffectPreviewDialog::button(int id) const
{
    for (HoverBitmapButton* b : {m_play, m_pause, m_stop, m_close})
        if (b->id() == id)
            return b;
    return nullptr;
}

void EffectPreviewDialog::layOut()
{
    const int width = m_width + 25;
    const int buttonHeight = m_play->height();
    const int height = 32 + m_height + 10 + buttonHeight + 45;
    setFixedSize(width, height);
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen())
        move(screen->availableGeometry().center() - QPoint(width / 2, height / 2));
    QWidget* area = control(kArea);
    const QRect picture((width - m_width) / 2, 32, m_width, m_height);
    if (area) {
        area->setGeometry(picture);
        area->setObjectName(QStringLiteral("preview-area"));
        area->hide();
    }
    Core().showPreview(this);
    const int centre = width / 2;
    const int w = m_play->width();
    const int top = picture.bottom() + 1 + 10;
    m_play->move(centre - w * 3 / 2, top);
    m_pause->move(centre - w / 2, top);
    m_stop->move(centre + w / 2, top);
    m_close->move(width - int(m_close->width() * 1.3), 0);
    m_slider->setGeometry((width - m_width) / 2, picture.bottom() + 1 + 45 - 11, m_width, 22);
    m_slider->setChannelRect(QRect(0, 0, m_width, 22));
    m_slider->setRange(0, Core().length());
    m_slider->setPosition(0);
    update();
}

void EffectPreviewDialog::play()
{
    m_timer.start();
    Core().play();
    m_playing = true;
    m_paused = false;
    m_play->setEnabled(false);
    m_pause->setEnabled(true);
    m_stop->setEnabled(true);
}

void EffectPreviewDialog::pause()
{
    if (Core().pause() != slidecorex::kCoreDone)
        return;
    m_paused = true;
    m_play->setEnabled(true);
    m_pause->setEnabled(false);
    m_stop->setEnabled(true);
}

void EffectPreviewDialog::stop()
{
    Core().stop();
    m_playing = false;
    m_paused = false;
    m_timer.stop();
    m_slider->setPosition(0);
    m_play->setEnabled(true);
    m_pause->setEnabled(false);
    m_stop->setEnabled(false);
}

void EffectPreviewDialog::tick()
{
    const int32_t position = Core().position();
    if (m_paused)
        pause();
    else if (m_playing)
        m_slider->setPosition(position);
}

void EffectPreviewDialog::sliderMoved(int, int position)
{
    if (position == Core().position())
        return;
    Core().seek(position);
    if (m_playing && !m_paused)
        Core().play();
}

bool EffectPreviewDialog::event(QEvent* event)
{
    if (event->type() == SlideCoreNotifyEvent::eventType()) {
        const int code = static_cast<SlideCoreNotifyEvent*>(event)->code();
        if (code != kNotifyIgnored)
            stop();
        return true;
    }
    return ResourceDialog::event(event);
}

void EffectPreviewDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(209, 233, 241));
    const QImage band = ResourceFiles::Bitmap(kPlayerBand, devicePixelRatioF());
    if (!band.isNull())
        painter.drawImage(QRect(0, 0, width(), kBand), band);
    const QImage title = ResourceFiles::Bitmap(kPlayerTitle, devicePixelRatioF());
    if (!title.isNull())
        painter.drawImage(QRect(9, 5, int(title.deviceIndependentSize().width()), 17), title);
}

void EffectPreviewDialog::mousePressEvent(QMouseEvent* event)
{
    // The top band moves the window.
    if (event->button() == Qt::LeftButton && event->position().y() < kBand && windowHandle()) {
        windowHandle()->startSystemMove();
        return;
    }
    ResourceDialog::mousePressEvent(event);
}

void EffectPreviewDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    ResourceDialog::keyPressEvent(event);
}

} // namespace slidora
