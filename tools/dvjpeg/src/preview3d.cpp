#include "preview3d.h"

#include "panel_scene.h"
#include "picture_converter.h"

#include <platform/folders.h>

#include <QMouseEvent>
#include <QPainter>
#include <QSoundEffect>
#include <QTimer>

#include <array>

namespace dvstillo {
namespace {

constexpr int kTextureSide = 256;
constexpr int kLargeSide = 1001;
constexpr int kMostBeforeTexture = 999;

/// The directions of one turn: away until edge-on, then back from the other side; the texture changes between.
constexpr std::array<QVector3D, 10> kTurn = {
    QVector3D(0.0f, 0, 1.0f),  QVector3D(-0.1f, 0, 0.9f), QVector3D(-0.3f, 0, 0.7f), QVector3D(-0.6f, 0, 0.4f),
    QVector3D(-1.0f, 0, 0.0f), QVector3D(1.0f, 0, 0.0f),  QVector3D(0.9f, 0, 0.1f),  QVector3D(0.7f, 0, 0.3f),
    QVector3D(0.4f, 0, 0.6f),  QVector3D(0.0f, 0, 1.0f),
};
constexpr int kEdgeOnStep = 5;

} // namespace

CPreview3D::CPreview3D(QWidget* parent, const QImage& firstTexture)
    : QWidget(parent), m_texture(firstTexture), m_direction(kPanelFacing), m_timer(new QTimer(this)),
      m_sound(new QSoundEffect(this))
{
    setFixedSize(kSize, kSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer->setInterval(kStepMs);
    connect(m_timer, &QTimer::timeout, this, &CPreview3D::step);
    m_sound->setSource(QUrl::fromLocalFile(platform::ProgramFolder() + QStringLiteral("/dooropen.wav")));
}

CPreview3D::~CPreview3D()
{
    m_sound->stop();
}

QImage CPreview3D::MakeTexture(std::span<const uint8_t> picture)
{
    const QSize size = SizeOf(picture);
    if (size.isEmpty())
        return {};
    const QSize texture(kTextureSide, kTextureSide);
    if (size.width() < kLargeSide || size.height() < kLargeSide)
        return ToImage(CPictureConverter::FitPicture(picture, texture, Qt::black, true));
    int divisor = 4;
    for (const int i : {2, 3, 4}) {
        if (size.width() / i <= kMostBeforeTexture && size.height() / i <= kMostBeforeTexture) {
            divisor = i;
            break;
        }
    }
    const PackedDib smaller = CPictureConverter::FitPicture(picture, size / divisor, Qt::black, true);
    return ToImage(CPictureConverter::FitPicture(smaller, texture, Qt::black, true));
}

bool CPreview3D::TurnPanel(const QImage& texture)
{
    if (texture.isNull())
        return false;
    playSound();
    if (isTurning()) {
        // Before the edge-on step the turn under way takes the newest picture; after it, a turn follows.
        if (m_step < kEdgeOnStep)
            m_next = texture;
        else
            m_pending = texture;
        return true;
    }
    m_next = texture;
    m_step = 0;
    m_direction = kTurn[0];
    update();
    m_timer->start();
    return true;
}

bool CPreview3D::isTurning() const
{
    return m_step >= 0;
}

void CPreview3D::step()
{
    ++m_step;
    if (m_step == kEdgeOnStep) {
        m_texture = m_next;
        m_next = QImage();
    }
    if (m_step < int(kTurn.size())) {
        m_direction = kTurn[size_t(m_step)];
        update();
        return;
    }
    m_direction = kPanelFacing;
    m_step = -1;
    m_timer->stop();
    update();
    emit turned();
    if (!m_pending.isNull()) {
        const QImage next = std::exchange(m_pending, QImage());
        m_next = next;
        m_step = 0;
        m_direction = kTurn[0];
        m_timer->start();
    }
}

void CPreview3D::playSound()
{
    m_sound->stop();
    if (m_sound->status() != QSoundEffect::Error)
        m_sound->play();
}

void CPreview3D::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawPanel(painter, size(), m_direction, m_texture);
}

void CPreview3D::mousePressEvent(QMouseEvent* event)
{
    // The view takes no clicks.
    event->accept();
}

} // namespace dvstillo
