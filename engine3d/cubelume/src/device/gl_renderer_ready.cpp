#include "device/gl_renderer.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <QThread>

#include <array>
#include <condition_variable>
#include <mutex>

// The renderer readied on another thread while the program starts: its context, its programs, the code that the
// software renderer builds for the draws of a first still frame, and the first page. The user-interface thread,
// which is busy for the whole start, then has only to take it over.

namespace cubelume {

namespace {

/// The renderer readied ahead, from its start on its thread until a renderer takes it over.
struct Readied
{
    enum class Stage {
        None,   ///< not begun
        Making, ///< the context and programs are being made
        Made,   ///< made, on its thread, which readies the draws and the framebuffers until it is asked for it
        Ready,  ///< handed over to the user-interface thread
        Failed  ///< not to be had: the renderer is made on the user-interface thread, as it would be without
    };
    std::mutex lock;
    std::condition_variable changed;
    Stage stage = Stage::None;
    bool warm = false;   ///< the draws are readied
    bool taken = false;  ///< a renderer has taken it, or it was let go
    bool wanted = false; ///< a renderer wants the context on its own thread now
    bool closed = false; ///< let go of as the program ends: no other is readied
    QSize size;          ///< of the framebuffers that the renderer that took it asks for
    bool software = false;
    QString rendererName;
    std::unique_ptr<GlRenderer> renderer;
};

Readied& TheReadied()
{
    static Readied readied;
    return readied;
}

/// The states of the draws of a first still frame: the pictures, on a page, with their bias, and the frames
/// around them.
constexpr struct
{
    bool textured;
    DrawState state;
} kFirstFrameDraws[] = {
    {true, {.culling = true, .blending = false, .depthTest = true, .depthBias = 1}},
    {false, {.culling = true, .blending = false, .depthTest = true, .depthBias = 0}},
};

} // namespace

void GlRenderer::readyAhead(std::unique_ptr<QOpenGLContext> context, std::unique_ptr<QOffscreenSurface> surface)
{
    Readied& readied = TheReadied();
    {
        std::lock_guard lock(readied.lock);
        if (readied.closed || readied.stage == Readied::Stage::Making ||
            (readied.stage != Readied::Stage::None && !readied.taken))
            return;
        readied.stage = Readied::Stage::Making;
        readied.warm = readied.taken = readied.wanted = false;
        readied.size = {};
    }
    auto renderer = std::make_unique<GlRenderer>();
    const QCoreApplication* application = QCoreApplication::instance();
    const bool threaded =
        application && QThread::currentThread() != application->thread() && QOpenGLContext::supportsThreadedOpenGL();
    if (threaded && (!context || !surface)) {
        context.reset();
        surface = makeSurface();
    }
    // Once the programs are built the renderer is sure to be made: a renderer that waits to take it goes on then,
    // while the resolve's code is still being built here, and meets this thread again when it first draws.
    const auto published = [&readied, &renderer](bool made) {
        {
            std::lock_guard lock(readied.lock);
            readied.stage = made ? Readied::Stage::Made : Readied::Stage::Failed;
            readied.software = renderer->m_software;
            readied.rendererName = renderer->m_rendererName;
        }
        readied.changed.notify_all();
    };
    const bool made = threaded && renderer->make(
                                      nullptr, std::move(surface), [&] { renderer->warmUp(WarmUp::Resolve); },
                                      std::move(context), [&] { published(true); });
    published(made);
    if (!made)
        return;
    renderer->warmUp(WarmUp::FirstFrame);
    // Until the renderer that took it wants it, the framebuffers of the size that it asks for are made here, and in
    // between the draws of a motion are readied one by one, which the first still passes would ready otherwise. The
    // first frame needs the framebuffers, not those draws: they wait while a size is asked for, and what is left of
    // them when the renderer is wanted is left to the still passes.
    std::unique_lock lock(readied.lock);
    readied.warm = true;
    readied.changed.notify_all();
    QSize size;
    int motion = int(WarmUp::FirstFrame) + 1;
    for (;;) {
        readied.changed.wait(lock, [&] { return readied.wanted || readied.size != size || motion < kWarmUps; });
        if (readied.wanted)
            break;
        if (readied.size != size) {
            size = readied.size;
            lock.unlock();
            renderer->makeFramebuffersAhead(size);
        } else {
            lock.unlock();
            renderer->warmUp(WarmUp(motion++));
        }
        lock.lock();
    }
    lock.unlock();
    renderer->handOver();
    lock.lock();
    readied.renderer = std::move(renderer);
    readied.stage = Readied::Stage::Ready;
    lock.unlock();
    readied.changed.notify_all();
}

/// Takes the readied renderer from its thread once that has let it go: the caller is the one that wants it.
std::unique_ptr<GlRenderer> GlRenderer::wantReadied()
{
    Readied& readied = TheReadied();
    std::unique_lock lock(readied.lock);
    readied.wanted = true;
    readied.changed.notify_all();
    readied.changed.wait(
        lock, [&] { return readied.stage != Readied::Stage::Making && readied.stage != Readied::Stage::Made; });
    return std::move(readied.renderer);
}

void GlRenderer::dropReadied()
{
    {
        Readied& readied = TheReadied();
        std::lock_guard lock(readied.lock);
        readied.closed = true;
        readied.taken = true;
    }
    if (std::unique_ptr<GlRenderer> renderer = wantReadied())
        renderer->m_surface = makeSurface();
}

bool GlRenderer::readiedWaiting()
{
    Readied& readied = TheReadied();
    std::lock_guard lock(readied.lock);
    return !readied.taken && readied.warm;
}

bool GlRenderer::takeReadied(std::unique_ptr<QOffscreenSurface>& surface)
{
    if (!surface->isValid())
        return false;
    Readied& readied = TheReadied();
    {
        std::unique_lock lock(readied.lock);
        readied.changed.wait(lock, [&] { return readied.stage != Readied::Stage::Making; });
        if (readied.taken || readied.stage != Readied::Stage::Made)
            return false;
        readied.taken = true;
        m_software = readied.software;
        m_rendererName = readied.rendererName;
    }
    m_surface = std::move(surface);
    m_awaitingReadied = true;
    return true;
}

void GlRenderer::askReadiedSize(QSize pixels)
{
    Readied& readied = TheReadied();
    {
        std::lock_guard lock(readied.lock);
        readied.size = pixels;
    }
    readied.changed.notify_all();
}

void GlRenderer::adoptReadied()
{
    m_awaitingReadied = false;
    const QSize size = std::exchange(m_size, {});
    std::unique_ptr<GlRenderer> renderer = wantReadied();
    if (renderer && renderer->m_context->makeCurrent(m_surface.get())) {
        takeOver(*renderer);
    } else {
        if (renderer)
            renderer->m_surface = makeSurface();
        renderer.reset();
        make(nullptr, std::move(m_surface));
    }
    if (m_context && !size.isEmpty() && size != m_size)
        resize(size);
    // Kept for a while, as if the first pass had made it.
    if (m_multisampled.frame)
        holdMultisampled();
}

void GlRenderer::takeOver(GlRenderer& readied)
{
    m_context = std::move(readied.m_context);
    m_gl = std::exchange(readied.m_gl, nullptr);
    for (int kind = 0; kind < kProgramKinds; ++kind)
        m_programs[kind] = std::exchange(readied.m_programs[kind], {});
    m_resolve = std::move(readied.m_resolve);
    m_resolveFailed = readied.m_resolveFailed;
    m_array = std::exchange(readied.m_array, 0);
    m_buffer = std::exchange(readied.m_buffer, 0);
    m_indexBuffer = std::exchange(readied.m_indexBuffer, 0);
    m_pages = std::exchange(readied.m_pages, {});
    m_single = std::exchange(readied.m_single, {});
    m_multisampled = std::exchange(readied.m_multisampled, {});
    m_aheadPicture = std::exchange(readied.m_aheadPicture, {});
    m_size = std::exchange(readied.m_size, {});
    m_software = readied.m_software;
    m_rendererName = readied.m_rendererName;
    m_motionLeftToLater = readied.m_warmedUp < kWarmUps;
    m_bound = nullptr;
}

void GlRenderer::warmUp(WarmUp part)
{
    // The software renderer builds the code for a draw the first time that it meets the draw's states on a kind of
    // framebuffer. Each part draws on framebuffers of a few pixels with the formats of the real ones. The code that
    // reads a picture also depends on whether its sides are powers of two; those of a window seldom are, and the
    // resolve reads the multisampled framebuffer as a picture.
    if (part == WarmUp::Resolve) {
        // The resolve is a draw, which needs the vertex array: it is made here, before the programs are built.
        if (!m_array)
            makeVertexArray(m_array, m_buffer, m_indexBuffer);
        // The first page, which the first pictures go onto: the driver clears its memory as it is made.
        m_pages.push_back(makePage());
    }
    constexpr QSize kFew(3, 3);
    Framebuffer single, multisampled;
    if (makeFramebuffer(single, 0, kFew) && makeFramebuffer(multisampled, 4, kFew)) {
        m_gl->glViewport(0, 0, kFew.width(), kFew.height());
        m_gl->glDepthMask(GL_TRUE);
        m_gl->glClearColor(0, 0, 0, 1);
        m_gl->glClearDepthf(1);
        m_gl->glDepthFunc(GL_LEQUAL);
        m_gl->glBindVertexArray(m_array);
        const auto drawFirstFrameStates = [&](const Framebuffer& target) {
            m_gl->glBindFramebuffer(GL_FRAMEBUFFER, target.frame);
            m_gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            for (const auto& draw : kFirstFrameDraws) {
                Batch batch{draw.state, draw.textured ? m_pages.front().name : 0, true, Matrix::Identity(), kFew, {},
                            {}};
                // Both ways round, so that one of the two triangles is a front face.
                batch.vertices = {{{0, 0, 0.5f}, 0xFFFFFFFF, {0, 0}},
                                  {{2, 0, 0.5f}, 0xFFFFFFFF, {1, 0}},
                                  {{0, 2, 0.5f}, 0xFFFFFFFF, {0, 1}}};
                batch.indices = {0, 1, 2, 0, 2, 1};
                drawBatch(batch);
            }
        };
        switch (part) {
        case WarmUp::FirstFrame:
            // A still frame is drawn multisampled.
            drawFirstFrameStates(multisampled);
            break;
        case WarmUp::Resolve: {
            // Its resolve and read-back.
            m_gl->glBindFramebuffer(GL_FRAMEBUFFER, multisampled.frame);
            m_gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            const QSize size = std::exchange(m_size, kFew);
            resolve(multisampled, single, 0, kFew.height());
            m_size = size;
            m_gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, single.frame);
            std::array<uint32_t, size_t(kFew.width() * kFew.height())> pixels;
            m_gl->glReadPixels(0, 0, kFew.width(), kFew.height(), GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
            break;
        }
        case WarmUp::MotionDraws:
            // The frames of a motion are drawn without multisampling.
            drawFirstFrameStates(single);
            break;
        case WarmUp::BandClear:
            // A band of the still frame drawn ahead during a motion is cleared by itself.
            m_gl->glBindFramebuffer(GL_FRAMEBUFFER, multisampled.frame);
            m_gl->glEnable(GL_SCISSOR_TEST);
            m_gl->glScissor(0, 0, kFew.width(), 1);
            m_gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            m_gl->glDisable(GL_SCISSOR_TEST);
            break;
        }
    }
    freeFramebuffer(single);
    freeFramebuffer(multisampled);
    m_warmedUp = int(part) + 1;
    // Left as a renderer that has just been made leaves them.
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    m_gl->glBindTexture(GL_TEXTURE_2D, 0);
    m_gl->glBindVertexArray(m_array);
    m_gl->glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    m_gl->glFinish();
}

void GlRenderer::handOver()
{
    QThread* const userInterface = QCoreApplication::instance()->thread();
    m_context->doneCurrent();
    m_context->moveToThread(userInterface);
    m_context->shareGroup()->moveToThread(userInterface);
    for (Program& program : m_programs)
        program.program->moveToThread(userInterface);
    if (m_resolve)
        m_resolve->moveToThread(userInterface);
    m_surface.reset();
}

} // namespace cubelume
