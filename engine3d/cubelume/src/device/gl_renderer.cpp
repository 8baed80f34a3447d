#include "device/gl_renderer.h"

#include "device/frame_copier.h"
#include "device/texture.h"
#include "model/geometry.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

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

/// A few threads that share the collection of a pass with the thread that draws it.
class GlRenderer::Crew
{
public:
    using Task = std::function<void(size_t item, size_t worker)>;

    /// How many threads help when the processor has room for them.
    static size_t helpersFor()
    {
        const unsigned processors = std::thread::hardware_concurrency();
        return processors > 1 ? std::min<size_t>(3, processors - 1) : 0;
    }

    explicit Crew(size_t helpers)
    {
        for (size_t worker = 1; worker <= helpers; ++worker)
            m_threads.emplace_back([this, worker] { work(worker); });
    }
    ~Crew()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }
    Q_DISABLE_COPY_MOVE(Crew)

    size_t helpers() const { return m_threads.size(); }

    /// Runs `task` for each item from `first` to `end` on the helpers and returns at once; `wait` returns once they
    /// are done. `task` must live until then.
    void start(size_t first, size_t end, const Task& task)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_task = &task;
            m_count = end;
            m_next = first;
            m_busy = m_threads.size();
            ++m_round;
        }
        m_started = true;
        m_wake.notify_all();
    }
    /// Whether work that was started may still be running.
    bool started() const { return m_started; }
    bool done()
    {
        const std::lock_guard lock(m_mutex);
        return m_busy == 0;
    }
    void wait()
    {
        if (!m_started)
            return;
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_busy == 0; });
        m_task = nullptr;
        m_started = false;
    }
    /// Runs `task` for each item from `first` to `end`, here as worker 0 and on the helpers; returns when all are done.
    void run(size_t first, size_t end, const Task& task)
    {
        start(first, end, task);
        drain(0);
        wait();
    }

private:
    void work(size_t worker)
    {
        uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [&] { return m_stop || m_round != seen; });
                if (m_stop)
                    return;
                seen = m_round;
            }
            drain(worker);
            const std::lock_guard lock(m_mutex);
            if (--m_busy == 0)
                m_done.notify_one();
        }
    }
    void drain(size_t worker)
    {
        constexpr size_t kChunk = 16;
        for (;;) {
            const size_t first = m_next.fetch_add(kChunk);
            if (first >= m_count)
                return;
            for (size_t item = first; item < std::min(first + kChunk, m_count); ++item)
                (*m_task)(item, worker);
        }
    }

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    const Task* m_task = nullptr;
    size_t m_count = 0;
    std::atomic<size_t> m_next = 0;
    size_t m_busy = 0;
    uint64_t m_round = 0;
    bool m_stop = false;
    bool m_started = false; ///< on the thread that starts work
};

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer()
{
    destroy();
}

QSurfaceFormat GlRenderer::format()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    return format;
}

std::unique_ptr<QOffscreenSurface> GlRenderer::makeSurface()
{
    auto surface = std::make_unique<QOffscreenSurface>();
    surface->setFormat(format());
    surface->create();
    return surface;
}

bool GlRenderer::create(QString* why)
{
    destroy();
    std::unique_ptr<QOffscreenSurface> surface = makeSurface();
    if (takeReadied(surface))
        return true;
    return make(why, std::move(surface));
}

bool GlRenderer::make(QString* why, std::unique_ptr<QOffscreenSurface> surface, const std::function<void()>& meanwhile,
                      std::unique_ptr<QOpenGLContext> context, const std::function<void()>& whenBuilt)
{
    if (!context) {
        context = std::make_unique<QOpenGLContext>();
        context->setFormat(format());
        context->create();
    }
    auto fail = [&](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (!context->isValid() || !surface->isValid())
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

    // With work to do meanwhile, the programs are compiled on a thread of their own, in a context that shares them.
    bool built = false;
    if (meanwhile) {
        std::thread builder([this, &built, &whenBuilt, owner = QThread::currentThread()] {
            built = buildProgramsAside(owner);
            if (built && whenBuilt)
                whenBuilt();
        });
        meanwhile();
        builder.join();
    }
    QString log;
    if (!built && !buildPrograms(&log)) {
        destroy();
        return fail(QStringLiteral("the shaders do not compile: ") + log);
    }
    m_bound = nullptr;

    // The resolve's part of the readiness made it already.
    if (!m_array)
        makeVertexArray(m_array, m_buffer, m_indexBuffer);
    return true;
}

bool GlRenderer::buildPrograms(QString* log)
{
    for (int kind = 0; kind < kProgramKinds; ++kind) {
        Program& program = m_programs[kind];
        program.program = std::make_unique<QOpenGLShaderProgram>();
        const QByteArray fragment = QByteArrayLiteral("#version 330 core\n#define TEXTURED ") +
                                    ((kind & kTextured) ? "1" : "0") + "\n#define BLENDED " +
                                    ((kind & kBlended) ? "1" : "0") + kFragmentShader;
        if (!program.program->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader) ||
            !program.program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragment) || !program.program->link()) {
            *log = program.program->log();
            return false;
        }
        program.program->bind();
        if (kind & kTextured)
            program.program->setUniformValue("picture", 0);
        program.viewProjection = program.program->uniformLocation("viewProjection");
        program.viewport = program.program->uniformLocation("viewport");
        program.screenSpace = program.program->uniformLocation("screenSpace");
    }
    return true;
}

bool GlRenderer::buildProgramsAside(QThread* owner)
{
    QOpenGLContext aside;
    aside.setFormat(format());
    aside.setShareContext(m_context.get());
    const std::unique_ptr<QOffscreenSurface> surface = makeSurface();
    if (!surface->isValid() || !aside.create() || !QOpenGLContext::areSharing(&aside, m_context.get()) ||
        !aside.makeCurrent(surface.get()))
        return false;
    QString log;
    const bool built = buildPrograms(&log);
    for (Program& program : m_programs) {
        if (!built)
            program = {};
        else if (program.program)
            program.program->moveToThread(owner);
    }
    // Done before the other context uses them.
    aside.functions()->glFinish();
    aside.doneCurrent();
    return built;
}

void GlRenderer::makeVertexArray(unsigned& array, unsigned& buffer, unsigned& indexBuffer)
{
    m_gl->glGenVertexArrays(1, &array);
    m_gl->glGenBuffers(1, &buffer);
    m_gl->glGenBuffers(1, &indexBuffer);
    m_gl->glBindVertexArray(array);
    m_gl->glBindBuffer(GL_ARRAY_BUFFER, buffer);
    m_gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const auto stride = GLsizei(sizeof(Vertex));
    m_gl->glEnableVertexAttribArray(0);
    m_gl->glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    m_gl->glEnableVertexAttribArray(1);
    m_gl->glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                reinterpret_cast<void*>(offsetof(Vertex, colour)));
    m_gl->glEnableVertexAttribArray(2);
    m_gl->glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
}

void GlRenderer::destroy()
{
    if (m_awaitingReadied)
        adoptReadied();
    if (m_context && m_context->makeCurrent(m_surface.get())) {
        for (auto& [serial, placement] : m_textures)
            if (placement.page < 0)
                m_gl->glDeleteTextures(1, &placement.name);
        for (Page& page : m_pages)
            m_gl->glDeleteTextures(1, &page.name);
        m_gl->glDeleteVertexArrays(1, &m_array);
        m_gl->glDeleteBuffers(1, &m_buffer);
        m_gl->glDeleteBuffers(1, &m_indexBuffer);
        freeFramebuffers();
        for (Program& program : m_programs)
            program.program.reset();
        m_resolve.reset();
        m_context->doneCurrent();
    }
    m_textures.clear();
    m_pages.clear();
    m_opaque.clear();
    m_blended.clear();
    dropJobs();
    m_array = m_buffer = m_indexBuffer = 0;
    m_kept = {};
    m_storageOpaque.clear();
    m_storageBlended.clear();
    m_multisampled = {};
    m_single = {};
    m_spare = {};
    m_ahead = {};
    m_aheadPicture = {};
    m_holdingBack = false;
    m_heldBack.clear();
    m_multisampledKept.reset();
    m_motionPrepared = {};
    m_motionLeftToLater = false;
    m_unsent.clear();
    m_clearDue = false;
    for (Program& program : m_programs)
        program = {};
    m_bound = nullptr;
    m_resolve.reset();
    m_resolveFailed = false;
    m_gl = nullptr;
    m_copier.reset();
    m_spareAsked = false;
    m_unread = false;
    m_unreadInto = nullptr;
    m_context.reset();
    m_surface.reset();
    m_size = {};
}

bool GlRenderer::isLost() const
{
    return m_context && !m_context->isValid();
}

bool GlRenderer::begin(bool multisample, QColor background, bool opaque, const std::vector<uint64_t>& textures)
{
    if (m_awaitingReadied)
        adoptReadied();
    if (!m_context || m_size.isEmpty() || !m_context->makeCurrent(m_surface.get()))
        return false;
    if (multisample && !holdMultisampled())
        return false;
    for (uint64_t serial : textures)
        releasePlacement(serial);
    m_opaque.clear();
    m_blended.clear();
    dropJobs();
    m_passMultisampled = multisample;
    m_passOpaque = opaque;
    m_background = background;
    m_lastAhead = false;
    m_bandDue = false;
    m_segmentViewport = QRect(QPoint(0, 0), m_size);
    m_heldBack.clear();
    // A multisampled opaque pass may be the one drawn ahead: its clear and draws wait for the comparison at its end.
    // Any other multisampled pass overwrites the bands.
    m_holdingBack = m_ahead.ready && multisample && opaque;
    if (multisample && !m_holdingBack)
        dropAhead();
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, multisample ? m_multisampled.frame : m_single.frame);
    m_gl->glViewport(0, 0, m_size.width(), m_size.height());
    // The clear waits for the pass's first draw: a picture sent to a page that an earlier pass drew from has the
    // software renderer draw what it was given so far, and wait for it, and a clear by itself takes it longer than
    // one with the draws that follow it.
    m_clearDue = !m_holdingBack;
    return true;
}

void GlRenderer::beginDrawing()
{
    sendPlaced();
    if (std::exchange(m_clearDue, false))
        clearPass();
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
    settle();
    if (m_opaque.empty() && m_blended.empty())
        return;
    into.push_back({m_segmentViewport, std::move(m_opaque), std::move(m_blended)});
    m_opaque.clear();
    m_blended.clear();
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
    takeStorage(list.back(), state.blending ? m_storageBlended : m_storageOpaque, list.size() - 1);
    return list.back();
}

void GlRenderer::draw(const CQBGeometry& geometry, const Matrix& viewProjection, QSize viewport, CQBTexture* texture,
                      const DrawState& state)
{
    if (!m_gl || geometry.GetVertexCount() == 0)
        return;
    const CQBMesh& model = *geometry.GetModel();
    Job job;
    job.model = &model;
    job.world = geometry.GetWorld();
    job.viewportHeight = viewport.height();
    job.screenSpace = model.GetFormat() == kFormatTransformed;
    job.light = !job.screenSpace && (geometry.GetVertexOps() & kOpLight);
    job.strip = geometry.GetPrimitiveType() != kTriangleList;
    // Texture coordinates of the picture, taken into its cell when it shares a page.
    unsigned name = 0;
    if (texture) {
        const Placement& placement = placementOf(*texture);
        name = placement.name;
        if (placement.page >= 0) {
            job.u0 = float(placement.cell.x()) / kPageSize;
            job.v0 = float(placement.cell.y()) / kPageSize;
            job.du = float(placement.cell.width()) / kPageSize;
            job.dv = float(placement.cell.height()) / kPageSize;
        }
    }
    const Batch& batch = batchFor(state, name, job.screenSpace, viewProjection, viewport);
    job.blended = state.blending;
    job.batch = uint32_t(&batch - (state.blending ? m_blended : m_opaque).data());
    // The helpers may be reading the jobs: the list is not moved while they do.
    if (m_jobs.size() == m_jobs.capacity() && m_crew)
        m_crew->wait();
    m_jobs.push_back(job);
    startCollecting();
}

// Everything that it calls is built into it: a call for each vertex lit and each vertex and index added cost about
// a quarter of its instructions. The arithmetic stays the same, operation for operation.
[[gnu::flatten]] void GlRenderer::collect(const Job& job, Scratch& scratch, Collected& out)
{
    const CQBMesh& model = *job.model;
    const auto& in = model.GetVertices();
    const Matrix& world = job.world;
    const bool screenSpace = job.screenSpace;
    const float u0 = job.u0, v0 = job.v0, du = job.du, dv = job.dv;
    out.vertices.clear();
    out.indices.clear();

    // Every vertex is put into the world once, for its light and for its place in the batch.
    std::vector<Vector3>& places = scratch.places;
    if (!screenSpace || model.GetSurfaceCount() > 0) {
        places.resize(in.size());
        for (size_t i = 0; i < in.size(); ++i)
            places[i] = world.transformPoint({in[i].x, in[i].y, in[i].z});
    }
    // Each vertex lit in the world, by its surface's material or by its own colour.
    auto lit = [&](size_t index, const ColorValue& diffuse, const ColorValue& ambient, const ColorValue& emissive) {
        const cubelume::Vertex& v = in[index];
        const Vector3& place = places[index];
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
    std::vector<uint32_t>& placed = scratch.placed;
    placed.assign(in.size(), kNoSlot);
    auto put = [&](size_t index, uint32_t colour) {
        uint32_t& slot = placed[index];
        if (slot == kNoSlot) {
            slot = uint32_t(out.vertices.size());
            const cubelume::Vertex& v = in[index];
            if (screenSpace) {
                out.vertices.push_back(
                    {{v.x, float(job.viewportHeight) - v.y, v.z}, colour, {u0 + v.u * du, v0 + v.v * dv}});
            } else {
                const Vector3& place = places[index];
                out.vertices.push_back({{place.x, place.y, place.z}, colour, {u0 + v.u * du, v0 + v.v * dv}});
            }
        }
        out.indices.push_back(slot);
    };

    if (model.GetSurfaceCount() > 0) {
        // A vertex is lit by each surface's material by itself.
        for (uint32_t s = 0; s < model.GetSurfaceCount(); ++s) {
            const auto* indices = model.GetSurfaceIndices(s);
            const Material* material = model.GetMaterial(s);
            if (!indices || !material)
                continue;
            if (s > 0)
                std::fill(placed.begin(), placed.end(), kNoSlot);
            for (size_t i = 0; i + 2 < indices->size(); i += 3)
                for (size_t k = 0; k < 3; ++k) {
                    const uint16_t index = (*indices)[i + k];
                    if (index >= in.size())
                        break;
                    put(index, placed[index] == kNoSlot
                                   ? lit(index, material->diffuse, material->ambient, material->emissive)
                                   : 0);
                }
        }
        return;
    }

    std::vector<uint32_t>& colours = scratch.colours;
    colours.resize(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        if (!job.light) {
            colours[i] = in[i].diffuse;
            continue;
        }
        const ColorValue own{Channel(in[i].diffuse, 16), Channel(in[i].diffuse, 8), Channel(in[i].diffuse, 0), 1};
        colours[i] = lit(i, own, own, {});
    }
    if (!job.strip) {
        for (size_t i = 0; i + 2 < in.size(); i += 3)
            for (size_t k = 0; k < 3; ++k)
                put(i + k, colours[i + k]);
        return;
    }
    // A strip turns every second triangle round; kept so, each triangle runs as the first one does.
    for (size_t i = 0; i + 2 < in.size(); ++i) {
        const size_t a = i % 2 ? i + 1 : i, b = i % 2 ? i : i + 1;
        put(a, colours[a]);
        put(b, colours[b]);
        put(i + 2, colours[i + 2]);
    }
}

void GlRenderer::startCollecting()
{
    // A pass of many geometries has the helpers collect what it asked for so far while it goes on asking. The pass
    // drawn ahead is collected by this thread alone: it is collected while the renderer's threads rasterise the frame
    // on every processor, where a helper waits for a processor and this thread for the helper.
    if (m_ahead.collecting || m_jobs.size() - m_collecting < kStartedAtOnce || !haveCrew())
        return;
    if (m_crew->started()) {
        if (!m_crew->done())
            return;
        m_crew->wait();
    }
    if (m_collected.size() < m_jobs.capacity())
        m_collected.resize(m_jobs.capacity());
    m_crew->start(m_collecting, m_jobs.size(), m_collect);
    m_collecting = m_jobs.size();
}

bool GlRenderer::haveCrew()
{
    if (m_crew)
        return true;
    const size_t helpers = Crew::helpersFor();
    if (!helpers)
        return false;
    m_crew = std::make_unique<Crew>(helpers);
    m_collect = [this](size_t job, size_t worker) { collect(m_jobs[job], m_scratch[worker], m_collected[job]); };
    m_scratch.resize(helpers + 1);
    return true;
}

void GlRenderer::shareWork(size_t count, const std::function<void(size_t item)>& task)
{
    if (count > 1 && haveCrew()) {
        m_crew->wait();
        m_crew->run(0, count, [&task](size_t item, size_t) { task(item); });
    } else {
        for (size_t item = 0; item < count; ++item)
            task(item);
    }
}

void GlRenderer::dropJobs()
{
    if (m_crew)
        m_crew->wait();
    m_jobs.clear();
    m_collecting = 0;
}

void GlRenderer::settle()
{
    if (m_crew)
        m_crew->wait();
    if (m_jobs.empty())
        return;
    if (m_collected.size() < m_jobs.size())
        m_collected.resize(m_jobs.size());
    // Geometries are put into the world and lit on a few threads when there are enough of them to share; each
    // into a list of its own, joined to its batch below in the order in which they came.
    const size_t left = m_jobs.size() - m_collecting;
    if (m_scratch.empty())
        m_scratch.resize(1);
    if (left >= kShared && !m_ahead.collecting && haveCrew()) {
        m_crew->run(m_collecting, m_jobs.size(), m_collect);
    } else {
        for (size_t job = m_collecting; job < m_jobs.size(); ++job)
            collect(m_jobs[job], m_scratch[0], m_collected[job]);
    }
    for (size_t j = 0; j < m_jobs.size(); ++j) {
        const Job& job = m_jobs[j];
        const Collected& collected = m_collected[j];
        Batch& batch = (job.blended ? m_blended : m_opaque)[job.batch];
        const uint32_t base = uint32_t(batch.vertices.size());
        batch.vertices.insert(batch.vertices.end(), collected.vertices.begin(), collected.vertices.end());
        const size_t first = batch.indices.size();
        batch.indices.resize(first + collected.indices.size());
        for (size_t i = 0; i < collected.indices.size(); ++i)
            batch.indices[first + i] = base + collected.indices[i];
    }
    m_jobs.clear();
    m_collecting = 0;
}

void GlRenderer::drawBatch(const Batch& batch)
{
    if (batch.indices.empty())
        return;
    sendPlaced();
    applyBatch(batch);
    upload(GL_ARRAY_BUFFER, m_kept.vertexBytes, batch.vertices.data(), batch.vertices.size() * sizeof(Vertex));
    upload(GL_ELEMENT_ARRAY_BUFFER, m_kept.indexBytes, batch.indices.data(), batch.indices.size() * sizeof(uint32_t));
    m_gl->glDrawElements(GL_TRIANGLES, GLsizei(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
}

void GlRenderer::upload(unsigned target, size_t& kept, const void* data, size_t bytes)
{
    // A software renderer makes new storage for a buffer, and clears it, each time that the buffer is given its data
    // anew, while the draws of a frame give theirs many times; so there the storage is kept and written over, and made
    // anew only for a larger batch, with room to grow. Other renderers are given new storage as before, which spares
    // them waiting for a draw still reading the old.
    if (!m_software) {
        m_gl->glBufferData(target, GLsizeiptr(bytes), data, GL_STREAM_DRAW);
        return;
    }
    if (bytes > kept) {
        kept = std::max(bytes, kept + kept / 2);
        m_gl->glBufferData(target, GLsizeiptr(kept), kept == bytes ? data : nullptr, GL_STREAM_DRAW);
        if (kept == bytes)
            return;
    }
    m_gl->glBufferSubData(target, 0, GLsizeiptr(bytes), data);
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

void GlRenderer::runAlongside(const std::function<void()>& alongside, bool unflushed)
{
    if (!alongside)
        return;
    if (unflushed)
        m_gl->glFlush();
    alongside();
    // Painting a widget may have made a context of its own current.
    if (QOpenGLContext::currentContext() != m_context.get())
        m_context->makeCurrent(m_surface.get());
}

void GlRenderer::flush()
{
    settle();
    if (!m_opaque.empty() || !m_blended.empty())
        beginDrawing();
    // Opaque objects last asked for lie mostly in front (pictures on frames on sheets); drawn first, they hide the
    // rest from the depth test before it is shaded.
    for (auto batch = m_opaque.rbegin(); batch != m_opaque.rend(); ++batch) {
        drawBatch(*batch);
    }
    for (const Batch& batch : m_blended)
        drawBatch(batch);
    keepStorage(m_opaque, m_storageOpaque);
    keepStorage(m_blended, m_storageBlended);
    m_opaque.clear();
    m_blended.clear();
}

void GlRenderer::keepStorage(std::vector<Batch>& drawn, std::vector<Storage>& kept)
{
    // The batches of the next pass, which mostly come in the same order and with the same sizes, grow into the
    // storage of these instead of from nothing.
    if (kept.size() < drawn.size())
        kept.resize(drawn.size());
    for (size_t k = 0; k < drawn.size(); ++k) {
        kept[k].vertices = std::move(drawn[k].vertices);
        kept[k].indices = std::move(drawn[k].indices);
        kept[k].vertices.clear();
        kept[k].indices.clear();
    }
}

void GlRenderer::takeStorage(Batch& batch, std::vector<Storage>& kept, size_t k)
{
    if (k >= kept.size())
        return;
    batch.vertices = std::move(kept[k].vertices);
    batch.indices = std::move(kept[k].indices);
    kept[k] = {};
}

bool GlRenderer::finish(QImage& target, const std::function<void()>& meanwhile, const std::function<void()>& alongside,
                        Reading reading)
{
    if (!m_gl)
        return false;
    settle();
    if (m_holdingBack) {
        closeSegment(m_heldBack);
        // With most of its bands still to draw, the pass drawn ahead would take longer than the pass itself.
        if (sameAsAhead() && m_ahead.drawn * 2 >= m_ahead.bands.size()) {
            // The bands still to draw go out one after another and are resolved together at the end: resolving one
            // waits until the renderer has drawn it, and the renderer would wait meanwhile for the next.
            while (m_ahead.drawn < m_ahead.bands.size() && m_ahead.ready)
                drawAheadBand(false);
            if (m_ahead.ready)
                resolveAheadBands();
            m_lastAhead = m_ahead.ready;
        }
        if (m_lastAhead) {
            m_holdingBack = false;
            m_heldBack.clear();
            runAlongside(alongside, true);
        } else {
            drawHeldBack();
        }
        dropAhead();
    }
    const bool collecting = meanwhile && !m_lastAhead;
    if (!m_lastAhead) {
        std::vector<Batch> forMotion;
        if (!meanwhile && m_software && m_passMultisampled && m_passOpaque && !m_motionPrepared.done &&
            !std::exchange(m_motionLeftToLater, false))
            forMotion = firstTriangles();
        flush();
        // A pass that drew nothing is cleared, and its pictures reach their pages while their DIBs are there.
        beginDrawing();
        if (meanwhile) {
            // Set the renderer going on the pass before the main thread turns to other work.
            m_gl->glFlush();
            meanwhile();
        } else if (!forMotion.empty()) {
            // The first still passes of a software renderer ready the draws of a motion while they are drawn.
            m_gl->glFlush();
            prepareForMotion(forMotion);
        }
        runAlongside(alongside, !meanwhile && forMotion.empty());
        m_gl->glBindVertexArray(0);
        if (m_passMultisampled)
            resolve(m_multisampled, m_single, 0, m_size.height());
    }
    // A picture left unread waits in a framebuffer of its own until it is copied, after the next pass is on its way.
    const bool later = reading == Reading::Later && !m_lastAhead && !m_passMultisampled && m_passOpaque && !m_unread &&
                       target.size() == m_size && target.bytesPerLine() == m_size.width() * 4 && haveSpare();
    if (later) {
        m_gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
        m_gl->glFinish();
        std::swap(m_single, m_spare);
        m_unread = true;
        uchar* const into = target.bits();
        m_unreadInto = into;
        m_copier->copy(m_spare.colour, m_size, into);
        m_bandDue = m_ahead.ready && !collecting && m_ahead.drawn < m_ahead.bands.size();
        return true;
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
    // One band of the pass drawn ahead follows, which the renderer draws while this thread presents this frame and
    // collects the next; none after the frame that collected it, which had that work already.
    m_bandDue = m_ahead.ready && !collecting && !m_passMultisampled && m_ahead.drawn < m_ahead.bands.size();
    if (!read)
        return false;
    if (!m_passOpaque) {
        m_overlay.setDevicePixelRatio(target.devicePixelRatio());
        QPainter painter(&target);
        painter.drawImage(0, 0, m_overlay);
    }
    return true;
}

} // namespace cubelume
