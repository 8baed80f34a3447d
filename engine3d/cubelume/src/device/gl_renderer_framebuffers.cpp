#include "device/gl_renderer.h"

#include "device/frame_copier.h"
#include "device/frame_memory.h"

#include <platform/process.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

// The framebuffers that passes are drawn into: made, resized, resolved, and the multisampled pair held while it is in
// use.

namespace cubelume {

namespace {

// The software renderer's resolve of a 4x frame: one triangle over the viewport, each pixel the mean of its samples,
// the very pixels of the driver's own resolve. The driver builds the code of its own resolve anew in every process,
// some 50 ms at each start, where the code of a program is kept in its cache from one start to the next.
constexpr char kResolveVertexShader[] = R"(#version 330 core
void main()
{
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr char kResolveFragmentShader[] = R"(#version 330 core
uniform sampler2DMS samples;
out vec4 fragmentColour;
void main()
{
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    fragmentColour = (texelFetch(samples, pixel, 0) + texelFetch(samples, pixel, 1) + texelFetch(samples, pixel, 2) +
                      texelFetch(samples, pixel, 3)) * 0.25;
}
)";

using TexImage2DMultisampleFunction = void (*)(GLenum target, GLsizei samples, GLenum format, GLsizei width,
                                               GLsizei height, GLboolean fixedLocations);

/// The call that makes a multisampled texture, of OpenGL 3.2, which the functions of both OpenGL and OpenGL ES lack;
/// null where the current context has none.
TexImage2DMultisampleFunction TexImage2DMultisample()
{
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<TexImage2DMultisampleFunction>(context->getProcAddress("glTexImage2DMultisample"))
                   : nullptr;
}

constexpr size_t kPageBytes = 4096;

/// Pages of a span of the heap, made on the calling thread.
void TouchPages(char* start, size_t length)
{
    for (size_t offset = 0; offset < length; offset += kPageBytes)
        static_cast<volatile char*>(start)[offset] = 0;
}

/// Whether every page of a span is there already.
bool PagesResident(char* start, size_t length)
{
    const auto first = reinterpret_cast<uintptr_t>(start) & ~uintptr_t(kPageBytes - 1);
    const auto last = reinterpret_cast<uintptr_t>(start) + length;
    std::vector<unsigned char> pages((last - first + kPageBytes - 1) / kPageBytes);
    if (mincore(reinterpret_cast<void*>(first), last - first, pages.data()) != 0)
        return false;
    return std::all_of(pages.begin(), pages.end(), [](unsigned char page) { return page & 1; });
}

/// The bytes of the storage that the software renderer takes for one buffer of four bytes a sample: it lays its
/// pictures out in tiles of 64 x 64 pixels, and adds a little for its alignment.
size_t StorageBytes(QSize size, int samples)
{
    constexpr size_t kTile = 64;
    const auto tiled = [](int pixels) { return (size_t(std::max(pixels, 0)) + kTile - 1) / kTile * kTile; };
    return tiled(size.width()) * tiled(size.height()) * 4 * size_t(std::max(samples, 1)) + (size_t(64) << 10);
}

} // namespace

// The software renderer takes a renderbuffer's storage from the heap and clears it inside the storage call: for the 4x
// pair of a full screen that is some 12,000 page faults one after the other on the drawing thread, tens of milliseconds
// on a virtual machine, where faults on several threads at once hardly wait for each other. So blocks of those sizes
// are taken from the heap, their missing pages made on several threads, and freed again while the returned block above
// them is held, so that the heap does not give them back to the system meanwhile: the storage then comes from them.
// Their whole large pages are asked for as such: some 20,000 faults fewer at a start on a full screen, about 80 ms of
// processor time that a busy machine would otherwise take from the start's decoding and drawing.
// Where the heap still maps such blocks by themselves, nothing is made and the first block is returned. The returned
// block's pages are never touched; held until the storage is freed, it keeps the heap from giving the storage back or
// changing how it places blocks of that size before it would have.
void* GlRenderer::makeHeapPagesAhead(size_t bytes, int count)
{
    constexpr size_t kThreads = 8;
    size_t mapped = platform::HeapMappedBytes();
    void* first = std::malloc(bytes);
    if (!first)
        return nullptr;
    if (platform::HeapMappedBytes() > mapped) {
        // A mapping of its own, as the heap gives blocks above its threshold: freeing one raises the threshold above
        // its size, as the program's first release of such a block would, and blocks of this size come from the heap
        // from then on.
        std::free(first);
        mapped = platform::HeapMappedBytes();
        first = std::malloc(bytes);
        if (!first || platform::HeapMappedBytes() > mapped)
            return first;
    }
    std::vector<char*> blocks{static_cast<char*>(first)};
    for (int i = 1; i < count; ++i) {
        if (void* block = std::malloc(bytes))
            blocks.push_back(static_cast<char*>(block));
    }
    void* held = std::malloc(bytes);
    std::vector<std::pair<char*, size_t>> missing;
    const size_t slice = (bytes / kThreads + kPageBytes - 1) & ~(kPageBytes - 1);
    for (char* block : blocks) {
        AskLargePages(block, bytes);
        for (size_t offset = 0; offset < bytes; offset += slice) {
            const size_t length = std::min(slice, bytes - offset);
            if (!PagesResident(block + offset, length))
                missing.emplace_back(block + offset, length);
        }
    }
    std::vector<std::thread> threads;
    for (size_t i = 1; i < missing.size(); ++i)
        threads.emplace_back([span = missing[i]] { TouchPages(span.first, span.second); });
    if (!missing.empty())
        TouchPages(missing[0].first, missing[0].second);
    for (std::thread& thread : threads)
        thread.join();
    for (char* block : blocks)
        std::free(block);
    return held;
}

void GlRenderer::freeFramebuffer(Framebuffer& framebuffer)
{
    if (framebuffer.frame)
        m_gl->glDeleteFramebuffers(1, &framebuffer.frame);
    if (framebuffer.colourTexture)
        m_gl->glDeleteTextures(1, &framebuffer.colour);
    else if (framebuffer.colour)
        m_gl->glDeleteRenderbuffers(1, &framebuffer.colour);
    if (framebuffer.depth)
        m_gl->glDeleteRenderbuffers(1, &framebuffer.depth);
    framebuffer = {};
}

bool GlRenderer::makeFramebuffer(Framebuffer& framebuffer, int samples, QSize size, Depth depth)
{
    m_gl->glGenFramebuffers(1, &framebuffer.frame);
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.frame);
    if (samples == 0) {
        // The frame that is read back is kept in the order of the back surface's bytes, so that reading it is a
        // plain copy. Given without a size, the format follows the order of the bytes given.
        framebuffer.colourTexture = true;
        m_gl->glGenTextures(1, &framebuffer.colour);
        m_gl->glBindTexture(GL_TEXTURE_2D, framebuffer.colour);
        m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        m_gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width(), size.height(), 0, GL_BGRA, GL_UNSIGNED_BYTE,
                           nullptr);
        m_gl->glBindTexture(GL_TEXTURE_2D, 0);
        m_gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, framebuffer.colour, 0);
    } else if (const auto storage = m_software ? TexImage2DMultisample() : nullptr) {
        // For the software renderer a texture, so that the resolve of our own can read its samples. A depth
        // renderbuffer beside it needs the samples at fixed places.
        framebuffer.colourTexture = true;
        m_gl->glGenTextures(1, &framebuffer.colour);
        m_gl->glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, framebuffer.colour);
        storage(GL_TEXTURE_2D_MULTISAMPLE, samples, GL_RGBA8, size.width(), size.height(), GL_TRUE);
        m_gl->glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
        m_gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE,
                                     framebuffer.colour, 0);
    } else {
        m_gl->glGenRenderbuffers(1, &framebuffer.colour);
        m_gl->glBindRenderbuffer(GL_RENDERBUFFER, framebuffer.colour);
        m_gl->glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.width(), size.height());
        m_gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, framebuffer.colour);
    }
    if (depth == Depth::With) {
        m_gl->glGenRenderbuffers(1, &framebuffer.depth);
        m_gl->glBindRenderbuffer(GL_RENDERBUFFER, framebuffer.depth);
        m_gl->glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.width(),
                                               size.height());
        m_gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, framebuffer.depth);
    }
    return m_gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

QOpenGLShaderProgram* GlRenderer::resolveProgram()
{
    if (!m_resolve && !m_resolveFailed) {
        auto program = std::make_unique<QOpenGLShaderProgram>();
        if (program->addShaderFromSourceCode(QOpenGLShader::Vertex, kResolveVertexShader) &&
            program->addShaderFromSourceCode(QOpenGLShader::Fragment, kResolveFragmentShader) && program->link()) {
            program->bind();
            program->setUniformValue("samples", 0);
            m_resolve = std::move(program);
        } else {
            // The driver's own resolve does the same, more slowly at first.
            qWarning("The resolve program does not build, the driver resolves instead: %s", qPrintable(program->log()));
            m_resolveFailed = true;
        }
    }
    return m_resolve.get();
}

void GlRenderer::resolve(const Framebuffer& multisampled, const Framebuffer& single, int top, int bottom)
{
    QOpenGLShaderProgram* const program = multisampled.colourTexture ? resolveProgram() : nullptr;
    if (!program) {
        m_gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled.frame);
        m_gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, single.frame);
        m_gl->glBlitFramebuffer(0, top, m_size.width(), bottom, 0, top, m_size.width(), bottom, GL_COLOR_BUFFER_BIT,
                                GL_NEAREST);
        return;
    }
    GLint viewport[4] = {};
    GLint array = 0;
    m_gl->glGetIntegerv(GL_VIEWPORT, viewport);
    m_gl->glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &array);
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, single.frame);
    // The triangle covers the rows of the viewport; each pixel reads its own samples wherever the viewport lies.
    m_gl->glViewport(0, top, m_size.width(), bottom - top);
    m_gl->glDisable(GL_CULL_FACE);
    m_gl->glDisable(GL_DEPTH_TEST);
    m_gl->glDisable(GL_BLEND);
    m_gl->glDisable(GL_POLYGON_OFFSET_FILL);
    program->bind();
    m_bound = nullptr;
    m_gl->glActiveTexture(GL_TEXTURE0);
    m_gl->glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, multisampled.colour);
    // A draw needs a vertex array, though the triangle's corners come from the vertex's number alone.
    if (array == 0)
        m_gl->glBindVertexArray(m_array);
    m_gl->glDrawArrays(GL_TRIANGLES, 0, 3);
    m_gl->glBindVertexArray(GLuint(array));
    m_gl->glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    m_gl->glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

bool GlRenderer::resize(QSize pixels)
{
    if (m_awaitingReadied && !pixels.isEmpty()) {
        m_size = pixels;
        askReadiedSize(pixels);
        return true;
    }
    if (!m_context || pixels.isEmpty() || !m_context->makeCurrent(m_surface.get()))
        return false;
    if (pixels == m_size)
        return true;
    freeFramebuffers();
    m_size = pixels;
    if (!makeFramebuffer(m_single, 0, m_size)) {
        freeFramebuffer(m_single);
        m_size = {};
        return false;
    }
    return true;
}

bool GlRenderer::haveSpare()
{
    // The copier's context, and the storage of the spare framebuffer, which the software renderer clears as it makes
    // it, are made on the copier's thread; until they are, passes are read at once.
    if (m_spare.frame)
        return true;
    if (!m_copier) {
        m_copier = std::make_unique<FrameCopier>(*m_context, m_size);
        m_spareAsked = true;
        return false;
    }
    FrameCopier::Storage storage;
    if (m_spareAsked && m_copier->takeStorage(storage)) {
        m_spareAsked = false;
        if (storage.size != m_size) {
            m_gl->glDeleteTextures(1, &storage.colour);
            m_gl->glDeleteRenderbuffers(1, &storage.depth);
            storage = {};
        }
    }
    if (!storage.colour) {
        if (!m_spareAsked)
            m_copier->make(m_size);
        m_spareAsked = true;
        return false;
    }
    GLint drawing = 0;
    m_gl->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    m_spare.colour = storage.colour;
    m_spare.colourTexture = true;
    m_spare.depth = storage.depth;
    m_gl->glGenFramebuffers(1, &m_spare.frame);
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, m_spare.frame);
    m_gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_spare.colour, 0);
    m_gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_spare.depth);
    const bool complete = m_gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, GLuint(drawing));
    if (!complete)
        freeFramebuffer(m_spare);
    return complete;
}

bool GlRenderer::readUnread(QImage& into)
{
    if (!m_unread)
        return false;
    const bool copied = m_copier->wait();
    m_unread = false;
    if (into.size() != m_size || into.bytesPerLine() != m_size.width() * 4)
        return false;
    if (into.constBits() == m_unreadInto)
        return copied;
    // Another image than the one that the pass was finished with: the picture is copied again, into that one.
    m_copier->copy(m_spare.colour, m_size, into.bits());
    return m_copier->wait();
}

void GlRenderer::dropUnread()
{
    if (std::exchange(m_unread, false))
        m_copier->wait();
}

void GlRenderer::letResolveSourceGo()
{
    if (!m_resolve)
        return;
    // Of the size and formats of the resolve's warming up, whose code is built already.
    constexpr QSize kFew(3, 3);
    Framebuffer single, multisampled;
    if (makeFramebuffer(single, 0, kFew) && makeFramebuffer(multisampled, 4, kFew)) {
        const QSize size = std::exchange(m_size, kFew);
        resolve(multisampled, single, 0, kFew.height());
        m_size = size;
    }
    freeFramebuffer(single);
    freeFramebuffer(multisampled);
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::freeFramebuffers()
{
    dropAhead();
    freeFramebuffer(m_aheadPicture);
    letResolveSourceGo();
    freeFramebuffer(m_multisampled);
    freeFramebuffer(m_single);
    dropUnread();
    freeFramebuffer(m_spare);
}

bool GlRenderer::passOpen()
{
    GLint drawing = 0;
    m_gl->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    return drawing != 0;
}

void GlRenderer::makeFramebuffersAhead(QSize size)
{
    freeFramebuffer(m_single);
    freeFramebuffer(m_multisampled);
    freeFramebuffer(m_aheadPicture);
    m_size = {};
    HeldBlock singlePages(nullptr, std::free);
    HeldBlock multisampledPages(nullptr, std::free);
    if (m_software && !size.isEmpty()) {
        // The storage of the single framebuffer's colour and depth and of the picture drawn ahead, then of the 4x
        // pair, whose pages are made on several threads instead of one after the other as the driver clears them.
        singlePages.reset(makeHeapPagesAhead(StorageBytes(size, 1), 3));
        multisampledPages.reset(makeHeapPagesAhead(StorageBytes(size, 4), 2));
    }
    if (makeFramebuffer(m_single, 0, size) && makeFramebuffer(m_multisampled, 4, size)) {
        m_size = size;
        // The picture that a software renderer resolves the still frame drawn ahead into, which the first still
        // pass would make.
        if (m_software)
            makeAheadPicture();
    }
    if (!m_size.isEmpty()) {
        // The driver fills new memory as it first draws into it: here, not in the first pass.
        m_gl->glClearColor(0, 0, 0, 0);
        for (const Framebuffer* framebuffer : {&m_multisampled, &m_single, &m_aheadPicture}) {
            if (!framebuffer->frame)
                continue;
            m_gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer->frame);
            m_gl->glClear(framebuffer->depth ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT);
        }
    } else {
        freeFramebuffer(m_single);
        freeFramebuffer(m_multisampled);
        freeFramebuffer(m_aheadPicture);
    }
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    m_gl->glFinish();
}

bool GlRenderer::holdMultisampled()
{
    if (!m_multisampled.frame) {
        constexpr int kSamples = 4;
        HeldBlock held(nullptr, std::free);
        if (m_software) {
            // Colour and depth, four bytes a sample each.
            held.reset(makeHeapPagesAhead(StorageBytes(m_size, kSamples), 2));
        }
        const bool made = makeFramebuffer(m_multisampled, kSamples, m_size);
        m_multisampledHeld = std::move(held);
        if (!made) {
            freeFramebuffer(m_multisampled);
            return false;
        }
    }
    if (!m_multisampledKept) {
        m_multisampledKept = std::make_unique<QTimer>();
        m_multisampledKept->setSingleShot(true);
        m_multisampledKept->setInterval(kMultisampledKeptMs);
        QObject::connect(m_multisampledKept.get(), &QTimer::timeout, [this] { releaseMultisampled(); });
    }
    m_multisampledKept->start();
    return true;
}

void GlRenderer::releaseMultisampled()
{
    if (!m_multisampled.frame || !m_context || !m_context->makeCurrent(m_surface.get()))
        return;
    if (passOpen()) {
        m_multisampledKept->start();
        return;
    }
    dropAhead();
    freeFramebuffer(m_aheadPicture);
    letResolveSourceGo();
    freeFramebuffer(m_multisampled);
    // The driver lets go of the storage only when the framebuffer that it last drew into is replaced: a clear of one
    // pixel of depth does that, and every pass clears the whole framebuffer anyway.
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, m_single.frame);
    m_gl->glEnable(GL_SCISSOR_TEST);
    m_gl->glScissor(0, 0, 1, 1);
    m_gl->glClear(GL_DEPTH_BUFFER_BIT);
    m_gl->glDisable(GL_SCISSOR_TEST);
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    m_gl->glFlush();
    m_multisampledHeld.reset();
    if (m_software) {
        // The software renderer took the storage from the heap, which keeps freed memory that lies below blocks still
        // in use: without handing it back, each making after a release would add to what the process holds.
        m_gl->glFinish();
        platform::ReturnFreeMemory();
    }
}

} // namespace cubelume
