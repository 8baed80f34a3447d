#include "device/frame_copier.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

#include <utility>

namespace cubelume {

FrameCopier::FrameCopier(QOpenGLContext& shared, QSize size)
    : m_surface(std::make_unique<QOffscreenSurface>()), m_making(size)
{
    m_surface->setFormat(shared.format());
    m_surface->create();
    m_thread = std::thread([this, &shared] { run(shared); });
}

FrameCopier::~FrameCopier()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

bool FrameCopier::takeStorage(Storage& storage)
{
    const std::lock_guard lock(m_mutex);
    if (m_busy || !m_made)
        return false;
    storage = *m_made;
    m_made.reset();
    return true;
}

void FrameCopier::make(QSize size)
{
    {
        const std::lock_guard lock(m_mutex);
        m_making = size;
        m_busy = true;
    }
    m_changed.notify_all();
}

void FrameCopier::copy(unsigned texture, QSize size, uchar* into)
{
    {
        const std::lock_guard lock(m_mutex);
        m_copy = Copy{texture, size, into};
        m_busy = true;
    }
    m_changed.notify_all();
}

bool FrameCopier::wait()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_busy; });
    return m_copied;
}

void FrameCopier::run(QOpenGLContext& shared)
{
    QOpenGLContext context;
    context.setFormat(shared.format());
    context.setShareContext(&shared);
    const bool made =
        m_surface->isValid() && context.create() && context.shareContext() && context.makeCurrent(m_surface.get());
    // Without a context, nothing is made and no copy either.
    QOpenGLExtraFunctions* const gl = made ? context.extraFunctions() : nullptr;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stop || m_busy; });
        if (m_stop)
            break;
        const std::optional<Copy> copy = std::exchange(m_copy, std::nullopt);
        const std::optional<QSize> making = std::exchange(m_making, std::nullopt);
        lock.unlock();
        bool copied = false;
        if (copy && gl)
            copied = copyTexture(*gl, *copy);
        if (making && gl)
            makeStorage(*gl, *making);
        lock.lock();
        if (copy)
            m_copied = copied;
        m_busy = m_copy || m_making;
        m_changed.notify_all();
    }
    lock.unlock();
    if (made)
        context.doneCurrent();
}

void FrameCopier::makeStorage(QOpenGLExtraFunctions& gl, QSize size)
{
    Storage storage{size, 0, 0};
    gl.glGenTextures(1, &storage.colour);
    gl.glBindTexture(GL_TEXTURE_2D, storage.colour);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width(), size.height(), 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    gl.glGenRenderbuffers(1, &storage.depth);
    gl.glBindRenderbuffer(GL_RENDERBUFFER, storage.depth);
    gl.glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width(), size.height());
    gl.glBindRenderbuffer(GL_RENDERBUFFER, 0);
    // Made whole before the renderer's context uses them.
    gl.glFinish();
    const std::lock_guard lock(m_mutex);
    m_made = storage;
}

bool FrameCopier::copyTexture(QOpenGLExtraFunctions& gl, const Copy& copy)
{
    // A framebuffer of this context's own for each copy: the texture may have been made anew since the last.
    GLuint frame = 0;
    gl.glGenFramebuffers(1, &frame);
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
    gl.glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture, 0);
    const bool complete = gl.glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        gl.glPixelStorei(GL_PACK_ALIGNMENT, 4);
        gl.glReadPixels(0, 0, copy.size.width(), copy.size.height(), GL_BGRA, GL_UNSIGNED_BYTE, copy.into);
    }
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    gl.glDeleteFramebuffers(1, &frame);
    return complete;
}

} // namespace cubelume
