#include "device/gl_renderer.h"

#include "device/texture.h"
#include "model/geometry.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <QPainter>

namespace cubelume {

namespace {

// Positions follow the engine's row-vector matrices, which reach the shader as they stand and so read as their
// transpose. Depth is brought from 0..w to -w..w, and y is turned over, so that rows are read back top-down; the
// faces that run clockwise on the screen then count as front faces, as they should.
constexpr char kVertexShader[] = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec2 uv;
uniform mat4 world;
uniform mat4 viewProjection;
uniform int mode;          // 0 vertex colour, 1 lit by the material, 2 lit by the vertex colour, 3 screen space
uniform vec2 viewport;
uniform vec3 diffuse;
uniform vec3 ambient;
uniform vec3 emissive;
uniform vec3 lightPosition[2];
uniform vec3 lightColour[2];
uniform float lightAttenuation[2];
uniform float ambientLight;
out vec4 vertexColour;
out vec2 textureCoordinate;
void main()
{
    if (mode == 3) {
        gl_Position = vec4(position.x / viewport.x * 2.0 - 1.0, position.y / viewport.y * 2.0 - 1.0,
                           position.z * 2.0 - 1.0, 1.0);
        vertexColour = colour;
    } else {
        vec4 place = world * vec4(position, 1.0);
        gl_Position = viewProjection * place;
        gl_Position.z = 2.0 * gl_Position.z - gl_Position.w;
        gl_Position.y = -gl_Position.y;
        if (mode == 0) {
            vertexColour = colour;
        } else {
            vec3 n = mat3(world) * normal;
            vec3 sum = vec3(0.0);
            for (int i = 0; i < 2; ++i) {
                vec3 toLight = normalize(lightPosition[i] - place.xyz);
                sum += lightColour[i] * max(dot(n, toLight), 0.0) / lightAttenuation[i];
            }
            vec3 d = mode == 1 ? diffuse : colour.rgb;
            vec3 a = mode == 1 ? ambient : colour.rgb;
            vertexColour = vec4(clamp(emissive + a * ambientLight + d * sum, 0.0, 1.0), 1.0);
        }
    }
    textureCoordinate = uv;
}
)";

constexpr char kFragmentShader[] = R"(#version 330 core
in vec4 vertexColour;
in vec2 textureCoordinate;
uniform bool textured;
uniform bool blended;
uniform sampler2D picture;
out vec4 fragmentColour;
void main()
{
    vec4 c = vertexColour;
    if (textured)
        c *= texture(picture, textureCoordinate);
    if (!blended)
        c.a = 1.0;
    fragmentColour = c;
}
)";

struct GpuVertex
{
    float position[3];
    float normal[3];
    uint32_t colour;
    float uv[2];
};

} // namespace

struct GlRenderer::Mesh
{
    unsigned array = 0, vertices = 0, indices = 0;
    uint64_t revision = 0;
    std::vector<std::pair<size_t, size_t>> surfaces; ///< offset and count in the index buffer
};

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

    m_program = std::make_unique<QOpenGLShaderProgram>();
    if (!m_program->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader) ||
        !m_program->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader) || !m_program->link()) {
        const QString log = m_program->log();
        destroy();
        return fail(QStringLiteral("the shaders do not compile: ") + log);
    }
    m_program->bind();
    // The two point lights and the ambient light of the scene.
    const float positions[] = {0, 0, -80, 0, 0, 30};
    const float colours[] = {240 / 255.0f, 240 / 255.0f, 240 / 255.0f, 200 / 255.0f, 200 / 255.0f, 200 / 255.0f};
    const float attenuation[] = {1.5f, 0.4f};
    m_program->setUniformValueArray("lightPosition", positions, 2, 3);
    m_program->setUniformValueArray("lightColour", colours, 2, 3);
    m_program->setUniformValueArray("lightAttenuation", attenuation, 2, 1);
    m_program->setUniformValue("ambientLight", 20 / 255.0f);
    m_program->setUniformValue("picture", 0);
    return true;
}

void GlRenderer::destroy()
{
    if (m_context && m_context->makeCurrent(m_surface.get())) {
        for (auto& [serial, mesh] : m_meshes) {
            m_gl->glDeleteVertexArrays(1, &mesh->array);
            m_gl->glDeleteBuffers(1, &mesh->vertices);
            m_gl->glDeleteBuffers(1, &mesh->indices);
        }
        for (auto& [serial, texture] : m_textures)
            m_gl->glDeleteTextures(1, &texture);
        freeFramebuffer(m_multisampled);
        freeFramebuffer(m_single);
        m_program.reset();
        m_context->doneCurrent();
    }
    m_meshes.clear();
    m_textures.clear();
    m_multisampled = {};
    m_single = {};
    m_program.reset();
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
    if (framebuffer.colour)
        m_gl->glDeleteRenderbuffers(1, &framebuffer.colour);
    if (framebuffer.depth)
        m_gl->glDeleteRenderbuffers(1, &framebuffer.depth);
    framebuffer = {};
}

bool GlRenderer::makeFramebuffer(Framebuffer& framebuffer, int samples)
{
    m_gl->glGenFramebuffers(1, &framebuffer.frame);
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.frame);
    m_gl->glGenRenderbuffers(1, &framebuffer.colour);
    m_gl->glBindRenderbuffer(GL_RENDERBUFFER, framebuffer.colour);
    m_gl->glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, m_size.width(), m_size.height());
    m_gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, framebuffer.colour);
    m_gl->glGenRenderbuffers(1, &framebuffer.depth);
    m_gl->glBindRenderbuffer(GL_RENDERBUFFER, framebuffer.depth);
    m_gl->glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, m_size.width(),
                                           m_size.height());
    m_gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, framebuffer.depth);
    return m_gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool GlRenderer::resize(QSize pixels)
{
    if (!m_context || pixels.isEmpty() || !m_context->makeCurrent(m_surface.get()))
        return false;
    if (pixels == m_size)
        return true;
    freeFramebuffer(m_multisampled);
    freeFramebuffer(m_single);
    m_size = pixels;
    if (!makeFramebuffer(m_single, 0) || !makeFramebuffer(m_multisampled, 4)) {
        freeFramebuffer(m_multisampled);
        freeFramebuffer(m_single);
        m_size = {};
        return false;
    }
    return true;
}

void GlRenderer::collect(const std::vector<uint64_t>& geometries, const std::vector<uint64_t>& textures)
{
    for (uint64_t serial : geometries)
        if (auto found = m_meshes.find(serial); found != m_meshes.end()) {
            m_gl->glDeleteVertexArrays(1, &found->second->array);
            m_gl->glDeleteBuffers(1, &found->second->vertices);
            m_gl->glDeleteBuffers(1, &found->second->indices);
            m_meshes.erase(found);
        }
    for (uint64_t serial : textures)
        if (auto found = m_textures.find(serial); found != m_textures.end()) {
            m_gl->glDeleteTextures(1, &found->second);
            m_textures.erase(found);
        }
}

bool GlRenderer::begin(bool multisample, QColor background, bool opaque, const std::vector<uint64_t>& geometries,
                       const std::vector<uint64_t>& textures)
{
    if (!m_context || m_size.isEmpty() || !m_context->makeCurrent(m_surface.get()))
        return false;
    collect(geometries, textures);
    m_passMultisampled = multisample;
    m_passOpaque = opaque;
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, multisample ? m_multisampled.frame : m_single.frame);
    m_gl->glViewport(0, 0, m_size.width(), m_size.height());
    m_gl->glDepthMask(GL_TRUE);
    if (opaque)
        m_gl->glClearColor(background.redF(), background.greenF(), background.blueF(), 1);
    else
        m_gl->glClearColor(0, 0, 0, 0);
    m_gl->glClearDepthf(1);
    m_gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_gl->glDepthFunc(GL_LEQUAL);
    m_program->bind();
    return true;
}

void GlRenderer::setViewport(QRect pixels)
{
    if (m_gl)
        m_gl->glViewport(pixels.x(), pixels.y(), pixels.width(), pixels.height());
}

GlRenderer::Mesh& GlRenderer::meshOf(CQBGeometry& geometry)
{
    auto& slot = m_meshes[geometry.GetSerial()];
    if (!slot) {
        slot = std::make_unique<Mesh>();
        m_gl->glGenVertexArrays(1, &slot->array);
        m_gl->glGenBuffers(1, &slot->vertices);
        m_gl->glGenBuffers(1, &slot->indices);
        m_gl->glBindVertexArray(slot->array);
        m_gl->glBindBuffer(GL_ARRAY_BUFFER, slot->vertices);
        m_gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->indices);
        const auto stride = GLsizei(sizeof(GpuVertex));
        m_gl->glEnableVertexAttribArray(0);
        m_gl->glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        m_gl->glEnableVertexAttribArray(1);
        m_gl->glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                                    reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
        m_gl->glEnableVertexAttribArray(2);
        m_gl->glVertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                    reinterpret_cast<void*>(offsetof(GpuVertex, colour)));
        m_gl->glEnableVertexAttribArray(3);
        m_gl->glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
    }
    Mesh& mesh = *slot;
    const CQBMesh& model = *geometry.GetModel();
    m_gl->glBindVertexArray(mesh.array);
    if (mesh.revision != model.GetRevision()) {
        std::vector<GpuVertex> vertices;
        vertices.reserve(model.GetCount());
        for (const Vertex& v : model.GetVertices())
            vertices.push_back({{v.x, v.y, v.z}, {v.nx, v.ny, v.nz}, v.diffuse, {v.u, v.v}});
        m_gl->glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
        m_gl->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(GpuVertex)), vertices.data(),
                           GL_STATIC_DRAW);
        std::vector<uint16_t> indices;
        mesh.surfaces.clear();
        for (uint32_t s = 0; s < model.GetSurfaceCount(); ++s) {
            const auto* list = model.GetSurfaceIndices(s);
            mesh.surfaces.emplace_back(indices.size(), list ? list->size() : 0);
            if (list)
                indices.insert(indices.end(), list->begin(), list->end());
        }
        m_gl->glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)), indices.data(),
                           GL_STATIC_DRAW);
        mesh.revision = model.GetRevision();
    }
    return mesh;
}

unsigned GlRenderer::textureOf(CQBTexture& texture)
{
    unsigned& name = m_textures[texture.GetSerial()];
    if (name)
        return name;
    const QImage picture = texture.GetPicture().convertToFormat(QImage::Format_RGBA8888);
    m_gl->glGenTextures(1, &name);
    m_gl->glBindTexture(GL_TEXTURE_2D, name);
    m_gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    m_gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width(), picture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                       picture.constBits());
    m_gl->glGenerateMipmap(GL_TEXTURE_2D);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

void GlRenderer::draw(CQBGeometry& geometry, const Matrix& viewProjection, QSize viewport, CQBTexture* texture,
                      const DrawState& state)
{
    if (!m_gl || geometry.GetVertexCount() == 0)
        return;
    const CQBMesh& model = *geometry.GetModel();
    Mesh& mesh = meshOf(geometry);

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

    QMatrix4x4 world, toScreen;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            // QMatrix4x4(row, column) of the transpose: the shader then multiplies as the engine does.
            world(column, row) = geometry.GetWorld().m[row][column];
            toScreen(column, row) = viewProjection.m[row][column];
        }
    m_program->setUniformValue("world", world);
    m_program->setUniformValue("viewProjection", toScreen);
    m_program->setUniformValue("viewport", QVector2D(float(viewport.width()), float(viewport.height())));
    m_program->setUniformValue("blended", state.blending);
    m_program->setUniformValue("textured", texture != nullptr);
    if (texture) {
        m_gl->glActiveTexture(GL_TEXTURE0);
        m_gl->glBindTexture(GL_TEXTURE_2D, textureOf(*texture));
    }

    const bool lightWave = model.GetSurfaceCount() > 0;
    if (!lightWave) {
        int mode = 0;
        if (model.GetFormat() == kFormatTransformed)
            mode = 3;
        else if (geometry.GetVertexOps() & kOpLight)
            mode = 2;
        m_program->setUniformValue("mode", mode);
        m_program->setUniformValue("emissive", QVector3D());
        const GLenum primitive = geometry.GetPrimitiveType() == kTriangleList ? GL_TRIANGLES : GL_TRIANGLE_STRIP;
        m_gl->glDrawArrays(primitive, 0, GLsizei(model.GetCount()));
        return;
    }
    m_program->setUniformValue("mode", 1);
    for (uint32_t s = 0; s < model.GetSurfaceCount(); ++s) {
        const auto [offset, count] = mesh.surfaces[s];
        const Material* material = model.GetMaterial(s);
        if (!count || !material)
            continue;
        m_program->setUniformValue("diffuse", QVector3D(material->diffuse.r, material->diffuse.g, material->diffuse.b));
        m_program->setUniformValue("ambient", QVector3D(material->ambient.r, material->ambient.g, material->ambient.b));
        m_program->setUniformValue("emissive",
                                   QVector3D(material->emissive.r, material->emissive.g, material->emissive.b));
        m_gl->glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_SHORT,
                             reinterpret_cast<void*>(offset * sizeof(uint16_t)));
    }
}

void GlRenderer::finish(QImage& target)
{
    if (!m_gl)
        return;
    m_gl->glBindVertexArray(0);
    if (m_passMultisampled) {
        m_gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, m_multisampled.frame);
        m_gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_single.frame);
        m_gl->glBlitFramebuffer(0, 0, m_size.width(), m_size.height(), 0, 0, m_size.width(), m_size.height(),
                                GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    m_gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, m_single.frame);
    m_gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    QImage* into = &target;
    if (!m_passOpaque) {
        if (m_overlay.size() != m_size)
            m_overlay = QImage(m_size, QImage::Format_ARGB32_Premultiplied);
        into = &m_overlay;
    }
    if (into->size() == m_size && into->bytesPerLine() == m_size.width() * 4)
        m_gl->glReadPixels(0, 0, m_size.width(), m_size.height(), GL_BGRA, GL_UNSIGNED_BYTE, into->bits());
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!m_passOpaque) {
        m_overlay.setDevicePixelRatio(target.devicePixelRatio());
        QPainter painter(&target);
        painter.drawImage(0, 0, m_overlay);
    }
}

} // namespace cubelume
