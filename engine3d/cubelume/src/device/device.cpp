#include "device/device.h"

#include "device/frame_memory.h"

#include <cubelume/results.h>

#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include <cstring>
#include <utility>

namespace cubelume {

namespace {

constexpr HRESULT kDeviceMissing = gfxm::Failure(gfxm::Facility::Device, gfxm::Reason::NotFound);
constexpr HRESULT kSurfaceNotHeld = gfxm::Failure(gfxm::Facility::Device, gfxm::Reason(0x01));

FrameClock::Duration RefreshInterval(const QWidget* window)
{
    const QScreen* screen = window ? window->screen() : nullptr;
    const qreal rate = screen && screen->refreshRate() >= 20 ? screen->refreshRate() : 60;
    return FrameClock::Duration(int64_t(1e6 / rate));
}

/// The bytes of a frame image of `pixels`.
size_t FrameBytes(QSize pixels)
{
    return size_t(std::max(pixels.width(), 0)) * 4 * size_t(std::max(pixels.height(), 0));
}

/// A frame-sized image, its memory mapped in pages of 2 MiB where the system gives them: a new frame's memory is then
/// made present in a few faults instead of one for each 4 KiB, which costs several milliseconds for a frame on a
/// virtual machine, more than drawing it. The memory is taken from `ahead` where that has readied enough. Its bytes
/// start as zeros; the mapping goes with the last image that shares it.
QImage FrameImage(QSize pixels, qreal scale, FrameMemoryAhead& ahead)
{
    const size_t bytes = FrameBytes(pixels);
    FrameMapping mapping = ahead.Take(bytes);
    if (!mapping)
        mapping = MapFrameMemory(bytes);
    if (!mapping) {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        return image;
    }
    QImage image(
        mapping.start, pixels.width(), pixels.height(), qsizetype(pixels.width()) * 4,
        QImage::Format_ARGB32_Premultiplied,
        [](void* info) {
            const auto* kept = static_cast<FrameMapping*>(info);
            UnmapFrameMemory(*kept);
            delete kept;
        },
        new FrameMapping(mapping));
    image.setDevicePixelRatio(scale);
    return image;
}

} // namespace

CQBDevice::CQBDevice(FrameClock& clock)
    : CQBObject(QStringLiteral("CQBDevice")), m_clock(clock),
      m_geometries(std::make_unique<CQBGeometryManager>(m_releasedGeometries)),
      m_textures(std::make_unique<CQBTextureManager>(m_releasedTextures))
{}

CQBDevice::~CQBDevice()
{
    Cleanup();
}

HRESULT CQBDevice::Create(QWidget* window, CUBELUME_3DDEVICE choice, QSize size)
{
    m_ready = false;
    if (!window || size.isEmpty())
        return gfxm::kDeviceBadArgument;
    m_window = window;
    m_choice = choice;
    m_size = size;
    m_scale = window->devicePixelRatioF();
    m_painter.reset();
    m_renderer.destroy();
    if (!m_renderer.create(&m_failure))
        return E_NOINTERFACE;
    if (const HRESULT hr = MakeBackSurface(); FAILED(hr))
        return hr;
    ReadyScreenFrames();
    m_viewport = m_size;
    m_state = {};
    if (!m_areaSet)
        m_destination = m_source = Rect::FromSize({}, m_size);
    UpdateProjection();
    if (const HRESULT hr = SetCamera(m_eye); FAILED(hr))
        return hr;
    m_ready = true;
    return S_OK;
}

HRESULT CQBDevice::MakeBackSurface()
{
    m_painter.reset();
    // The frame on the widget stays until the next is presented; the back surface is made anew, once no copy goes
    // into it.
    ReadPresented();
    if (std::exchange(m_backUnread, false))
        m_renderer.dropUnread();
    const QSize pixels = (QSizeF(m_size) * m_scale).toSize();
    QImage back = FrameImage(pixels, m_scale, m_memoryAhead);
    if (back.isNull() || !m_renderer.resize(pixels))
        return gfxm::kOutOfVideoMemory;
    back.fill(kBackgroundColor);
    m_back = std::move(back);
    m_backReleased = false;
    m_backPainted = false;
    m_clearPending = false;
    return S_OK;
}

void CQBDevice::ReadyScreenFrames()
{
    // A window that opens maximized gets that size a moment after its first one: the back surface and the presented
    // frame of the new size would then make their pages on this thread, one after the other, before the frame can be
    // drawn. Memory for the largest frame that the screen holds is made meanwhile; what no frame takes is let go.
    const QScreen* screen = m_window ? m_window->screen() : nullptr;
    if (!screen)
        return;
    const size_t bytes = FrameBytes((QSizeF(screen->availableGeometry().size()) * m_scale).toSize());
    if (bytes <= size_t(m_back.sizeInBytes()))
        return;
    m_memoryAhead.Ready(bytes, 2);
    if (!m_memoryAheadKept) {
        m_memoryAheadKept = std::make_unique<QTimer>();
        m_memoryAheadKept->setSingleShot(true);
        m_memoryAheadKept->setInterval(kMemoryAheadKeptMs);
        QObject::connect(m_memoryAheadKept.get(), &QTimer::timeout, [this] { m_memoryAhead.Drop(); });
    }
    m_memoryAheadKept->start();
}

bool CQBDevice::HoldBack()
{
    if (m_backReleased) {
        // Every frame starts with a clear, which an opaque pass or the fill covers whole: what the surface held
        // before is never shown.
        m_back = FrameImage((QSizeF(m_size) * m_scale).toSize(), m_scale, m_memoryAhead);
        m_backReleased = false;
    }
    return !m_back.isNull();
}

void CQBDevice::ReleaseBack()
{
    if (m_back.isNull() || m_inScene || m_painter || m_clearPending || m_animating || m_backUnread)
        return;
    m_back = QImage();
    m_backReleased = true;
}

HRESULT CQBDevice::Resize(QSize size)
{
    if (!m_renderer.isCreated())
        return kDeviceMissing;
    if (size.isEmpty())
        return E_INVALIDARG;
    m_ready = false;
    m_size = size;
    if (m_window)
        m_scale = m_window->devicePixelRatioF();
    if (const HRESULT hr = MakeBackSurface(); FAILED(hr))
        return hr;
    m_viewport = m_size;
    // Until the caller places the picture, it is shown whole at the widget's corner, at its new size too.
    if (!m_areaSet)
        m_destination = m_source = Rect::FromSize({}, m_size);
    UpdateProjection();
    m_ready = true;
    return S_OK;
}

void CQBDevice::Cleanup()
{
    m_ready = false;
    m_painter.reset();
    m_boundTexture = nullptr;
    m_textures->ReleaseAll();
    ReleaseAllSurfaces();
    m_geometries->ReleaseAll();
    m_releasedGeometries.clear();
    m_releasedTextures.clear();
    m_renderer.destroy();
    m_backKept.reset();
    m_memoryAheadKept.reset();
    m_memoryAhead.Drop();
    m_back = QImage();
    m_backUnread = false;
    m_presentedUnread = false;
    m_backReleased = false;
    m_size = {};
    m_unpainted = {};
    std::lock_guard lock(m_presentLock);
    m_presented = {};
}

bool CQBDevice::FollowScreen()
{
    if (!m_window || qFuzzyCompare(m_window->devicePixelRatioF(), m_scale))
        return false;
    m_scale = m_window->devicePixelRatioF();
    MakeBackSurface();
    return true;
}

HRESULT CQBDevice::GetBackSurfaceSize(QSize* size) const
{
    if (size)
        *size = m_back.isNull() && !m_backReleased ? QSize(0, 0) : m_size;
    return S_OK;
}

HRESULT CQBDevice::SetArea(const Rect* destination, const Rect* source)
{
    if (!destination || !source)
        return gfxm::kDeviceBadArgument;
    m_destination = *destination;
    m_source = *source;
    m_areaSet = true;
    return S_OK;
}

void CQBDevice::UpdateProjection()
{
    m_projection = Matrix();
    m_projection.m[0][0] = 1;
    m_projection.m[1][1] = m_size.width() > 0 && m_size.height() > 0 ? float(m_size.width()) / m_size.height() : 1;
    m_projection.m[2][2] = 1.001f;
    m_projection.m[2][3] = 1;
    m_projection.m[3][2] = -1.001f;
    m_viewProjection = m_view * m_projection;
}

HRESULT CQBDevice::SetCamera(const Vector3& eye)
{
    Matrix view;
    if (!LookAt(eye, m_target, {0, 1, 0}, view))
        return E_INVALIDARG;
    m_eye = eye;
    m_view = view;
    m_viewProjection = m_view * m_projection;
    return S_OK;
}

void CQBDevice::GetCamera(Vector3* eye, Vector3* target) const
{
    if (eye)
        *eye = m_eye;
    if (target)
        *target = m_target;
}

HRESULT CQBDevice::ScreenToWorld(QPoint point, Vector3* world, float depth) const
{
    if (!world)
        return E_POINTER;
    const float width = m_size.width() > 0 ? float(m_size.width()) : 1;
    const float height = m_size.height() > 0 ? float(m_size.height()) : 1;
    const float z = depth + m_view.m[3][2];
    const Vector3 inView{(2 * float(point.x()) / width - 1) / m_projection.m[0][0] * z,
                         -(2 * float(point.y()) / height - 1) / m_projection.m[1][1] * z, z};
    *world = InverseAffine(m_view).transformPoint(inView);
    return S_OK;
}

HRESULT CQBDevice::ScreenToPlane(QPoint point, Vector3* world, const Vector3& planePoint) const
{
    if (!world)
        return E_POINTER;
    Vector3 near;
    if (const HRESULT hr = ScreenToWorld(point, &near, 1); FAILED(hr))
        return hr;
    const Vector3 normal = Normalized(m_target - m_eye);
    const Vector3 ray = near - m_eye;
    const float along = Dot(ray, normal);
    if (along == 0)
        return E_FAIL;
    *world = m_eye + ray * (Dot(planePoint - m_eye, normal) / along);
    return S_OK;
}

HRESULT CQBDevice::Clear()
{
    if (!m_ready || !HoldBack())
        return kDeviceMissing;
    FollowScreen();
    m_painter.reset();
    m_clearPending = true;
    m_backPainted = false;
    return S_OK;
}

void CQBDevice::FillCleared()
{
    if (!m_clearPending)
        return;
    m_clearPending = false;
    if (!m_back.isNull())
        m_back.fill(kBackgroundColor);
}

QPainter* CQBDevice::GetBackDC()
{
    if (m_inScene || !HoldBack())
        return nullptr;
    ReadBack();
    FillCleared();
    if (!m_painter) {
        m_painter.emplace(&m_back);
        m_painter->setRenderHint(QPainter::Antialiasing);
        m_painter->setRenderHint(QPainter::TextAntialiasing);
        m_painter->setRenderHint(QPainter::SmoothPixmapTransform);
    }
    m_backPainted = true;
    return &*m_painter;
}

void CQBDevice::ReleaseBackDC()
{
    m_painter.reset();
}

HRESULT CQBDevice::BeginScene()
{
    if (!m_ready || !HoldBack())
        return E_NOINTERFACE;
    if (QThread::currentThread() != qApp->thread())
        return E_NOINTERFACE;
    m_painter.reset();
    if (m_renderer.isLost()) {
        // The pictures and meshes are all still here; only their copies in the context are made anew.
        ReadBack();
        ReadPresented();
        QString why;
        if (!m_renderer.create(&why) || !m_renderer.resize(m_back.size()))
            return E_NOINTERFACE;
        m_releasedGeometries.clear();
        m_releasedTextures.clear();
        m_restored = true;
    }
    const bool multisample = !(m_animating && (m_renderer.isSoftware() || m_choice > CUBELUME_3DDEVICE_HARDWARE));
    if (!m_renderer.begin(multisample, QColor::fromRgb(kBackgroundColor), !m_backPainted, m_releasedTextures))
        return E_NOINTERFACE;
    m_releasedGeometries.clear();
    m_releasedTextures.clear();
    m_renderer.setViewport(QRect(QPoint(0, 0), (QSizeF(m_viewport) * m_scale).toSize()));
    m_inScene = true;
    return S_OK;
}

HRESULT CQBDevice::EndScene()
{
    if (!m_inScene)
        return E_NOINTERFACE;
    m_inScene = false;
    const bool opaque = !m_backPainted;
    const auto collect = [this] { CollectAhead(); };
    const auto show = [this] { ShowPresented(); };
    // A frame of a motion shown on this thread is copied from the renderer while the next one is drawn, after the
    // frame before it was: the renderer keeps one picture unread at a time.
    const bool later =
        m_readingLater && m_animating && opaque && m_window && QThread::currentThread() == m_window->thread();
    const bool read = m_renderer.finish(m_back, m_drawAhead ? std::function<void()>(collect) : std::function<void()>(),
                                        m_unpainted.isEmpty() && !m_presentedUnread ? std::function<void()>()
                                                                                    : std::function<void()>(show),
                                        later ? GlRenderer::Reading::Later : GlRenderer::Reading::Now);
    m_backUnread = read && m_renderer.holdsUnread() && !m_presentedUnread;
    if (read && opaque)
        m_clearPending = false;
    else
        FillCleared();
    m_backPainted = true;
    if (m_renderer.bandDue()) {
        // A frame that has already taken most of a refresh goes without its band while later frames can draw it.
        const bool late = m_clock.now() - m_lastPresent > RefreshInterval(m_window) * 17 / 20;
        if (late && m_renderer.bandsLeft() < m_framesToCome)
            ++m_bandsPutOff;
        else
            m_renderer.drawDueBand();
    }
    return S_OK;
}

void CQBDevice::CollectAhead()
{
    const std::function<HRESULT()> drawLast = std::exchange(m_drawAhead, {});
    if (!drawLast || !m_drawingAhead || !m_renderer.canCollectAhead())
        return;
    const DrawState state = m_state;
    CQBTexture* const bound = m_boundTexture;
    m_renderer.beginAhead(QColor::fromRgb(kBackgroundColor));
    m_renderer.setViewport(QRect(QPoint(0, 0), (QSizeF(m_viewport) * m_scale).toSize()));
    m_inScene = true;
    m_collectingAhead = true;
    const HRESULT drawn = drawLast();
    m_collectingAhead = false;
    m_inScene = false;
    for (auto placing = m_placings.rbegin(); placing != m_placings.rend(); ++placing)
        placing->first->SetPlacing(placing->second);
    m_placings.clear();
    m_state = state;
    m_boundTexture = bound;
    m_renderer.endAhead(drawn == S_OK);
}

HRESULT CQBDevice::SetViewport(int width, int height)
{
    if (!m_ready)
        return kDeviceMissing;
    m_viewport = QSize(std::max(width, 0), std::max(height, 0));
    if (m_inScene)
        m_renderer.setViewport(QRect(QPoint(0, 0), (QSizeF(m_viewport) * m_scale).toSize()));
    return S_OK;
}

HRESULT CQBDevice::TransformGeometry(uint32_t id, const Matrix& world)
{
    CQBGeometry* geometry = m_geometries->Find(id);
    if (!geometry)
        return kDeviceMissing;
    if (m_collectingAhead)
        m_placings.emplace_back(geometry, geometry->GetPlacing());
    geometry->SetTransform(world, m_viewProjection, m_viewport);
    return S_OK;
}

HRESULT CQBDevice::DrawGeometry(CQBGeometry* geometry)
{
    if (!m_inScene)
        return E_NOINTERFACE;
    if (!geometry)
        return gfxm::kDeviceBadArgument;
    m_renderer.draw(*geometry, m_viewProjection, m_viewport, m_boundTexture, m_state);
    return S_OK;
}

HRESULT CQBDevice::SetTexture(uint32_t, CQBTexture* texture)
{
    m_boundTexture = texture;
    return S_OK;
}

HRESULT CQBDevice::AddSurface(std::unique_ptr<CQBBitmapSurface> surface, uint32_t* id)
{
    if (!surface)
        return gfxm::kDeviceBadArgument;
    for (const auto& [held, existing] : m_surfaces)
        if (existing.get() == surface.get())
            return kSurfaceNotHeld;
    const uint32_t next = ++m_lastSurfaceId;
    surface->SetId(next);
    m_surfaces[next] = std::move(surface);
    if (id)
        *id = next;
    return S_OK;
}

HRESULT CQBDevice::CreateSurfaceFromImage(const QBIMAGE* image, uint32_t* id, qreal scale)
{
    if (!image || !id)
        return gfxm::kDeviceBadArgument;
    auto surface = std::make_unique<CQBBitmapSurface>();
    if (const HRESULT hr = surface->CreateFromImage(*image, scale); FAILED(hr))
        return hr;
    return AddSurface(std::move(surface), id);
}

HRESULT CQBDevice::CreateSurfaceFromResource(uint32_t resourceId, uint32_t* id)
{
    if (!id)
        return gfxm::kDeviceBadArgument;
    auto surface = std::make_unique<CQBBitmapSurface>();
    if (const HRESULT hr = surface->CreateFromResource(QString::number(resourceId), m_scale); FAILED(hr))
        return hr;
    return AddSurface(std::move(surface), id);
}

HRESULT CQBDevice::CreatePlainSurface(QSize size, uint32_t* id)
{
    if (!id)
        return gfxm::kDeviceBadArgument;
    auto surface = std::make_unique<CQBBitmapSurface>();
    if (const HRESULT hr = surface->CreatePlain(size, m_scale); FAILED(hr))
        return hr;
    return AddSurface(std::move(surface), id);
}

CQBBitmapSurface* CQBDevice::FindSurface(uint32_t id)
{
    const auto found = m_surfaces.find(id);
    return found == m_surfaces.end() ? nullptr : found->second.get();
}

HRESULT CQBDevice::ReleaseSurface(uint32_t id)
{
    return m_surfaces.erase(id) ? S_OK : kSurfaceNotHeld;
}

void CQBDevice::ReleaseAllSurfaces()
{
    m_surfaces.clear();
}

HRESULT CQBDevice::BltSurface(const Rect* destination, CQBBitmapSurface* surface)
{
    if (!surface || !surface->IsCreated())
        return gfxm::kDeviceBadArgument;
    QPainter* painter = GetBackDC();
    if (!painter)
        return E_POINTER;
    surface->FollowScale(m_scale);
    const QImage& image = surface->GetImage();
    const QRect target = destination ? destination->toQRect() : QRect(QPoint(), surface->GetSize());
    if (target.isEmpty())
        return S_FALSE;
    if (!target.intersects(QRect(QPoint(), m_size)))
        return S_FALSE;
    if (target.size() == surface->GetSize() && qFuzzyCompare(image.devicePixelRatio(), m_scale))
        painter->drawImage(target.topLeft(), image);
    else
        painter->drawImage(QRectF(target), image, QRectF(image.rect()));
    return S_OK;
}

HRESULT CQBDevice::Present()
{
    if (!m_ready || !HoldBack())
        return gfxm::Failure(gfxm::Facility::Device, gfxm::Reason::NotReady);
    if (m_destination.left < 0 || m_destination.top < 0 || m_destination.bottom < 0 || m_destination.right <= 0)
        return gfxm::kDeviceBadArgument;
    m_painter.reset();
    FillCleared();
    if (!m_window || m_window->isMinimized())
        return gfxm::kDrawAgain;
    m_source = {std::max(m_source.left, 0), std::max(m_source.top, 0), std::min(m_source.right, m_size.width()),
                std::min(m_source.bottom, m_size.height())};

    // A frame of a motion that no pass has painted since it was presented is painted before the next one.
    ShowPresented();
    if (std::exchange(m_presentedUnread, false))
        m_renderer.dropUnread();
    // One frame for each refresh of the screen.
    m_clock.waitUntil(m_lastPresent + RefreshInterval(m_window));
    m_lastPresent = m_clock.now();

    const QRect target(m_destination.left, m_destination.top, m_destination.width(), m_destination.height());
    {
        std::lock_guard lock(m_presentLock);
        if (m_presented.image.size() == m_back.size()) {
            std::swap(m_presented.image, m_back);
            m_presentedUnread = std::exchange(m_backUnread, false);
        } else {
            ReadBack();
            QImage copy = FrameImage(m_back.size(), m_back.devicePixelRatio(), m_memoryAhead);
            if (copy.bytesPerLine() == m_back.bytesPerLine())
                std::memcpy(copy.bits(), m_back.constBits(), size_t(m_back.sizeInBytes()));
            else
                copy = m_back.copy();
            m_presented.image = std::move(copy);
        }
        m_presented.source = m_source.toQRect();
        m_presented.target = target;
    }
    if (m_back.isNull() || m_back.size() != m_presented.image.size()) {
        m_back = FrameImage(m_presented.image.size(), m_scale, m_memoryAhead);
    }
    if (QThread::currentThread() == m_window->thread()) {
        // A motion's frame is painted while the renderer draws the next one, which this thread would wait for.
        m_unpainted = target;
        if (!m_animating) {
            ShowPresented();
            // A still frame may be shown for long: the surface that the next frame is drawn into is let go
            // meanwhile.
            if (!m_backKept) {
                m_backKept = std::make_unique<QTimer>();
                m_backKept->setSingleShot(true);
                m_backKept->setInterval(kBackKeptMs);
                QObject::connect(m_backKept.get(), &QTimer::timeout, [this] { ReleaseBack(); });
            }
            m_backKept->start();
        }
    } else
        QMetaObject::invokeMethod(m_window, qOverload<>(&QWidget::update), Qt::QueuedConnection);
    return S_OK;
}

void CQBDevice::ReadBack()
{
    if (std::exchange(m_backUnread, false) && !m_renderer.readUnread(m_back))
        m_back.fill(kBackgroundColor);
}

void CQBDevice::ReadPresented()
{
    if (!m_presentedUnread || !m_window || QThread::currentThread() != m_window->thread())
        return;
    std::lock_guard lock(m_presentLock);
    m_presentedUnread = false;
    if (m_renderer.readUnread(m_presented.image))
        ++m_framesReadLater;
    else
        m_presented.image.fill(kBackgroundColor);
}

void CQBDevice::ShowPresented()
{
    ReadPresented();
    if (m_unpainted.isEmpty() || !m_window || QThread::currentThread() != m_window->thread())
        return;
    const QRect unpainted = std::exchange(m_unpainted, {});
    if (!m_window->isMinimized())
        m_window->repaint(unpainted);
}

PresentedFrame CQBDevice::GetPresented()
{
    ReadPresented();
    std::lock_guard lock(m_presentLock);
    return m_presented;
}

} // namespace cubelume
