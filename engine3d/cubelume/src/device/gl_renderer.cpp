#include "device/gl_renderer.h"

#include "device/texture.h"
#include "model/geometry.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <QPainter>

#include <cmath>
#include <cstring>

namespace cubelume {

namespace {

// Vertices come in world space, lit. The engine's row-vector matrix reaches the shader as it stands and so reads as
// its transpose. Depth is brought from 0..w to -w..w, and y is turned over, so that rows are read back top-down; the
// faces that run clockwise on the screen then count as front faces, as they should.
constexpr char kVertexShader[] = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 colour;
layout(location = 2) in vec2 uv;
uniform mat4 viewProjection;
uniform bool screenSpace;
uniform vec2 viewport;
out vec4 vertexColour;
out vec2 textureCoordinate;
void main()
{
    if (screenSpace) {
        gl_Position = vec4(position.x / viewport.x * 2.0 - 1.0, position.y / viewport.y * 2.0 - 1.0,
                           position.z * 2.0 - 1.0, 1.0);
    } else {
        gl_Position = viewProjection * vec4(position, 1.0);
        gl_Position.z = 2.0 * gl_Position.z - gl_Position.w;
        gl_Position.y = -gl_Position.y;
    }
    vertexColour = colour;
    textureCoordinate = uv;
}
)";

// The fragment shader comes in one program for each kind of draw, the kind set by TEXTURED and BLENDED: the
// software renderer runs both sides of a branch for every fragment, so that one program with switches would sample
// the picture even where none is drawn.
constexpr char kFragmentShader[] = R"(
in vec4 vertexColour;
in vec2 textureCoordinate;
uniform sampler2D picture;
out vec4 fragmentColour;
void main()
{
    vec4 c = vertexColour;
#if TEXTURED
    c *= texture(picture, textureCoordinate);
#endif
#if !BLENDED
    c.a = 1.0;
#endif
    fragmentColour = c;
}
)";

// The two point lights of the scene, and its ambient light.
struct Light
{
    Vector3 position;
    float colour;
    float attenuation;
};
constexpr Light kLights[2] = {{{0, 0, -80}, 240 / 255.0f, 1.5f}, {{0, 0, 30}, 200 / 255.0f, 0.4f}};
constexpr float kAmbientLight = 20 / 255.0f;

uint32_t Pack(float r, float g, float b, float a)
{
    auto byte = [](float c) { return uint32_t(std::clamp(c, 0.0f, 1.0f) * 255 + 0.5f); };
    return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

float Channel(uint32_t argb, int shift)
{
    return float((argb >> shift) & 0xFF) / 255;
}

} // namespace

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer()
{
    destroy();
}

bool GlRenderer::create(QString* why)
{
    destroy();
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(format);
    auto surface = std::make_unique<QOffscreenSurface>();
    surface->setFormat(format);
    surface->create();
    auto fail = [&](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (!context->create() || !surface->isValid())
        return fail(QStringLiteral("no OpenGL context can be made"));
    const auto version = context->format().version();
    if (context->isOpenGLES() || version < qMakePair(3, 3))
        return fail(QStringLiteral("OpenGL 3.3 is not available"));
    if (!context->makeCurrent(surface.get()))
        return fail(QStringLiteral("the OpenGL context cannot be used"));

    m_context = std::move(context);
    m_surface = std::move(surface);
    m_gl = m_context->extraFunctions();
    m_rendererName = QString::fromLatin1(reinterpret_cast<const char*>(m_gl->glGetString(GL_RENDERER)));
    m_software = m_rendererName.contains(QLatin1String("llvmpipe"), Qt::CaseInsensitive) ||
                 m_rendererName.contains(QLatin1String("softpipe"), Qt::CaseInsensitive) ||
                 m_rendererName.contains(QLatin1String("software"), Qt::CaseInsensitive) ||
                 m_rendererName.contains(QLatin1String("swrast"), Qt::CaseInsensitive);

    for (int kind = 0; kind < kProgramKinds; ++kind) {
        Program& program = m_programs[kind];
        program.program = std::make_unique<QOpenGLShaderProgram>();
        const QByteArray fragment = QByteArrayLiteral("#version 330 core\n#define TEXTURED ") +
                                    ((kind & kTextured) ? "1" : "0") + "\n#define BLENDED " +
                                    ((kind & kBlended) ? "1" : "0") + kFragmentShader;
        if (!program.program->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader) ||
            !program.program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragment) || !program.program->link()) {
            const QString log = program.program->log();
            destroy();
            return fail(QStringLiteral("the shaders do not compile: ") + log);
        }
        program.program->bind();
        if (kind & kTextured)
            program.program->setUniformValue("picture", 0);
        program.viewProjection = program.program->uniformLocation("viewProjection");
        program.viewport = program.program->uniformLocation("viewport");
        program.screenSpace = program.program->uniformLocation("screenSpace");
    }
    m_bound = nullptr;

    m_gl->glGenVertexArrays(1, &m_array);
    m_gl->glGenBuffers(1, &m_buffer);
    m_gl->glGenBuffers(1, &m_indexBuffer);
    m_gl->glBindVertexArray(m_array);
    m_gl->glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    m_gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    const auto stride = GLsizei(sizeof(Vertex));
    m_gl->glEnableVertexAttribArray(0);
    m_gl->glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    m_gl->glEnableVertexAttribArray(1);
    m_gl->glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                reinterpret_cast<void*>(offsetof(Vertex, colour)));
    m_gl->glEnableVertexAttribArray(2);
    m_gl->glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    return true;
}

void GlRenderer::destroy()
{
    if (m_context && m_context->makeCurrent(m_surface.get())) {
        for (auto& [serial, placement] : m_textures)
            if (placement.page < 0)
                m_gl->glDeleteTextures(1, &placement.name);
        for (Page& page : m_pages)
            m_gl->glDeleteTextures(1, &page.name);
        m_gl->glDeleteVertexArrays(1, &m_array);
        m_gl->glDeleteBuffers(1, &m_buffer);
        m_gl->glDeleteBuffers(1, &m_indexBuffer);
        dropAhead();
        freeFramebuffer(m_aheadPicture);
        freeFramebuffer(m_multisampled);
        freeFramebuffer(m_single);
        for (Program& program : m_programs)
            program.program.reset();
        m_context->doneCurrent();
    }
    m_textures.clear();
    m_pages.clear();
    m_opaque.clear();
    m_blended.clear();
    m_array = m_buffer = m_indexBuffer = 0;
    m_multisampled = {};
    m_single = {};
    m_ahead = {};
    m_aheadPicture = {};
    m_holdingBack = false;
    m_heldBack.clear();
    m_multisampledKept.reset();
    m_motionPrepared = {};
    for (Program& program : m_programs)
        program = {};
    m_bound = nullptr;
    m_gl = nullptr;
    m_context.reset();
    m_surface.reset();
    m_size = {};
}

bool GlRenderer::isLost() const
{
    return m_context && !m_context->isValid();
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

bool GlRenderer::makeFramebuffer(Framebuffer& framebuffer, int samples, QSize size)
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
    } else {
        m_gl->glGenRenderbuffers(1, &framebuffer.colour);
        m_gl->glBindRenderbuffer(GL_RENDERBUFFER, framebuffer.colour);
        m_gl->glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.width(), size.height());
        m_gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, framebuffer.colour);
    }
    m_gl->glGenRenderbuffers(1, &framebuffer.depth);
    m_gl->glBindRenderbuffer(GL_RENDERBUFFER, framebuffer.depth);
    m_gl->glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.width(), size.height());
    m_gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, framebuffer.depth);
    return m_gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool GlRenderer::resize(QSize pixels)
{
    if (!m_context || pixels.isEmpty() || !m_context->makeCurrent(m_surface.get()))
        return false;
    if (pixels == m_size)
        return true;
    dropAhead();
    freeFramebuffer(m_aheadPicture);
    freeFramebuffer(m_multisampled);
    freeFramebuffer(m_single);
    m_size = pixels;
    if (!makeFramebuffer(m_single, 0, m_size)) {
        freeFramebuffer(m_single);
        m_size = {};
        return false;
    }
    return true;
}

bool GlRenderer::passOpen()
{
    GLint drawing = 0;
    m_gl->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    return drawing != 0;
}

bool GlRenderer::holdMultisampled()
{
    if (!m_multisampled.frame && !makeFramebuffer(m_multisampled, 4, m_size)) {
        freeFramebuffer(m_multisampled);
        return false;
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
}

bool GlRenderer::begin(bool multisample, QColor background, bool opaque, const std::vector<uint64_t>& textures)
{
    if (!m_context || m_size.isEmpty() || !m_context->makeCurrent(m_surface.get()))
        return false;
    if (multisample && !holdMultisampled())
        return false;
    for (uint64_t serial : textures)
        releasePlacement(serial);
    m_opaque.clear();
    m_blended.clear();
    m_passMultisampled = multisample;
    m_passOpaque = opaque;
    m_background = background;
    m_lastAhead = false;
    m_segmentViewport = QRect(QPoint(0, 0), m_size);
    m_heldBack.clear();
    // A multisampled opaque pass may be the one drawn ahead: its clear and draws wait for the comparison at its end.
    // Any other multisampled pass overwrites the bands.
    m_holdingBack = m_ahead.ready && multisample && opaque;
    if (multisample && !m_holdingBack)
        dropAhead();
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, multisample ? m_multisampled.frame : m_single.frame);
    m_gl->glViewport(0, 0, m_size.width(), m_size.height());
    if (!m_holdingBack)
        clearPass();
    return true;
}

void GlRenderer::clearPass()
{
    m_gl->glDepthMask(GL_TRUE);
    if (m_passOpaque)
        m_gl->glClearColor(m_background.redF(), m_background.greenF(), m_background.blueF(), 1);
    else
        m_gl->glClearColor(0, 0, 0, 0);
    m_gl->glClearDepthf(1);
    m_gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_gl->glDepthFunc(GL_LEQUAL);
    m_bound = nullptr;
    m_gl->glBindVertexArray(m_array);
}

void GlRenderer::setViewport(QRect pixels)
{
    if (!m_gl)
        return;
    if (m_ahead.collecting || m_holdingBack) {
        closeSegment(m_ahead.collecting ? m_ahead.segments : m_heldBack);
        m_segmentViewport = pixels;
        return;
    }
    flush();
    m_segmentViewport = pixels;
    m_gl->glViewport(pixels.x(), pixels.y(), pixels.width(), pixels.height());
}

void GlRenderer::closeSegment(std::vector<Segment>& into)
{
    if (m_opaque.empty() && m_blended.empty())
        return;
    into.push_back({m_segmentViewport, std::move(m_opaque), std::move(m_blended)});
    m_opaque.clear();
    m_blended.clear();
}

namespace {

/// Pictures up to this size share pages; larger ones get textures of their own.
constexpr int kPageSize = 2048;
constexpr int kLargestShared = 512;
/// The border around a shared picture, and the mipmap levels that it keeps apart from its neighbours.
constexpr int kBorder = 4;
constexpr int kSharedLevels = 2;

int RoundUp(int value, int step)
{
    return (value + step - 1) / step * step;
}

/// The picture with a border of its own edge pixels, so that filtering never reaches a neighbour.
QImage Bordered(const QImage& picture, QSize cell)
{
    QImage out(cell, QImage::Format_RGBA8888);
    const int w = picture.width(), h = picture.height();
    for (int y = 0; y < cell.height(); ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(picture.constScanLine(std::clamp(y - kBorder, 0, h - 1)));
        auto* row = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < cell.width(); ++x)
            row[x] = in[std::clamp(x - kBorder, 0, w - 1)];
    }
    return out;
}

} // namespace

bool GlRenderer::placeOnPage(const QImage& picture, Placement& placement)
{
    const QSize cell(RoundUp(picture.width() + 2 * kBorder, 1 << kSharedLevels),
                     RoundUp(picture.height() + 2 * kBorder, 1 << kSharedLevels));
    auto place = [&](int pageIndex, QRect room) {
        Page& page = m_pages[size_t(pageIndex)];
        ++page.pictures;
        placement.page = pageIndex;
        placement.name = page.name;
        placement.cell = QRect(room.topLeft() + QPoint(kBorder, kBorder), picture.size());
        // Each level by itself, a half of the one before, so that the page's other pictures stay as they are.
        QImage level = Bordered(picture, cell);
        m_gl->glBindTexture(GL_TEXTURE_2D, page.name);
        m_gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        for (int k = 0; k <= kSharedLevels; ++k) {
            m_gl->glTexSubImage2D(GL_TEXTURE_2D, k, room.x() >> k, room.y() >> k, level.width(), level.height(),
                                  GL_RGBA, GL_UNSIGNED_BYTE, level.constBits());
            level = level.scaled(std::max(1, level.width() / 2), std::max(1, level.height() / 2), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
        }
        return true;
    };
    for (size_t p = 0; p < m_pages.size(); ++p) {
        Page& page = m_pages[p];
        for (auto free = page.free.begin(); free != page.free.end(); ++free)
            if (free->width() >= cell.width() && free->height() >= cell.height()) {
                const QRect room(free->topLeft(), cell);
                page.free.erase(free);
                return place(int(p), room);
            }
        for (Page::Shelf& shelf : page.shelves)
            if (shelf.height >= cell.height() && shelf.height <= cell.height() * 2 &&
                shelf.used + cell.width() <= kPageSize) {
                const QRect room(shelf.used, shelf.top, cell.width(), cell.height());
                shelf.used += cell.width();
                return place(int(p), room);
            }
        const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
        if (top + cell.height() <= kPageSize) {
            page.shelves.push_back({top, cell.height(), cell.width()});
            return place(int(p), QRect(0, top, cell.width(), cell.height()));
        }
    }
    Page page;
    m_gl->glGenTextures(1, &page.name);
    m_gl->glBindTexture(GL_TEXTURE_2D, page.name);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSharedLevels);
    for (int k = 0; k <= kSharedLevels; ++k)
        m_gl->glTexImage2D(GL_TEXTURE_2D, k, GL_RGBA8, kPageSize >> k, kPageSize >> k, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                           nullptr);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    page.shelves.push_back({0, cell.height(), cell.width()});
    m_pages.push_back(std::move(page));
    return place(int(m_pages.size() - 1), QRect(QPoint(0, 0), cell));
}

const GlRenderer::Placement& GlRenderer::placementOf(CQBTexture& texture)
{
    if (m_ahead.collecting) {
        // The pass drawn ahead puts no picture on a texture: that would change where later pictures go.
        static const Placement kNowhere;
        const auto found = m_textures.find(texture.GetSerial());
        if (found != m_textures.end() && found->second.name)
            return found->second;
        m_ahead.complete = false;
        return kNowhere;
    }
    Placement& placement = m_textures[texture.GetSerial()];
    if (placement.name)
        return placement;
    // What was held back is drawn first, so that it comes before the new picture, as it always has.
    if (m_holdingBack)
        drawHeldBack();
    ++m_textureGeneration;
    const QImage picture = texture.GetPicture().convertToFormat(QImage::Format_RGBA8888);
    if (picture.width() <= kLargestShared && picture.height() <= kLargestShared && placeOnPage(picture, placement))
        return placement;
    m_gl->glGenTextures(1, &placement.name);
    placement.page = -1;
    placement.cell = picture.rect();
    m_gl->glBindTexture(GL_TEXTURE_2D, placement.name);
    m_gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    m_gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width(), picture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                       picture.constBits());
    m_gl->glGenerateMipmap(GL_TEXTURE_2D);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return placement;
}

void GlRenderer::releasePlacement(uint64_t serial)
{
    const auto found = m_textures.find(serial);
    if (found == m_textures.end())
        return;
    ++m_textureGeneration;
    const Placement& placement = found->second;
    if (placement.page < 0) {
        m_gl->glDeleteTextures(1, &placement.name);
    } else if (size_t(placement.page) < m_pages.size()) {
        Page& page = m_pages[size_t(placement.page)];
        const QRect cell = placement.cell.adjusted(-kBorder, -kBorder, kBorder, kBorder);
        page.free.push_back(QRect(cell.topLeft(), QSize(RoundUp(cell.width(), 1 << kSharedLevels),
                                                        RoundUp(cell.height(), 1 << kSharedLevels))));
        --page.pictures;
    }
    m_textures.erase(found);
}

GlRenderer::Batch& GlRenderer::batchFor(const DrawState& state, unsigned texture, bool screenSpace,
                                        const Matrix& viewProjection, QSize viewport)
{
    auto matches = [&](const Batch& batch) {
        return batch.state == state && batch.texture == texture && batch.screenSpace == screenSpace &&
               batch.viewport == viewport && batch.viewProjection == viewProjection;
    };
    // Opaque objects join any batch of their kind; blended ones only the last, so that their order stays.
    std::vector<Batch>& list = state.blending ? m_blended : m_opaque;
    if (state.blending) {
        if (!list.empty() && matches(list.back()))
            return list.back();
    } else {
        for (Batch& batch : list)
            if (matches(batch))
                return batch;
    }
    list.push_back({state, texture, screenSpace, viewProjection, viewport, {}, {}});
    return list.back();
}

void GlRenderer::draw(const CQBGeometry& geometry, const Matrix& viewProjection, QSize viewport, CQBTexture* texture,
                      const DrawState& state)
{
    if (!m_gl || geometry.GetVertexCount() == 0)
        return;
    const CQBMesh& model = *geometry.GetModel();
    const auto& in = model.GetVertices();
    const Matrix& world = geometry.GetWorld();
    const bool screenSpace = model.GetFormat() == kFormatTransformed;
    // Texture coordinates of the picture, taken into its cell when it shares a page.
    float u0 = 0, v0 = 0, du = 1, dv = 1;
    unsigned name = 0;
    if (texture) {
        const Placement& placement = placementOf(*texture);
        name = placement.name;
        if (placement.page >= 0) {
            u0 = float(placement.cell.x()) / kPageSize;
            v0 = float(placement.cell.y()) / kPageSize;
            du = float(placement.cell.width()) / kPageSize;
            dv = float(placement.cell.height()) / kPageSize;
        }
    }
    Batch& batch = batchFor(state, name, screenSpace, viewProjection, viewport);

    // Every vertex is put into the world once, for its light and for its place in the batch.
    if (!screenSpace || model.GetSurfaceCount() > 0) {
        m_places.resize(in.size());
        for (size_t i = 0; i < in.size(); ++i)
            m_places[i] = world.transformPoint({in[i].x, in[i].y, in[i].z});
    }
    // Each vertex lit in the world, by its surface's material or by its own colour.
    auto lit = [&](size_t index, const ColorValue& diffuse, const ColorValue& ambient, const ColorValue& emissive) {
        const cubelume::Vertex& v = in[index];
        const Vector3& place = m_places[index];
        const Vector3 normal = world.transformDirection({v.nx, v.ny, v.nz});
        float sum = 0;
        for (const Light& light : kLights) {
            const Vector3 toLight = Normalized(light.position - place);
            sum += light.colour * std::max(Dot(normal, toLight), 0.0f) / light.attenuation;
        }
        return Pack(emissive.r + ambient.r * kAmbientLight + diffuse.r * sum,
                    emissive.g + ambient.g * kAmbientLight + diffuse.g * sum,
                    emissive.b + ambient.b * kAmbientLight + diffuse.b * sum, 1);
    };
    // Each vertex goes into the batch once, the first time that a triangle asks for it; the triangles refer to it.
    m_slots.assign(in.size(), kNoSlot);
    auto put = [&](size_t index, uint32_t colour) {
        uint32_t& slot = m_slots[index];
        if (slot == kNoSlot) {
            slot = uint32_t(batch.vertices.size());
            const cubelume::Vertex& v = in[index];
            if (screenSpace) {
                batch.vertices.push_back(
                    {{v.x, float(viewport.height()) - v.y, v.z}, colour, {u0 + v.u * du, v0 + v.v * dv}});
            } else {
                const Vector3& place = m_places[index];
                batch.vertices.push_back({{place.x, place.y, place.z}, colour, {u0 + v.u * du, v0 + v.v * dv}});
            }
        }
        batch.indices.push_back(slot);
    };

    if (model.GetSurfaceCount() > 0) {
        // A vertex is lit by each surface's material by itself.
        for (uint32_t s = 0; s < model.GetSurfaceCount(); ++s) {
            const auto* indices = model.GetSurfaceIndices(s);
            const Material* material = model.GetMaterial(s);
            if (!indices || !material)
                continue;
            if (s > 0)
                std::fill(m_slots.begin(), m_slots.end(), kNoSlot);
            for (size_t i = 0; i + 2 < indices->size(); i += 3)
                for (size_t k = 0; k < 3; ++k) {
                    const uint16_t index = (*indices)[i + k];
                    if (index >= in.size())
                        break;
                    put(index, m_slots[index] == kNoSlot
                                   ? lit(index, material->diffuse, material->ambient, material->emissive)
                                   : 0);
                }
        }
        return;
    }

    const bool light = !screenSpace && (geometry.GetVertexOps() & kOpLight);
    m_colours.resize(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        if (!light) {
            m_colours[i] = in[i].diffuse;
            continue;
        }
        const ColorValue own{Channel(in[i].diffuse, 16), Channel(in[i].diffuse, 8), Channel(in[i].diffuse, 0), 1};
        m_colours[i] = lit(i, own, own, {});
    }
    if (geometry.GetPrimitiveType() == kTriangleList) {
        for (size_t i = 0; i + 2 < in.size(); i += 3)
            for (size_t k = 0; k < 3; ++k)
                put(i + k, m_colours[i + k]);
        return;
    }
    // A strip turns every second triangle round; kept so, each triangle runs as the first one does.
    for (size_t i = 0; i + 2 < in.size(); ++i) {
        const size_t a = i % 2 ? i + 1 : i, b = i % 2 ? i : i + 1;
        put(a, m_colours[a]);
        put(b, m_colours[b]);
        put(i + 2, m_colours[i + 2]);
    }
}

void GlRenderer::drawBatch(const Batch& batch)
{
    if (batch.indices.empty())
        return;
    applyBatch(batch);
    m_gl->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch.vertices.size() * sizeof(Vertex)), batch.vertices.data(),
                       GL_STREAM_DRAW);
    m_gl->glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(batch.indices.size() * sizeof(uint32_t)),
                       batch.indices.data(), GL_STREAM_DRAW);
    m_gl->glDrawElements(GL_TRIANGLES, GLsizei(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
}

void GlRenderer::applyBatch(const Batch& batch)
{
    const DrawState& state = batch.state;
    if (state.culling)
        m_gl->glEnable(GL_CULL_FACE);
    else
        m_gl->glDisable(GL_CULL_FACE);
    if (state.depthTest)
        m_gl->glEnable(GL_DEPTH_TEST);
    else
        m_gl->glDisable(GL_DEPTH_TEST);
    if (state.blending) {
        m_gl->glEnable(GL_BLEND);
        m_gl->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        m_gl->glDisable(GL_BLEND);
    }
    if (state.depthBias) {
        m_gl->glEnable(GL_POLYGON_OFFSET_FILL);
        m_gl->glPolygonOffset(-float(state.depthBias), -float(state.depthBias));
    } else {
        m_gl->glDisable(GL_POLYGON_OFFSET_FILL);
    }
    QMatrix4x4 toScreen;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            toScreen(column, row) = batch.viewProjection.m[row][column];
    Program& program = m_programs[(batch.texture ? kTextured : 0) | (state.blending ? kBlended : 0)];
    if (m_bound != &program) {
        program.program->bind();
        m_bound = &program;
    }
    program.program->setUniformValue(program.viewProjection, toScreen);
    program.program->setUniformValue(program.viewport,
                                     QVector2D(float(batch.viewport.width()), float(batch.viewport.height())));
    program.program->setUniformValue(program.screenSpace, batch.screenSpace);
    if (batch.texture) {
        m_gl->glActiveTexture(GL_TEXTURE0);
        m_gl->glBindTexture(GL_TEXTURE_2D, batch.texture);
    }
}

void GlRenderer::flush()
{
    // Opaque objects last asked for lie mostly in front (pictures on frames on sheets); drawn first, they hide the
    // rest from the depth test before it is shaded.
    for (auto batch = m_opaque.rbegin(); batch != m_opaque.rend(); ++batch) {
        drawBatch(*batch);
    }
    for (const Batch& batch : m_blended)
        drawBatch(batch);
    m_opaque.clear();
    m_blended.clear();
}

bool GlRenderer::finish(QImage& target, const std::function<void()>& meanwhile)
{
    if (!m_gl)
        return false;
    if (m_holdingBack) {
        closeSegment(m_heldBack);
        // With most of its bands still to draw, the pass drawn ahead would take longer than the pass itself.
        if (sameAsAhead() && m_ahead.drawn * 2 >= m_ahead.bands.size()) {
            while (m_ahead.drawn < m_ahead.bands.size() && m_ahead.ready)
                drawAheadBand();
            if (m_ahead.ready)
                resolveAheadBands();
            m_lastAhead = m_ahead.ready;
        }
        if (m_lastAhead) {
            m_holdingBack = false;
            m_heldBack.clear();
        } else {
            drawHeldBack();
        }
        dropAhead();
    }
    const bool collecting = meanwhile && !m_lastAhead;
    if (!m_lastAhead) {
        std::vector<Batch> forMotion;
        if (!meanwhile && m_software && m_passMultisampled && m_passOpaque && !m_motionPrepared.done)
            forMotion = firstTriangles();
        flush();
        if (meanwhile) {
            // Set the renderer going on the pass before the main thread turns to other work.
            m_gl->glFlush();
            meanwhile();
        } else if (!forMotion.empty()) {
            // The first still passes of a software renderer ready the draws of a motion while they are drawn.
            m_gl->glFlush();
            prepareForMotion(forMotion);
        }
        m_gl->glBindVertexArray(0);
        if (m_passMultisampled) {
            m_gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, m_multisampled.frame);
            m_gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_single.frame);
            m_gl->glBlitFramebuffer(0, 0, m_size.width(), m_size.height(), 0, 0, m_size.width(), m_size.height(),
                                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
    }
    m_gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, m_lastAhead ? m_aheadPicture.frame : m_single.frame);
    m_gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    QImage* into = &target;
    if (!m_passOpaque) {
        if (m_overlay.size() != m_size)
            m_overlay = QImage(m_size, QImage::Format_ARGB32_Premultiplied);
        into = &m_overlay;
    }
    const bool read = into->size() == m_size && into->bytesPerLine() == m_size.width() * 4;
    if (read)
        m_gl->glReadPixels(0, 0, m_size.width(), m_size.height(), GL_BGRA, GL_UNSIGNED_BYTE, into->bits());
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // One band of the pass drawn ahead, which the renderer draws while this thread presents this frame and
    // collects the next; none after the frame that collected it, which had that work already.
    if (m_ahead.ready && !collecting && !m_passMultisampled && m_ahead.drawn < m_ahead.bands.size())
        drawAheadBand();
    if (!read)
        return false;
    if (!m_passOpaque) {
        m_overlay.setDevicePixelRatio(target.devicePixelRatio());
        QPainter painter(&target);
        painter.drawImage(0, 0, m_overlay);
    }
    return true;
}

namespace {

/// The rows of one band of the pass drawn ahead: a row of the software renderer's tiles.
constexpr int kBandRows = 64;
/// How far, in pixels, a triangle is taken to reach beyond its corners when it is sorted into bands.
constexpr float kBandMargin = 2;

template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

} // namespace

std::vector<GlRenderer::Batch> GlRenderer::firstTriangles() const
{
    std::vector<Batch> batches;
    for (const std::vector<Batch>* list : {&m_opaque, &m_blended})
        for (const Batch& batch : *list) {
            if (batch.indices.size() < 3)
                continue;
            Batch& first = batches.emplace_back();
            first.state = batch.state;
            first.texture = batch.texture;
            first.screenSpace = batch.screenSpace;
            first.viewProjection = batch.viewProjection;
            first.viewport = batch.viewport;
            for (int corner = 0; corner < 3; ++corner) {
                first.indices.push_back(uint32_t(first.vertices.size()));
                first.vertices.push_back(batch.vertices[batch.indices[size_t(corner)]]);
            }
        }
    return batches;
}

void GlRenderer::prepareForMotion(const std::vector<Batch>& batches)
{
    // The software renderer builds the code for a draw the first time that it meets the draw's states on a kind of
    // framebuffer. A motion that follows would build it in its first frames: its passes draw single-sampled, and the
    // bands of its last frame are cleared part by part. Built here, on framebuffers of a few pixels with the same
    // formats, that happens while the renderer draws this still pass, on which this thread would only wait. Once the
    // pass is drawn, the rest is left to the next still pass that is drawn, so that this one is not held up.
    GLsync drawn = m_gl->glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    const auto passDrawn = [&] { return !drawn || m_gl->glClientWaitSync(drawn, 0, 0) != GL_TIMEOUT_EXPIRED; };
    constexpr QSize kFew(2, 2);
    Framebuffer single, multisampled;
    if (makeFramebuffer(single, 0, kFew) && makeFramebuffer(multisampled, 4, kFew)) {
        m_gl->glViewport(0, 0, kFew.width(), kFew.height());
        m_gl->glDepthMask(GL_TRUE);
        m_gl->glClearColor(m_background.redF(), m_background.greenF(), m_background.blueF(), 1);
        m_gl->glClearDepthf(1);
        if (!m_motionPrepared.bandClear) {
            m_gl->glBindFramebuffer(GL_FRAMEBUFFER, multisampled.frame);
            m_gl->glEnable(GL_SCISSOR_TEST);
            m_gl->glScissor(0, 0, kFew.width(), 1);
            m_gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            m_gl->glDisable(GL_SCISSOR_TEST);
            m_motionPrepared.bandClear = true;
        }
        // The picture that the bands are resolved into is cleared as it is made: that too is done here, not in a
        // motion.
        if (!m_aheadPicture.frame && m_multisampled.frame)
            makeAheadPicture();
        m_gl->glBindFramebuffer(GL_FRAMEBUFFER, single.frame);
        m_gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        m_gl->glBindVertexArray(m_array);
        while (m_motionPrepared.draws < batches.size() && !passDrawn())
            drawBatch(batches[m_motionPrepared.draws++]);
        if (m_motionPrepared.draws == batches.size())
            m_motionPrepared.done = true;
    }
    if (drawn)
        m_gl->glDeleteSync(drawn);
    freeFramebuffer(single);
    freeFramebuffer(multisampled);
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, m_multisampled.frame);
    m_gl->glViewport(m_segmentViewport.x(), m_segmentViewport.y(), m_segmentViewport.width(),
                     m_segmentViewport.height());
}

bool GlRenderer::canCollectAhead()
{
    // The bands are drawn into the multisampled framebuffer, which is held from now to the end of the motion.
    return m_gl && m_software && !m_passMultisampled && m_passOpaque && !m_ahead.collecting && !m_size.isEmpty() &&
           holdMultisampled();
}

void GlRenderer::beginAhead(QColor background)
{
    dropAhead();
    m_opaque.clear();
    m_blended.clear();
    m_ahead.collecting = true;
    m_ahead.complete = true;
    m_ahead.background = background;
    m_ahead.size = m_size;
    m_segmentViewport = QRect(QPoint(0, 0), m_size);
}

void GlRenderer::endAhead(bool complete)
{
    if (!m_ahead.collecting)
        return;
    closeSegment(m_ahead.segments);
    m_ahead.collecting = false;
    if (!complete || !m_ahead.complete || m_ahead.segments.empty()) {
        dropAhead();
        return;
    }
    m_ahead.textures = m_textureGeneration;
    sortIntoBands();
    m_ahead.ready = true;
}

void GlRenderer::dropAhead()
{
    if (m_gl) {
        if (m_ahead.array)
            m_gl->glDeleteVertexArrays(1, &m_ahead.array);
        if (m_ahead.buffer)
            m_gl->glDeleteBuffers(1, &m_ahead.buffer);
        if (m_ahead.indexBuffer)
            m_gl->glDeleteBuffers(1, &m_ahead.indexBuffer);
    }
    m_ahead = {};
}

void GlRenderer::drawHeldBack()
{
    m_holdingBack = false;
    std::vector<Batch> openOpaque = std::move(m_opaque), openBlended = std::move(m_blended);
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, m_multisampled.frame);
    m_gl->glViewport(0, 0, m_size.width(), m_size.height());
    clearPass();
    for (Segment& segment : m_heldBack) {
        const QRect& v = segment.viewport;
        m_gl->glViewport(v.x(), v.y(), v.width(), v.height());
        m_opaque = std::move(segment.opaque);
        m_blended = std::move(segment.blended);
        flush();
    }
    m_heldBack.clear();
    m_opaque = std::move(openOpaque);
    m_blended = std::move(openBlended);
    m_gl->glViewport(m_segmentViewport.x(), m_segmentViewport.y(), m_segmentViewport.width(),
                     m_segmentViewport.height());
}

bool GlRenderer::sameAsAhead() const
{
    const Ahead& ahead = m_ahead;
    if (!ahead.ready || ahead.size != m_size || ahead.background != m_background ||
        ahead.textures != m_textureGeneration || ahead.segments.size() != m_heldBack.size())
        return false;
    const auto sameBatches = [](const std::vector<Batch>& a, const std::vector<Batch>& b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!(a[i].state == b[i].state) || a[i].texture != b[i].texture || a[i].screenSpace != b[i].screenSpace ||
                a[i].viewport != b[i].viewport ||
                std::memcmp(&a[i].viewProjection, &b[i].viewProjection, sizeof(Matrix)) != 0 ||
                !SameBytes(a[i].vertices, b[i].vertices) || !SameBytes(a[i].indices, b[i].indices))
                return false;
        return true;
    };
    for (size_t s = 0; s < m_heldBack.size(); ++s)
        if (ahead.segments[s].viewport != m_heldBack[s].viewport ||
            !sameBatches(ahead.segments[s].opaque, m_heldBack[s].opaque) ||
            !sameBatches(ahead.segments[s].blended, m_heldBack[s].blended))
            return false;
    return true;
}

void GlRenderer::sortIntoBands()
{
    Ahead& ahead = m_ahead;
    const int height = ahead.size.height();
    const size_t bandCount = size_t((height + kBandRows - 1) / kBandRows);
    // The batches in the order in which a pass draws them.
    struct Ordered
    {
        size_t segment;
        const Batch* batch;
        int32_t baseVertex;
    };
    std::vector<Ordered> order;
    std::vector<Vertex> vertices;
    for (size_t s = 0; s < ahead.segments.size(); ++s) {
        const Segment& segment = ahead.segments[s];
        std::vector<const Batch*> batches;
        for (auto batch = segment.opaque.rbegin(); batch != segment.opaque.rend(); ++batch)
            batches.push_back(&*batch);
        for (const Batch& batch : segment.blended)
            batches.push_back(&batch);
        for (const Batch* batch : batches) {
            if (batch->indices.empty())
                continue;
            order.push_back({s, batch, int32_t(vertices.size())});
            vertices.insert(vertices.end(), batch->vertices.begin(), batch->vertices.end());
        }
    }
    // Each triangle goes into every band that its rows reach on the framebuffer, as the vertex shader places it.
    // One that crosses the eye's plane may reach anywhere once it is clipped.
    std::vector<std::vector<std::vector<uint32_t>>> perBand(bandCount,
                                                            std::vector<std::vector<uint32_t>>(order.size()));
    std::vector<float> rows;
    for (size_t k = 0; k < order.size(); ++k) {
        const Batch& batch = *order[k].batch;
        const QRect& viewport = ahead.segments[order[k].segment].viewport;
        rows.resize(batch.vertices.size());
        const Matrix& m = batch.viewProjection;
        for (size_t i = 0; i < batch.vertices.size(); ++i) {
            const float* p = batch.vertices[i].position;
            float y = 0;
            if (batch.screenSpace) {
                y = p[1];
            } else {
                const float w = p[0] * m.m[0][3] + p[1] * m.m[1][3] + p[2] * m.m[2][3] + m.m[3][3];
                const float clipY = -(p[0] * m.m[0][1] + p[1] * m.m[1][1] + p[2] * m.m[2][1] + m.m[3][1]);
                y = w > 1e-6f ? (clipY / w + 1) * 0.5f * float(viewport.height()) : NAN;
            }
            rows[i] = std::isfinite(y) ? float(viewport.y()) + y : NAN;
        }
        for (size_t t = 0; t + 2 < batch.indices.size(); t += 3) {
            size_t first = 0, last = bandCount - 1;
            const float a = rows[batch.indices[t]], b = rows[batch.indices[t + 1]], c = rows[batch.indices[t + 2]];
            if (!std::isnan(a) && !std::isnan(b) && !std::isnan(c)) {
                const float low = std::min({a, b, c}) - kBandMargin, high = std::max({a, b, c}) + kBandMargin;
                if (high < 0 || low >= float(height))
                    continue;
                first = size_t(std::max(low, 0.0f)) / kBandRows;
                last = std::min(size_t(std::min(high, float(height - 1))) / kBandRows, bandCount - 1);
            }
            for (size_t band = first; band <= last; ++band)
                perBand[band][k].insert(perBand[band][k].end(), &batch.indices[t], &batch.indices[t] + 3);
        }
    }
    ahead.bands.assign(bandCount, {});
    for (size_t band = 0; band < bandCount; ++band)
        for (size_t k = 0; k < order.size(); ++k) {
            std::vector<uint32_t>& indices = perBand[band][k];
            if (indices.empty())
                continue;
            ahead.bands[band].push_back({order[k].segment, order[k].batch, ahead.indices.size(),
                                         uint32_t(indices.size()), order[k].baseVertex});
            ahead.indices.insert(ahead.indices.end(), indices.begin(), indices.end());
        }

    // The renderer is drawing the pass of this frame meanwhile; new buffers of their own don't wait for it.
    m_gl->glGenVertexArrays(1, &ahead.array);
    m_gl->glGenBuffers(1, &ahead.buffer);
    m_gl->glGenBuffers(1, &ahead.indexBuffer);
    m_gl->glBindVertexArray(ahead.array);
    m_gl->glBindBuffer(GL_ARRAY_BUFFER, ahead.buffer);
    m_gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ahead.indexBuffer);
    const auto stride = GLsizei(sizeof(Vertex));
    m_gl->glEnableVertexAttribArray(0);
    m_gl->glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    m_gl->glEnableVertexAttribArray(1);
    m_gl->glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                reinterpret_cast<void*>(offsetof(Vertex, colour)));
    m_gl->glEnableVertexAttribArray(2);
    m_gl->glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    m_gl->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
    m_gl->glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(ahead.indices.size() * sizeof(uint32_t)),
                       ahead.indices.data(), GL_STATIC_DRAW);
    m_gl->glBindVertexArray(m_array);
    m_gl->glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
}

bool GlRenderer::makeAheadPicture()
{
    // Like the frame that is read back: a texture in the order of the back surface's bytes. It needs no depth.
    Framebuffer& picture = m_aheadPicture;
    m_gl->glGenFramebuffers(1, &picture.frame);
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, picture.frame);
    picture.colourTexture = true;
    m_gl->glGenTextures(1, &picture.colour);
    m_gl->glBindTexture(GL_TEXTURE_2D, picture.colour);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    m_gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_size.width(), m_size.height(), 0, GL_BGRA, GL_UNSIGNED_BYTE,
                       nullptr);
    m_gl->glBindTexture(GL_TEXTURE_2D, 0);
    m_gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.colour, 0);
    const bool complete = m_gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete)
        freeFramebuffer(picture);
    return complete;
}

void GlRenderer::drawAheadBand()
{
    Ahead& ahead = m_ahead;
    if (ahead.size != m_size || !m_multisampled.frame || (!m_aheadPicture.frame && !makeAheadPicture())) {
        dropAhead();
        return;
    }
    resolveAheadBands();
    const int top = int(ahead.drawn) * kBandRows;
    const int rows = std::min(kBandRows, m_size.height() - top);
    const std::vector<BandDraw>& draws = ahead.bands[ahead.drawn++];
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, m_multisampled.frame);
    m_gl->glEnable(GL_SCISSOR_TEST);
    m_gl->glScissor(0, top, m_size.width(), rows);
    m_gl->glDepthMask(GL_TRUE);
    m_gl->glClearColor(ahead.background.redF(), ahead.background.greenF(), ahead.background.blueF(), 1);
    m_gl->glClearDepthf(1);
    m_gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_gl->glDepthFunc(GL_LEQUAL);
    m_bound = nullptr;
    m_gl->glBindVertexArray(ahead.array);
    size_t segment = ~size_t(0);
    for (const BandDraw& draw : draws) {
        if (draw.segment != segment) {
            segment = draw.segment;
            const QRect& v = ahead.segments[segment].viewport;
            m_gl->glViewport(v.x(), v.y(), v.width(), v.height());
        }
        applyBatch(*draw.batch);
        m_gl->glDrawElementsBaseVertex(GL_TRIANGLES, GLsizei(draw.count), GL_UNSIGNED_INT,
                                       reinterpret_cast<void*>(draw.firstIndex * sizeof(uint32_t)), draw.baseVertex);
    }
    m_gl->glBindVertexArray(0);
    m_gl->glDisable(GL_SCISSOR_TEST);
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    m_gl->glFlush();
}

void GlRenderer::resolveAheadBands()
{
    // A band is resolved only once the renderer has drawn it, a frame later: resolving reads the multisampled
    // framebuffer, which would wait for the band.
    if (m_ahead.resolved == m_ahead.drawn)
        return;
    const int top = int(m_ahead.resolved) * kBandRows;
    const int bottom = std::min(int(m_ahead.drawn) * kBandRows, m_size.height());
    m_ahead.resolved = m_ahead.drawn;
    m_gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, m_multisampled.frame);
    m_gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_aheadPicture.frame);
    m_gl->glEnable(GL_SCISSOR_TEST);
    m_gl->glScissor(0, top, m_size.width(), bottom - top);
    m_gl->glBlitFramebuffer(0, top, m_size.width(), bottom, 0, top, m_size.width(), bottom, GL_COLOR_BUFFER_BIT,
                            GL_NEAREST);
    m_gl->glDisable(GL_SCISSOR_TEST);
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace cubelume
